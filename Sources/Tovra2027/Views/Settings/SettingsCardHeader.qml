import QtQuick
import QtQuick.Layouts
import Tovra

// Its children stand at the trailing edge.
RowLayout {
    property alias symbol: tile.icon
    property alias tint: tile.color
    property alias title: title.text
    property alias subtitle: subtitle.text

    spacing: 8

    IconTile { id: tile; size: 34 }
    ColumnLayout {
        spacing: 2

        Heading { id: title; size: 15 }
        Paragraph { id: subtitle; size: 10; color: Theme.secondaryText }
    }
}
