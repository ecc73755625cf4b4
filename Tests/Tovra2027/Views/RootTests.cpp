/*
 * Drives the main window through its keyboard, mouse and accessible controls and checks what it
 * shows, compiles and stores. After start() a test acts on the window or on app(), lets it come to
 * rest with settle() or waitUntil(), and then looks for texts with has() and find() or reads the
 * file back through stored(). Damage to a file is done before start(), so that loading meets it.
 */
#include "Tests/Support/DiskFaults.h"
#include "Tests/Support/Screens/Screen.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>

#include <gmock/gmock.h>

namespace {

class Root : public testing::Test, public Screen {};

/// The names of the component files that an engine has compiled.
class CompiledFiles : public QQmlAbstractUrlInterceptor {
public:
    // The URL goes back unchanged, so this listens without steering the engine. The type check
    // leaves out scripts and qmldir files.
    QUrl intercept(const QUrl& url, DataType type) override {
        if (type == QmlFile)
            names.insert(url.fileName());
        return url;
    }

    QSet<QString> names;
};

// The table is in Tab order, and each landmark is a text of its own section. Checking all eight
// landmarks after each press shows that the section before has gone. A wrong focus ends the test,
// since Space would then press another button.
TEST_F(Root, TheSidebarLeadsToEverySectionByKeyboardAndOnlyThatOneIsBuilt) {
    const std::pair<QString, QString> sections[] = {
        {u"學習總覽"_s, u"今日任務"_s},          {u"客觀題"_s, u"OBJECTIVE"_s},   {u"主觀題"_s, u"SUBJECTIVE"_s},
        {u"知識庫"_s, u"KNOWLEDGE"_s},           {u"真題庫"_s, u"PAST PAPERS"_s}, {u"學習計劃"_s, u"STUDY PLAN"_s},
        {u"考情更新"_s, u"EXAM INTELLIGENCE"_s}, {u"設定"_s, u"SETTINGS"_s},
    };
    start();
    for (const auto& [button, landmark] : sections) {
        press(Qt::Key_Tab);
        ASSERT_EQ(focusedName(), button);
        press(Qt::Key_Space);
        for (const auto& other : sections)
            EXPECT_EQ(has(other.second), other.second == landmark) << other.second.toStdString();
    }
}

TEST_F(Root, TheScreenLeftGoesAtOnceAndIsDeletedAfterTheFrameOfTheNext) {
    start();
    // Climbs from a text to the direct child of the Loader, which is the root of the whole
    // dashboard.
    QQuickItem* left = &find(u"今日任務"_s);
    while (!left->parentItem()->inherits("QQuickLoader"))
        left = left->parentItem();
    const QPointer<QQuickItem> dashboard = left;
    bool drawnWhileHeld = false;
    // Declared after the variables that the lambda captures, so it is destroyed first and ends the
    // connection while they still exist. The direct connection runs the lambda during the frame; a
    // queued one would run later, when the dashboard may be gone.
    const QObject watch;
    QObject::connect(
        &window(), &QQuickWindow::afterRendering, &watch, [&] { drawnWhileHeld = drawnWhileHeld || dashboard; },
        Qt::DirectConnection);

    app().setSection(AppSection::plan);
    waitUntil([&] { return has(u"STUDY PLAN"_s); });
    // Checked before settle(): the old texts have to be out of sight as soon as the new section is
    // there, though the object itself still lives for one more frame.
    EXPECT_FALSE(has(u"今日任務"_s));
    settle();
    EXPECT_TRUE(drawnWhileHeld);
    EXPECT_TRUE(dashboard.isNull());
}

TEST_F(Root, KnowledgeCompilesAfterTheFirstFrameAndASectionItsSheetsAndTabsOnlyWhenItShowsThem) {
    start();
    settle();
    // Recording begins after the first screen has settled. KnowledgeView.qml has been compiled by
    // then, so showing its section below does not add the name.
    CompiledFiles compiled;
    qmlEngine(&window())->addUrlInterceptor(&compiled);
    for (const AppSection section :
         {AppSection::knowledge, AppSection::subjective, AppSection::past, AppSection::objective})
        show(section);
    EXPECT_FALSE(compiled.names.contains(u"KnowledgeView.qml"_s));
    EXPECT_THAT(compiled.names, testing::IsSupersetOf({u"SubjectiveView.qml"_s, u"SubjectPracticeTab.qml"_s}));
    for (const QString& name :
         {u"KnowledgeDetailView.qml"_s, u"TemplateDetailView.qml"_s, u"QuestionReviewView.qml"_s, u"MistakesTab.qml"_s})
        EXPECT_FALSE(compiled.names.contains(name)) << name.toStdString();

    click(u"錯題與收藏"_s);
    EXPECT_TRUE(compiled.names.contains(u"MistakesTab.qml"_s));
    EXPECT_TRUE(has(u"錯題重做"_s));
    click(u"專項練習"_s);
    EXPECT_FALSE(has(u"錯題重做"_s));
    // The interceptor is a local object and the engine outlives it, so it has to be taken out
    // before the test ends.
    qmlEngine(&window())->removeUrlInterceptor(&compiled);
}

TEST_F(Root, AWarningFromTheStartSlidesIntoView) {
    // A lone bracket is not valid JSON. Loading fails, the file is kept under a new name, and the
    // app starts with empty data, hence 0 of 315 below.
    Files::writeAtomically(storePath(), "[");
    start();
    settle();
    const QString copy = QDir(path(u"data"_s)).entryList({u"study.corrupt-*.json"_s}).value(0);
    const QRectF toast = place(find(u"學習資料無法讀取，已另存為 %1；目前從空白資料開始"_s.arg(copy)));
    EXPECT_LE(toast.bottom(), window().height());
    EXPECT_TRUE(has(u"0 / 315"_s));
}

TEST_F(Root, TheSidebarFollowsMistakesAndTicks) {
    start();
    EXPECT_TRUE(has(u"計劃 0 / 4 項"_s));
    // Twelve attempts with no option chosen count as twelve mistakes, and that figure has to stand
    // inside the button of the objective section.
    for (const Question& question : app().questions().first(12))
        app().store().recordAttempt(question, {}, 0, PracticeMode::practice);
    const StudyWeek week = app().plan().weeks.first();
    app().store().togglePlanTask(week.id, week.tasks[0].id);
    settle();
    EXPECT_TRUE(find(u"客觀題"_s).isAncestorOf(&find(u"12"_s)));
    EXPECT_TRUE(has(u"計劃 1 / 4 項"_s));
}

TEST_F(Root, AssistiveTechnologyPressesWhatAMouseWouldClick) {
    start();
    pressAccessibly(u"學習計劃"_s);
    EXPECT_TRUE(has(u"STUDY PLAN"_s));
    const StudyWeek week = app().plan().weeks.first();
    pressAccessibly(week.tasks[2].title);
    EXPECT_TRUE(app().store().isPlanTaskDone(week.id, week.tasks[2].id));
    EXPECT_TRUE(has(u"計劃 1 / 4 項"_s));

    app().startSession(PracticeMode::exam, u"一題"_s, {Fixtures::question(u"q"_s)}, 5400);
    settle();
    pressAccessibly(u"選項 A 甲"_s);
    pressAccessibly(u"交卷"_s);
    pressAccessibly(u"確認交卷"_s);
    EXPECT_EQ(stored().progress.value(u"q"_s).lastSelected, QStringList{u"A"_s});
}

TEST_F(Root, AQuizComesBeforeACaseAndBothBeforeTheLoadError) {
    // Read before the exam file is removed, because loading the content fails from then on.
    const SubjectiveCase item = ContentRepository::load(environment().contentFolder).pack.cases.first();
    QFile::remove(contentPath(u"exam"_s));
    start();
    const auto shown = [this] {
        settle();
        return std::tuple(has(u"一題"_s), has(u"主觀題練習"_s), has(u"無法載入備考內容"_s));
    };
    EXPECT_EQ(shown(), std::tuple(false, false, true));
    EXPECT_FALSE(has(u"設定"_s));

    app().setActiveCasePractice(item);
    app().startSession(PracticeMode::practice, u"一題"_s, {Fixtures::question(u"q"_s)});
    EXPECT_EQ(shown(), std::tuple(true, false, false));
    // The case was set before the quiz and has waited beneath it, so closing the quiz brings it
    // up.
    app().setActiveQuiz(nullptr);
    EXPECT_EQ(shown(), std::tuple(false, true, false));
}

TEST_F(Root, PageKeysScrollAndTheSchemeRecoloursAtOnce) {
    start();
    const double top = place(find(u"今日任務"_s)).top();
    press(Qt::Key_PageDown);
    EXPECT_LT(place(find(u"今日任務"_s)).top(), top - 300);
    press(Qt::Key_PageUp);
    EXPECT_EQ(place(find(u"今日任務"_s)).top(), top);

    EXPECT_EQ(picture().pixelColor(240, 5).name(), u"#f5f0e6"_s);
    setDark(true);
    EXPECT_EQ(picture().pixelColor(240, 5).name(), u"#0c1422"_s);
}

TEST_F(Root, AnAnswerThatCannotBeSavedGivesAWarningAndReachesTheFileLater) {
    // The two faults have different types, which shared_ptr<void> hides. A fault lasts as long as
    // its pointer, so the inner block below ends it before the next answer.
    const auto fullDisk = [] { return std::make_shared<FullDisk>(64); };
    const auto closedFolder = [this] {
        return std::make_shared<RestrictedPath>(QFileInfo(storePath()).path(), RestrictedPath::readOnly);
    };
    const std::function<std::shared_ptr<void>()> faults[] = {fullDisk, closedFolder};

    for (const auto& begin : faults) {
        start();
        const UserData before = stored();
        app().startRandomPractice(2);
        settle();
        const auto answer = [this] {
            press(Qt::Key_A);
            click(u"提交答案"_s);
        };
        {
            const std::shared_ptr<void> fault = begin();
            answer();
        }
        EXPECT_EQ(texts().filter(u"儲存失敗："_s).size(), 1);
        EXPECT_EQ(stored(), before);

        click(u"下一題"_s);
        answer();
        // The first answer stayed in memory when its save failed, so the second save writes both.
        // The comparison is with the count at the start of the round, since the second round
        // begins with the attempts of the first.
        EXPECT_EQ(stored().daily.first().attempts, before.daily.value(app().store().todayKey()).attempts + 2);
    }
}

} // namespace
