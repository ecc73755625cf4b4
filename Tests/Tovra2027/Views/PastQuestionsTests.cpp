/*
 * Checks the list of past questions, its filters and search, and the sheet that opens on a row.
 * The fixture holds the bank in a member, so a test changes that list first and then calls open(),
 * which writes it and starts the app. Most results are read through listed(), which turns the
 * visible rows into a short string of ids. The last two tests do without the fixture: they search
 * the app's own content, and a larger bank fetched from the test server, to compare Traditional
 * and Simplified queries.
 */
#include "Tests/Support/Screens/Screen.h"

#include <QTest>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

const QString searchField = u"搜尋題幹、選項或考點…"_s;

Question question(const QString& id, qint64 year, const QString& subjectID, ExamPaper paper,
                  const QStringList& answer) {
    Question made = Fixtures::question(id, answer);
    made.year = year;
    made.subjectID = subjectID;
    made.paper = paper;
    return made;
}

class PastQuestions : public testing::Test {
protected:
    // Called again within a test, this acts as a restart: the bank is written anew and what the
    // user has stored stays.
    void open() {
        screen.editContent<QuestionFile>(u"questions"_s, [this](QuestionFile& file) { file.questions = questions; });
        screen.start();
        screen.show(AppSection::past);
    }

    /// The ids of the rows, from the top.
    QString listed() {
        // Joins the stems and strips their prefix, so that rows b and c give "bc". With ids of one
        // letter, the length of the result is also the number of rows.
        QStringList stems = screen.texts().filter(u"题干 "_s);
        stems.removeDuplicates();
        return stems.join(QString()).remove(u"题干 "_s);
    }

    // The years, papers, subjects and numbers of answers overlap, so each filter picks a different
    // set. Shown from the newest, the list reads b, c, a, d, with c before a within 2020.
    QList<Question> questions{
        question(u"a"_s, 2020, u"criminal-law"_s, ExamPaper::paper1, {u"A"_s}),
        question(u"b"_s, 2022, u"civil-procedure"_s, ExamPaper::paper2, {u"A"_s, u"C"_s}),
        question(u"c"_s, 2020, u"civil-procedure"_s, ExamPaper::paper2, {u"B"_s}),
        question(u"d"_s, 2017, u"space-law"_s, ExamPaper::paper1, {u"A"_s, u"B"_s}),
    };
    Screen screen;
};

TEST_F(PastQuestions, ListsTheNewestFirstAndTheChipsNarrowTheListTogether) {
    open();
    EXPECT_EQ(listed(), u"bcad"_s);
    EXPECT_TRUE(screen.has(u"space-law"_s)) << "an unknown subject goes by its id";

    // Each step works on the filters left by the steps before it, and the number picks one of
    // several chips with the same text. A second click on 2020 does not lift it. The first 全部
    // lifts the year and leaves paper two, hence b and c. The one at index 2 lifts the paper and
    // leaves multiple choice, hence b and d. The year 2022 then leaves nothing, since a is from
    // 2020.
    const std::tuple<QString, int, QString> steps[] = {
        {u"2020"_s, 0, u"ca"_s}, {u"2020"_s, 0, u"ca"_s},   {u"卷二"_s, 0, u"c"_s},  {u"全部"_s, 0, u"bc"_s},
        {u"多選"_s, 0, u"b"_s},  {u"全部"_s, 2, u"bd"_s},   {u"單選"_s, 0, u"ca"_s}, {u"卷一"_s, 0, u"a"_s},
        {u"2022"_s, 0, u""_s},   {u"清除"_s, 0, u"bcad"_s},
    };
    for (const auto& [chip, index, rows] : steps) {
        screen.click(chip, index);
        EXPECT_EQ(listed(), rows) << "after " << chip.toStdString();
        EXPECT_TRUE(screen.has(u"顯示 %1 / 4 題"_s.arg(rows.size())));
    }
}

