import QtQuick
import QtQuick.Templates as T
import Tovra

T.ScrollBar {
    id: root

    visible: size > 0 && size < 1
    implicitWidth: 12
    padding: 3
    minimumSize: 0.05
    hoverEnabled: true

    contentItem: Surface {
        round: true
        fill: Qt.alpha(Theme.secondaryText, root.pressed || root.hovered ? 0.7 : 0.35)
    }
}
