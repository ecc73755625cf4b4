import QtQuick
import Tovra

// A number or a letter in a circle.
Surface {
    property alias text: label.text
    property alias color: label.color
    property alias size: label.size
    property alias weight: label.weight
    property real diameter: 20

    implicitWidth: diameter
    implicitHeight: diameter
    round: true
    fill: Qt.alpha(color, 0.12)

    Label {
        id: label
        anchors.centerIn: parent
        size: 10
        weight: Font.Bold
        design: Theme.Rounded
    }
}
