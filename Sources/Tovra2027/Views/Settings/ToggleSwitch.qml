import QtQuick
import QtQuick.Layouts
import Tovra

// It does not flip itself: the caller decides `isOn` from its own state.
Pressable {
    id: root

    required property bool isOn

    surface.radius: 10

    AccessibleState.role: Accessible.CheckBox
    AccessibleState.checked: isOn

    contentItem: RowLayout {
        spacing: 8

        Label { text: root.text; size: 11 }
        Surface {
            implicitWidth: 36
            implicitHeight: 20
            round: true
            fill: root.isOn ? Theme.green : Qt.alpha(Theme.secondaryText, 0.35)

            Surface {
                x: root.isOn ? 18 : 2
                y: 2
                width: 16
                height: 16
                round: true
                fill: "white"

                Behavior on x {
                    NumberAnimation { duration: 120 }
                }
            }
        }
    }
}
