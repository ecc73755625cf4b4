import QtQuick
import QtQuick.Layouts
import Tovra

RowLayout {
    id: root

    required property string date
    required property string title
    required property string detail

    spacing: 10

    Paragraph {
        text: root.date
        size: 9
        weight: Font.Medium
        color: Theme.secondaryText
        Layout.preferredWidth: 78
        Layout.fillWidth: false
        Layout.topMargin: 2
        Layout.alignment: Qt.AlignTop
    }
    ColumnLayout {
        spacing: 2
        Layout.alignment: Qt.AlignTop

        Paragraph { text: root.title; size: 11; weight: Font.DemiBold }
        Paragraph { text: root.detail; size: 9; color: Theme.secondaryText; lineSpacing: 2 }
    }
}
