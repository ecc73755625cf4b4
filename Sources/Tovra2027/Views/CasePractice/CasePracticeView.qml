pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

FocusScope {
    id: root

    focus: true

    CasePracticeViewModel {
        id: work
    }
    CaseTextViewModel {
        id: caseText
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CaseTopBar {
            practice: work
            item: caseText
        }
        DividerLine {}
        RowLayout {
            spacing: 0

            CasePane {
                item: caseText
                takesPageKeys: !answerPane.activeFocus
                Layout.preferredWidth: Math.max(440, Math.round(root.width * 0.35))
                Layout.fillWidth: false
            }
            DividerLine {
                vertical: true
            }
            FocusScope {
                id: answerPane

                focus: true
                Layout.fillWidth: true
                Layout.fillHeight: true

                Rectangle {
                    anchors.fill: parent
                    color: Theme.cardBackground
                }
                // Only hidden while the user reads ahead, which keeps the cursor and what can be undone.
                LazyItem {
                    anchors.fill: parent
                    active: !work.submitted
                    visible: !work.showReference
                    sourceComponent: WritingPane { practice: work; takesPageKeys: answerPane.activeFocus }
                }
                LazyItem {
                    anchors.fill: parent
                    active: work.showReference
                    sourceComponent: ReferencePane { practice: work; takesPageKeys: answerPane.activeFocus }
                }
            }
        }
    }
}
