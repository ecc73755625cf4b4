import QtQuick
import QtQuick.Templates as T
import Tovra

// The base of everything clickable: reached with Tab, pressed with Space, and named by its `text`.
// Give it a `contentItem`, and style what lies behind through `surface`.
T.AbstractButton {
    id: root

    readonly property alias surface: surface

    implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
    implicitHeight: Math.ceil(implicitContentHeight) + topPadding + bottomPadding
    focusPolicy: Qt.StrongFocus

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
