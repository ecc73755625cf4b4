pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

Modal {
    id: root

    signal chosen(string path)

    function prompt() {
        list.scrollToTop();
        field.forceActiveFocus();
        field.select(0, panel.stemLength);
    }

    width: 560
    height: 480
    padding: 22
    fill: Theme.cardBackground
    scope.name: heading.text
    onOpened: prompt()

    contentItem: ColumnLayout {
        spacing: 12

        Keys.onEscapePressed: panel.cancel()
        Accessible.role: Accessible.Dialog
        Accessible.name: heading.text

        Heading { id: heading; text: "匯出學習資料" }
        RowLayout {
            spacing: 10

            SoftButtonStyle {
                symbol: "chevron.up"
                text: "上一層"
                tint: Theme.secondaryText
                compact: true
                enabled: panel.canGoUp
                dimsWhenDisabled: true
                onClicked: panel.goUp()
            }
            Label { text: panel.folder; size: 12; weight: Font.Medium; elide: Text.ElideLeft; Layout.fillWidth: true }
            SoftButtonStyle {
                symbol: "folder.badge.plus"
                text: "新增資料夾"
                tint: Theme.blue
                compact: true
                onClicked: panel.nameNewFolder()
            }
        }
        Surface {
            radius: 10
            fill: Theme.insetBackground
            stroke: Theme.strokeColor
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollArea {
                id: list
                anchors.fill: parent
                anchors.margins: 1
                padding: 5

                AdaptiveGrid {
                    model: panel.entries
                    spacing: 0
                    estimatedRowHeight: 28
                    delegate: SavePanelEntry {
                        required property int index

                        onClicked: panel.chooseEntry(index)
                    }
                }
            }
            Label {
                visible: panel.entries.count === 0
                anchors.centerIn: parent
                text: "這裡沒有資料夾或 JSON 檔案"
                size: 11
                color: Theme.secondaryText
            }
        }
        RowLayout {
            spacing: 10

            Label { text: field.Accessible.name + "："; size: 11; weight: Font.DemiBold; Accessible.ignored: true }
            FramedField {
                id: field
                text: panel.name
                onTextEdited: panel.editName(text)
                onAccepted: panel.confirm()
                Layout.fillWidth: true
                Accessible.name: panel.isNamingFolder ? "資料夾名稱" : "檔案名稱"
            }
        }
        RowLayout {
            spacing: 10

            Paragraph {
                text: panel.problem
                size: 11
                color: Theme.orange
                lineLimit: 2
                Accessible.role: Accessible.AlertMessage
            }
            SoftButtonStyle { text: "取消"; tint: Theme.secondaryText; onClicked: panel.cancel() }
            FilledButtonStyle {
                text: panel.isNamingFolder ? "建立" : "儲存"
                tint: Theme.blue
                enabled: panel.canConfirm
                dimsWhenDisabled: true
                onClicked: panel.confirm()
                onDoubleClicked: {}
            }
        }
    }

    SavePanelViewModel {
        id: panel
        onChosen: path => root.chosen(path)
        onCancelled: root.dismissed()
        onPrompted: root.prompt()
    }
    Presenter {
        active: panel.showReplaceAlert
        sourceComponent: Alert {
            title: "取代現有的檔案？"
            message: panel.replaceMessage
            cancelTitle: "取消"
            confirmTitle: "取代"
            destructive: true
            onDismissed: panel.cancelReplace()
            onConfirmed: panel.replace()
        }
    }
}
