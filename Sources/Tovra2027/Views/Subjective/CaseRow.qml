import QtQuick
import QtQuick.Layouts
import Tovra

DividedRow {
    id: root

    required property string title
    required property string summary
    required property list<string> tags
    required property string suggestedTime
    required property bool isRecall
    required property bool isPractised

    text: title
    verticalPadding: 13

    Accessible.description: isPractised ? "已練習" : ""

    contentItem: RowLayout {
        spacing: 14

        ColumnLayout {
            spacing: 2
            Layout.preferredWidth: 34
            Layout.topMargin: 3
            Layout.alignment: Qt.AlignTop

            Label {
                text: root.isRecall ? "2025" : "模擬"
                size: 9
                weight: Font.DemiBold
                color: Theme.gold
                Layout.alignment: Qt.AlignHCenter
            }
            Label { text: "主觀"; size: 9; color: Theme.secondaryText; Layout.alignment: Qt.AlignHCenter }
        }
        ColumnLayout {
            spacing: 5

            RowLayout {
                spacing: 6

                Paragraph {
                    text: root.title
                    size: 14
                    weight: Font.Bold
                    design: Theme.Serif
                    simplified: true
                    hugsText: true
                }
                Badge { visible: root.isPractised; text: "已練習"; color: Theme.green }
                Spacer {}
            }
            Paragraph { text: root.summary; size: 10; color: Theme.secondaryText; simplified: true }
            RowLayout {
                spacing: 5

                Repeater {
                    model: root.tags

                    Tag {
                        required property string modelData

                        text: modelData
                        color: Theme.crimson
                        fill: Qt.alpha(color, 0.08)
                    }
                }
                Label { text: root.suggestedTime; size: 9; color: Theme.secondaryText }
            }
        }
        ColumnLayout {
            spacing: 6
            Layout.topMargin: 2
            Layout.alignment: Qt.AlignTop

            SymbolImage {
                name: "arrow.up.right.circle.fill"
                size: 17
                color: Theme.crimson
                Layout.alignment: Qt.AlignRight
            }
            Label { text: "開始練習"; size: 9; weight: Font.DemiBold; color: Theme.crimson }
        }
    }
}
