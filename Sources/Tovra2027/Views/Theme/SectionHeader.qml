import QtQuick
import QtQuick.Layouts
import Tovra

ColumnLayout {
    id: root

    property string eyebrow
    property alias title: title.text
    property alias subtitle: subtitle.text

    spacing: 7

    Label {
        text: root.eyebrow.toUpperCase()
        visible: text !== ""
        size: 11
        weight: Font.DemiBold
        tracking: 1.6
        color: Theme.gold
    }
    Heading {
        id: title
        size: 30
    }
    Paragraph {
        id: subtitle
        visible: text !== ""
        color: Theme.secondaryText
        lineSpacing: 4
    }
}
