import QtQuick
import Tovra

// All that a second copy of the program shows, just long enough to be read.
Window {
    id: root

    title: "晨帆 2027"
    width: 320
    height: 96
    flags: Qt.Dialog
    color: Theme.pageBackground
    visible: true

    SymbolLabel {
        anchors.centerIn: parent
        symbol: "info.circle.fill"
        text: "晨帆 2027 已在執行"
        size: 15
        weight: Font.DemiBold
    }
    Timer {
        running: true
        interval: 2500
        onTriggered: root.close()
    }
}
