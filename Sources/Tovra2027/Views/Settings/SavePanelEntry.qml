import QtQuick
import QtQuick.Layouts
import Tovra

Pressable {
    id: root

    required property string name
    required property bool isFolder

    implicitHeight: 28
    horizontalPadding: 8
    text: name
    hoverEnabled: true
    surface.radius: 6
    surface.fill: hovered ? Qt.alpha(Theme.gold, 0.14) : "transparent"
    // Swallows the second click, which would hit whatever the opened folder has in this place.
    onDoubleClicked: {}

    Accessible.description: isFolder ? "資料夾" : "檔案"

    contentItem: RowLayout {
        spacing: 8

        SymbolImage {
            name: root.isFolder ? "folder.fill" : "doc.text.fill"
            size: 12
            color: root.isFolder ? Theme.gold : Theme.secondaryText
        }
        Paragraph { text: root.name; size: 12; lineLimit: 1 }
        Chevron { visible: root.isFolder }
    }
}
