pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

// One `FilterChip` for each title, of which the one at `currentIndex` is selected. A chip is named by its title,
// or by its entry in `names` where a title alone does not tell one row's chips from another's.
RowLayout {
    id: root

    required property var titles
    property var names: titles
    required property int currentIndex

    signal chosen(int index)

    spacing: 8

    Repeater {
        model: root.titles

        FilterChip {
            required property string modelData
            required property int index

            title: modelData
            isSelected: index === root.currentIndex
            Accessible.name: root.names[index]
            onClicked: root.chosen(index)
        }
    }
}
