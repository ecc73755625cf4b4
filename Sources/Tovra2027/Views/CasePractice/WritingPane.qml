import QtQuick
import QtQuick.Layouts
import Tovra

ColumnLayout {
    id: root

    required property CasePracticeViewModel practice
    property alias takesPageKeys: editor.takesPageKeys

    spacing: 10

    Connections {
        target: root.practice

        function onAboutToStopWriting() {
            editor.finishComposing();
        }
    }

    RowLayout {
        spacing: 8
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.topMargin: 18

        Heading { text: "我的作答"; size: 14 }
        Spacer {}
        Label { visible: text !== ""; text: root.practice.lengthAdvice; size: 10; color: Theme.orange }
        Label { text: root.practice.lengthText; size: 10; color: Theme.secondaryText }
    }
    AnswerEditor {
        id: editor
        text: root.practice.answer()
        placeholder: "先列題綱：結論／依據／案情；再逐問寫正文。可以分點，但不要只寫結論。"
        onTextChanged: root.practice.setAnswer(text)
        Layout.leftMargin: 18
        Layout.rightMargin: 18
    }
    // A click leaves the focus in the editor: some input methods drop what is being composed when it goes.
    RowLayout {
        spacing: 10
        Layout.margins: 18
        Layout.topMargin: 14
        Layout.bottomMargin: 14

        SoftButtonStyle {
            symbol: "eye"
            text: "直接看參考"
            tint: Theme.blue
            compact: true
            focusPolicy: Qt.TabFocus
            onClicked: root.practice.readAhead()
            onDoubleClicked: {}
        }
        Spacer {}
        FilledButtonStyle {
            symbol: "checkmark.circle"
            text: "交卷並對照"
            compact: true
            focusPolicy: Qt.TabFocus
            onClicked: root.practice.handIn()
            onDoubleClicked: {}
        }
    }
}
