import QtQuick
import QtQuick.Layouts
import Tovra

ColumnLayout {
    id: root

    required property int index
    required property string date
    required property string title
    required property string category
    required property string summary

    signal clicked

    spacing: 14

    DividerLine {
        visible: root.index > 0
    }
    Pressable {
        text: root.title
        verticalPadding: 4
        onClicked: root.clicked()
        Layout.fillWidth: true

        contentItem: RowLayout {
            spacing: 12

            Label {
                text: root.date
                size: 10
                weight: Font.Medium
                color: Theme.secondaryText
                Layout.preferredWidth: 74
                Layout.topMargin: 4
                Layout.alignment: Qt.AlignTop
            }
            ColumnLayout {
                spacing: 4

                RowLayout {
                    spacing: 8

                    Paragraph { text: root.title; size: 12; weight: Font.DemiBold; lineLimit: 1; hugsText: true }
                    Badge { text: root.category; color: Theme.gold }
                    Spacer {}
                }
                Paragraph { text: root.summary; size: 11; color: Theme.secondaryText; lineLimit: 2 }
            }
        }
    }
}
