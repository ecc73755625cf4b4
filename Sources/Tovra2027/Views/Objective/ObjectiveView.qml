pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

Page {
    id: root

    readonly property list<Component> tabs: [
        Component { SubjectPracticeTab { objective: screen } },
        Component { MockExamTab {} },
        Component { MistakesTab { onPracticeRequested: screen.startRandomPractice() } }
    ]

    ObjectiveViewModel {
        id: screen
    }

    PageHeader {
        eyebrow: "Objective"
        title: "客觀題"
        subtitle: "真題為骨、考點為綱。先做題，再回填知識卡；錯題是最貴的複習資料。"
        figureLabel: "題庫"
        figure: screen.questionTotal
    }

    RowLayout {
        spacing: 8

        ObjectiveTabButton {
            text: "專項練習"
            symbol: "square.grid.2x2"
            selected: screen.tab === 0
            onClicked: screen.showTab(0)
        }
        ObjectiveTabButton {
            text: "真題模考"
            symbol: "timer"
            selected: screen.tab === 1
            onClicked: screen.showTab(1)
        }
        ObjectiveTabButton {
            text: "錯題與收藏"
            symbol: "arrow.triangle.2.circlepath"
            selected: screen.tab === 2
            onClicked: screen.showTab(2)
        }
    }

    LazyItem {
        active: true
        sourceComponent: root.tabs[screen.tab]
        Layout.fillWidth: true
    }
}
