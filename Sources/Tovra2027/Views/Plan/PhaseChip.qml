import QtQuick
import QtQuick.Layouts
import Tovra

// An entry of the legend of phase colours.
Box {
    id: root

    required property string name
    required property color tint

    horizontalPadding: 10
    verticalPadding: 6
    round: true
    fill: Theme.cardBackground
    stroke: Theme.strokeColor
    strokeWidth: 0.7

    RowLayout {
        spacing: 6

        Surface { implicitWidth: 7; implicitHeight: 7; round: true; fill: root.tint }
        Label { text: root.name; size: 10; weight: Font.Medium; color: Theme.secondaryText }
    }
}
