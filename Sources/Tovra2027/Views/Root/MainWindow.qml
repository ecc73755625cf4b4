import QtQuick
import Tovra

Window {
    id: root

    title: "晨帆 2027"
    width: 1240
    height: 820
    minimumWidth: 1120
    minimumHeight: 760
    color: Theme.pageBackground
    visible: true

    RootView {
        anchors.fill: parent
    }
    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: root.close()
    }
}
