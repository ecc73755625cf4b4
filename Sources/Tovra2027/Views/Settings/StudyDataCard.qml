import QtQuick
import QtQuick.Layouts
import Tovra

Card {
    id: root

    required property SettingsViewModel settings

    spacing: 14

    SettingsCardHeader {
        symbol: "externaldrive.fill"
        tint: Theme.purple
        title: "資料"
        subtitle: "本機保存；不會上傳到任何伺服器。"
    }
    RowLayout {
        spacing: 10

        SoftButtonStyle {
            symbol: "square.and.arrow.up"
            text: "匯出學習資料（JSON）"
            tint: Theme.green
            compact: true
            onClicked: root.settings.setShowSavePanel(true)
        }
        SoftButtonStyle {
            symbol: "trash"
            text: "清除所有學習資料"
            compact: true
            onClicked: root.settings.setShowResetAlert(true)
        }
    }
    Label { text: root.settings.dataLocation; size: 9; color: Theme.secondaryText }
}
