pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

Card {
    id: root

    required property QuizViewModel quiz

    readonly property int columns: 5
    readonly property int cellSize: 28
    readonly property int currentRowTop: Math.floor(quiz.currentIndex / columns) * (cellSize + grid.spacing)

    padding: 14
    spacing: 11
    onCurrentRowTopChanged: area.reveal(grid, Qt.rect(0, currentRowTop, cellSize, cellSize))

    SectionTitle {
        title: "答題卡"
        size: 13

        Label { text: root.quiz.answeredOfTotal; size: 10; weight: Font.Medium; color: Theme.secondaryText }
    }
    // It reaches into the card's padding, to leave room for the scroll bar and the focus rings.
    ScrollArea {
        id: area
        padding: 2
        horizontalPadding: 13
        takesPageKeys: false
        Layout.preferredHeight: Math.min(Math.max(grid.implicitHeight, 160), 330) + 2 * padding
        Layout.margins: -padding
        Layout.leftMargin: -horizontalPadding
        Layout.rightMargin: -horizontalPadding

        AdaptiveGrid {
            id: grid
            model: root.quiz.cells
            minimumColumnWidth: root.cellSize
            estimatedRowHeight: root.cellSize
            spacing: 7
            delegate: AnswerSheetCell {
                implicitHeight: root.cellSize
                isCurrent: index === root.quiz.currentIndex
                onClicked: root.quiz.jump(index)
            }
        }
    }
    DividerLine {}
    RowLayout {
        spacing: 6

        Surface { implicitWidth: 7; implicitHeight: 7; round: true; fill: Qt.alpha(Theme.gold, 0.35) }
        Label { text: "已答"; size: 9; color: Theme.secondaryText }
        Surface { implicitWidth: 7; implicitHeight: 7; round: true; stroke: Theme.strokeColor }
        Label { text: "未答"; size: 9; color: Theme.secondaryText }
    }
    FilledButtonStyle {
        symbol: "checkmark.seal.fill"
        text: "交卷"
        compact: true
        onClicked: root.quiz.askToHandIn()
        Layout.fillWidth: true
    }
    Paragraph { text: "單選 1 分，多選／不定項 2 分；未作答 0 分。"; size: 9; color: Theme.secondaryText; lineSpacing: 2 }
}
