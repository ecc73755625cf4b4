import QtQuick
import QtQuick.Layouts
import Tovra

// A field for a long plain text. It takes the focus whenever it comes on show, and Tab leads out of it.
Surface {
    id: root

    property alias text: edit.text
    property alias placeholder: placeholder.text
    property alias takesPageKeys: area.takesPageKeys

    function finishComposing() {
        composition.finish();
    }

    radius: 12
    fill: Theme.fieldBackground
    stroke: Theme.strokeColor

    Layout.fillWidth: true
    Layout.fillHeight: true

    Composition {
        id: composition
        editor: edit
    }
    FocusRing {
        visible: edit.activeFocus
        radius: 14
    }
    ScrollArea {
        id: area

        anchors.fill: parent
        anchors.margins: 1
        // Not by way of the layout, which learns of a new line only after the cursor has moved there.
        contentHeight: edit.implicitHeight
        onContentHeightChanged: edit.revealCursor()

        SelectableParagraph {
            id: edit

            function revealCursor() {
                area.reveal(edit, cursorRectangle);
            }

            readOnly: false
            lineSpacing: 5
            padding: 11
            topPadding: padding - 4
            bottomPadding: padding
            focus: visible
            activeFocusOnTab: true
            onCursorRectangleChanged: revealCursor()

            Layout.minimumHeight: area.height
            Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            Accessible.role: Accessible.EditableText
            Accessible.name: "作答內容"
            Accessible.multiLine: true
        }
    }
    Paragraph {
        id: placeholder
        visible: edit.length === 0 && edit.preeditText === ""
        x: 13
        y: 13
        width: root.width - 2 * x
        size: 12
        color: Qt.alpha(Theme.secondaryText, 0.65)
    }
}
