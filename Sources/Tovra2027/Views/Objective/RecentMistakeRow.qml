import QtQuick
import QtQuick.Layouts
import Tovra

DividedRow {
    id: root

    required property string subject
    required property string year
    required property string kind
    required property string stem

    text: stem
    verticalPadding: 10

    contentItem: RowLayout {
        spacing: 10

        SymbolImage { name: "xmark.circle.fill"; color: Theme.crimson; Layout.alignment: Qt.AlignTop }
        ColumnLayout {
            spacing: 4

            Row {
                spacing: 6

                Label { text: root.subject; size: 10; weight: Font.DemiBold; color: Theme.crimson }
                Label { text: root.year; size: 10; color: Theme.secondaryText }
                Label { text: root.kind; size: 10; color: Theme.secondaryText }
            }
            Paragraph { text: root.stem; size: 11; simplified: true; lineLimit: 2 }
        }
        Chevron { Layout.alignment: Qt.AlignTop }
    }
}
