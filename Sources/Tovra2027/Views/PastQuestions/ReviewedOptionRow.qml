import QtQuick
import QtQuick.Layouts
import Tovra

Box {
    id: root

    required property string label
    required property string text
    required property bool isCorrect

    padding: 10
    radius: 10
    fill: isCorrect ? Qt.alpha(Theme.green, 0.07) : Qt.alpha(Theme.fieldBackground, 0.5)

    RowLayout {
        spacing: 9

        Disc {
            text: root.label
            diameter: 23
            size: 11
            color: root.isCorrect ? "white" : Theme.secondaryText
            fill: root.isCorrect ? Theme.green : Theme.fieldBackground
            Layout.alignment: Qt.AlignTop
        }
        Paragraph {
            text: root.text
            size: 12
            simplified: true
            lineSpacing: 3
            Layout.topMargin: 4
            Layout.alignment: Qt.AlignTop
        }
        SymbolImage {
            visible: root.isCorrect
            name: "checkmark"
            size: 9
            weight: Font.Bold
            color: Theme.green
            Layout.topMargin: 7
            Layout.alignment: Qt.AlignTop
            Accessible.role: Accessible.Graphic
            Accessible.name: "正確選項"
        }
    }
}
