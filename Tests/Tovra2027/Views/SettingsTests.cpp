/*
 * Checks the date parser alone, then the settings screen and its export panel in the window. Tests
 * reach controls by their names and compare what the screen says, what the toast says and what
 * stored() reads from the file. The fixture's open() starts the app before it shows the screen, so
 * a second call in a test also shows what outlasted a restart. Export extends Settings and begins
 * with the save panel open; its disk faults hold for as long as their objects are in scope.
 */
#include "Tests/Support/DiskFaults.h"
#include "Tests/Support/Screens/Screen.h"
#include "Tovra2027/Views/Settings/DateDraft.h"

#include <QAccessible>
#include <QDir>
#include <QTest>

#include <gmock/gmock.h>

using Fixtures::at;
using testing::ElementsAre;

namespace {

// Full-width digits and several separators are read, and so are eight digits without any. Seven
// digits are refused: 2027111 could be 11 January or 1 November. 2027 is no leap year, so 29
// February is refused too.
TEST(DateDraft, ReadsDatesAsPeopleTypeThemAndNothingElse) {
    for (const char* text :
         {"2027-09-05", " 2027/9/5 ", "2027.09.05", "2027 年 9 月 5 日", "20270905", "２０２７－９－５"})
        EXPECT_EQ(DateDraft::parse(QString::fromUtf8(text)), QDate(2027, 9, 5)) << text;
    for (const char* text : {"", "明天", "2027-02-29", "2027-13-01", "27-09-05", "0027-09-05", "2027-09", "2027111",
                             "2027-09-051", "2027-09-05x"})
        EXPECT_FALSE(DateDraft::parse(QString::fromUtf8(text)).isValid()) << text;
}

class Settings : public testing::Test, public Screen {
protected:
    void open() {
        start();
        show(AppSection::settings);
    }
    // Ctrl+A selects the old text, so the typed text replaces it. The focus stays in the field,
    // and a Return pressed afterwards goes there.
    void fill(const QString& field, const QString& text) {
        click(field);
        press(Qt::Key_A, Qt::ControlModifier);
        type(text);
    }
    QString textOf(const QString& field) { return find(field).property("text").toString(); }
    QString toast() { return app().toast().value_or(ToastMessage()).text; }
    // Takes the names of all texts on the screen and keeps those whose control reports itself as
    // checked. Duplicates go first, because find() would look up the same item for them again. The
    // order is that of texts().
    QStringList checked() {
        QStringList names = texts();
        names.removeDuplicates();
        names.removeIf([this](const QString& name) {
            return !QAccessible::queryAccessibleInterface(&find(name))->state().checked;
        });
        return names;
    }

    const QString objective = u"客觀題日期"_s;
    const QString subjective = u"主觀題日期"_s;
};

TEST_F(Settings, TypedDatesCountOnlyOnceAppliedAndCanBeRestored) {
    open();
    fill(objective, u"2027/3/9"_s);
    click(subjective);
    // Up moves the date one day on, from the standard 17 October to the 18th, which is what the
    // field shows after the restart.
    press(Qt::Key_Up);
    // A change announced from elsewhere makes the screen update while both dates are still drafts.
    // They must survive it, and the plan must not count them yet.
    app().announceChange();
    settle();
    EXPECT_FALSE(has(u"已過客觀題"_s));

    click(u"套用日期"_s);
    EXPECT_EQ(toast(), u"已更新考試日期，學習計劃已重新安排"_s);
    EXPECT_EQ(app().plan().objectiveDate, at(u"2027-03-09 12:00"_s));
    open();
    EXPECT_EQ(textOf(objective), u"2027-03-09"_s);
    EXPECT_EQ(textOf(subjective), u"2027-10-18"_s);
    EXPECT_TRUE(has(u"已過客觀題"_s));

    // The restore has to work even while the field holds something that is no date.
    fill(subjective, u"無"_s);
    click(u"恢復 2027 預估日期"_s);
    EXPECT_EQ(textOf(subjective), u"2027-10-17"_s);
    // The standard date is stored at midnight, whereas an applied one gets noon, as in the check
    // after the button above.
    EXPECT_EQ(stored().settings.objectiveDate, at(u"2027-09-11 00:00"_s));
}

TEST_F(Settings, ATextThatIsNoDateIsMarkedAndNothingIsStored) {
    open();
    const UserData before = stored();
    // One valid and one invalid date: one mark is expected, and neither Return nor the button may
    // store the valid half by itself.
    fill(objective, u"2027-09-12"_s);
    fill(subjective, u"2027-02-30"_s);
    EXPECT_EQ(texts().filter(u"日期無效"_s).size(), 1);
    press(Qt::Key_Return);
    click(u"套用日期"_s);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(toast(), QString());

    fill(subjective, u"2027-02-28"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(stored().settings.subjectiveDate, at(u"2027-02-28 12:00"_s)) << "the order of the two is not checked";
}

TEST_F(Settings, TheCalendarPicksByMouseAndByKeyboardAndLeavesTheDateAloneWhenClosed) {
    open();
    const QString opener = u"從月曆選擇客觀題日期"_s;
    click(opener);
    click(u"下個月"_s);
    // 1 October 2027 is a Friday, so its cell has to be centred under the heading for Friday.
    EXPECT_NEAR(place(find(u"2027 年 10 月 1 日"_s)).center().x(), place(find(u"五"_s)).center().x(), 1);
    click(u"2027 年 10 月 31 日"_s);
    EXPECT_EQ(textOf(objective), u"2027-10-31"_s);

    // Space opens the calendar on 31 October, Down goes a week on to 7 November, Left a day back
    // to the 6th, and Space picks it. The keys reach the opener because the focus returned there
    // after the mouse pick.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Left, Qt::Key_Space})
        press(key);
    EXPECT_EQ(textOf(objective), u"2027-11-06"_s);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Escape})
        press(key);
    EXPECT_EQ(textOf(objective), u"2027-11-06"_s);

