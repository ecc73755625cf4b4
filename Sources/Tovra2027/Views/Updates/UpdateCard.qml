import QtQuick
import QtQuick.Layouts
import Tovra

ColumnLayout {
    id: root

    required property int index
    required property string date
    required property string category
    required property bool isCurated
    required property string title
    required property string summary
    required property string detail
    required property var tags
    required property string link
    required property bool expanded

    signal toggled
    signal opened

    spacing: 0

    DividerLine {
        visible: root.index > 0
    }
    RowLayout {
        spacing: 10
        Layout.topMargin: 12
        Layout.bottomMargin: 12

        Label {
            text: root.date
            size: 9
            weight: Font.Medium
            color: Theme.secondaryText
            Layout.preferredWidth: 72
            Layout.topMargin: 5
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            spacing: 4

            RowLayout {
                spacing: 6

                Badge { text: root.category; color: root.isCurated ? Theme.gold : Theme.green }
                Badge { visible: !root.isCurated; text: "自動抓取"; color: Theme.green }
                Paragraph {
                    text: root.title
                    size: 12
                    weight: Font.DemiBold
                    simplified: !root.isCurated
                    lineLimit: 2
                }
            }
            Paragraph {
                text: root.summary
                size: 10
                simplified: !root.isCurated
                color: Theme.secondaryText
                lineSpacing: 3
                lineLimit: root.expanded ? 0 : 2
            }
            Paragraph {
                visible: text !== ""
                text: root.expanded ? root.detail : ""
                size: 10
                simplified: !root.isCurated
                lineSpacing: 3
                Layout.topMargin: 3
            }
            RowLayout {
                spacing: 8

                PlainButton {
                    text: root.expanded ? "收起" : "展開"
                    size: 9
                    padding: 3
                    onClicked: root.toggled()
                    Layout.margins: -padding
                    AccessibleState.expanded: root.expanded
                    Accessible.name: text + "：" + root.title
                }
                PlainButton {
                    visible: root.link !== ""
                    text: "原文"
                    size: 9
                    color: Theme.blue
                    padding: 3
                    onClicked: root.opened()
                    Layout.margins: -padding
                    AccessibleState.role: Accessible.Link
                    Accessible.name: text + "：" + root.title
                }
                Repeater {
                    model: root.tags

                    Label {
                        required property string modelData

                        text: modelData
                        size: 9
                        color: Qt.alpha(Theme.secondaryText, 0.7)
                    }
                }
            }
        }
    }
}
