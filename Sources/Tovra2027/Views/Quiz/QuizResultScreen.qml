import QtQuick
import QtQuick.Layouts
import Tovra

ColumnLayout {
    id: root

    readonly property bool hasWrong: outcome.wrongResults.count > 0

    spacing: 0

    QuizResultViewModel {
        id: outcome
    }

    QuizBar {
        exitSymbol: "xmark"
        exitTitle: "完成"
        onExited: outcome.close()

        ColumnLayout {
            spacing: 2

            Heading { text: outcome.isExam ? "模考結果" : "練習結果"; size: 15; Accessible.role: Accessible.Heading }
            Paragraph { text: outcome.title; size: 10; color: Theme.secondaryText; lineLimit: 1 }
        }
        Label {
            visible: outcome.isExam
            text: outcome.score
            weight: Font.Bold
            design: Theme.Rounded
            color: Theme.crimson
        }
    }
    DividerLine {}
    ScrollArea {
        horizontalPadding: Math.max(Math.round((width - 980) / 2), 0) + 26
        topPadding: 22
        bottomPadding: 22
        spacing: 18

        QuizResultSummary {
            result: outcome
        }
        ColumnLayout {
            spacing: 12

            SectionTitle { title: "錯題回顧"; note: outcome.reviewCount }
            Box {
                visible: !root.hasWrong
                padding: 20
                radius: 12
                fill: Qt.alpha(Theme.green, 0.07)

                Paragraph {
                    text: "這一組全對，漂亮。記得把做對但「不確定」的題也回看一次。"
                    size: 12
                    color: Theme.secondaryText
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            AdaptiveGrid {
                visible: root.hasWrong
                model: outcome.wrongResults
                spacing: 10
                estimatedRowHeight: 113
                delegate: WrongResultRow {}
            }
        }
        RowLayout {
            spacing: 10

            FilledButtonStyle {
                visible: root.hasWrong
                symbol: "arrow.uturn.backward"
                text: "錯題重做"
                onClicked: outcome.redoWrong()
            }
            SoftButtonStyle { symbol: "house"; text: "返回首頁"; tint: Theme.blue; onClicked: outcome.close() }
            Spacer {}
            Label { text: "錯題已自動收入錯題本"; size: 10; color: Theme.secondaryText }
        }
    }
}
