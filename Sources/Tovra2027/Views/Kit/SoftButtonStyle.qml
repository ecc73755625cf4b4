import QtQuick
import Tovra

PlainButton {
    property color tint: Theme.crimson
    property bool compact: false

    size: compact ? 12 : 13
    color: tint
    horizontalPadding: compact ? 12 : 16
    verticalPadding: compact ? 7 : 9
    surface.radius: 10
    surface.fill: Qt.alpha(tint, 0.1)
    surface.stroke: Qt.alpha(tint, 0.2)
    surface.strokeWidth: 0.7
}
