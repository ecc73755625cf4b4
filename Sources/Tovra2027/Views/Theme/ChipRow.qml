pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

// One `FilterChip` for each title, of which the one at `currentIndex` is selected.
RowLayout {
    id: root

    required property var titles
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
            onClicked: root.chosen(index)
        }
    }
}
