import QtQuick
import QtQuick.Layouts
import Tovra

Pressable {
    id: root

    required property string title
    required property string summary
    required property string frequency
    required property bool isNew
    required property string importance
    required property string ruleCount
    required property string trapCount

    readonly property color footerColor: Qt.alpha(Theme.secondaryText, 0.8)

    text: title
    surface.radius: 16
    surface.fill: Theme.cardBackground
    surface.stroke: Theme.strokeColor
    surface.shadow: Qt.alpha("black", Theme.dark ? 0.12 : 0.035)
    surface.shadowRadius: 9
    surface.shadowOffset: 4

    contentItem: Box {
        padding: 15
        spacing: 10
        minimumHeight: 155

        RowLayout {
            spacing: 8

            ColumnLayout {
                spacing: 5

                KnowledgeBadges { isNew: root.isNew; frequency: root.frequency }
                Paragraph {
                    text: root.title
                    size: 14
                    weight: Font.Bold
                    design: Theme.Serif
                    simplified: true
                    lineLimit: 2
                }
            }
            Label {
                text: root.importance
                size: 10
                weight: Font.DemiBold
                color: Theme.gold
                Layout.alignment: Qt.AlignTop
            }
        }
        Paragraph {
            text: root.summary
            size: 11
            color: Theme.secondaryText
            simplified: true
            lineSpacing: 3
            lineLimit: 4
        }
        RowLayout {
            spacing: 6

            SymbolImage { name: "list.bullet"; size: 9; weight: Font.Medium; color: root.footerColor }
            Label { text: root.ruleCount; size: 9; weight: Font.Medium; color: root.footerColor }
            Label { text: "·"; size: 9; weight: Font.Medium; color: root.footerColor }
            Label { text: root.trapCount; size: 9; weight: Font.Medium; color: root.footerColor }
            Spacer {}
            Chevron { weight: Font.Medium; color: root.footerColor }
        }
    }

    Surface {
        y: 16
        width: 3
        height: root.height - 2 * y
        round: true
        fill: Qt.alpha(root.isNew ? Theme.orange : Theme.gold, 0.8)
    }
}
