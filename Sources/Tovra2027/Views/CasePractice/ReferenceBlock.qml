pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

// One question of a case, with its reference answer and the scoring points to tick.
ColumnLayout {
    id: root

    required property int index
    required property string prompt
    required property string referenceAnswer
    required property list<string> scoringPoints
    required property list<bool> ticks
    required property bool isLast

    signal toggled(int point)

    spacing: 9

    NumberedRow {
        index: root.index
        spacing: 8
        tint: Theme.crimson
        tintOpacity: 0.1

        Paragraph { text: root.prompt; size: 12; weight: Font.DemiBold; lineSpacing: 3; simplified: true }
    }
    Box {
        padding: 12
        radius: 10
        fill: Theme.insetBackground

        SelectableParagraph { text: root.referenceAnswer; size: 11; lineSpacing: 5 }
    }
    Label { visible: points.count > 0; text: "採分點自檢"; size: 10; weight: Font.DemiBold; color: Theme.gold }
    Repeater {
        id: points
        // By number, so that a tick does not rebuild the rows and lose the focus.
        model: root.scoringPoints.length

        Pressable {
            id: point

            required property int index
            readonly property bool isTicked: root.ticks[index]

            text: root.scoringPoints[index]
            onClicked: root.toggled(index)
            onDoubleClicked: {}

            Layout.fillWidth: true
            AccessibleState.role: Accessible.CheckBox
            AccessibleState.checked: isTicked

            contentItem: MarkedRow {
                symbol: point.isTicked ? "checkmark.square.fill" : "square"
                symbolSize: 11
                tint: point.isTicked ? Theme.green : Theme.secondaryText

                Paragraph { text: point.text; size: 11; color: Theme.secondaryText; simplified: true }
            }
        }
    }
    DividerLine {
        visible: !root.isLast
    }
}
