pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

Page {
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
        // Passed on from the tab of mistakes.
        signal practiceRequested

        active: true
        source: ["SubjectPracticeTab.qml", "MockExamTab.qml", "MistakesTab.qml"][screen.tab]
        properties: screen.tab === 0 ? ({objective: screen}) : ({})
        onPracticeRequested: screen.startRandomPractice()
        Layout.fillWidth: true
    }
}
