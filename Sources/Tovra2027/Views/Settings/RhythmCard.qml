import QtQuick
import QtQuick.Layouts
import Tovra

Card {
    id: root

    required property SettingsViewModel settings

    spacing: 14

    SettingsCardHeader {
        symbol: "speedometer"
        tint: Theme.blue
        title: "學習節奏"
        subtitle: "每日客觀題目標與自動抓取設定"

        Label { text: root.settings.currentGoal; size: 11; weight: Font.Medium; color: Theme.secondaryText }
    }
    RowLayout {
        spacing: 10

        Label { text: "每日目標"; size: 11; weight: Font.DemiBold; Layout.preferredWidth: 72 }
        GoalPicker { settings: root.settings; Layout.maximumWidth: 380 }
        Spacer {}
    }
    DividerLine {}
    RowLayout {
        spacing: 10

        Label { text: "自動抓取"; size: 11; weight: Font.DemiBold; Layout.preferredWidth: 72 }
        ToggleSwitch {
            text: "每日檢查大綱、考情與公開題庫"
            isOn: root.settings.autoRefresh
            onClicked: root.settings.toggleAutoRefresh()
            onDoubleClicked: {}
        }
        Spacer {}
        Label { text: root.settings.lastRefreshText; size: 10; color: Theme.secondaryText }
    }
    RowLayout {
        spacing: 10

        Label { text: "上次抓取"; size: 10; color: Theme.secondaryText }
        Spacer {}
        SoftButtonStyle {
            symbol: "arrow.clockwise"
            text: root.settings.isRefreshing ? "抓取中…" : "立即抓取"
            tint: Theme.green
            compact: true
            enabled: !root.settings.isRefreshing
            onClicked: root.settings.refreshNow()
        }
    }
}
