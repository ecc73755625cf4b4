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
    property real pressedOpacity: 0.75
    property bool dimsWhenDisabled: false

    spacing: 6
    // A screen that is fading out is disabled as a whole, which should not dim its buttons.
    opacity: dimsWhenDisabled && !enabled && parent?.enabled ? 0.45 : down ? pressedOpacity : 1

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
