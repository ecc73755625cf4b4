pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

Modal {
    id: root

    property alias draft: month.draft

    width: implicitContentWidth + leftPadding + rightPadding
    height: implicitContentHeight + topPadding + bottomPadding
    margins: 8
    padding: 12
    fill: Theme.cardBackground
    dim: false
    closePolicy: Modal.CloseOnPressOutside
    scope.name: "月曆"
    onClosed: dismissed()

    contentItem: ColumnLayout {
        spacing: 6

        Keys.onEscapePressed: root.dismissed()
        Accessible.role: Accessible.Dialog
        Accessible.name: "月曆"

        RowLayout {
            Heading { text: month.monthTitle; size: 13; Layout.leftMargin: 8; Layout.fillWidth: true }
            PlainButton {
                symbol: "chevron.left"
                color: Theme.secondaryText
                padding: 7
                onClicked: month.moveMonths(-1)
                Accessible.name: "上個月"
            }
            PlainButton {
                symbol: "chevron.right"
                color: Theme.secondaryText
                padding: 7
                onClicked: month.moveMonths(1)
                Accessible.name: "下個月"
            }
        }
        // One stop for the Tab key; the arrow keys move within it.
        Grid {
            id: grid

            columns: 7
            spacing: 3
            focus: true
            activeFocusOnTab: true

            Keys.onLeftPressed: month.moveDays(-1)
            Keys.onRightPressed: month.moveDays(1)
            Keys.onUpPressed: month.moveDays(-7)
            Keys.onDownPressed: month.moveDays(7)
            Keys.onSpacePressed: month.chooseCursor()
            Keys.onReturnPressed: month.chooseCursor()
            Keys.onEnterPressed: month.chooseCursor()
            Accessible.role: Accessible.Table
            Accessible.name: "選擇 " + month.cursorTitle

            Repeater {
                model: ["一", "二", "三", "四", "五", "六", "日"]

                Label {
                    required property string modelData

                    width: 28
                    text: modelData
                    size: 10
                    color: Theme.secondaryText
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Repeater {
                model: month.days

                CalendarDay {
                    required property int index
                    required property bool isCursor

                    showsFocus: isCursor && grid.activeFocus
                    onClicked: month.chooseDay(index)
                }
            }
        }
    }

    MonthCalendarViewModel {
        id: month
    }
}
