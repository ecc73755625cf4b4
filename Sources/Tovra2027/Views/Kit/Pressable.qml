pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tovra

// The base of everything clickable: reached with Tab, pressed with Space, and named by its `text`.
// Give it a `contentItem`, and style what lies behind through `surface`.
// With an empty `onDoubleClicked` it ignores the second click of a double click, wherever the first one went.
T.AbstractButton {
    id: root

    readonly property alias surface: surface
    property FocusRing ring
    // For a list that a text field filters: the press leaves the focus in the field, where taking it would end a
    // composition and change the list beneath the pointer before the release. The click takes it, after the
    // handlers that open what was clicked.
    property bool focusAtClick: false

    // Assistive technology's Press calls a method of this name, which Qt 6.4's AbstractButton lacks, so it did
    // nothing. A handler on Accessible.onPressAction would do as well, but would list Press twice among the actions.
    // Like a click, it does not reach beneath an open dialog.
    function accessiblePressAction() {
        if (enabled && !ModalGuard.covers(root))
            clicked();
    }

    function takeFocusAfterClick() {
        if (!activeFocus)
            forceActiveFocus(Qt.MouseFocusReason);
    }

    implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
    implicitHeight: Math.ceil(implicitContentHeight) + topPadding + bottomPadding
    focusPolicy: focusAtClick ? Qt.TabFocus : Qt.StrongFocus

    // Space held down is one press. Assistive technology can put the focus beneath an open dialog, where Space
    // must not press either.
    Keys.onPressed: event => event.accepted = event.key === Qt.Key_Space && ModalGuard.covers(root)
    Keys.onReleased: event => event.accepted = event.key === Qt.Key_Space && event.isAutoRepeat
    Accessible.role: Accessible.Button
    Accessible.name: text
    // The button is announced by its name, so the label that shows the same words is not read out again.
    // Connected last, after the handlers of the click.
    Component.onCompleted: {
        Captions.silence(root);
        if (focusAtClick)
            clicked.connect(takeFocusAfterClick);
    }
    // What opens a screen over the whole window gets the focus back when that closes.
    onClicked: FocusTrail.pressed(root)
    // Most controls never have the focus, so their ring is made when they first do.
    onVisualFocusChanged: if (visualFocus && !ring) ring = focusRing.createObject(surface)

    background: Surface {
        id: surface
        radius: 4
    }

    Component {
        id: focusRing

        FocusRing {
            visible: root.visualFocus
            radius: root.surface.radius + 2
            round: root.surface.round
        }
    }
}
