import QtQuick
import QtQuick.Layouts
import Tovra

Item {
    id: root

    required property bool isFavorite

    signal favoriteToggled
    signal practiceRequested

    implicitHeight: row.implicitHeight + 2 * 18
    clip: true

    Layout.fillWidth: true

    // Its upper corners are cut off, and the lower ones follow the sheet's.
    Surface {
        anchors.fill: parent
        anchors.topMargin: -2 * radius
        radius: 13
        fill: Theme.cardBackground
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 18
        spacing: 10

        SoftButtonStyle {
            symbol: root.isFavorite ? "star.fill" : "star"
            text: root.isFavorite ? "已收藏" : "收藏題目"
            tint: Theme.gold
            compact: true
            onClicked: root.favoriteToggled()
            onDoubleClicked: {}
        }
        Spacer {}
        FilledButtonStyle {
            symbol: "play.fill"
            text: "練這題"
            compact: true
            onClicked: root.practiceRequested()
            onDoubleClicked: {}
        }
    }
}