TEST_F(PastQuestions, SearchesAsOneTypesAndTheEmptyStateClearsEverything) {
    // The searched words stand in an option of a, so the match does not come from the stem.
    questions[0].options[3].text = u"正当防卫"_s;
    open();
    screen.click(u"2020"_s);
    screen.click(searchField);
    screen.type(u"正当"_s);
    EXPECT_EQ(listed(), u"a"_s);
    EXPECT_FALSE(screen.has(u"沒有符合的題目"_s));

    // This is added to what is already typed. The query becomes 正当理由, which matches nothing, and
    // the empty state offers its button.
    screen.type(u"理由"_s);
    screen.click(u"清除篩選"_s);
    // The year chosen before the search is lifted too, or b and d would still be absent.
    EXPECT_EQ(listed(), u"bcad"_s);
    EXPECT_EQ(screen.find(searchField).property("text").toString(), QString());
}

TEST_F(PastQuestions, TheSubjectMenuWorksWithMouseKeysAndAccessiblePressAndGivesTheFocusBack) {
    open();
    screen.click(u"全部科目"_s);
    screen.click(u"民事訴訟法與仲裁制度"_s);
    EXPECT_EQ(listed(), u"bc"_s);
    // The button now goes by the short name of the chosen subject, and the focus has returned to
    // it from the menu.
    EXPECT_EQ(screen.focusedName(), u"民訴"_s);

    // Left where the menu opens, the pointer would highlight an item at whatever moment the next frame comes.
    QTest::mouseMove(&screen.window(), QPoint(1, 1));
    // Space opens the menu, Down moves the highlight and Escape closes it without choosing, so the
    // list stays as it was.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Escape})
        screen.press(key);
    EXPECT_EQ(listed(), u"bc"_s);

    // Here Return confirms the highlighted item. Three steps up lead to criminal law, whose only
    // question is a.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return})
        screen.press(key);
    EXPECT_EQ(listed(), u"a"_s);

    // The caption of the button changes with the subject, so it is found through the focus it
    // holds.
    screen.click(screen.focusedName());
    screen.click(u"全部科目"_s);
    EXPECT_EQ(listed(), u"bcad"_s);

    screen.pressAccessibly(u"全部科目"_s);
    screen.pressAccessibly(u"民事訴訟法與仲裁制度"_s);
    EXPECT_EQ(listed(), u"bc"_s);
}

TEST_F(PastQuestions, AStoreChangeKeepsTheFiltersThePlaceTheFocusAndTheOpenSheet) {
    questions += Fixtures::bank(2000);
    open();
    EXPECT_LT(screen.texts().filter(u"关于本案"_s).size(), 40) << "only the rows in view are built";
    screen.click(u"單選"_s);
    screen.scroll(30);
    const QStringList stems = screen.texts().filter(u"关于本案"_s);
    // A stem from the middle of those built is taken, away from the ends of the list.
    const QString stem = stems.at(stems.size() / 2);
    const QRectF place = Screen::place(screen.find(stem));

    screen.click(stem);
    screen.click(u"收藏題目"_s);
    // A second change of the store, after the favourite. The new question passes the single-choice
    // filter, so the filtered list itself changes under the open sheet.
    screen.app().store().addRemoteQuestions({Fixtures::question(u"new"_s)});
    screen.settle();
    EXPECT_TRUE(screen.has(stem));
    // The button that was clicked has changed its name and still holds the focus.
    EXPECT_EQ(screen.focusedName(), u"已收藏"_s);

    screen.click(u"關閉"_s);
    // The fixture's 4, the bank's 2000 and the new one make 2005. Of the single-choice questions,
    // a, c and the new one are three and the bank gives the other 1000.
    EXPECT_TRUE(screen.has(u"顯示 1003 / 2005 題"_s));
    EXPECT_EQ(Screen::place(screen.find(stem)), place);
    EXPECT_EQ(screen.focusedName(), stem);
}

