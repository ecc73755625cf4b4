pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

// A goal that is none of its segments leaves them all unselected.
Box {
    id: root

    required property SettingsViewModel settings

    implicitWidth: 380
    padding: 2
    radius: 9
    fill: Theme.fieldBackground
    stroke: Theme.strokeColor
    strokeWidth: 0.7

    RowLayout {
        spacing: 2

        Repeater {
            model: root.settings.goals

            PlainButton {
                required property int goal
                required property string title
                required property bool isSelected

                text: title
                color: isSelected ? "white" : Theme.secondaryText
                verticalPadding: 5
                surface.radius: 7
                surface.fill: isSelected ? Theme.crimson : "transparent"
                onClicked: root.settings.chooseGoal(goal)
                // The first click may have closed a calendar or an alert that lay over this place.
                onDoubleClicked: {}

                Layout.preferredWidth: 1
                Layout.fillWidth: true
                AccessibleState.role: Accessible.RadioButton
                AccessibleState.checked: isSelected
                Accessible.description: "每日目標"
            }
        }
    }
}
