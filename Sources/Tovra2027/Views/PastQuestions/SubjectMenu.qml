pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tovra

// Opens as soon as it is made. A line sets its first title apart from the others.
T.Menu {
    id: root

    required property var titles
    required property int checkedIndex

    signal chosen(int index)

    width: 230
    implicitHeight: implicitContentHeight + 2 * padding
    padding: 6
    margins: 8
    modal: true
    dim: false

    background: Surface {
        radius: 10
        fill: Theme.cardBackground
        stroke: Theme.strokeColor
        shadow: Qt.alpha("black", 0.2)
        shadowRadius: 14
        shadowOffset: 6
    }
    contentItem: ListView {
        implicitHeight: contentHeight
        model: root.contentModel
        interactive: contentHeight > height
        currentIndex: root.currentIndex
        clip: true
    }

    onOpened: currentIndex = checkedIndex
    onClosed: parent.forceActiveFocus(Qt.PopupFocusReason)
    Component.onCompleted: open()

    Repeater {
        model: root.titles

        T.MenuItem {
            id: item

            required property string modelData
            required property int index

            text: modelData
            implicitHeight: 24 + bottomInset
            horizontalPadding: 8
            bottomInset: index === 0 ? 9 : 0
            bottomPadding: bottomInset
            hoverEnabled: true
            checked: index === root.checkedIndex
            onTriggered: root.chosen(index)
            Accessible.name: text
            // Qt 6.4 offers a menu item no accessible Press; this adds it, as a click.
            Accessible.onPressAction: item.clicked()

            background: Surface {
                radius: 6
                fill: item.highlighted ? Qt.alpha(Theme.gold, 0.22) : "transparent"
            }
            contentItem: RowLayout {
                SymbolImage { name: "checkmark"; size: 10; color: Theme.primaryText; opacity: item.checked ? 1 : 0 }
                Paragraph { text: item.text; size: 12; lineLimit: 1 }
            }

            DividerLine { visible: item.index === 0; y: item.height - 5; width: item.width }
        }
    }
}
