import QtQuick
import QtQuick.Layouts
import Tovra

DividedRow {
    id: root

    required property string year
    required property bool isMultiple
    required property string subject
    required property color tint
    required property string paper
    required property string stem

    text: stem
    verticalPadding: 12

    contentItem: RowLayout {
        spacing: 12

        Column {
            spacing: 4
            Layout.preferredWidth: 40
            Layout.alignment: Qt.AlignTop

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.year
                size: 11
                weight: Font.Bold
                design: Theme.Rounded
                color: Theme.gold
            }
            Tag {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.isMultiple ? "多" : "單"
                color: root.isMultiple ? Theme.purple : Theme.blue
                weight: Font.DemiBold
                horizontalPadding: 5
            }
        }
        ColumnLayout {
            spacing: 6
            Layout.alignment: Qt.AlignTop

            RowLayout {
                spacing: 6

                Label { text: root.subject; size: 10; weight: Font.DemiBold; color: root.tint }
                Label { text: root.paper; size: 9; color: Theme.secondaryText; Layout.alignment: Qt.AlignBottom }
            }
            Paragraph { text: root.stem; size: 12; simplified: true; lineSpacing: 3; lineLimit: 3 }
        }
        Chevron { Layout.topMargin: 4; Layout.alignment: Qt.AlignTop }
    }
}
