pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

ScrollArea {
    id: root

    required property KnowledgeViewModel library

    component RailHeader: Label {
        size: 10
        weight: Font.DemiBold
        tracking: 1.2
        color: Theme.secondaryText

        Layout.margins: 10
        Layout.topMargin: 8
        Layout.bottomMargin: 3
    }

    padding: 4
    horizontalPadding: 10
    spacing: 4
    showsScrollBar: false
    takesPageKeys: false

    RailHeader { text: "科目" }
    Repeater {
        model: root.library.rail

        RailButton {
            required property int index

            onClicked: root.library.selectSubject(index)
        }
    }
    RailHeader { text: "資料" }
    SymbolLabel {
        symbol: "info.circle"
        text: "原文簡體；界面繁體"
        size: 10
        color: Theme.secondaryText
        spacing: 8
        Layout.leftMargin: 12
        Layout.topMargin: 4
    }
}
