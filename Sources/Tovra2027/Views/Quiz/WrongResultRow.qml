import QtQuick
import QtQuick.Layouts
import Tovra

Box {
    id: root

    required property int index
    required property string subjectName
    required property color subjectColor
    required property string yearAndKind
    required property string stem
    required property string yourAnswer
    required property string correctAnswer

    padding: 14
    spacing: 8
    radius: 12
    fill: Theme.insetBackground
    stroke: Theme.strokeColor
    strokeWidth: 0.6

    RowLayout {
        spacing: 7

        Disc { text: root.index + 1; diameter: 22; color: Theme.crimson; fill: Qt.alpha(color, 0.09) }
        Label {
            visible: text !== ""
            text: root.subjectName
            size: 10
            weight: Font.DemiBold
            color: root.subjectColor
        }
        Label { text: root.yearAndKind; size: 9; color: Theme.secondaryText }
    }
    Paragraph { text: root.stem; size: 12; lineSpacing: 4; lineLimit: 4; simplified: true }
    RowLayout {
        spacing: 8

        Label { text: root.yourAnswer; size: 10; weight: Font.DemiBold; color: Theme.crimson }
        Label { text: root.correctAnswer; size: 10; weight: Font.DemiBold; color: Theme.green }
    }
}
