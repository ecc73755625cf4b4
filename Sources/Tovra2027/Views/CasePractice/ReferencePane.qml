pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

ScrollArea {
    id: root

    required property CasePracticeViewModel practice

    padding: 20
    spacing: 16

    // Not the button: a second press of the key that handed in would start the answer again.
    Component.onCompleted: FocusTrail.land(heading)
    Keys.onTabPressed: write.forceActiveFocus(Qt.TabFocusReason)

    RowLayout {
        spacing: 8

        ColumnLayout {
            spacing: 3

            Heading { id: heading; text: "參考要點"; size: 17 }
            Paragraph { text: "學習整理，非官方評分標準；不同機構可能存在不同結論。"; size: 9; color: Theme.secondaryText }
        }
        SoftButtonStyle {
            id: write
            symbol: root.practice.submitted ? "arrow.counterclockwise" : "pencil"
            text: root.practice.submitted ? "重新作答" : "返回作答"
            tint: Theme.blue
            compact: true
            onClicked: root.practice.write()
            onDoubleClicked: {}
        }
    }
    Label { visible: text !== ""; text: root.practice.essayAdvice; size: 10; color: Theme.orange }
    Repeater {
        model: root.practice.questions

        ReferenceBlock {
            onToggled: point => root.practice.togglePoint(index, point)
        }
    }
}
