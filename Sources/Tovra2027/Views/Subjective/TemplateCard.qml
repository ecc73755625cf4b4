import QtQuick
import QtQuick.Layouts
import Tovra

Pressable {
    id: root

    required property string title
    required property string kind
    required property string firstStep

    text: title
    implicitWidth: 220
    implicitHeight: 150
    padding: 14
    surface.radius: 16
    surface.fill: Theme.cardBackground
    surface.stroke: Theme.strokeColor

    contentItem: Item {
        ColumnLayout {
            width: parent.width
            spacing: 9

            RowLayout {
                SymbolImage { name: "doc.text.fill"; color: Theme.gold }
                Spacer {}
                Badge { text: root.kind; color: Theme.gold }
            }
            Paragraph { text: root.title; weight: Font.Bold; design: Theme.Serif; lineLimit: 2 }
            Paragraph { text: root.firstStep; size: 10; color: Theme.secondaryText; lineLimit: 2 }
        }
        RowLayout {
            anchors.bottom: parent.bottom
            width: parent.width

            Label { text: "查看模板"; size: 10; weight: Font.DemiBold; color: Theme.crimson }
            Spacer {}
            SymbolImage { name: "arrow.up.right"; size: 9; weight: Font.DemiBold; color: Theme.crimson }
        }
    }
}
