import QtQuick
import QtQuick.Layouts
import Tovra

RowLayout {
    spacing: 11

    Surface {
        implicitWidth: 40
        implicitHeight: 40
        radius: 11
        fill: Qt.alpha(Theme.gold, 0.14)
        stroke: Qt.alpha(Theme.gold, 0.5)

        Heading { anchors.centerIn: parent; text: "晨"; size: 21; color: Theme.goldBright }
    }
    ColumnLayout {
        spacing: 2

        Heading { text: "晨帆 2027"; size: 17; color: "white" }
        Label { text: "國家統一法律職業資格考試"; size: 8; weight: Font.Medium; color: Qt.alpha("white", 0.48) }
    }
}
