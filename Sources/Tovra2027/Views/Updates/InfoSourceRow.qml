import QtQuick
import QtQuick.Layouts
import Tovra

RowLayout {
    id: root

    required property string title
    required property string publisher
    required property string kind
    required property bool isOfficial
    required property bool crawlable
    required property string note
    required property string link

    signal opened

    spacing: 10

    MarkedRow {
        symbol: root.isOfficial ? "checkmark.seal.fill" : "doc.text.fill"
        symbolSize: 11
        symbolTopMargin: 2
        tint: root.isOfficial ? Theme.green : Theme.gold
        spacing: 10
        contentSpacing: 3

        Paragraph { text: root.title; size: 11; weight: Font.DemiBold }
        Row {
            spacing: 6

            Label { text: root.publisher; size: 9; color: Theme.secondaryText }
            Label { text: "·"; size: 9; color: Theme.secondaryText; Accessible.ignored: true }
            Label { text: root.kind; size: 9; color: Theme.secondaryText }
            Label { visible: root.crawlable; text: "· 自動抓取"; size: 9; color: Theme.green }
        }
        Paragraph { visible: text !== ""; text: root.note; size: 9; color: Theme.secondaryText; lineSpacing: 2 }
    }
    SourceLink { visible: root.link !== ""; title: root.title; onClicked: root.opened() }
}
