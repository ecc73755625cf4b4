import QtQuick
import Tovra

PlainButton {
    property color tint: Theme.crimson
    property bool compact: false

    size: compact ? 12 : 13
    color: "white"
    horizontalPadding: compact ? 13 : 18
    verticalPadding: compact ? 8 : 10
    pressedOpacity: 0.8
    scale: down ? 0.985 : 1
    surface.radius: 11
    surface.fill: tint
    surface.shadow: Qt.alpha(tint, 0.25)
    surface.shadowRadius: 8
    surface.shadowOffset: 4
}
