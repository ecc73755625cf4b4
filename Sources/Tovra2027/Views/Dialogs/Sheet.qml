import QtQuick
import QtQuick.Layouts
import Tovra

// One item in full: a header with a close button, its children in a scroll area, and an optional footer.
Modal {
    id: root

    default property alias content: body.content
    property alias eyebrow: eyebrow.text
    property alias eyebrowSize: eyebrow.size
    property alias title: title.text
    property alias titleSize: title.size
    property alias titleSimplified: title.simplified
    property real margin: 24
    property real headerBottomMargin: 24
    property real bodyVerticalMargin: 24
    property alias footer: footer.data

    scope.name: title.text

    contentItem: ColumnLayout {
        spacing: 0

        Keys.onEscapePressed: root.dismissed()
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title
        focus: true

        RowLayout {
            spacing: 8
            Layout.margins: root.margin
            Layout.topMargin: 24
            Layout.bottomMargin: root.headerBottomMargin

            ColumnLayout {
                spacing: 4

                Label { id: eyebrow; size: 10; weight: Font.DemiBold; color: Theme.gold }
                Paragraph { id: title; size: 22; weight: Font.Bold; design: Theme.Serif }
            }
            PlainButton {
                symbol: "xmark"
                color: Theme.secondaryText
                padding: 6
                onClicked: root.dismissed()
                onDoubleClicked: {}
                Layout.alignment: Qt.AlignTop
                Layout.margins: -padding
                Accessible.name: "關閉"
            }
        }
        DividerLine {}
        ScrollArea {
            id: body
            horizontalPadding: root.margin
            topPadding: root.bodyVerticalMargin
            bottomPadding: root.bodyVerticalMargin
            spacing: root.spacing
        }
        ColumnLayout {
            id: footer
            Layout.fillHeight: false
        }
    }
    spacing: 18
    padding: 1
}
