/*
 * Drives the objective practice section by clicking what a user reads and checking the texts shown
 * or the session started. A test usually calls open(), which replaces the question bank, starts
 * the app and picks a tab. Answers are recorded straight in the store, without a session, while
 * the clock moves on. Where a click starts a session, leaveSession() takes it off the screen and
 * hands it over for its mode, title, questions or time limit to be checked.
 */
#include "Tests/Support/Screens/Screen.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsSupersetOf;

namespace {

class Objective : public testing::Test {
protected:
    /// Criminal-law questions of paper 1 called "q0", "q1" and so on, every third of them multiple choice.
    void open(int questions, const QString& tab = u"專項練習"_s) {
        // The bank is written before the start. With six questions, q2 and q5 take the answers A
        // and B and the other four take A alone.
        screen.editContent<QuestionFile>(u"questions"_s, [&](QuestionFile& file) {
            file.questions.clear();
            for (int index = 0; index < questions; ++index) {
                const QStringList answer = index % 3 == 2 ? QStringList{u"A"_s, u"B"_s} : QStringList{u"A"_s};
                file.questions.append(Fixtures::question(u"q%1"_s.arg(index), answer));
            }
        });
        screen.start();
        screen.show(AppSection::objective);
        screen.click(tab);
    }

    void answer(const Question& question, bool correct) {
        // Each attempt comes a minute after the one before, which gives the mistakes a definite
        // order in time. "D" is in none of the answers that open() sets, so it is wrong for every
        // question made there.
        screen.now = screen.now + 60;
        screen.app().store().recordAttempt(question, correct ? question.answer : QStringList{u"D"_s}, 0,
                                           PracticeMode::practice);
    }
    // Looks the question up in the app, so the id must exist there. The overload above also takes
    // a question the bank does not hold.
    void answer(const QString& id, bool correct) { answer(screen.app().question(id).value(), correct); }

    /// Leaves the session that is running, and returns it.
    std::shared_ptr<QuizSession> leaveSession() {
        // The shared pointer keeps the session alive for the caller after the app lets go of it.
        const std::shared_ptr<QuizSession> session = screen.app().activeQuiz();
        if (!session)
            throw Error(u"No session has started"_s);
        screen.app().setActiveQuiz(nullptr);
        screen.settle();
        return session;
    }

    Screen screen;
};

// This test keeps the content the app starts with, because it needs subjects of several
// categories.
TEST_F(Objective, ACardStartsItsSubjectWithTheChosenCountAndTheScreenComesBackAfresh) {
    screen.start();
    screen.show(AppSection::objective);
    screen.click(u"10 題"_s);
    screen.click(u"理論法"_s);
    EXPECT_FALSE(screen.has(u"刑法"_s));
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"隨機 10 題"_s, u"開始 10 題"_s}));

    screen.click(u"憲法"_s);
    const QList<Question> drawn = leaveSession()->questions();
    EXPECT_EQ(drawn.size(), 10);
    EXPECT_THAT(drawn, Each(Field(&Question::subjectID, u"constitution"_s)));
    // Neither the chosen category nor the count of 10 outlasts the session: 刑法 is back and the
    // count is 20 again.
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"刑法"_s, u"隨機 20 題"_s, u"開始 20 題"_s}));
}

TEST_F(Objective, RandomPracticeTakesTheChosenCountFromEitherTabWhateverTheCategory) {
    // Sixty questions are enough for the largest count drawn below, 50.
    open(60);
    screen.click(u"小法"_s);
    screen.click(u"50 題"_s);
    screen.click(u"隨機 50 題"_s);
    EXPECT_EQ(leaveSession()->questions().size(), 50);

    screen.click(u"30 題"_s);
    screen.click(u"錯題與收藏"_s);
    screen.click(u"開始一組隨機練習"_s);
    EXPECT_EQ(leaveSession()->questions().size(), 30);
}

TEST_F(Objective, ACardFollowsTheAnswersAndKeepsTheFocus) {
    open(5);
    screen.click(u"民法"_s);
    EXPECT_TRUE(screen.has(u"目前沒有符合條件的題目"_s));

    answer(u"q0"_s, false);
    answer(u"q0"_s, true);
    answer(u"q1"_s, true);
    screen.settle();
    const QStringList texts = screen.texts();
    // The count goes by questions and the rate by attempts: q0 and q1 make 2 of 5, and two right
    // answers out of three attempts make 67%.
    EXPECT_THAT(texts.mid(texts.lastIndexOf(u"刑法"_s) + 1, 6),
                ElementsAre(u"卷一"_s, u"·"_s, u"核心"_s, u"2"_s, u"/ 5 題"_s, u"67%"_s));
    EXPECT_EQ(screen.focusedName(), u"民法"_s);
}

