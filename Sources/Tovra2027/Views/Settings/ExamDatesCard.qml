import QtQuick
import QtQuick.Layouts
import Tovra

Card {
    id: root

    required property SettingsViewModel settings

    spacing: 14

    SettingsCardHeader {
        symbol: "calendar"
        tint: Theme.gold
        title: "考試日期"
        subtitle: "2027 年公告尚未發布；暫用預估日期，隨時可改。"

        Badge { visible: root.settings.objectivePassed; text: "已過客觀題"; color: Theme.green }
    }
    RowLayout {
        spacing: 20

        DatePicker { title: "客觀題"; draft: root.settings.objectiveDraft; onAccepted: root.settings.applyDates() }
        DatePicker { title: "主觀題"; draft: root.settings.subjectiveDraft; onAccepted: root.settings.applyDates() }
        Paragraph {
            visible: !root.settings.canApplyDates
            text: "日期無效，請依「年-月-日」輸入，例如 2027-09-11。"
            size: 11
            color: Theme.orange
            Layout.bottomMargin: 8
            Layout.alignment: Qt.AlignBottom
            Accessible.role: Accessible.AlertMessage
        }
    }
    RowLayout {
        spacing: 10

        FilledButtonStyle {
            symbol: "checkmark"
            text: "套用日期"
            compact: true
            enabled: root.settings.canApplyDates
            dimsWhenDisabled: true
            onClicked: root.settings.applyDates()
        }
        SoftButtonStyle {
            symbol: "arrow.counterclockwise"
            text: "恢復 2027 預估日期"
            tint: Theme.gold
            compact: true
            onClicked: root.settings.resetDates()
        }
        Spacer {}
        Label { text: "更改日期後，學習計劃會自動重排。"; size: 10; color: Theme.secondaryText }
    }
}
