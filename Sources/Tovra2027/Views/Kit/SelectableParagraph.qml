import QtQuick
import QtQuick.Layouts
import Tovra

// A `Paragraph` of law text that can be selected and copied.
TextEdit {
    id: root

    property real size: 13
    property int weight: Font.Normal
    property bool simplified: true
    property real lineSpacing: 0

    font: Theme.font(size, weight, Theme.Sans, simplified)
    color: Theme.primaryText
    selectionColor: Qt.alpha(Theme.gold, 0.4)
    selectedTextColor: color
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    readOnly: true
    selectByMouse: true
    topPadding: -Math.round(lineSpacing * 0.8)
    bottomPadding: -lineSpacing - topPadding

    Layout.fillWidth: true
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    ShortcutRelease {
        target: root
    }
    LineHeight {
        document: root.textDocument
        pixels: Theme.lineHeight(root.size) + root.lineSpacing
    }
}
