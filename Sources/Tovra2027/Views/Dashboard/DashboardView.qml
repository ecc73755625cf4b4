pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

Page {
    DashboardViewModel {
        id: dashboard
    }

    ColumnLayout {
        spacing: 6

        Label { text: dashboard.todayString; size: 11; weight: Font.DemiBold; tracking: 1.4; color: Theme.gold }
        Heading { text: dashboard.greeting; size: 32; Accessible.role: Accessible.Heading }
        Paragraph { text: "先完成今日任務，再回看錯題；穩定節奏比一次刷很多題更重要。"; color: Theme.secondaryText }
    }

    DashboardHero {
        dashboard: dashboard
    }

    AdaptiveGrid {
        model: dashboard.stats
        // Never a fifth column, which the four cards would leave empty.
        minimumColumnWidth: Math.max(175, width / 5)
        estimatedRowHeight: 133
        delegate: StatCard {}
    }

    RowLayout {
        spacing: 18

        Card {
            spacing: 13
            Layout.preferredWidth: 1
            Layout.fillHeight: true

            SectionTitle {
                title: "今日任務"
                size: 17

                Label {
                    text: dashboard.completedTasks
                    size: 11
                    color: Theme.secondaryText
                    Layout.alignment: Qt.AlignBaseline
                }
            }
            Repeater {
                model: dashboard.tasks

                DailyTaskRow {
                    required property string taskID

                    onClicked: dashboard.handle(taskID)
                }
            }
        }
        Card {
            spacing: 13
            Layout.preferredWidth: 1
            Layout.fillHeight: true

            SectionTitle {
                title: "核心科目"
                size: 17

                PlainButton { text: "查看全部"; onClicked: dashboard.showKnowledge() }
            }
            Repeater {
                model: dashboard.subjects

                SubjectProgressRow {}
            }
        }
    }

    // Below the fold at the window's first size.
    LazyItem {
        active: true
        deferred: true
        Layout.fillWidth: true

        sourceComponent: Card {
            spacing: 14

            SectionTitle {
                title: "考情速遞"
                size: 17

                PlainButton { text: "全部考情"; onClicked: dashboard.showUpdates() }
            }
            Repeater {
                model: dashboard.updates

                RecentUpdateRow {
                    onClicked: dashboard.showUpdates()
                }
            }
        }
    }
}
