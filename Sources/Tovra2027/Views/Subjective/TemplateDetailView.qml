pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

Sheet {
    id: root

    required property string kind
    required property var structure
    required property var tips
    required property string example

    width: 620
    height: 560
    eyebrow: "答題模板"

    Badge { text: root.kind; color: Theme.gold }
    ColumnLayout {
        spacing: 9

        Heading { text: "結構"; size: 13 }
        Repeater {
            model: root.structure

            NumberedRow {
                id: step

                required property string modelData

                Paragraph { text: step.modelData; size: 12; lineSpacing: 4 }
            }
        }
    }
    ColumnLayout {
        spacing: 8

        Heading { text: "提醒"; size: 13; Layout.bottomMargin: 1 }
        Repeater {
            model: root.tips

            MarkedRow {
                id: tip

                required property string modelData

                symbol: "checkmark.circle"
                symbolSize: 10
                symbolTopMargin: 2
                tint: Theme.green

                Paragraph { text: tip.modelData; size: 12; lineSpacing: 4 }
            }
        }
    }
    Box {
        padding: 14
        spacing: 7
        radius: 12
        fill: Qt.alpha(Theme.gold, 0.08)

        Heading { text: "示例"; size: 12 }
        Paragraph { text: root.example; size: 12; color: Theme.secondaryText; lineSpacing: 5 }
    }
}
