import QtQuick
import QtQuick.Layouts
import Tovra

Card {
    id: root

    required property string title
    required property string badge
    required property string subjects
    required property string composition

    signal startRequested(bool half)

    RowLayout {
        spacing: 16

        ColumnLayout {
            spacing: 8

            RowLayout {
                spacing: 8

                Heading { text: root.title; size: 18 }
                Badge { text: root.badge; color: Theme.gold }
            }
            Paragraph { text: root.subjects; size: 11; color: Theme.secondaryText; lineLimit: 2 }
            Label { text: root.composition; size: 10; color: Theme.secondaryText }
        }
        ColumnLayout {
            spacing: 8

            SoftButtonStyle {
                symbol: "play.fill"
                text: "半程 50 題 · 90 分鐘"
                compact: true
                onClicked: root.startRequested(true)
                Layout.alignment: Qt.AlignRight
                Accessible.name: root.title + " " + text
            }
            FilledButtonStyle {
                symbol: "flag.checkered"
                text: "全卷 100 題 · 180 分鐘"
                compact: true
                onClicked: root.startRequested(false)
                Layout.alignment: Qt.AlignRight
                Accessible.name: root.title + " " + text
            }
        }
    }
}
