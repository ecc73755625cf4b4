import QtQuick
import Tovra

Tag {
    size: 10
    weight: Font.DemiBold
    horizontalPadding: 8
    verticalPadding: 4
    fill: Qt.alpha(color, 0.12)
    stroke: Qt.alpha(color, 0.25)
    strokeWidth: 0.6
}
