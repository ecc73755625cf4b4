import QtQuick
import Tovra

PlainButton {
    required property bool selected

    size: 12
    symbolSize: 11
    spacing: 7
    color: selected ? "white" : Theme.secondaryText
    horizontalPadding: 14
    verticalPadding: 9
    surface.radius: 10
    surface.fill: selected ? Theme.navy : Theme.cardBackground
    surface.stroke: selected ? "transparent" : Theme.strokeColor

    AccessibleState.role: Accessible.PageTab
    Accessible.selected: selected
}
