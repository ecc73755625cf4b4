import QtQuick
import QtQuick.Templates as T
import Tovra

// A dialog that is open for as long as it exists, and keeps clicks and keys from what lies beneath.
// Its `Presenter` takes it away in answer to `dismissed`.
T.Popup {
    id: root

    property Item returnFocusTo
    property int returnFocusReason
    property alias fill: surface.fill
    // Named by the dialog that uses it.
    readonly property DialogScope scope: DialogScope { popup: root }

    signal dismissed

    parent: T.Overlay.overlay
    x: Math.round(((parent?.width ?? 0) - width) / 2)
    y: Math.round(((parent?.height ?? 0) - height) / 2)
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose

    background: Surface {
        id: surface
        radius: 14
        fill: Theme.pageBackground
        stroke: Theme.strokeColor
        strokeWidth: 1
        shadow: Qt.alpha("black", 0.3)
        shadowRadius: 24
        shadowOffset: 10
    }

    onAboutToShow: {
        returnFocusTo = parent.Window.activeFocusItem;
        // A control shows its ring only when the keyboard brought the focus to it.
        returnFocusReason = (returnFocusTo as T.Control)?.visualFocus ? Qt.ShortcutFocusReason : Qt.PopupFocusReason;
    }
    onClosed: returnFocusTo?.forceActiveFocus(returnFocusReason)
    Component.onCompleted: open()
    T.Overlay.modal: Rectangle {
        color: Qt.alpha("black", Theme.dark ? 0.5 : 0.3)
    }
}