    QQuickItem& outside = find(u"目前：每日 30 題"_s);
    // The second round shows that the opener still works after a click outside has closed the
    // calendar.
    for (int again = 0; again < 2; ++again) {
        click(opener);
        EXPECT_TRUE(has(u"月曆"_s));
        click(outside);
        EXPECT_FALSE(has(u"月曆"_s));
    }
}

TEST_F(Settings, GoalAndSwitchAreSavedAtOnceAndOnlyTheButtonRefreshes) {
    UserData data = stored();
    // 120 is not among the goals on offer, so no goal is checked at first.
    data.settings.dailyQuestionGoal = 120;
    store(data);
    open();
    EXPECT_TRUE(has(u"目前：每日 120 題"_s));
    EXPECT_EQ(checked(), QStringList());

    const QString toggle = u"每日檢查大綱、考情與公開題庫"_s;
    click(u"50 題"_s);
    click(toggle);
    EXPECT_THAT(checked(), ElementsAre(u"50 題"_s, toggle));
    EXPECT_EQ(stored().settings.dailyQuestionGoal, 50);
    EXPECT_TRUE(stored().settings.autoRefresh);
    // Turning the daily check on stores the switch but sends no request by itself.
    EXPECT_EQ(server.requestedPaths(), QStringList());

    const QString bank = LoopbackServer::cdnPath(QuestionKind::single);
    // Holding the answer keeps the refresh running while the disabled button is looked at. It has
    // to be released before the wait, which ends when the refresh does.
    server.hold(bank);
    click(u"立即抓取"_s);
    EXPECT_FALSE(find(u"抓取中…"_s).isEnabled());
    server.release(bank);
    waitUntil([this] { return !app().isRefreshing(); });
    EXPECT_EQ(toast(), u"暫時無法連網；已沿用本地備考資料"_s);
}

TEST_F(Settings, ClearingAsksFirstAndThenTheWholeScreenFollows) {
    UserData data = Fixtures::yearOfStudy(now);
    // Differs from the standard date, so the return to 11 September after clearing can be seen.
    data.settings.objectiveDate = at(u"2027-08-01 12:00"_s);
    store(data);
    open();
    const qsizetype builtIn = app().content().questions.size();
    click(u"清除所有學習資料"_s);
    click(u"取消"_s);
    EXPECT_EQ(stored(), data);
    // The total counts the built-in questions and the stored remote ones. After clearing, the
    // built-in ones remain.
    EXPECT_TRUE(has(u"%1 題"_s.arg(builtIn + data.remoteQuestions.size())));

    click(u"清除所有學習資料"_s);
    click(u"清除"_s);
    const UserData fresh{.settings = AppSettings::standard(Fixtures::beijing())};
    EXPECT_EQ(stored(), fresh);
    EXPECT_EQ(app().plan().objectiveDate, fresh.settings.objectiveDate);
    EXPECT_EQ(textOf(objective), u"2027-09-11"_s);
    EXPECT_TRUE(has(u"%1 題"_s.arg(builtIn)));
    EXPECT_EQ(toast(), u"已清除所有學習記錄"_s);
}

