pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

Box {
    id: root

    required property QuestionPaneViewModel question

    readonly property color tint: question.isCorrect ? Theme.green : Theme.crimson

    padding: 14
    spacing: 12
    radius: 13
    fill: Qt.alpha(tint, 0.055)
    stroke: Qt.alpha(tint, 0.16)
    strokeWidth: 0.7

    RowLayout {
        spacing: 9

        SymbolImage {
            name: root.question.isCorrect ? "checkmark.circle.fill" : "xmark.circle.fill"
            size: 16
            color: root.tint
        }
        Heading { text: root.question.isCorrect ? "答對了" : "答錯了"; size: 14 }
        Spacer {}
        Label { text: root.question.correctAnswer; size: 11; weight: Font.DemiBold; color: root.tint }
    }
    Label { visible: !root.question.isCorrect; text: root.question.yourAnswer; size: 11; color: Theme.secondaryText }
    DividerLine {}
    SelectableParagraph {
        visible: root.question.analysis !== ""
        text: root.question.analysis
        size: 12
        lineSpacing: 5
    }
    Paragraph {
        visible: root.question.analysis === ""
        text: "公開題庫未附逐題解析。本題已自動關聯考點卡；請先回到「正確規則」再反推選項。"
        size: 11
        color: Theme.secondaryText
        lineSpacing: 3
    }
    Label { visible: root.question.isLinked; text: "關聯考點"; size: 10; weight: Font.DemiBold; color: Theme.gold }
    ColumnLayout {
        visible: root.question.links.count > 0
        spacing: 6

        Repeater {
            model: root.question.links

            Pressable {
                id: link

                required property string knowledgeID
                required property string title

                text: title
                padding: 9
                opacity: down ? 0.75 : 1
                surface.radius: 9
                surface.fill: Qt.alpha(Theme.crimson, 0.06)
                onClicked: root.question.openKnowledge(knowledgeID)
                onDoubleClicked: {}
                Layout.fillWidth: true

                contentItem: RowLayout {
                    spacing: 8

                    SymbolImage { name: "book.closed.fill"; size: 9; color: Theme.crimson }
                    Paragraph {
                        text: link.title
                        size: 11
                        weight: Font.Medium
                        color: Theme.crimson
                        simplified: true
                    }
                    SymbolImage { name: "arrow.up.right"; size: 8; color: Theme.crimson }
                }
            }
        }
    }
    Paragraph { text: root.question.source; size: 9; color: Qt.alpha(Theme.secondaryText, 0.85) }
}
