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
    // A page's title, which a reader can jump to.
    Heading {
        id: title
        size: 30
        Accessible.role: Accessible.Heading
    }
    Paragraph {
        id: subtitle
        visible: text !== ""
        color: Theme.secondaryText
        lineSpacing: 4
    }
}
