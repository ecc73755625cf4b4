pragma ComponentBehavior: Bound

import QtQuick
import Tovra

Page {
    spacing: 18

    SettingsViewModel {
        id: settings
    }

    SectionHeader { eyebrow: "Settings"; title: "設定"; subtitle: settings.subtitle }
    ExamDatesCard { settings: settings }
    RhythmCard { settings: settings }
    StudyDataCard { settings: settings }
    AboutCard { settings: settings }

    Presenter {
        active: settings.showSavePanel
        sourceComponent: SavePanel {
            onChosen: path => settings.exportData(path)
            onDismissed: settings.setShowSavePanel(false)
        }
    }
    Presenter {
        active: settings.showResetAlert
        sourceComponent: Alert {
            title: "清除所有學習資料？"
            message: "會清除答題記錄、錯題、收藏、筆記、主觀題作答與計劃勾選；無法復原。"
            cancelTitle: "取消"
            confirmTitle: "清除"
            destructive: true
            onDismissed: settings.setShowResetAlert(false)
            onConfirmed: settings.resetAll()
        }
    }
}
