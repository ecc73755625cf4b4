import QtQuick
import QtQuick.Layouts
import Tovra

// A list entry or a note: a symbol at the top, then a column of its children.
RowLayout {
    id: root

    default property alias content: column.data
    property alias symbol: marker.name
    property alias symbolSize: marker.size
    property alias tint: marker.color
    property real symbolTopMargin: 0
    property alias contentSpacing: column.spacing

    spacing: 8

    SymbolImage {
        id: marker
        Layout.topMargin: root.symbolTopMargin
        Layout.alignment: Qt.AlignTop
    }
    ColumnLayout {
        id: column
        Layout.alignment: Qt.AlignTop
    }
}
