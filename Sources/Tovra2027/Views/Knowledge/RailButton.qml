import QtQuick
import QtQuick.Layouts
import Tovra

Pressable {
    id: root

    required property string title
    required property string count
    required property string symbol
    required property color tint
    required property bool selected

    text: title
    horizontalPadding: 10
    verticalPadding: 7
    surface.radius: 9
    surface.fill: Qt.alpha(tint, selected ? 0.1 : 0)

    Layout.fillWidth: true
    AccessibleState.role: Accessible.RadioButton
    AccessibleState.checked: selected

    contentItem: RowLayout {
        spacing: 9

        SymbolImage {
            name: root.symbol
            size: 11
            weight: Font.DemiBold
            color: root.selected ? root.tint : Theme.secondaryText
            Layout.preferredWidth: 18
        }
        Label {
            text: root.title
            size: 12
            weight: root.selected ? Font.DemiBold : Font.Normal
            color: root.selected ? Theme.primaryText : Theme.secondaryText
            Layout.fillWidth: true
        }
        Label { text: root.count; size: 10; color: Theme.secondaryText }
    }
}
