pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

Page {
    spacing: 18

    UpdatesViewModel {
        id: news
    }

    SectionHeader {
        eyebrow: "Exam intelligence"
        title: "考情更新"
        subtitle: "2027 年公告尚未發布；以 2026 年公告與大綱為基準，持續關注新法、大綱變動與考情。"
    }

    AnnouncementCard {
        news: news
    }

    ColumnLayout {
        visible: news.hasExamFile
        spacing: 10

        SectionTitle { title: "考試檔案"; note: "2026 年公告 × 大綱" }
        ExamFileCard { news: news }
    }

    ColumnLayout {
        spacing: 10

        SectionTitle { title: "2027 新法日曆"; note: "以官方公布為準" }
        HorizontalStrip {
            ChipRow {
                titles: news.statusChips
                currentIndex: news.statusFilter
                onChosen: index => news.filterByStatus(index)
            }
        }
        AdaptiveGrid {
            model: news.filteredLaws
            minimumColumnWidth: 380
            spacing: 12
            estimatedRowHeight: 150
            delegate: LawCard {
                onOpened: news.open(link)
            }
        }
    }

    ColumnLayout {
        spacing: 10

        SectionTitle { title: "最新考情"; note: "官方公告 + 自動抓取" }
        ListPanel {
            AdaptiveGrid {
                model: news.updates
                spacing: 0
                estimatedRowHeight: 78
                delegate: UpdateCard {
                    required property string updateID

                    onToggled: news.toggleExpanded(updateID)
                    onOpened: news.open(link)
                }
            }
        }
    }

    ColumnLayout {
        spacing: 10

        SectionTitle {
            title: "最近抓取記錄"

            Label { text: news.isRefreshing ? "進行中" : "本地最新"; size: 10; color: Theme.secondaryText }
        }
        RefreshLogCard { news: news }
    }

    ColumnLayout {
        spacing: 10

        SectionTitle {
            title: "資料來源"

            Label { text: news.sourceCount; size: 10; color: Theme.secondaryText }
        }
        Card {
            padding: 16

            AdaptiveGrid {
                model: news.sources
                spacing: 12
                estimatedRowHeight: 42
                delegate: InfoSourceRow {
                    onOpened: news.open(link)
                }
            }
        }
        Paragraph {
            text: "本 App 為個人備考工具，非司法部官方產品；自動抓取若與官方發布不一致，以司法部公告/大綱為準。"
            size: 9
            color: Theme.secondaryText
            Layout.leftMargin: 4
            Layout.rightMargin: 4
        }
    }
}
