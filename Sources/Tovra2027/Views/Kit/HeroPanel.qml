import QtQuick
import QtQuick.Layouts
import Tovra

// A navy panel with a row of its children across the middle.
Surface {
    id: root

    default property alias content: row.data
    property real padding: 24
    property alias spacing: row.spacing
    property alias ornamented: backdrop.ornamented

    radius: 22
    shadow: Qt.alpha("black", 0.16)
    shadowRadius: 16
    shadowOffset: 7

    Layout.fillWidth: true

    NavyBackdrop {
        id: backdrop
        anchors.fill: parent
        radius: root.radius
    }
    RowLayout {
        id: row
        x: root.padding
        width: root.width - 2 * root.padding
        anchors.verticalCenter: parent.verticalCenter
    }
}
