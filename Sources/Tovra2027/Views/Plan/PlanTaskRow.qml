import QtQuick
import QtQuick.Layouts
import Tovra

Pressable {
    id: root

    required property string title
    required property string detail
    required property string minutes
    required property bool isDone

    text: title
    padding: 9
    surface.radius: 10
    surface.fill: Qt.alpha(Theme.insetBackground, isDone ? 0.45 : 1)

    Layout.fillWidth: true
    AccessibleState.role: Accessible.CheckBox
    AccessibleState.checked: isDone

    contentItem: MarkedRow {
        symbol: root.isDone ? "checkmark.circle.fill" : "circle"
        tint: root.isDone ? Theme.green : Qt.alpha(Theme.secondaryText, 0.7)
        spacing: 10
        contentSpacing: 3

        Paragraph {
            text: root.title
            size: 11
            weight: Font.DemiBold
            color: root.isDone ? Theme.secondaryText : Theme.primaryText
            struckOut: root.isDone
        }
        Paragraph { text: root.detail; size: 10; color: Theme.secondaryText; lineSpacing: 2 }
        Label { text: root.minutes; size: 9; color: Qt.alpha(Theme.secondaryText, 0.7) }
    }
}
