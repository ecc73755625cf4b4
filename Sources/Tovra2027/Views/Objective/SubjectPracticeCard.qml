import QtQuick
import QtQuick.Layouts
import Tovra

Pressable {
    id: root

    required property string name
    required property string symbol
    required property color tint
    required property string paper
    required property string category
    required property string answered
    required property string total
    required property string accuracy
    required property real coverage
    required property string startTitle

    text: name
    implicitHeight: Math.max(implicitContentHeight + 2 * padding, 158)
    padding: 16
    surface.radius: 16
    surface.fill: Theme.cardBackground
    surface.stroke: Theme.strokeColor
    surface.shadow: Qt.alpha("black", Theme.dark ? 0.14 : 0.04)
    surface.shadowRadius: 10
    surface.shadowOffset: 4

    contentItem: ColumnLayout {
        spacing: 12

        RowLayout {
            spacing: 10

            IconTile { icon: root.symbol; color: root.tint; size: 36; Layout.alignment: Qt.AlignTop }
            ColumnLayout {
                spacing: 4
                Layout.alignment: Qt.AlignTop

                Paragraph { text: root.name; size: 14; weight: Font.Bold; design: Theme.Serif; lineLimit: 1 }
                Row {
                    spacing: 6

                    Label { text: root.paper; size: 10; weight: Font.Medium; color: root.tint }
                    Label { text: "·"; size: 10; color: Qt.alpha(Theme.secondaryText, 0.4) }
                    Label { text: root.category; size: 10; color: Theme.secondaryText }
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
        RowLayout {
            spacing: 8

            Label {
                text: root.answered
                size: 18
                weight: Font.Bold
                design: Theme.Rounded
                Layout.alignment: Qt.AlignBaseline
            }
            Label {
                text: root.total
                size: 10
                color: Theme.secondaryText
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBaseline
            }
            Label {
                text: root.accuracy
                size: 11
                weight: Font.DemiBold
                color: root.tint
                Layout.alignment: Qt.AlignBaseline
            }
        }
        ProgressBar { value: root.coverage; tint: root.tint }
        RowLayout {
            Label { text: root.startTitle; size: 11; weight: Font.DemiBold; color: root.tint; Layout.fillWidth: true }
            SymbolImage { name: "arrow.right"; size: 10; weight: Font.DemiBold; color: root.tint }
        }
    }
}
