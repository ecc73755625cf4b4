import QtQuick
import QtQuick.Layouts
import Tovra

Surface {
    id: root

    required property real value
    property color tint: Theme.gold

    implicitHeight: 4
    round: true
    fill: Qt.alpha(Theme.gold, 0.13)

    Layout.fillWidth: true

    Rectangle {
        // Written so that a value that is not a number fills the bar.
        width: root.width * (root.value < 1 ? Math.max(root.value, 0) : 1)
        height: root.height
        radius: height / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop { position: 0; color: Qt.alpha(root.tint, 0.75) }
            GradientStop { position: 1; color: root.tint }
        }
    }
}
