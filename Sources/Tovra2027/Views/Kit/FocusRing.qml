import QtQuick
import Tovra

// Drawn around its parent while that has the keyboard focus.
Surface {
    anchors.fill: parent
    anchors.margins: -2
    stroke: Theme.focusRing
    strokeWidth: 2
}
