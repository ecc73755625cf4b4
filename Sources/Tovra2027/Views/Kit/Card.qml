import QtQuick
import Tovra

Box {
    padding: 18
    radius: 18
    fill: Theme.cardBackground
    stroke: Qt.alpha(Theme.strokeColor, 0.9)
    strokeWidth: 1
    shadow: Qt.alpha("black", Theme.dark ? 0.18 : 0.05)
    shadowRadius: 14
    shadowOffset: 6
}
