pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

Sheet {
    id: root

    property alias questionID: review.questionID

    width: 720
    height: 650
    spacing: 15
    eyebrow: review.eyebrow
    title: "題目詳情"

    footer: QuestionReviewBar {
        isFavorite: review.isFavorite
        onFavoriteToggled: review.toggleFavorite()
        onPracticeRequested: review.practise()
    }

    QuestionReviewViewModel {
        id: review
        onLeaving: root.dismissed()
    }

    Row {
        spacing: 6

        Repeater {
            model: review.badges

            Badge {
                required property string title
                required property color tint

                text: title
                color: tint
            }
        }
    }

    SelectableParagraph { text: review.stem; size: 14; weight: Font.Medium; lineSpacing: 5 }

    ColumnLayout {
        spacing: 9

        Repeater {
            model: review.options

            ReviewedOptionRow {}
        }
    }

    Heading { visible: review.analysis !== ""; text: "解析"; size: 12 }
    Paragraph { visible: review.analysis !== ""; text: review.analysis; size: 12; simplified: true; lineSpacing: 4 }
    Box {
        visible: review.analysis === ""
        padding: 12
        radius: 10
        fill: Qt.alpha(Theme.orange, 0.07)

        MarkedRow {
            symbol: "info.circle"
            tint: Theme.orange

            Paragraph {
                text: review.hasKnowledge
                    ? "公開題庫未附逐題解析。本題已自動關聯考點，請用下方考點卡與法條核對，或先看正確答案再回題反推。"
                    : "公開題庫未附逐題解析。可在知識庫按科目查找對應考點卡，或先看正確答案再回題反推。"
                size: 11
                color: Theme.secondaryText
                lineSpacing: 3
            }
        }
    }

    Heading { visible: review.hasKnowledge; text: "關聯考點"; size: 12 }
    ColumnLayout {
        visible: review.knowledge.count > 0
        spacing: 7

        Repeater {
            model: review.knowledge

            ReviewKnowledgeLink {
                required property string knowledgeID

                onClicked: review.openKnowledge(knowledgeID)
            }
        }
    }

    DividerLine {}
    Paragraph { text: review.sourceLine; size: 9; color: Theme.secondaryText; lineSpacing: 2 }
}