TEST_F(Settings, ADoubleClickThatClosesADialogChangesNothingBeneathIt) {
    open();
    const UserData before = stored();
    const QString calendar = u"從月曆選擇客觀題日期"_s;
    // The second click of the pair falls on whatever lies where the closer was. The two days are a
    // week apart, so they stand in different rows and cover different places. Picking a day
    // changes the draft alone, so the stored settings must stay equal.
    for (const auto& [opener, closer] : {std::pair{u"清除所有學習資料"_s, u"取消"_s},
                                         {calendar, u"2027 年 9 月 23 日"_s},
                                         {calendar, u"2027 年 9 月 30 日"_s}}) {
        click(opener);
        doubleClick(place(find(closer)).center());
        EXPECT_EQ(stored().settings, before.settings) << closer.toStdString();
    }
}

TEST_F(Settings, WhatCouldNotBeSavedIsNotReportedAsDone) {
    for (const QStringList& clicks :
         {QStringList{u"套用日期"_s}, {u"恢復 2027 預估日期"_s}, {u"清除所有學習資料"_s, u"清除"_s}}) {
        open();
        // Blocked after open() and released at the end of the round, so that only the clicks in
        // between meet the failure.
        blockSaving();
        for (const QString& name : clicks)
            click(name);
        EXPECT_TRUE(toast().startsWith(u"儲存失敗：")) << clicks.first().toStdString();
        blockSaving(false);
    }
}

TEST_F(Settings, CasesAreCalledRecalledOnlyWhenOneIs) {
    for (const auto& [isRecall, text] : {std::pair{true, u"2 道（2025 回憶版）"_s}, {false, u"2 道（自編模擬題）"_s}}) {
        // One recalled case out of two is enough to change the caption for both. The flag is
        // copied under its own name because some compilers do not let a lambda capture a
        // structured binding directly.
        editContent<CaseFile>(u"cases"_s, [isRecall = isRecall](CaseFile& file) {
            file.cases.resize(2);
            file.cases[0].isRecall = false;
            file.cases[1].isRecall = isRecall;
        });
        open();
        EXPECT_TRUE(has(text));
    }
    click(u"查看資料來源"_s);
    EXPECT_EQ(app().section(), AppSection::updates);
}