TEST_F(PastQuestions, ADoubleClickOnARowOnlyOpensItsSheet) {
    // An early start, only to get a card from the content. open() starts again once the questions
    // link to it.
    screen.start();
    const KnowledgePoint card = screen.app().content().knowledge.first();
    questions.append({Fixtures::question(u"e"_s), Fixtures::question(u"f"_s)});
    // Whichever row the double click hits, its sheet then has the same three controls.
    for (Question& each : questions)
        each.knowledgeIDs = {card.id};
    open();
    for (const QString& control : {card.title, u"收藏題目"_s, u"練這題"_s}) {
        screen.click(u"题干 b"_s);
        // The place of the control is measured while a sheet is open. After Escape the same point
        // lies over the list, so the first click opens a sheet and the second falls where the
        // control comes up.
        const QPointF position = Screen::place(screen.find(control)).center() + QPointF(25, 0);
        screen.press(Qt::Key_Escape);
        screen.doubleClick(position);
        // Had the second click worked the control, the favourite button would read 已收藏, or
        // practice or the card would have taken the place of the sheet.
        ASSERT_TRUE(screen.has(u"收藏題目"_s) && screen.has(u"題目詳情"_s)) << control.toStdString();
        screen.press(Qt::Key_Escape);
    }
}

TEST_F(PastQuestions, TheSheetMarksEveryCorrectOption) {
    open();
    screen.click(u"题干 b"_s);
    const QStringList texts = screen.texts();
    EXPECT_THAT(texts, IsSupersetOf({u"2022 · 試卷二 · 多項／不定項選擇"_s, u"民事訴訟法與仲裁制度"_s,
                                     u"正確答案：A、C"_s, u"來源：测试 · 虚构"_s}));
    // Ten texts from the letter A on: four letters, four options and the mark after each of the
    // two correct ones, A and C.
    EXPECT_EQ(texts.mid(texts.indexOf(u"A"_s), 10).join(u' '), u"A 甲 正確選項 B 乙 C 丙 正確選項 D 丁"_s);

    screen.click(u"题干 b"_s);
    screen.press(Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_FALSE(screen.has(u"題目詳情"_s)) << "the key works after a click into the selectable stem";
}

TEST_F(PastQuestions, TheSheetShowsTheAnalysisOrSaysWhereElseToLook) {
    questions[0].analysis = u"甲项正确。"_s;
    questions[1].analysis = QString();
    questions[2].knowledgeIDs = QStringList{u"gone"_s};
    open();
    const std::pair<QString, QStringList> cases[] = {
        {u"题干 a"_s, {u"甲项正确。"_s}},
        {u"题干 b"_s, {u"可在知識庫"_s}},
        {u"题干 c"_s, {u"下方考點卡"_s, u"關聯 1 張考點"_s}},
    };
    for (const auto& [stem, expected] : cases) {
        screen.click(stem);
        // Starts with every possible text and removes those not on the screen. Comparing the rest
        // with the expected ones also proves that the others are absent.
        QStringList shown{u"甲项正确。"_s, u"可在知識庫"_s, u"下方考點卡"_s, u"關聯 1 張考點"_s};
        shown.removeIf([all = screen.texts().join(u' ')](const QString& text) { return !all.contains(text); });
        EXPECT_EQ(shown, expected);
        screen.press(Qt::Key_Escape);
    }
}

TEST_F(PastQuestions, AFavouriteSurvivesARestartAndCanBeTakenBack) {
    open();
    screen.click(u"题干 c"_s);
    screen.click(u"收藏題目"_s);
    // The restart. The favourite must come from what was stored, as the bank is written again
    // without it.
    open();
    EXPECT_THAT(screen.app().store().favoriteQuestionIDs(), ElementsAre(u"c"_s));
    screen.click(u"题干 c"_s);
    screen.click(u"已收藏"_s);
    EXPECT_THAT(screen.app().store().favoriteQuestionIDs(), IsEmpty());
    EXPECT_TRUE(screen.has(u"收藏題目"_s));
}

TEST_F(PastQuestions, TheSheetLeadsToPracticeOfItsQuestionOrToALinkedCard) {
    // The first id belongs to no card the test looks for; the second is the one whose title is
    // clicked below.
    questions[2].knowledgeIDs = QStringList{u"gone"_s, u"kp-criminal-law-01"_s};
    open();
    screen.click(u"题干 c"_s);
    screen.click(u"練這題"_s);
    const std::shared_ptr<QuizSession> session = screen.app().activeQuiz();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->mode(), PracticeMode::practice);
    EXPECT_THAT(session->questions(), ElementsAre(Field(&Question::id, u"c"_s)));
    EXPECT_TRUE(screen.has(u"單題練習"_s));

    // Ends the practice, which brings back the list, so that the sheet can be opened again for its
    // other way out.
    screen.app().setActiveQuiz(nullptr);
    screen.settle();
    screen.click(u"题干 c"_s);
    const KnowledgePoint& card = *screen.app().knowledgePoint(u"kp-criminal-law-01"_s);
    screen.click(card.title);
    EXPECT_EQ(screen.app().section(), AppSection::knowledge);
    EXPECT_FALSE(screen.has(u"題目詳情"_s));
    EXPECT_TRUE(screen.has(card.rules.first()));
}

} // namespace

