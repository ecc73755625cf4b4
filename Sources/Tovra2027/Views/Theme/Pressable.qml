import QtQuick
import QtQuick.Templates as T
import Tovra

// The base of everything clickable: reached with Tab, pressed with Space, and named by its `text`.
// Give it a `contentItem`, and style what lies behind through `surface`.
// With an empty `onDoubleClicked` it ignores the second click of a double click, wherever the first one went.
T.AbstractButton {
    id: root

    readonly property alias surface: surface

    implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
    implicitHeight: Math.ceil(implicitContentHeight) + topPadding + bottomPadding
    focusPolicy: Qt.StrongFocus

    // Space held down is one press.
    Keys.onReleased: event => event.accepted = event.key === Qt.Key_Space && event.isAutoRepeat
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Surface {
        id: surface
        radius: 4

        FocusRing {
            visible: root.visualFocus
            radius: surface.radius + 2
            round: surface.round
        }
    }
}
