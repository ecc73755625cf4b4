import QtQuick
import Tovra

Surface {
    id: root

    property alias icon: image.name
    property alias color: image.color
    property real size: 32

    implicitWidth: size
    implicitHeight: size
    radius: size * 0.28
    fill: Qt.alpha(color, 0.13)

    SymbolImage {
        id: image
        anchors.centerIn: parent
        size: root.size * 0.42
        weight: Font.DemiBold
    }
}
