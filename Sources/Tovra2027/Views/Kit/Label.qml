import QtQuick
import Tovra

// One line of plain text, or with `Paragraph` several. Never markup: texts come from the web too.
Text {
    property alias size: style.size
    property alias weight: style.weight
    property alias design: style.design
    property alias simplified: style.simplified
    property alias tracking: style.tracking
    property alias struckOut: style.struckOut
    property alias lineSpacing: style.lineSpacing

    color: Theme.primaryText
    textFormat: Text.PlainText
    lineHeightMode: Text.FixedHeight

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    LabelStyle {
        id: style
    }
}
