pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

ScrollArea {
    id: root

    required property KnowledgeViewModel library

    horizontalPadding: 22
    topPadding: 4
    bottomPadding: 30
    spacing: 16

    RowLayout {
        spacing: 10

        SearchField {
            placeholder: "搜尋考點、規則、法條…"
            text: root.library.query
            onEdited: text => root.library.search(text)
            Layout.preferredWidth: 330
            Layout.maximumWidth: 330
        }
        Spacer {}
        ChipRow {
            titles: root.library.categories
            currentIndex: root.library.category
            spacing: 10
            onChosen: index => root.library.selectCategory(index)
        }
    }

    RowLayout {
        spacing: 6

        SymbolLabel {
            symbol: "line.3.horizontal.decrease"
            text: root.library.shownCount
            size: 10
            color: Theme.secondaryText
        }
        Label { text: root.library.subjectNote; size: 10; color: Theme.secondaryText }
    }

    LazyItem {
        signal action

        active: root.library.cards.count === 0
        visible: active
        source: "EmptyStateView.qml"
        properties: ({
            icon: "magnifyingglass",
            title: "沒有符合的考點",
            message: "試試其他關鍵詞，或切換科目範圍。",
            actionTitle: "清除篩選"
        })
        Layout.fillWidth: true
        onAction: root.library.clearFilters()
    }

    AdaptiveGrid {
        model: root.library.cards
        minimumColumnWidth: 330
        estimatedRowHeight: 155
        delegate: KnowledgeCard {
            required property string pointID

            focusAtClick: true
            onClicked: root.library.open(pointID)
            onDoubleClicked: {}
        }
    }
}
