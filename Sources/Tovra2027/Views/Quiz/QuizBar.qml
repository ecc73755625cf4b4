import QtQuick
import QtQuick.Layouts
import Tovra

// The row at the top of both faces of the quiz: the way out, then its children.
RowLayout {
    id: root

    property alias exitSymbol: exit.symbol
    property alias exitTitle: exit.text

    signal exited

    spacing: 12

    Layout.margins: 24
    Layout.topMargin: 30
    Layout.bottomMargin: 12

    PlainButton {
        id: exit
        color: Theme.secondaryText
        horizontalPadding: 10
        verticalPadding: 7
        surface.round: true
        surface.fill: Theme.cardBackground
        surface.stroke: Theme.strokeColor
        onClicked: root.exited()
    }
}
