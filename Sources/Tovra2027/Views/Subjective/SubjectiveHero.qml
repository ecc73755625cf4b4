import QtQuick
import QtQuick.Layouts
import Tovra

HeroPanel {
    component Step: RowLayout {
        property alias number: disc.text
        property alias title: title.text
        property alias detail: detail.text

        spacing: 9

        Disc { id: disc; diameter: 24; color: Theme.goldBright; fill: Qt.alpha(Theme.gold, 0.16) }
        ColumnLayout {
            spacing: 1

            Label { id: title; size: 11; weight: Font.DemiBold; color: "white" }
            Label { id: detail; size: 9; color: Qt.alpha("white", 0.55) }
        }
    }

    implicitHeight: 178
    spacing: 22

    ColumnLayout {
        spacing: 9

        Badge { text: "2026 主觀題"; color: Theme.goldBright }
        Heading { text: "主觀題不是作文，\n是採分點。"; size: 26; color: "white"; lineSpacing: 4 }
        Paragraph {
            text: "2026 年為論述、案例分析與法律文書題；行政法與商法二選一。2027 年按最新公告與大綱準備。"
            size: 11
            color: Qt.alpha("white", 0.68)
            lineSpacing: 3
        }
    }
    ColumnLayout {
        spacing: 10
        Layout.leftMargin: 4

        Step { number: "01"; title: "先定性"; detail: "構成什麼罪／什麼責任" }
        Step { number: "02"; title: "再找法"; detail: "法條、司法解釋、學說" }
        Step { number: "03"; title: "落回案情"; detail: "人物、行為、時間、金額" }
    }
}
