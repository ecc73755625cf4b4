pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tovra

Page {
    spacing: 18

    UpdatesViewModel {
        id: exam
    }

    SectionHeader {
        eyebrow: "Exam intelligence"
        title: "考情更新"
        subtitle: "2027 年公告尚未發布；以 2026 年公告與大綱為基準，持續關注新法、大綱變動與考情。"
    }

    AnnouncementCard {
        news: exam
    }

    ColumnLayout {
        visible: exam.hasExamFile
        spacing: 10

        SectionTitle { title: "考試檔案"; note: "2026 年公告 × 大綱" }
        ExamFileCard { news: exam }
    }

    // Below the fold at the window's first size.
    LazyItem {
        active: true
        deferred: true
        Layout.fillWidth: true

        sourceComponent: ColumnLayout {
            spacing: 18

            ColumnLayout {
                spacing: 10

                SectionTitle { title: "2027 新法日曆"; note: "以官方公布為準" }
                HorizontalStrip {
                    ChipRow {
                        titles: exam.statusChips
                        currentIndex: exam.statusFilter
                        onChosen: index => exam.filterByStatus(index)
                    }
                }
                AdaptiveGrid {
                    model: exam.filteredLaws
                    minimumColumnWidth: 380
                    spacing: 12
                    estimatedRowHeight: 150
                    delegate: LawCard {
                        onOpened: exam.open(link)
                    }
                }
            }

            ColumnLayout {
                spacing: 10

                SectionTitle { title: "最新考情"; note: "官方公告 + 自動抓取" }
                ListPanel {
                    AdaptiveGrid {
                        model: exam.updates
                        spacing: 0
                        estimatedRowHeight: 78
                        delegate: UpdateCard {
                            required property string updateID

                            onToggled: exam.toggleExpanded(updateID)
                            onOpened: exam.open(link)
                        }
                    }
                }
            }

            ColumnLayout {
                spacing: 10

                SectionTitle {
                    title: "最近抓取記錄"

                    Label { text: exam.isRefreshing ? "進行中" : "本地最新"; size: 10; color: Theme.secondaryText }
                }
                RefreshLogCard { news: exam }
            }

            ColumnLayout {
                spacing: 10

                SectionTitle {
                    title: "資料來源"

                    Label { text: exam.sourceCount; size: 10; color: Theme.secondaryText }
                }
                Card {
                    padding: 16

                    AdaptiveGrid {
                        model: exam.sources
                        spacing: 12
                        estimatedRowHeight: 42
                        delegate: InfoSourceRow {
                            onOpened: exam.open(link)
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
    }
}
