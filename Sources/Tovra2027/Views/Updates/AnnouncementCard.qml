import QtQuick
import QtQuick.Layouts
import Tovra

HeroPanel {
    id: root

    required property UpdatesViewModel news

    implicitHeight: 176
    shadow: Qt.alpha("black", 0.15)
    shadowRadius: 15
    padding: 22
    spacing: 18

    ColumnLayout {
        spacing: 8

        RowLayout {
            spacing: 8

            Badge { text: "2027 公告狀態"; color: Theme.goldBright }
            Badge { text: "尚未發布"; color: Theme.orange }
        }
        Heading { text: "先把 2026 的確定性\n變成 2027 的準備"; size: 23; color: "white"; lineSpacing: 3 }
        Paragraph {
            text: "基準：司法部公告第 6 號（2026-06-04）；2027 年公告/大綱發布後，以新公告為準。"
            size: 11
            color: Qt.alpha("white", 0.66)
            lineSpacing: 3
        }
        Label { text: root.news.lastRefresh; size: 10; color: Qt.alpha("white", 0.48) }
    }

    ColumnLayout {
        spacing: 9

        RowLayout {
            visible: root.news.isRefreshing
            spacing: 7
            opacity: 0.9
            Layout.alignment: Qt.AlignRight

            ProgressRing {
                value: 0.3
                tint: "white"
                lineWidth: 2
                size: 14

                NumberAnimation on rotation {
                    running: root.news.isRefreshing
                    from: 0
                    to: 360
                    duration: 900
                    loops: Animation.Infinite
                }
            }
            Label { text: "抓取中…"; size: 11; weight: Font.Medium; color: "white" }
        }
        FilledButtonStyle {
            symbol: "arrow.clockwise"
            text: root.news.isRefreshing ? "抓取中" : "立即抓取更新"
            compact: true
            enabled: !root.news.isRefreshing
            onClicked: root.news.refreshNow()
            Layout.alignment: Qt.AlignRight
        }
        Label {
            text: "題庫 · 大綱 · 考情 · 新法"
            size: 9
            color: Qt.alpha("white", 0.42)
            Layout.alignment: Qt.AlignRight
        }
    }
}
