import QtQuick
import QtQuick.Layouts
import Tovra

// A `SectionHeader` with the page's one key figure at its trailing edge.
RowLayout {
    property alias eyebrow: header.eyebrow
    property alias title: header.title
    property alias subtitle: header.subtitle
    property alias figureLabel: figureLabel.text
    property alias figure: figure.text
    property alias figureSize: figure.size

    spacing: 16

    SectionHeader {
        id: header
    }
    ColumnLayout {
        spacing: 3
        Layout.alignment: Qt.AlignBottom

        Label {
            id: figureLabel
            size: 10
            weight: Font.Medium
            color: Theme.secondaryText
            Layout.alignment: Qt.AlignRight
        }
        Label {
            id: figure
            size: 22
            weight: Font.Bold
            design: Theme.Rounded
            Layout.alignment: Qt.AlignRight
        }
    }
}
