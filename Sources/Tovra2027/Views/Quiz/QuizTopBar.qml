import QtQuick
import QtQuick.Layouts
import Tovra

QuizBar {
    id: root

    required property QuizViewModel quiz
    required property QuestionPaneViewModel question

    exitSymbol: "chevron.left"
    exitTitle: "退出"
    onExited: quiz.leave()

    ColumnLayout {
        spacing: 4

        RowLayout {
            spacing: 8

            Paragraph {
                text: root.quiz.title
                size: 14
                weight: Font.Bold
                design: Theme.Serif
                lineLimit: 1
                hugsText: true
                Accessible.role: Accessible.Heading
            }
            Badge { text: root.quiz.isExam ? "模考" : "練習"; color: root.quiz.isExam ? Theme.crimson : Theme.green }
            Spacer {}
        }
        RowLayout {
            spacing: 8

            Label { text: root.quiz.positionText; size: 10; weight: Font.Medium; color: Theme.secondaryText }
            ProgressBar { value: root.quiz.progress; implicitWidth: 150; implicitHeight: 3; Layout.fillWidth: false }
            Label { text: root.quiz.answeredText; size: 10; color: Theme.secondaryText }
        }
    }
    QuizFavoriteButton {
        visible: root.question.hasQuestion
        isFavorite: root.question.isFavorite
        onClicked: root.question.toggleFavorite()
    }
    Box {
        visible: root.quiz.isExam
        horizontalPadding: 11
        verticalPadding: 7
        round: true
        fill: Theme.cardBackground
        stroke: Theme.strokeColor
        Layout.fillWidth: false

        SymbolLabel {
            symbol: "timer"
            text: root.quiz.countdown
            size: 12
            weight: Font.DemiBold
            color: root.quiz.isTimeShort ? Theme.crimson : Theme.primaryText
        }
    }
}
