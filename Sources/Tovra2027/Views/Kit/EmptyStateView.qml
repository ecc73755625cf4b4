import QtQuick
import QtQuick.Layouts
import Tovra

Box {
    id: root

    property alias icon: image.name
    property alias title: title.text
    property alias message: message.text
    property alias actionTitle: button.text

    signal action

    horizontalPadding: 20
    verticalPadding: 30
    spacing: 12

    SymbolImage {
        id: image
        size: 27
        weight: Font.Light
        color: Theme.gold
        Layout.alignment: Qt.AlignHCenter
    }
    Paragraph {
        id: title
        size: 15
        weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
    }
    Paragraph {
        id: message
        size: 12
        color: Theme.secondaryText
        lineSpacing: 3
        horizontalAlignment: Text.AlignHCenter
    }
    SoftButtonStyle {
        id: button
        visible: text !== ""
        compact: true
        onClicked: root.action()
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 4
    }
}
