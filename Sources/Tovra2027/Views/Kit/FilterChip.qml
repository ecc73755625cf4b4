import QtQuick
import Tovra

// It does not select itself: the caller decides `isSelected` from its own state.
PlainButton {
    required property string title
    required property bool isSelected

    text: title
    size: 12
    color: isSelected ? "white" : Theme.secondaryText
    horizontalPadding: 12
    verticalPadding: 7
    surface.round: true
    surface.fill: isSelected ? Theme.crimson : Theme.insetBackground
    surface.stroke: isSelected ? "transparent" : Theme.strokeColor
    surface.strokeWidth: 0.7

    AccessibleState.role: Accessible.RadioButton
    AccessibleState.checked: isSelected
}
