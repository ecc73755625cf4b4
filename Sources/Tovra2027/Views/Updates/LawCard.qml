import QtQuick
import QtQuick.Layouts
import Tovra

Box {
    id: root

    required property string name
    required property string status
    required property bool isUpcoming
    required property string subjectName
    required property color subjectTint
    required property string priority
    required property bool isEssential
    required property string summary
    required property string effective
    required property string examImpact
    required property string link

    signal opened

    padding: 14
    spacing: 8
    minimumHeight: 150
    radius: 14
    fill: Theme.cardBackground
    stroke: Theme.strokeColor

    RowLayout {
        spacing: 8

        ColumnLayout {
            spacing: 4

            Paragraph { text: root.name; weight: Font.Bold; design: Theme.Serif }
            RowLayout {
                spacing: 6

                Badge { text: root.status; color: root.isUpcoming ? Theme.orange : Theme.green }
                Label {
                    visible: text !== ""
                    text: root.subjectName
                    size: 9
                    weight: Font.Medium
                    color: root.subjectTint
                }
                Label {
                    text: root.priority
                    size: 9
                    weight: Font.Medium
                    color: root.isEssential ? Theme.crimson : Theme.secondaryText
                }
            }
        }
        SourceLink { title: root.name; color: Theme.secondaryText; onClicked: root.opened() }
    }
    Paragraph { text: root.summary; size: 10; color: Theme.secondaryText; lineSpacing: 3; lineLimit: 4 }
    RowLayout {
        spacing: 8
        opacity: 0.85

        SymbolLabel { symbol: "calendar"; text: root.effective; size: 9; color: Theme.secondaryText; spacing: 8 }
        Paragraph {
            text: root.examImpact
            size: 9
            color: Theme.secondaryText
            lineLimit: 1
            horizontalAlignment: Text.AlignRight
        }
    }
}
