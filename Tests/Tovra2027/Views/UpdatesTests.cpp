/*
 * Drives the updates section through its visible texts and accessible names and checks what a user
 * would see, fold, open or refresh. Each test hands `open` a function that fills an emptied exam
 * file, and the application starts only after that edit. Clicks then act on the running window,
 * while `browser` records each address handed to the system under the four schemes it handles.
 * Sections are switched with `show`, which the tests use to leave the page and come back to it.
 */
#include "Tests/Support/Screens/Screen.h"

#include <QDesktopServices>
#include <QScopeGuard>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Catches what would go to the system, the schemes that must never get there included.
class Browser : public QObject {
    Q_OBJECT

public:
    // Qt keeps these handlers for the whole process and calls `open` by name, so the method has to
    // stay invokable.
    Browser() {
        for (const QString& scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // A handler left behind would point to a destroyed object when a later test opens an address.
    ~Browser() override {
        for (const QString& scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    Q_INVOKABLE void open(const QUrl& url) { opened.append(url.toString()); }

    QStringList opened;

private:
    const QStringList m_schemes{u"http"_s, u"https"_s, u"file"_s, u"mailto"_s};
};

/// The exam file holds only what a test puts there, and the window is high enough to build all of it.
class Updates : public testing::Test, public Screen {
protected:
    // The lists are emptied before `fill` runs, so expected orders and counts depend on nothing
    // but the test's own items.
    void open(const std::function<void(ExamFile&)>& fill) {
        editContent<ExamFile>(u"exam"_s, [&](ExamFile& file) {
            file.exam.facts.clear();
            file.exam.timeline.clear();
            file.updates.clear();
            file.legalUpdates.clear();
            file.sources.clear();
            fill(file);
        });
        start();
        resize({1120, 1700});
        show(AppSection::updates);
    }
    // Law names are told apart from other texts by their opening 《, so a law named without it is
    // missing from this list.
    QStringList laws() { return texts().filter(QRegularExpression(u"^《"_s)); }

    Browser browser;
};

TEST_F(Updates, LawsComeNewestFirstAndAChipKeepsOnlyItsExactStatus) {
    open([](ExamFile& file) {
        const auto add = [&](const QString& name, const QString& date, const QString& status, const QString& priority) {
            file.legalUpdates.append(
                {.id = name, .name = name, .effectiveDate = date, .status = status, .priority = priority});
        };
        // The trailing space in this status matters: the chip compares whole strings, so this law
        // stays out of the filtered list. Its empty date puts it last in the full one.
        add(u"《無期》"_s, {}, u"2026 已施行 "_s, u"必考"_s);
        add(u"《甲》"_s, u"2026-03-01"_s, u"2026 已施行"_s, u"了解"_s);
        add(u"《乙》"_s, u"2026-03-01"_s, u"2026 已施行"_s, u"必考"_s);
        add(u"《丙》"_s, u"2026-03-01"_s, u"2026 已施行"_s, u"了解"_s);
        add(u"《新》"_s, u"2027-01-01"_s, u"2027 待施行"_s, u"了解"_s);
    });
    // Dates go first, newest on top. Of the three laws dated 2026-03-01, 《乙》 leads by its priority
    // 必考, and 《甲》 and 《丙》 keep the order in which they were added.
    const QStringList all{u"《新》"_s, u"《乙》"_s, u"《甲》"_s, u"《丙》"_s, u"《無期》"_s};
    EXPECT_EQ(laws(), all);
    // The second click on the same chip must leave the filter on, not toggle it off.
    for (int again = 0; again < 2; ++again) {
        click(u"2026 已施行"_s);
        EXPECT_EQ(laws(), all.mid(1, 3));
    }
    click(u"2025 已施行"_s);
    EXPECT_THAT(laws(), IsEmpty());
    click(u"全部"_s);
    EXPECT_EQ(laws(), all);
}

TEST_F(Updates, OnlyWebAddressesReachTheSystemAndALawFallsBackOnThePortal) {
    // One web address, two of other schemes and an empty one go to a law, an update and a source
    // each.
    const QStringList addresses{u"https://example.org/a?b=1"_s, u"file:///etc/passwd"_s, u"mailto:a@example.org"_s, {}};
    open([&](ExamFile& file) {
        for (const QString& address : addresses) {
            file.legalUpdates.append({.id = address, .name = u"法"_s, .sourceURL = address});
            file.updates.append({.id = address, .sourceURL = address});
            file.sources.append({.id = address, .title = u"站"_s, .url = address});
        }
    });
    for (const QString& name : {u"原文"_s, u"開啟來源：站"_s, u"開啟來源：法"_s}) {
        for (QQuickItem* link : findAll(name))
            click(*link);
    }
    const QString portal = u"https://www.moj.gov.cn"_s;
    // Updates and sources open just their web address, one each. The four laws open their own
    // address once and the portal three times, which makes six.
    EXPECT_THAT(browser.opened, ElementsAre(addresses[0], addresses[0], addresses[0], portal, portal, portal));

    const auto restore = qScopeGuard([] { qunsetenv("TOVRA_PORTAL_URL"); });
    // A web address in the variable replaces the portal, while a `file:` address is refused and
    // the usual portal stays.
    for (const auto& [setting, target] :
         {std::pair{"http://example.org/portal", u"http://example.org/portal"_s}, {"file:///bin/sh", portal}}) {
        qputenv("TOVRA_PORTAL_URL", setting);
        show(AppSection::dashboard);
        show(AppSection::updates);
        // The law picked by 1 has no web address of its own, so its link shows which portal is in
        // force.
        click(u"開啟來源：法"_s, 1);
        EXPECT_EQ(browser.opened.last(), target);
    }
}

TEST_F(Updates, WhatIsUnfoldedFollowsItsItemAndIsForgottenOnLeaving) {
    const QString summary = u"長"_s.repeated(400);
    open([&](ExamFile& file) {
        file.exam.timeline = {{.id = u"m"_s, .title = u"報名開始"_s}};
        file.updates = {{.id = u"old"_s,
                         .date = u"2026-01-01"_s,
                         .summary = summary,
                         .detail = u"舊聞詳情"_s,
                         .tags = {u"a"_s, u"b"_s, u"c"_s, u"d"_s},
                         .isCurated = true}};
    });
    // Four tags go in and the first three are shown.
    EXPECT_THAT(texts().filter(u"#"_s), ElementsAre(u"#a"_s, u"#b"_s, u"#c"_s));
    EXPECT_EQ(find(summary).property("lineCount").toInt(), 2);
    click(u"查看 2026 日程（2027 待定）"_s);
    click(u"展開"_s);
    EXPECT_TRUE(has(u"報名開始"_s));
    EXPECT_GT(find(summary).property("lineCount").toInt(), 2);

    // The new item arrives while the old one is unfolded. State kept by row instead of by item
    // could unfold the wrong one.
    app().store().addRemoteUpdates({{.id = u"new"_s, .date = u"2027-01-01"_s, .detail = u"新闻详情"_s}});
    settle();
    EXPECT_TRUE(has(u"舊聞詳情"_s));
    EXPECT_FALSE(has(u"新闻详情"_s));
    click(u"收起"_s);
    EXPECT_FALSE(has(u"舊聞詳情"_s));
    EXPECT_EQ(find(summary).property("lineCount").toInt(), 2);

    // Unfolded again first, as otherwise the checks after the return would pass without anything
    // having been forgotten.
    click(u"展開"_s);
    show(AppSection::dashboard);
    show(AppSection::updates);
    EXPECT_FALSE(has(u"收起"_s));
    EXPECT_FALSE(has(u"報名開始"_s));
}

TEST_F(Updates, ButtonLogNewsAndToastFollowARefresh) {
    open([this](ExamFile& file) {
        file.sources = {{.id = u"one"_s, .title = u"站"_s, .url = server.origin() + u"/one"_s, .crawlable = true}};
    });
    const QString noLog = u"尚未抓取。點擊「立即抓取更新」，或等待 App 每日自動檢查。"_s;
    server.serve(u"/one"_s, "<h1>报名公告</h1><p>本年度客观题考试的报名工作将于六月中旬正式开始。</p>");
    // Holding the answer back keeps the refresh running long enough to check the disabled button
    // and the texts shown meanwhile.
    server.hold(u"/one"_s);
    click(u"立即抓取更新"_s);
    EXPECT_FALSE(find(u"抓取中"_s).isEnabled());
    EXPECT_THAT(texts(), testing::IsSupersetOf({u"抓取中…"_s, u"進行中"_s, u"上次抓取：尚未抓取"_s, noLog}));

    server.release(u"/one"_s);
    waitUntil([this] { return !app().isRefreshing(); });
    EXPECT_THAT(texts(),
                testing::IsSupersetOf({u"本地最新"_s, u"上次抓取：3月10日 09:30"_s, u"抓到 1 條重點；已寫入考情"_s,
                                       u"客觀題公開題庫"_s, u"部分來源抓取失敗；其餘已更新"_s}));
    EXPECT_FALSE(has(noLog));
    EXPECT_FALSE(has(u"抓取中…"_s));
    // The button was disabled during the refresh, and keyboard focus must be on it again
    // afterwards.
    EXPECT_EQ(focusedName(), u"立即抓取更新"_s);
    // The fetched title is in simplified characters, so its font list has to end in the simplified
    // Chinese family.
    EXPECT_EQ(find(u"报名公告"_s).property("font").value<QFont>().families().last(), u"Noto Sans CJK SC"_s);
}

} // namespace

#include "UpdatesTests.moc"
