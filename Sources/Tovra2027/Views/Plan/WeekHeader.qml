import QtQuick
import QtQuick.Layouts
import Tovra

Pressable {
    id: root

    required property PlanWeekViewModel week
    required property bool isOpen

    text: week.title + " " + week.dateRange
    horizontalPadding: 14
    verticalPadding: 10
    surface.radius: 16

    Layout.fillWidth: true
    AccessibleState.expanded: isOpen

    contentItem: RowLayout {
        spacing: 12

        Surface {
            implicitWidth: 36
            implicitHeight: 40
            radius: 10
            fill: root.week.isCurrent ? Theme.crimson : Theme.fieldBackground

            ColumnLayout {
                anchors.centerIn: parent
                spacing: 2

                Label {
                    text: root.week.number
                    size: 15
                    weight: Font.Bold
                    design: Theme.Rounded
                    color: root.week.isCurrent ? "white" : Theme.primaryText
                    Layout.alignment: Qt.AlignHCenter
                }
                Label {
                    text: "週"
                    size: 8
                    color: root.week.isCurrent ? Qt.alpha("white", 0.7) : Theme.secondaryText
                    Layout.alignment: Qt.AlignHCenter
                }
            }
        }
        ColumnLayout {
            spacing: 4

            RowLayout {
                spacing: 7

                Label { text: root.week.dateRange; size: 12; weight: Font.DemiBold }
                Badge { text: root.week.phase; color: root.week.phaseColor }
                Badge { visible: root.week.isCurrent; text: "本週"; color: Theme.crimson }
            }
            Paragraph { text: root.week.phaseTheme; size: 10; color: Theme.secondaryText; lineLimit: 1 }
            Paragraph { text: root.week.subjects; size: 9; color: Qt.alpha(Theme.secondaryText, 0.8); lineLimit: 1 }
        }
        ColumnLayout {
            spacing: 4
            Layout.preferredWidth: 62
            Layout.fillWidth: false

            Label {
                text: root.week.progressText
                size: 11
                weight: Font.DemiBold
                design: Theme.Rounded
                color: root.week.isComplete ? Theme.green : Theme.secondaryText
                Layout.alignment: Qt.AlignRight
            }
            ProgressBar {
                value: root.week.progress
                tint: root.week.isComplete ? Theme.green : Theme.gold
                implicitHeight: 3
            }
        }
        Chevron {
            name: root.isOpen ? "chevron.up" : "chevron.down"
            color: Qt.alpha(Theme.secondaryText, 0.6)
            Layout.leftMargin: 4
        }
    }
}
