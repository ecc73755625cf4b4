import QtQuick
import QtQuick.Layouts
import Tovra

Pressable {
    id: root

    required property string label
    required property string wording
    required property bool selected
    required property bool correct
    required property bool revealed
    required property bool multiple

    readonly property bool showsCorrect: revealed && correct

    text: "選項 " + label + " " + wording
    enabled: !revealed
    hoverEnabled: true
    padding: 12
    surface.radius: 12
    surface.strokeWidth: 0.9
    surface.fill: showsCorrect ? Qt.alpha(Theme.green, 0.1)
                : selected ? Qt.alpha(Theme.crimson, revealed ? 0.1 : 0.08)
                : hovered && enabled ? Theme.insetBackground
                : Qt.alpha(Theme.fieldBackground, 0.7)
    surface.stroke: showsCorrect ? Qt.alpha(Theme.green, 0.6)
                  : selected ? Qt.alpha(Theme.crimson, revealed ? 0.7 : 0.55)
                  : Theme.strokeColor
    // The first click may have been on the button that brought this question.
    onDoubleClicked: {}

    Layout.fillWidth: true
    AccessibleState.role: multiple ? Accessible.CheckBox : Accessible.RadioButton
    AccessibleState.checked: selected

    contentItem: RowLayout {
        spacing: 11

        Disc {
            text: root.label
            diameter: 26
            size: 11
            color: root.selected || root.showsCorrect ? "white" : Theme.secondaryText
            fill: root.selected ? Theme.crimson : root.showsCorrect ? Theme.green : Theme.cardBackground
            stroke: root.surface.stroke
            strokeWidth: 0.7
            Layout.alignment: Qt.AlignTop
        }
        Paragraph {
            text: root.wording
            size: 12.5
            lineSpacing: 4
            simplified: true
            Layout.topMargin: 5
            Layout.alignment: Qt.AlignTop
        }
        // It keeps its room while hidden, so that the text does not wrap anew at the reveal.
        SymbolImage {
            opacity: root.revealed && (root.correct || root.selected) ? 1 : 0
            name: root.correct ? "checkmark.circle.fill" : "xmark.circle.fill"
            color: root.correct ? Theme.green : Theme.crimson
            Layout.topMargin: 5
            Layout.alignment: Qt.AlignTop
        }
    }
}
