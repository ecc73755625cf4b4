import QtQuick
import QtQuick.Layouts
import Tovra

Card {
    id: root

    required property UpdatesViewModel news

    component PaperSummary: ColumnLayout {
        property alias title: badge.text
        property alias tint: badge.color
        property alias text: summary.text

        spacing: 5

        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop

        Badge { id: badge }
        Paragraph { id: summary; size: 11; color: Theme.secondaryText; lineSpacing: 3 }
    }

    spacing: 14

    RowLayout {
        spacing: 56

        PaperSummary { title: "客觀題"; tint: Theme.blue; text: root.news.objectiveSummary }
        DividerLine {
            vertical: true
            Layout.preferredHeight: 70
            Layout.fillHeight: false
            Layout.alignment: Qt.AlignTop
        }
        PaperSummary { title: "主觀題"; tint: Theme.crimson; text: root.news.subjectiveSummary }
    }
    DividerLine {}
    AdaptiveGrid {
        model: root.news.facts
        minimumColumnWidth: 250
        spacing: 10
        estimatedRowHeight: 76
        delegate: ExamFactTile {}
    }
    RowLayout {
        SoftButtonStyle {
            symbol: "calendar"
            text: root.news.showTimeline ? "收起 2026 日程" : "查看 2026 日程（2027 待定）"
            tint: Theme.blue
            compact: true
            onClicked: root.news.toggleTimeline()
        }
        Spacer {}
        Label { text: "2026 年具體日期僅作 2027 規劃參考"; size: 9; color: Theme.secondaryText }
    }
    ColumnLayout {
        visible: root.news.showTimeline
        spacing: 7
        Layout.topMargin: 2

        Repeater {
            model: root.news.showTimeline ? root.news.timeline : null

            MilestoneRow {}
        }
    }
}
