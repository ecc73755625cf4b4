import QtQuick
import QtQuick.Layouts
import Tovra

// A list entry: its number in a disc, then its children, the first line level with the disc.
RowLayout {
    id: root

    default property alias content: column.data
    required property int index
    property alias tint: disc.color
    property real tintOpacity: 0.12

    spacing: 9

    Disc {
        id: disc
        text: root.index + 1
        color: Theme.gold
        fill: Qt.alpha(color, root.tintOpacity)
        Layout.alignment: Qt.AlignTop
    }
    ColumnLayout {
        id: column
        Layout.topMargin: 2
        Layout.alignment: Qt.AlignTop
    }
}
