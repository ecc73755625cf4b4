pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

Pressable {
    id: root

    required property var titles
    required property int currentIndex

    signal chosen(int index)

    horizontalPadding: 11
    verticalPadding: 8
    surface.radius: 10
    surface.fill: Theme.fieldBackground
    surface.stroke: Theme.strokeColor
    surface.strokeWidth: 0.7

    AccessibleState.role: Accessible.ButtonMenu

    contentItem: RowLayout {
        spacing: 7

        SymbolLabel {
            symbol: "line.3.horizontal.decrease.circle"
            text: root.text
            size: 11
            weight: Font.Medium
            spacing: 7
        }
        SymbolImage { name: "chevron.down"; size: 8; weight: Font.DemiBold; color: Theme.primaryText }
    }

    onClicked: presenter.active = true

    Presenter {
        id: presenter

        sourceComponent: SubjectMenu {
            parent: root
            x: root.width - width
            y: root.height + 4
            titles: root.titles
            checkedIndex: root.currentIndex
            onChosen: index => root.chosen(index)
            onClosed: presenter.active = false
        }
    }
}
