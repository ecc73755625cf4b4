import QtQuick
import QtQuick.Layouts
import Tovra

// A question with two answers. The cancelling one has the focus, so a stray key does no harm.
Modal {
    id: root

    property alias title: title.text
    property alias message: message.text
    property alias cancelTitle: cancel.text
    property alias confirmTitle: confirm.text
    property bool destructive: false

    signal confirmed

    // Return and Enter answer with the focused button, as Space does; a key held down answers once.
    function answer(event: KeyEvent) {
        event.accepted = true;
        if (!event.isAutoRepeat)
            (cancel.activeFocus ? cancel : confirm.activeFocus ? confirm : null)?.clicked();
    }

    width: 340
    height: implicitContentHeight + topPadding + bottomPadding
    padding: 22
    fill: Theme.cardBackground
    scope.name: title.text
    onOpened: cancel.forceActiveFocus(Qt.TabFocusReason)

    contentItem: ColumnLayout {
        spacing: 10

        Keys.onEscapePressed: root.dismissed()
        Keys.onReturnPressed: event => root.answer(event)
        Keys.onEnterPressed: event => root.answer(event)
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.title

        Paragraph { id: title; size: 16; weight: Font.Bold; design: Theme.Serif }
        Paragraph { id: message; size: 12; color: Theme.secondaryText; lineSpacing: 4 }
        RowLayout {
            spacing: 10
            Layout.topMargin: 8

            Spacer {}
            SoftButtonStyle {
                id: cancel
                tint: Theme.secondaryText
                onClicked: root.dismissed()
            }
            FilledButtonStyle {
                id: confirm
                tint: root.destructive ? Theme.crimson : Theme.blue
                onClicked: root.confirmed()
                // The double click that raised the question must not answer it.
                onDoubleClicked: {}
            }
        }
    }
}
