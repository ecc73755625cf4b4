pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

ColumnLayout {
    spacing: 16

    MockExamViewModel {
        id: mock
    }

    Card {
        RowLayout {
            spacing: 14

            IconTile { icon: "timer"; color: Theme.crimson; size: 42; Layout.alignment: Qt.AlignTop }
            ColumnLayout {
                spacing: 6

                Heading { text: "真題模考" }
                Paragraph {
                    text: "按真實考試時間與計分方式演練：單項選擇每題 1 分、多項選擇每題 2 分。半程為 50 題 / 90 分鐘；全卷為 100 題 / 180 分鐘。"
                    size: 12
                    color: Theme.secondaryText
                    lineSpacing: 3
                }
                Paragraph {
                    text: "此為公開真題庫按科目自動組卷，並非官方試卷；科目標籤為自動分類，可能誤差。"
                    size: 10
                    color: Theme.orange
                }
            }
        }
    }

    Repeater {
        model: mock.papers

        MockPaperCard {
            required property int index

            onStartRequested: half => mock.startMock(index, half)
        }
    }

    Card {
        padding: 16

        RowLayout {
            spacing: 10

            SymbolImage { name: "lightbulb.fill"; color: Theme.gold }
            Paragraph {
                text: "模考後先看「錯題本」而不是繼續刷新題；每一道錯題都應該能說出「錯在哪個要件、正確規則是什麼」。"
                size: 11
                color: Theme.secondaryText
            }
        }
    }
}
