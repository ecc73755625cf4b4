import QtQuick
import QtQuick.Layouts
import Tovra

Pressable {
    id: root

    required property string title
    required property string symbol
    required property bool selected
    required property string badge
    required property string description

    text: title
    horizontalPadding: 11
    verticalPadding: 9
    hoverEnabled: true
    surface.radius: 10
    surface.fill: Qt.alpha("white", selected ? 0.1 : hovered ? 0.045 : 0)

    Layout.fillWidth: true
    AccessibleState.role: Accessible.PageTab
    Accessible.selected: selected
    Accessible.description: description

    contentItem: RowLayout {
        spacing: 10

        SymbolImage {
            name: root.symbol
            size: 12
            weight: Font.DemiBold
            color: root.selected ? Theme.goldBright : Qt.alpha("white", 0.46)
            Layout.preferredWidth: 19
        }
        Label {
            text: root.title
            size: 12
            weight: root.selected ? Font.DemiBold : Font.Normal
            color: Qt.alpha("white", root.selected ? 1 : 0.67)
            Layout.fillWidth: true
        }
        Tag {
            visible: root.badge !== ""
            text: root.badge
            weight: Font.Bold
            design: Theme.Rounded
            color: "white"
            fill: Theme.crimson
        }
        Surface {
            visible: root.selected
            implicitWidth: 5
            implicitHeight: 5
            round: true
            fill: Theme.goldBright
        }
    }
}
