import QtQuick
import QtQuick.Layouts
import Tovra

Pressable {
    id: root

    required property string title
    required property string subtitle
    required property string symbol
    required property bool isDone
    required property real progress
    required property string progressText

    readonly property color tint: isDone ? Theme.green : Theme.gold

    text: title
    verticalPadding: 6

    Layout.fillWidth: true
    Accessible.description: isDone ? "已完成" : progressText

    contentItem: RowLayout {
        spacing: 11

        SymbolImage {
            name: root.isDone ? "checkmark.circle.fill" : root.symbol
            size: 15
            weight: Font.Medium
            color: root.tint
            Layout.preferredWidth: 26
        }
        ColumnLayout {
            spacing: 4

            Paragraph { text: root.title; size: 12; weight: Font.DemiBold; lineLimit: 1 }
            Paragraph { text: root.subtitle; size: 10; color: Theme.secondaryText; lineLimit: 1 }
            RowLayout {
                visible: root.progressText !== ""
                spacing: 7

                ProgressBar { value: root.progress; tint: root.tint; implicitHeight: 3 }
                Label {
                    text: root.progressText
                    size: 9
                    weight: Font.Medium
                    color: Theme.secondaryText
                    horizontalAlignment: Text.AlignRight
                    Layout.minimumWidth: 38
                }
            }
        }
        Chevron {}
    }
}
