import QtQuick
import QtQuick.Layouts
import Tovra

Box {
    id: root

    required property QuizResultViewModel result

    padding: 22
    radius: 20
    fill: Theme.cardBackground
    stroke: Theme.strokeColor

    // Where the focus lands when the results come, so that they are announced at once.
    Accessible.role: Accessible.Grouping
    Accessible.name: root.result.spokenSummary
    Component.onCompleted: FocusTrail.land(root)

    RowLayout {
        spacing: 22

        ProgressRing {
            value: root.result.accuracy
            tint: root.result.isPass ? Theme.green : Theme.crimson
            lineWidth: 7
            size: 104

            ColumnLayout {
                anchors.centerIn: parent
                spacing: 1

                Label {
                    text: root.result.percent
                    size: 24
                    weight: Font.Bold
                    design: Theme.Rounded
                    Layout.alignment: Qt.AlignHCenter
                }
                Label { text: "正確率"; size: 9; color: Theme.secondaryText; Layout.alignment: Qt.AlignHCenter }
            }
        }
        ColumnLayout {
            spacing: 8

            Heading { text: root.result.isExam ? "本次模考" : "本組練習"; size: 23 }
            Label { text: root.result.summary; size: 12; weight: Font.Medium }
            RowLayout {
                spacing: 8

                Badge { text: root.result.correctText; color: Theme.green }
                Badge { text: root.result.wrongText; color: Theme.crimson }
                Badge { text: root.result.unansweredText; color: Theme.secondaryText }
            }
            Paragraph {
                text: root.result.isExam ? "不要求一次高分；先找「不會」與「易錯」，再回填考點。"
                                         : "錯題已自動進入錯題本；回看時只回答題干，不要背答案。"
                size: 11
                color: Theme.secondaryText
                lineSpacing: 3
            }
        }
    }
}
