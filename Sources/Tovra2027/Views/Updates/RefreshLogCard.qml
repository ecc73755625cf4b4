import QtQuick
import Tovra

Card {
    id: root

    required property UpdatesViewModel news

    padding: 16
    spacing: 10

    SymbolLabel {
        visible: root.news.refreshLogs.count === 0
        symbol: "clock"
        text: "尚未抓取。點擊「立即抓取更新」，或等待 App 每日自動檢查。"
        size: 11
        color: Theme.secondaryText
        spacing: 9
    }
    Repeater {
        model: root.news.refreshLogs

        MarkedRow {
            id: line

            required property string title
            required property bool success
            required property string message

            symbol: success ? "checkmark.circle.fill" : "exclamationmark.triangle.fill"
            symbolSize: 11
            symbolTopMargin: 1
            tint: success ? Theme.green : Theme.orange
            spacing: 9
            contentSpacing: 2

            Paragraph { text: line.title; size: 11; weight: Font.DemiBold }
            Paragraph { text: line.message; size: 10; color: Theme.secondaryText; lineSpacing: 2 }
        }
    }
}
