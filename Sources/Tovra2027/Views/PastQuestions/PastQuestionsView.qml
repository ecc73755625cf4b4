pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

Page {
    spacing: 16

    PastQuestionsViewModel {
        id: bank
    }

    PageHeader {
        eyebrow: "Past papers"
        title: "真題庫"
        subtitle: bank.subtitle
        figureLabel: "題庫總數"
        figure: bank.questionTotal
    }

    Box {
        padding: 14
        radius: 14
        fill: Qt.alpha(Theme.orange, 0.07)
        stroke: Qt.alpha(Theme.orange, 0.18)
        strokeWidth: 0.7

        MarkedRow {
            symbol: "info.circle.fill"
            tint: Theme.orange
            spacing: 10
            contentSpacing: 3

            Paragraph { text: "為什麼標注「公開題庫」而不是「官方真題」？"; size: 12; weight: Font.DemiBold }
            Paragraph {
                text: "司法部自 2018 年起不公布試題及參考答案。本題庫為 DISC-LawLLM 公開題庫中的 NJE 子集，屬於考生回憶／公開流傳題目的整理，不是官方試題或標答；科目標籤為自動分類，可能誤差。內建題目為自編練習題，來源見各題。"
                size: 10
                color: Theme.secondaryText
                lineSpacing: 3
            }
        }
    }

    QuestionFilterCard {
        bank: bank
    }

    RowLayout {
        Label { text: bank.countLine; size: 11; weight: Font.Medium; color: Theme.secondaryText }
        Spacer {}
        Label { text: "由新到舊"; size: 10; color: Theme.secondaryText }
    }

    EmptyStateView {
        visible: bank.rows.count === 0
        icon: "magnifyingglass"
        title: "沒有符合的題目"
        message: "調整年份、科目或關鍵詞再試一次。"
        actionTitle: "清除篩選"
        onAction: bank.clearFilters()
    }

    ListPanel {
        visible: bank.rows.count > 0

        AdaptiveGrid {
            model: bank.rows
            spacing: 0
            estimatedRowHeight: 72
            delegate: QuestionRow {
                required property string questionID

                focusAtClick: true
                onClicked: bank.open(questionID)
            }
        }
    }

    Presenter {
        active: bank.selectedQuestionID !== ""
        source: "QuestionReviewView.qml"
        properties: ({questionID: bank.selectedQuestionID})
        onDismissed: bank.close()
    }
}
