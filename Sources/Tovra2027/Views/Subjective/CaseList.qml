pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

ColumnLayout {
    id: root

    required property SubjectiveViewModel paper

    spacing: 12

    SectionTitle {
        title: root.paper.hasRecalledCase ? "2025 主觀題真題" : "主觀題案例"
        note: root.paper.hasRecalledCase ? "考生回憶版" : "自編模擬題"
        noteColor: Theme.orange

        PlainButton { text: "查看考情"; onClicked: root.paper.showUpdates() }
    }
    RowLayout {
        ChipRow {
            titles: root.paper.chips
            currentIndex: root.paper.chip
            onChosen: index => root.paper.chooseChip(index)
        }
        Spacer {}
        Label { text: root.paper.countText; size: 10; color: Theme.secondaryText }
    }
    ListPanel {
        AdaptiveGrid {
            model: root.paper.cases
            spacing: 0
            estimatedRowHeight: 83
            delegate: CaseRow {
                onClicked: root.paper.openCase(index)
            }
        }
    }
    Paragraph {
        text: root.paper.hasRecalledCase
              ? "題目為考生回憶版；參考要點為學習整理，不是官方評分標準。部分設問存在不同機構觀點，App 內已標注。"
              : "題目為自編模擬題；參考要點為學習整理，不是官方評分標準。"
        size: 10
        color: Theme.secondaryText
        lineSpacing: 2
    }
}
