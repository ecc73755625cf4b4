import QtQuick
import Tovra

// A `TextField` in a frame, which is marked while the text is wrong.
TextField {
    id: root

    property bool isWrong: false

    implicitHeight: 30
    leftPadding: 10
    rightPadding: 10
    size: 12

    background: Surface {
        radius: 8
        fill: root.isWrong ? Qt.alpha(Theme.orange, 0.14) : Theme.fieldBackground
        stroke: root.isWrong ? Theme.orange : Theme.strokeColor
        strokeWidth: root.isWrong ? 1.2 : 0.7

        FocusRing {
            visible: root.activeFocus
            radius: 10
            stroke: root.isWrong ? Theme.orange : Theme.focusRing
        }
    }
}
