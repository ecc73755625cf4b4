import QtQuick
import Tovra

// The star, which names itself once the pointer has rested on it.
PlainButton {
    id: root

    required property bool isFavorite

    implicitWidth: 32
    implicitHeight: 32
    symbol: isFavorite ? "star.fill" : "star"
    size: 13
    color: isFavorite ? Theme.gold : Theme.secondaryText
    hoverEnabled: true
    surface.round: true
    surface.fill: Theme.cardBackground
    surface.stroke: Theme.strokeColor
    onHoveredChanged: hovered ? rest.restart() : rest.stop()

    Accessible.name: "收藏題目"
    AccessibleState.role: Accessible.CheckBox
    AccessibleState.checked: isFavorite

    Timer {
        id: rest
        interval: 700
    }
    Box {
        visible: root.hovered && !rest.running
        x: Math.round((root.width - width) / 2)
        y: root.height + 6
        horizontalPadding: 8
        verticalPadding: 5
        radius: 6
        fill: Theme.cardBackground
        stroke: Theme.strokeColor

        Label { text: root.Accessible.name; size: 11; Accessible.ignored: true }
    }
}
