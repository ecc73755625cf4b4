import QtQuick
import Tovra

// A button that is only its symbol, its text or both. One without a text needs an `Accessible.name`.
Pressable {
    id: root

    property alias symbol: label.symbol
    property alias symbolSize: label.symbolSize
    property alias size: label.size
    property alias weight: label.weight
    property alias color: label.color

    spacing: 6
    opacity: down ? 0.75 : 1

    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight

        SymbolLabel {
            id: label
            anchors.centerIn: parent
            text: root.text
            spacing: root.spacing
            size: 11
            weight: Font.DemiBold
            color: Theme.crimson
        }
    }
}
