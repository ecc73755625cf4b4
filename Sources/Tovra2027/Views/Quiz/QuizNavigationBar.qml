import QtQuick
import QtQuick.Layouts
import Tovra

RowLayout {
    id: root

    required property QuizViewModel quiz

    readonly property bool stepShowsFocus: step.visualFocus
    property string verdict

    function tellVerdict() {
        if (!step.activeFocus)
            FocusTrail.land(step);
    }

    // Puts the focus on the button that leads on, so that letters and Space alone work through a session.
    function focusForward(reason: int) {
        const button = quiz.offersNext ? next : step;
        button.forceActiveFocus(reason);
        button.focusReason = reason;
    }

    // A hidden button would keep the focus, and go on answering to Space.
    function passFocusOn(button: Pressable) {
        if (!button.visible && button.activeFocus)
            focusForward(button.visualFocus ? Qt.ShortcutFocusReason : Qt.MouseFocusReason);
    }

    spacing: 10

    SoftButtonStyle {
        id: previous
        visible: root.quiz.offersPrevious
        symbol: "chevron.left"
        text: "上一題"
        tint: Theme.secondaryText
        compact: true
        onClicked: root.quiz.previous()
        onVisibleChanged: root.passFocusOn(previous)
    }
    Spacer {}
    SoftButtonStyle {
        id: next
        visible: root.quiz.offersNext
        symbol: "chevron.right"
        text: "下一題"
        compact: true
        onClicked: root.quiz.next()
        onVisibleChanged: root.passFocusOn(next)
    }
    FilledButtonStyle {
        id: step
        enabled: root.quiz.canTakeStep
        dimsWhenDisabled: true
        symbol: root.quiz.stepSymbol
        text: root.quiz.stepTitle
        compact: true
        Accessible.description: root.verdict
        onClicked: root.quiz.takeStep()
        // A second click would take the next step too, past the explanation.
        onDoubleClicked: {}
    }
}
