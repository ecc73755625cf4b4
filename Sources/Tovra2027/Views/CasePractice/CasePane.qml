pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

ScrollArea {
    id: root

    required property CaseTextViewModel item

    padding: 22
    spacing: 15

    RowLayout {
        spacing: 6

        Badge { text: root.item.isRecall ? "2025 考生回憶版" : "自編模擬題"; color: Theme.gold }
        Badge { text: root.item.type; color: Theme.purple }
        Badge { text: root.item.difficultyText; color: Theme.orange }
    }
    Paragraph { text: root.item.title; size: 22; weight: Font.Bold; design: Theme.Serif; simplified: true }
    Flow {
        spacing: 8
        Layout.fillWidth: true

        Repeater {
            model: root.item.subjects

            Tag {
                required property string name
                required property color tint

                text: name
                color: tint
                size: 10
                horizontalPadding: 8
                verticalPadding: 3
            }
        }
    }
    DividerLine {}

    Heading { text: "案情"; size: 13 }
    Repeater {
        model: root.item.facts

        SelectableParagraph {
            required property string modelData

            text: modelData
            size: 12
            lineSpacing: 6
        }
    }

    Heading { text: "設問"; size: 13 }
    Repeater {
        model: root.item.prompts

        NumberedRow {
            id: question

            required property string modelData

            tint: Theme.crimson
            tintOpacity: 0.1

            SelectableParagraph { text: question.modelData; size: 12; weight: Font.Medium; lineSpacing: 4 }
        }
    }

    DividerLine { visible: instructions.count > 0 }
    Heading { visible: instructions.count > 0; text: "答題要求"; size: 12 }
    Repeater {
        id: instructions
        model: root.item.instructions

        MarkedRow {
            id: instruction

            required property string modelData

            symbol: "smallcircle.filled.circle"
            symbolSize: 6
            symbolTopMargin: 4
            tint: Theme.gold

            Paragraph {
                text: instruction.modelData
                size: 11
                color: Theme.secondaryText
                lineSpacing: 3
                simplified: true
            }
        }
    }

    Box {
        padding: 10
        radius: 10
        fill: Theme.insetBackground

        RowLayout {
            spacing: 6

            SymbolImage { name: "info.circle"; size: 9; color: Theme.secondaryText }
            Paragraph { text: root.item.answerNote; size: 9; color: Theme.secondaryText; lineSpacing: 2 }
        }
    }
}