// Runs on the content the app starts with, so the counts below have to follow any change to those
// questions. Only the total is taken from the app.
TEST(ShippedPastQuestions, ATraditionalQueryFindsWhatItsSimplifiedFormFinds) {
    Screen screen;
    screen.start();
    screen.show(AppSection::past);
    const QString total = QString::number(screen.app().questions().size());
    // The interface is written in Traditional characters and the law in Simplified ones: the last two are
    // subjects' names as the subject menu shows them.
    const std::tuple<QString, QString, int> cases[] = {
        {u"證據"_s, u"证据"_s, 24},
        {u"訴訟"_s, u"诉讼"_s, 37},
        {u"刑事訴訟法"_s, u"刑事诉讼法"_s, 2},
        {u"憲法"_s, u"宪法"_s, 9},
    };
    screen.click(searchField);
    for (const auto& [traditional, simplified, count] : cases) {
        for (const QString& query : {traditional, simplified}) {
            SCOPED_TRACE(query.toStdString());
            // Selects the previous query so that typing replaces it.
            screen.press(Qt::Key_A, Qt::ControlModifier);
            screen.type(query);
            EXPECT_TRUE(screen.has(u"顯示 %1 / %2 題"_s.arg(count).arg(total)));
        }
    }
}

// Needs the two bank files in a folder named by the environment and is skipped without it.
// Traditional queries match the Simplified text of the law, while Simplified queries do not match
// the Traditional names of the sources.
TEST(ShippedPastQuestions, FoldingReachesTheLawAndLeavesTheSourcesAsWritten) {
    const QString folder = qEnvironmentVariable("TOVRA_TEST_BANK_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TOVRA_TEST_BANK_DIR names no folder with the two files of the question bank";
    Screen screen;
    screen.server.serveBank(Files::read(folder + u"/mcq_sing_nje.csv"_s), Files::read(folder + u"/mcq_mult_nje.csv"_s));
    screen.start();
    screen.app().refreshContent(true);
    // The refresh goes on after the call returns, and the counts hold only for the complete bank
    // of 1313.
    screen.waitUntil([&] { return !screen.app().isRefreshing(); });
    screen.show(AppSection::past);

    // Fetched questions name their source "DISC-LawLLM 公開題庫（線上更新）" and the built-in ones
    // "晨帆自編練習題": a Simplified query finds them only where the law itself says it.
    const std::pair<QString, int> cases[] = {
        {u"公開"_s, 1006}, {u"公开"_s, 32}, {u"線上"_s, 998}, {u"线上"_s, 3},  {u"練習"_s, 316},
        {u"练习"_s, 1},    {u"開"_s, 1034}, {u"开"_s, 201},   {u"證據"_s, 95}, {u"证据"_s, 95},
    };
    screen.click(searchField);
    for (const auto& [query, count] : cases) {
        screen.press(Qt::Key_A, Qt::ControlModifier);
        screen.type(query);
        EXPECT_TRUE(screen.has(u"顯示 %1 / 1313 題"_s.arg(count))) << query.toStdString();
    }
}