/// The save panel is open in the folder "out", which holds "old.json".
class Export : public Settings {
protected:
    // The folder and its file have to exist before the panel goes there. The favourite gives the
    // export something that empty study data would lack.
    Export() {
        Files::createFolder(path(u"out"_s));
        Files::writeAtomically(path(u"out/old.json"_s), "earlier");
        open();
        app().store().toggleFavorite(u"題"_s);
        click(opener);
        enter(path(u"out"_s));
    }
    // Return acts on what was typed: the path of a folder opens that folder, and another name is
    // saved under.
    void enter(const QString& text) {
        fill(u"檔案名稱"_s, text);
        press(Qt::Key_Return);
    }
    // Hidden entries are listed too, so a temporary file left by a failed export would be noticed.
    QStringList files() {
        return QDir(path(u"out"_s)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QByteArray old() { return Files::read(path(u"out/old.json"_s)); }

    const QString opener = u"匯出學習資料（JSON）"_s;
};

TEST_F(Export, WritesStudyDataUnderTheProposedOrATypedName) {
    click(u"儲存"_s);
    EXPECT_EQ(toast(), u"已匯出學習資料"_s);
    EXPECT_EQ(Json::decode<UserData>(Files::read(path(u"out/晨帆2027-學習資料.json"_s))), stored());

    click(opener);
    enter(path(u"out"_s));
    // Typed straight after the folder was opened, this replaces the proposed name. A percent sign
    // and a hash have special meanings in URLs, so the name would come out changed if it were
    // treated as one.
    type(u"100% #1"_s);
    press(Qt::Key_Return);
    click(opener);
    // The part after the dot is not taken for an extension, so the file becomes v1.2.json.
    enter(path(u"out/v1.2"_s));
    EXPECT_THAT(files(), ElementsAre(u"100% #1.json"_s, u"old.json"_s, u"v1.2.json"_s, u"晨帆2027-學習資料.json"_s));
}

TEST_F(Export, AsksBeforeReplacingAndIsSilentWhenCancelled) {
    enter(u"old"_s);
    EXPECT_TRUE(has(u"取代"_s)) << "the name is checked with its extension";
    // The first Escape closes the question and gives the focus back to the name; the second closes
    // the panel and gives it back to the button.
    press(Qt::Key_Escape);
    EXPECT_EQ(focusedName(), u"檔案名稱"_s);
    press(Qt::Key_Escape);
    EXPECT_EQ(focusedName(), opener);
    EXPECT_EQ(old(), "earlier");
    EXPECT_EQ(toast(), QString());

    click(opener);
    enter(path(u"out"_s));
    click(u"old.json"_s);
    click(u"儲存"_s);
    click(u"取代"_s);
    EXPECT_EQ(old(), app().store().exportData());
    EXPECT_EQ(focusedName(), opener);
}

TEST_F(Export, AFailureIsReportedAndLeavesTheOldFileWhole) {
    enter(u"old.json"_s);
    {
        // The disk is full only while the replacement is written. The block ends before the folder
        // is read, where the old content and no partial file are expected.
        const FullDisk full(20);
        click(u"取代"_s);
    }
    EXPECT_TRUE(toast().startsWith(u"匯出失敗："));
    EXPECT_EQ(old(), "earlier");
    EXPECT_THAT(files(), ElementsAre(u"old.json"_s));
}

TEST_F(Export, AFailureIsToldInChinese) {
    if (!FullFolder::isPossible())
        GTEST_SKIP() << "a full folder is a small tmpfs mounted over it, which needs CAP_SYS_ADMIN";
    Files::createFolder(path(u"locked"_s));
    Files::createFolder(path(u"full"_s));
    // A folder that has the name the export would get once its extension is added: out/folder
    // becomes out/folder.json.
    Files::createFolder(path(u"out/folder.json"_s));
    const std::pair<QString, QString> cases[] = {
        {u"locked/x"_s, u"沒有存取權限"_s},
        {u"full/x"_s, u"磁碟空間不足"_s},
        {u"out/folder"_s, u"這個位置是資料夾"_s},
    };
    for (const auto& [name, reason] : cases) {
        // Both faults are set up anew for each case and end with the round.
        const RestrictedPath locked(path(u"locked"_s), RestrictedPath::readOnly);
        const FullFolder full(path(u"full"_s));
        ASSERT_TRUE(full.isMounted());
        enter(path(name));
        if (has(u"取代"_s))
            click(u"取代"_s);
        EXPECT_TRUE(toast().startsWith(u"匯出失敗："_s + reason)) << toast().toStdString();
        // A system message passed on untranslated would contain Latin words.
        EXPECT_THAT(Fixtures::latinWords(toast()), testing::IsEmpty()) << toast().toStdString();
        click(opener);
    }
}

TEST_F(Export, FoldersCanBeMadeAndBrowsedWithoutLosingTheName) {
    type(u"備份"_s);
    click(u"新增資料夾"_s);
    // A file of this name is already there, so the folder cannot be made, and the panel has to say
    // so once.
    type(u"old.json"_s);
    click(u"建立"_s);
    EXPECT_EQ(texts().filter(u"無法建立資料夾："_s).size(), 1);
    // Makes two folders in one go and enters the inner one, which is why it takes two steps up to
    // get back to "out".
    fill(u"資料夾名稱"_s, u"甲/乙"_s);
    doubleClick(place(find(u"建立"_s)).center());
    ASSERT_TRUE(has(u"儲存"_s)) << "a double click makes the folder and does not save as well";
    click(u"上一層"_s);
    click(u"上一層"_s);

    // Opening the outer folder lists the inner one, which a second click could open as well. The
    // name typed at the start is still there for the save.
    QTest::mouseDClick(&window(), Qt::LeftButton, {}, place(find(u"甲"_s)).center().toPoint());
    settle();
    click(u"儲存"_s);
    EXPECT_TRUE(QFile::exists(path(u"out/甲/備份.json"_s))) << "a double click opens one folder, not two";
}

} // namespace
