import QtQuick
import QtQuick.Layouts
import Tovra

RowLayout {
    id: root

    required property string weekID

    signal practiceRequested

    spacing: 18

    PlanWeekViewModel {
        id: week
        weekID: root.weekID
    }

    ColumnLayout {
        spacing: 8
        Layout.alignment: Qt.AlignTop

        RowLayout {
            spacing: 8

            Badge { text: "本週"; color: Theme.crimson }
            Badge { text: week.phase; color: week.phaseColor }
            Label { text: week.title; size: 10; weight: Font.Medium; color: Theme.secondaryText }
        }
        Paragraph { text: week.phaseTheme; size: 17; weight: Font.Bold; design: Theme.Serif }
        Label { text: week.dateRange; size: 11; weight: Font.Medium; color: Theme.secondaryText }
        Paragraph { text: week.outcome; size: 11; color: Theme.secondaryText; lineSpacing: 3 }
        RowLayout {
            spacing: 8

            SymbolLabel { symbol: "clock"; text: week.hours; size: 10; color: Theme.secondaryText }
            SymbolLabel { symbol: "list.bullet"; text: week.spacedSubjects; size: 10; color: Theme.secondaryText }
        }
    }

    ColumnLayout {
        spacing: 8
        Layout.alignment: Qt.AlignTop

        ProgressRing {
            value: week.progress
            tint: Theme.gold
            lineWidth: 5
            size: 64
            Layout.alignment: Qt.AlignRight

            Label { anchors.centerIn: parent; text: week.percent; weight: Font.Bold; design: Theme.Rounded }
        }
        Label { text: "本週完成度"; size: 9; color: Theme.secondaryText; Layout.alignment: Qt.AlignRight }
        FilledButtonStyle { text: "開始今日練習"; compact: true; onClicked: root.practiceRequested() }
    }
}
