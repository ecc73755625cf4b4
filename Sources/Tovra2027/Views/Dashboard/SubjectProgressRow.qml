import QtQuick
import QtQuick.Layouts
import Tovra

ColumnLayout {
    id: root

    required property string name
    required property string symbol
    required property color tint
    required property real progress
    required property string progressText
    required property string accuracy

    spacing: 6

    RowLayout {
        spacing: 8

        SymbolImage { name: root.symbol; size: 11; weight: Font.DemiBold; color: root.tint; Layout.preferredWidth: 18 }
        Paragraph { text: root.name; size: 11; weight: Font.Medium; lineLimit: 1 }
        Label { text: root.progressText; size: 10; color: Theme.secondaryText }
        Label {
            text: root.accuracy
            size: 10
            weight: Font.DemiBold
            color: root.tint
            horizontalAlignment: Text.AlignRight
            Layout.minimumWidth: 32
        }
    }
    ProgressBar { value: root.progress; tint: root.tint }
}
