pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

ColumnLayout {
    spacing: 0

    KnowledgeViewModel {
        id: knowledge
        onSubjectChanged: pane.scrollToTop()
    }

    PageHeader {
        eyebrow: "Knowledge"
        title: "知識庫"
        subtitle: knowledge.subtitle
        figureLabel: "已讀"
        figure: knowledge.readCount
        Layout.margins: 30
        Layout.topMargin: 38
        Layout.bottomMargin: 16
    }

    RowLayout {
        spacing: 0

        SubjectRail {
            library: knowledge
            Layout.preferredWidth: 218
            Layout.fillWidth: false
        }
        DividerLine {
            vertical: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
        }
        KnowledgePane {
            id: pane
            library: knowledge
        }
    }

    Presenter {
        active: knowledge.showsDetail
        source: "KnowledgeDetailView.qml"
        properties: ({pointID: knowledge.selectedKP})
        onDismissed: knowledge.close()
    }
}
