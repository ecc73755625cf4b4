pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

Sheet {
    id: root

    required property string pointID

    width: 720
    height: 640
    margin: 28
    headerBottomMargin: 16
    bodyVerticalMargin: 20
    eyebrow: card.subjectName
    eyebrowSize: 11
    title: card.title
    titleSize: 23
    titleSimplified: true

    KnowledgeDetailViewModel {
        id: card
        pointID: root.pointID
        onDismissed: root.dismissed()
    }

    RowLayout {
        spacing: 6

        KnowledgeBadges { isNew: card.isNew; frequency: card.frequency }
        Label { text: card.importance; size: 10; weight: Font.Medium; color: Theme.secondaryText }
    }
    Paragraph { text: card.summary; simplified: true; lineSpacing: 5 }

    DetailSection {
        title: "必背要點"
        symbol: "checkmark.seal.fill"
        rowSpacing: 9

        Repeater {
            model: card.rules

            NumberedRow {
                id: rule

                required property string modelData

                spacing: 10

                SelectableParagraph { text: rule.modelData; size: 12; lineSpacing: 4 }
            }
        }
    }
    DetailSection {
        title: "法條根據"
        symbol: "book.closed.fill"
        rowSpacing: 8

        Repeater {
            model: card.lawBasis

            MarkedRow {
                id: law

                required property string modelData

                symbol: "bookmark.fill"
                symbolSize: 8
                symbolTopMargin: 4
                tint: Theme.blue

                SelectableParagraph { text: law.modelData; size: 11; color: Theme.secondaryText }
            }
        }
    }
    DetailSection {
        title: "易錯點"
        symbol: "exclamationmark.triangle.fill"
        rowSpacing: 10

        Repeater {
            model: card.traps

            MarkedRow {
                id: trap

                required property string modelData

                symbol: "xmark.circle"
                symbolSize: 11
                symbolTopMargin: 2
                tint: Theme.crimson
                spacing: 9

                Paragraph { text: trap.modelData; size: 12; simplified: true; lineSpacing: 4 }
            }
        }
    }

    Box {
        padding: 14
        spacing: 8
        radius: 12
        fill: Qt.alpha(Theme.gold, 0.08)

        SymbolLabel { symbol: "quote.opening"; text: "記憶口訣"; size: 11; weight: Font.DemiBold; color: Theme.gold }
        Paragraph {
            text: card.memoryHook
            size: 12
            weight: Font.Medium
            design: Theme.Serif
            simplified: true
            lineSpacing: 4
        }
    }

    RowLayout {
        spacing: 8

        SoftButtonStyle {
            symbol: card.isBookmarked ? "star.fill" : "star"
            text: card.isBookmarked ? "已收藏考點" : "收藏考點"
            tint: Theme.gold
            onClicked: card.toggleBookmark()
            onDoubleClicked: {}
        }
        FilledButtonStyle {
            symbol: "play.fill"
            text: "練習關聯題"
            onClicked: card.practise()
            onDoubleClicked: {}
        }
        Spacer {}
        Paragraph {
            text: card.source
            size: 9
            color: Theme.secondaryText
            lineLimit: 2
            horizontalAlignment: Text.AlignRight
            Layout.preferredWidth: 230
            Layout.fillWidth: false
        }
    }
}
