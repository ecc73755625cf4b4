pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

// A date that is typed, moved by a day with Up and Down, or picked from a calendar.
ColumnLayout {
    id: root

    required property string title
    required property DateDraft draft

    signal accepted

    spacing: 5

    Layout.fillWidth: false

    Label { text: root.title; size: 10; weight: Font.DemiBold; color: Theme.secondaryText }
    FramedField {
        id: field

        implicitWidth: 150
        rightPadding: 32
        text: root.draft.text
        isWrong: !root.draft.isValid
        onTextEdited: root.draft.edit(text)
        onAccepted: root.accepted()

        Keys.onUpPressed: root.draft.step(1)
        Keys.onDownPressed: root.draft.step(-1)
        Accessible.name: root.title + "日期"

        PlainButton {
            anchors.right: parent.right
            anchors.rightMargin: 3
            anchors.verticalCenter: parent.verticalCenter
            padding: 5
            symbol: "calendar"
            color: Theme.secondaryText
            surface.radius: 5
            onClicked: root.draft.setShowCalendar(true)
            Accessible.name: "從月曆選擇" + root.title + "日期"
        }
    }
    Presenter {
        active: root.draft.showCalendar
        sourceComponent: MonthCalendar {
            parent: field
            x: 0
            y: field.height + 6
            draft: root.draft
            onDismissed: root.draft.setShowCalendar(false)
        }
    }
}
