import QtQuick
import Tovra

// A word on a capsule of its own colour.
Surface {
    property alias text: label.text
    property alias color: label.color
    property alias size: label.size
    property alias weight: label.weight
    property alias design: label.design
    property real horizontalPadding: 6
    property real verticalPadding: 2

    implicitWidth: Math.ceil(label.implicitWidth) + 2 * horizontalPadding
    implicitHeight: Theme.lineHeight(size) + 2 * verticalPadding
    round: true
    fill: Qt.alpha(color, 0.1)

    Label {
        id: label
        anchors.centerIn: parent
        size: 9
        weight: Font.Medium
    }
}
