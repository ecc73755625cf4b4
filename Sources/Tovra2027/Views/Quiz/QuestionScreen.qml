pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

// A focus scope, so that the option letters arrive here wherever in it the focus is, and when it is nowhere.
FocusScope {
    id: root

    required property QuizViewModel quiz

    readonly property int questionIndex: root.quiz.currentIndex

    focus: true
    // Each question is announced as it comes, from its stem.
    onQuestionIndexChanged: FocusTrail.land(pane.stem)
    Component.onCompleted: FocusTrail.land(pane.stem)

    Keys.onPressed: event => current.pressKey(event.key, event.modifiers, event.isAutoRepeat)

    QuestionPaneViewModel {
        id: current
        onSelectedByKey: navigation.focusForward(Qt.ShortcutFocusReason)
    }
    // The explanation pushes the focused button down, often out of the window.
    Connections {
        target: root.quiz
        enabled: navigation.stepShowsFocus

        function onSubmitted() {
            area.revealSpan(pane.explanation, navigation);
        }
    }

    // The verdict is told by the button that leads on, which takes the focus if it lay elsewhere.
    Connections {
        target: root.quiz

        function onSubmitted() {
            navigation.tellVerdict();
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QuizTopBar {
            quiz: root.quiz
            question: current
            z: 1
        }
        DividerLine {}
        RowLayout {
            spacing: 0

            // The margins lie inside the area, which would otherwise cut off the card's shadow.
            ScrollArea {
                id: area

                readonly property int questionIndex: root.quiz.currentIndex

                horizontalPadding: root.quiz.isExam ? 18 : Math.max(Math.round((width - 940) / 2), 42)
                topPadding: 18
                bottomPadding: 20
                onQuestionIndexChanged: scrollToTop()
                Layout.leftMargin: root.quiz.isExam ? 6 : 0

                QuestionPane {
                    id: pane
                    visible: current.hasQuestion
                    question: current

                    QuizNavigationBar {
                        id: navigation
                        quiz: root.quiz
                        verdict: current.verdict
                        Layout.topMargin: 2
                    }
                }
            }
            LazyItem {
                active: root.quiz.isExam
                visible: active
                sourceComponent: AnswerSheet { quiz: root.quiz }
                Layout.preferredWidth: 196
                Layout.topMargin: 18
                Layout.rightMargin: 24
                Layout.alignment: Qt.AlignTop
            }
        }
    }
}
