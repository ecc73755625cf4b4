pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

Box {
    id: root

    required property string weekID
    required property bool isOpen

    signal toggled

    radius: 16
    fill: Theme.cardBackground
    stroke: planWeek.isCurrent ? Qt.alpha(Theme.crimson, 0.45) : Theme.strokeColor
    strokeWidth: planWeek.isCurrent ? 1.2 : 0.8

    PlanWeekViewModel {
        id: planWeek
        weekID: root.weekID
    }

    WeekHeader {
        week: planWeek
        isOpen: root.isOpen
        onClicked: root.toggled()
    }
    DividerLine {
        visible: root.isOpen
    }
    LazyItem {
        active: root.isOpen
        visible: active
        Layout.fillWidth: true

        sourceComponent: Box {
            horizontalPadding: 14
            verticalPadding: 12
            spacing: 9

            Repeater {
                model: planWeek.tasks

                PlanTaskRow {
                    required property string taskID

                    onClicked: planWeek.toggleTask(taskID)
                }
            }
            Paragraph { text: planWeek.outcome; size: 10; weight: Font.Medium; color: Theme.gold; Layout.topMargin: 2 }
        }
    }
}
