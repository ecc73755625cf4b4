import QtQuick
import QtQuick.Layouts
import Tovra

Card {
    property alias icon: tile.icon
    property alias label: label.text
    property alias value: value.text
    property alias caption: caption.text
    property alias tint: tile.color

    padding: 16
    spacing: 12

    RowLayout {
        IconTile { id: tile; size: 32 }
        Spacer {}
        Label { id: label; size: 11; weight: Font.Medium; color: Theme.secondaryText }
    }
    Paragraph { id: value; size: 25; weight: Font.Bold; design: Theme.Rounded; lineLimit: 1 }
    Paragraph { id: caption; size: 11; color: Theme.secondaryText; lineLimit: 1 }
}
