import QtQuick
import QtQuick.Layouts
import Tovra

Pressable {
    id: root

    required property string title

    text: title
    padding: 10
    surface.radius: 9
    surface.fill: Theme.insetBackground
    // The first click may have been on the row that opened the sheet.
    onDoubleClicked: {}

    Layout.fillWidth: true

    contentItem: RowLayout {
        spacing: 8

        Paragraph { text: root.title; size: 12; weight: Font.Medium; simplified: true }
        SymbolImage { name: "arrow.up.right"; size: 9; color: Theme.crimson }
    }
}
