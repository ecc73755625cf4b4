import QtQuick
import Tovra

// A symbol before a text, both in one colour. Either may be left empty.
Row {
    id: root

    property alias symbol: image.name
    property alias text: label.text
    property alias size: label.size
    property alias weight: label.weight
    property alias design: label.design
    property alias color: label.color
    property real symbolSize: size

    spacing: 6

    SymbolImage {
        id: image
        visible: name !== ""
        height: Math.max(implicitHeight, label.implicitHeight)
        size: root.symbolSize
        weight: root.weight
        color: root.color
    }
    Label {
        id: label
        visible: text !== ""
    }
}
