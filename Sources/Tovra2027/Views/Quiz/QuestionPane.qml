pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

// The current question on a card, which ends with its children.
Card {
    id: root

    required property QuestionPaneViewModel question

    readonly property alias explanation: explanation
    readonly property alias stem: stem

    /// Tab from the stem, which takes the focus when a question comes, goes on to its options.
    function focusFirstOption(): bool {
        const first = options.itemAt(0);
        first?.forceActiveFocus(Qt.TabFocusReason);
        return first !== null;
    }

    padding: 22
    spacing: 16

    RowLayout {
        spacing: 6

        Label { text: root.question.year; size: 10; weight: Font.Bold; design: Theme.Rounded; color: Theme.gold }
        Badge { visible: text !== ""; text: root.question.subjectName; color: root.question.subjectColor }
        Badge { text: root.question.kindName; color: root.question.isMultiple ? Theme.purple : Theme.blue }
        Spacer {}
        Label { text: root.question.provenance; size: 9; color: Theme.secondaryText }
    }
    SelectableParagraph {
        id: stem
        text: root.question.stem
        size: 15
        weight: Font.Medium
        lineSpacing: 6
        Keys.onTabPressed: event => event.accepted = root.focusFirstOption()
    }
    DividerLine {}
    ColumnLayout {
        spacing: 9

        Repeater {
            id: options
            model: root.question.options

            OptionButton {
                revealed: root.question.isRevealed
                multiple: root.question.isMultiple
                onClicked: root.question.select(label)
            }
        }
    }
    LazyItem {
        id: explanation
        active: root.question.isRevealed
        visible: active
        sourceComponent: AnswerExplanation { question: root.question }
        Layout.fillWidth: true
    }
}
