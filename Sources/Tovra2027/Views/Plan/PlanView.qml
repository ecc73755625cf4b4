pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

Page {
    spacing: 18

    PlanViewModel {
        id: plan
    }

    PageHeader {
        eyebrow: "Study plan"
        title: "學習計劃"
        subtitle: "每週 4 個交付物；按本週日期自動排到考前一天。可以按每日 2–3 小時調整，先完成「本週」再追進度。"
        figureLabel: "計劃完成"
        figure: plan.planCount
        figureSize: 20
    }

    Card {
        LazyItem {
            active: true
            sourceComponent: plan.currentWeekID !== "" ? currentWeek : outsideThePlan
            Layout.fillWidth: true
        }
    }

    HorizontalStrip {
        spacing: 8

        Repeater {
            model: plan.phases

            PhaseChip {}
        }
    }

    LazyItem {
        active: plan.weeks.count === 0
        visible: active
        Layout.fillWidth: true

        sourceComponent: Card {
            padding: 20

            EmptyStateView {
                icon: "calendar.badge.exclamationmark"
                title: "目前沒有可排的週次"
                message: "請到設定確認客觀題、主觀題日期是否仍在未來。"
                actionTitle: "前往設定"
                onAction: plan.showSettings()
            }
        }
    }

    AdaptiveGrid {
        model: plan.weeks
        spacing: 10
        estimatedRowHeight: 73
        delegate: WeekCard {
            onToggled: plan.toggleWeek(weekID)
        }
    }

    Component {
        id: currentWeek

        CurrentWeekSummary {
            weekID: plan.currentWeekID
            onPracticeRequested: plan.startTodayPractice()
        }
    }
    Component {
        id: outsideThePlan

        EmptyStateView {
            icon: "calendar"
            title: "目前不在計劃週次內"
            message: "計劃從本週開始；如考試已過，請在設定更新日期。"
        }
    }
}
