import QtQuick
import Tovra

Box {
    id: root

    required property string label
    required property string value
    required property string detail

    padding: 10
    spacing: 3
    minimumHeight: 76
    radius: 10
    fill: Theme.insetBackground

    Paragraph { text: root.label; size: 9; weight: Font.Medium; color: Theme.gold }
    Paragraph { text: root.value; size: 12; weight: Font.DemiBold; lineLimit: 2 }
    Paragraph { text: root.detail; size: 9; color: Theme.secondaryText; lineSpacing: 2; lineLimit: 3 }
}
