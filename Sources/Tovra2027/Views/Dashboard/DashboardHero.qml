import QtQuick
import QtQuick.Layouts
import Tovra

HeroPanel {
    id: root

    required property DashboardViewModel dashboard

    implicitHeight: 260
    radius: 24
    shadowRadius: 18
    shadowOffset: 8
    padding: 28
    spacing: 24
    ornamented: true

    ColumnLayout {
        spacing: 12

        RowLayout {
            spacing: 8

            Label { text: root.dashboard.countdownTitle; size: 12; weight: Font.DemiBold; color: Theme.goldBright }
            Badge { text: "預計"; color: Theme.goldBright }
        }
        RowLayout {
            spacing: 6

            Heading { text: root.dashboard.countdownDays; size: 68; color: "white"; Layout.alignment: Qt.AlignBaseline }
            Label {
                text: "天"
                size: 17
                weight: Font.Medium
                color: Qt.alpha("white", 0.76)
                Layout.alignment: Qt.AlignBaseline
            }
        }
        Label { text: root.dashboard.countdownDate; weight: Font.Medium; color: Qt.alpha("white", 0.88) }
        Label { text: root.dashboard.countdownNote; size: 11; color: Qt.alpha("white", 0.55) }
        RowLayout {
            spacing: 10
            Layout.topMargin: 3

            FilledButtonStyle {
                symbol: "play.fill"
                text: root.dashboard.startTitle
                onClicked: root.dashboard.startTodayPractice()
            }
            SoftButtonStyle {
                symbol: "calendar"
                text: "查看學習計劃"
                tint: "white"
                onClicked: root.dashboard.showPlan()
            }
        }
    }

    Spacer {}

    ColumnLayout {
        spacing: 7
        Layout.preferredWidth: 150
        Layout.fillWidth: false

        Label { text: "計劃進度"; size: 11; color: Qt.alpha("white", 0.62); Layout.alignment: Qt.AlignRight }
        Heading { text: root.dashboard.planPercent; size: 32; color: "white"; Layout.alignment: Qt.AlignRight }
        Label {
            text: root.dashboard.planCount
            size: 11
            weight: Font.Medium
            color: Qt.alpha("white", 0.82)
            Layout.alignment: Qt.AlignRight
        }
        ProgressBar { value: root.dashboard.planProgress; tint: Theme.goldBright; Layout.leftMargin: 150 - 118 }
        Label { text: "以 2027 年官方公告為準"; size: 10; color: Qt.alpha("white", 0.45); Layout.alignment: Qt.AlignRight }
    }
}
