import QtQuick
import QtQuick.Layouts
import Tovra

Box {
    property alias text: label.text
    property alias symbol: image.name
    property alias tint: image.color

    horizontalPadding: 16
    verticalPadding: 12
    radius: 14
    fill: Theme.cardBackground
    stroke: Theme.strokeColor
    shadow: Qt.alpha("black", 0.16)
    shadowRadius: 18
    shadowOffset: 8

    RowLayout {
        spacing: 10

        SymbolImage { id: image }
        Paragraph {
            id: label
            size: 12
            weight: Font.Medium
            lineLimit: 2
            Accessible.role: Accessible.AlertMessage
        }
    }
}