TEST_F(Objective, EachPaperShowsWhatItHasAndStartsItsOwnExam) {
    screen.editContent<LibraryFile>(u"library"_s, [](LibraryFile& file) { file.subjects.resize(3); });
    open(6, u"真題模考"_s);
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"刑法、刑訴"_s, u"可用真題 6 題（單選 4 / 多選 2）"_s, u"民法"_s,
                                              u"可用真題 0 題（單選 0 / 多選 0）"_s}));
    // Index 1 is the button of the second paper, which has no questions: a message appears and no
    // session starts.
    screen.click(u"半程 50 題 · 90 分鐘"_s, 1);
    EXPECT_TRUE(screen.has(u"試卷 試卷二 暫無可用題目"_s));

    // The limit is that of the chosen length, 90 * 60 = 5400 or 180 * 60 = 10800 seconds, although
    // the paper has only six questions to give.
    for (const auto& [button, seconds] :
         {std::pair(u"半程 50 題 · 90 分鐘"_s, 5400), {u"全卷 100 題 · 180 分鐘"_s, 10800}}) {
        screen.click(u"真題模考"_s);
        screen.click(button);
        EXPECT_EQ(leaveSession()->timeLimitSeconds(), seconds);
    }
}

TEST_F(Objective, EachReviewCountsAndStartsItsOwnQuestions) {
    open(6, u"錯題與收藏"_s);
    answer(u"q0"_s, true);
    answer(u"q1"_s, true);
    answer(u"q2"_s, false);
    // Three days later all three answered questions are due, the two right ones as well as the
    // wrong one. The favourites q3 and q4 have no attempts and do not count as due.
    screen.now = screen.now + 3 * 86400;
    screen.app().store().toggleFavorite(u"q3"_s);
    screen.app().store().toggleFavorite(u"q4"_s);

    const std::tuple<QString, QString, PracticeMode, int> reviews[] = {
        {u"最近一次答錯"_s, u"錯題重做"_s, PracticeMode::wrongReview, 1},
        {u"手動標記"_s, u"收藏重做"_s, PracticeMode::favorite, 2},
        {u"按連續答對安排"_s, u"到期複習"_s, PracticeMode::dueReview, 3},
    };
    for (const auto& [caption, button, mode, count] : reviews) {
        screen.click(u"錯題與收藏"_s);
        const QStringList texts = screen.texts();
        // The number is the text just before its caption. If the caption were absent, value()
        // would get -2 and return an empty string, so the check fails without reading outside the
        // list.
        EXPECT_EQ(texts.value(texts.indexOf(caption) - 1), QString::number(count));
        screen.click(*screen.findAll(button).last());
        const auto session = leaveSession();
        EXPECT_EQ(session->mode(), mode);
        EXPECT_EQ(session->questions().size(), count);
    }
}

TEST_F(Objective, TheTenLatestKnownMistakesAreListedAndOneCanBeRedoneAlone) {
    open(12, u"錯題與收藏"_s);
    answer(Fixtures::question(u"gone"_s), false);
    screen.settle();
    EXPECT_TRUE(screen.has(u"錯題本目前是空的"_s)) << "a question that no longer exists makes no row";

    for (int index = 0; index < 12; ++index)
        answer(u"q%1"_s.arg(index), false);
    screen.settle();
    QStringList stems = screen.texts().filter(u"题干"_s);
    // A stem may occur more than once among the texts. The first occurrence stays, so the order of
    // the rows is kept.
    stems.removeDuplicates();
    // An assertion, because first() and last() below need a list that is not empty.
    ASSERT_EQ(stems.size(), 10);
    EXPECT_EQ(stems.first(), u"题干 q11"_s);
    EXPECT_EQ(stems.last(), u"题干 q2"_s);
    // The twelve answered here and "gone": the total includes the question that makes no row.
    EXPECT_THAT(screen.texts(), Contains(u"共 13 題"_s));
    EXPECT_FALSE(screen.has(u"錯題本目前是空的"_s));

    screen.click(u"题干 q9"_s);
    const auto session = leaveSession();
    EXPECT_EQ(session->mode(), PracticeMode::wrongReview);
    EXPECT_EQ(session->title(), u"錯題重做 · 1 題"_s);
    EXPECT_THAT(session->questions(), ElementsAre(Field(&Question::id, u"q9"_s)));
}

} // namespace
