import QtQuick
import QtQuick.Templates as T
import Tovra

// One line of editable text, without a frame.
T.TextField {
    id: root

    property real size: 13

    implicitHeight: Theme.naturalLineHeight(font)
    font: Theme.font(size)
    color: Theme.primaryText
    selectionColor: Qt.alpha(Theme.gold, 0.4)
    selectedTextColor: color
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter

    Accessible.role: Accessible.EditableText
    Accessible.name: placeholderText

    Composition {
        editor: root
    }
    Label {
        visible: root.length === 0 && root.preeditText === ""
        x: root.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        text: root.placeholderText
        size: root.size
        color: Qt.alpha(Theme.secondaryText, 0.7)
        Accessible.ignored: true
    }
}
