import QtQuick
import QtQuick.Layouts
import Tovra

RowLayout {
    id: root

    required property CasePracticeViewModel practice
    required property CaseTextViewModel item

    spacing: 12

    Layout.margins: 24
    Layout.topMargin: 30
    Layout.bottomMargin: 14

    PlainButton {
        implicitWidth: 30
        implicitHeight: 30
        symbol: "chevron.left"
        size: 12
        color: Theme.secondaryText
        surface.round: true
        surface.fill: Theme.cardBackground
        onClicked: root.practice.close()
        Accessible.name: "返回"
    }
    ColumnLayout {
        spacing: 2

        Label { text: "主觀題練習"; size: 10; weight: Font.DemiBold; color: Theme.gold }
        Paragraph {
            text: root.item.title
            size: 15
            weight: Font.Bold
            design: Theme.Serif
            simplified: true
            lineLimit: 1
            Accessible.role: Accessible.Heading
        }
    }
    Box {
        horizontalPadding: 12
        verticalPadding: 7
        round: true
        fill: Theme.cardBackground
        stroke: Theme.strokeColor
        Layout.fillWidth: false

        RowLayout {
            spacing: 8

            SymbolImage { name: "clock"; size: 11; weight: Font.Medium; color: Theme.secondaryText }
            Label { text: root.practice.timeString; size: 11; weight: Font.Medium; color: Theme.secondaryText }
            Label { text: "·"; size: 11; weight: Font.Medium; color: Theme.secondaryText }
            Label { text: root.item.suggestedTime; size: 11; weight: Font.Medium; color: Theme.secondaryText }
        }
    }
}
