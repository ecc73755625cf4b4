pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

ColumnLayout {
    id: root

    signal practiceRequested

    spacing: 16

    MistakesViewModel {
        id: mistakes
    }

    RowLayout {
        spacing: 14

        Repeater {
            model: mistakes.stats

            StatCard {
                required property var model

                icon: model.icon
                label: model.label
                value: model.value
                caption: model.caption
                tint: model.tint
                Layout.preferredWidth: 1
            }
        }
    }

    RowLayout {
        spacing: 10

        FilledButtonStyle { symbol: "arrow.uturn.backward"; text: "錯題重做"; onClicked: mistakes.startWrongReview() }
        SoftButtonStyle { symbol: "star"; text: "收藏重做"; tint: Theme.gold; onClicked: mistakes.startFavoriteReview() }
        SoftButtonStyle { symbol: "clock"; text: "到期複習"; tint: Theme.blue; onClicked: mistakes.startDueReview() }
    }

    Card {
        visible: mistakes.recentWrong.count > 0
        padding: 16

        SectionTitle {
            title: "最近答錯"
            size: 14
            Layout.bottomMargin: 10

            Label { text: mistakes.wrongTotal; size: 10; color: Theme.secondaryText }
        }
        Repeater {
            model: mistakes.recentWrong

            RecentMistakeRow {
                onClicked: mistakes.redo(index)
            }
        }
    }

    Card {
        visible: mistakes.recentWrong.count === 0
        padding: 20

        EmptyStateView {
            icon: "checkmark.seal"
            title: "錯題本目前是空的"
            message: "完成一組練習後，答錯的題目會自動進來；點擊「錯題重做」即可再練。"
            actionTitle: "開始一組隨機練習"
            onAction: root.practiceRequested()
        }
    }
}
