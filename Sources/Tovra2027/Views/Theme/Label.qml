import QtQuick
import Tovra

// One line of plain text, or with `Paragraph` several. Never markup: texts come from the web too.
Text {
    property real size: 13
    property int weight: Font.Normal
    property int design: Theme.Sans
    property bool simplified: false
    property real tracking: 0
    property bool struckOut: false
    property real lineSpacing: 0

    // The padding trims the font's loose line to the theme's, and the spacing from below the last line.
    readonly property int tightLine: Theme.lineHeight(size)
    readonly property int fontLine: Theme.naturalLineHeight(font)

    font: Theme.font(size, weight, design, simplified, tracking, struckOut)
    color: Theme.primaryText
    textFormat: Text.PlainText
    lineHeightMode: Text.FixedHeight
    lineHeight: tightLine + lineSpacing
    topPadding: Math.floor((tightLine - fontLine) / 2) - (design === Theme.Rounded ? Theme.baselineDrop(font, text) : 0)
    bottomPadding: tightLine - Math.max(fontLine, lineHeight) - topPadding

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
