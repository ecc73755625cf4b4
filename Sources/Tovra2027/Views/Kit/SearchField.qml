import QtQuick
import QtQuick.Layouts
import Tovra

// The text belongs to the caller, who binds `text` and stores what `edited` reports.
Surface {
    id: root

    property alias placeholder: field.placeholderText
    property alias text: field.text

    signal edited(string text)

    implicitHeight: Theme.lineHeight(field.size) + 16
    radius: 10
    fill: Theme.fieldBackground
    stroke: Theme.strokeColor
    strokeWidth: 0.7

    Layout.fillWidth: true

    FocusRing {
        visible: field.activeFocus
        radius: 12
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 11
        anchors.rightMargin: 11
        spacing: 8

        SymbolImage {
            name: "magnifyingglass"
            size: 12
            weight: Font.Medium
            color: Theme.secondaryText
        }
        TextField {
            id: field
            onTextEdited: root.edited(text)
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        PlainButton {
            visible: field.length > 0
            symbol: "xmark.circle.fill"
            size: 12
            weight: Font.Normal
            color: Theme.secondaryText
            onClicked: root.edited("")
            onVisibleChanged: if (!visible && focus) field.forceActiveFocus()
            Accessible.name: "清除搜尋"
        }
    }
}
