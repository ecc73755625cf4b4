import QtQuick
import Tovra

Pressable {
    id: root

    required property string title
    required property int number
    required property bool isInMonth
    required property bool isToday
    required property bool isSelected
    property bool showsFocus: false

    implicitWidth: 28
    implicitHeight: 28
    text: title
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    surface.round: true
    surface.fill: isSelected ? Theme.crimson : hovered ? Theme.fieldBackground : "transparent"
    surface.stroke: isToday ? Theme.secondaryText : "transparent"

    Accessible.selected: isSelected

    Label {
        anchors.centerIn: parent
        text: root.number
        size: 11
        weight: Font.Medium
        color: root.isSelected ? "white" : root.isInMonth ? Theme.primaryText : Qt.alpha(Theme.secondaryText, 0.55)
        Accessible.ignored: true
    }
    FocusRing {
        visible: root.showsFocus
        round: true
    }
}
