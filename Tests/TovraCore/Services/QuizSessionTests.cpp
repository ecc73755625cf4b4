/*
 * Takes a quiz from choosing through submitting to its results, and checks what each practice mode
 * allows on the way. One helper builds a session of three questions, another picks letters on the
 * current question and returns what ends up chosen. Outside an exam, submitting locks and reveals
 * one question at a time; in an exam, choices stay open until the whole quiz is finished. Times
 * are passed in, so no test waits for a clock.
 */
#include "Tests/Support/Fixtures.h"
#include "TovraCore/Services/QuizSession.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr Instant start{840'000'000.25};

/// The answers are A; A and C; B and D.
QuizSession session(PracticeMode mode, std::optional<qint64> timeLimit = {}) {
    // A QObject can't be copied or moved, so the braces build the session directly in the caller's
    // variable.
    return {mode,
            u"練習"_s,
            {Fixtures::question(u"1"_s), Fixtures::question(u"2"_s, {u"A"_s, u"C"_s}),
             Fixtures::question(u"3"_s, {u"B"_s, u"D"_s})},
            timeLimit,
            start};
}

/// Picks each letter in turn, and returns what is then chosen.
QString choose(QuizSession& quiz, const char* letters) {
    for (const QChar letter : QString::fromLatin1(letters))
        quiz.select(letter);
    return quiz.currentSelected().join(u""_s);
}

} // namespace

TEST(QuizSession, ASingleChoiceIsReplacedAndAMultipleOneToggled) {
    QuizSession quiz = session(PracticeMode::exam);
    EXPECT_EQ(choose(quiz, "ABB"), u"B"_s);
    quiz.next();
    // Picking C before A still gives AC: the choice is kept in label order.
    EXPECT_EQ(choose(quiz, "CA"), u"AC"_s);
    EXPECT_EQ(quiz.answeredCount(), 2);
    EXPECT_EQ(choose(quiz, "AC"), u""_s);
    EXPECT_EQ(quiz.answeredCount(), 1);
}

TEST(QuizSession, SubmittingLocksAndRevealsOutsideAnExam) {
    for (const auto mode :
         {PracticeMode::practice, PracticeMode::wrongReview, PracticeMode::favorite, PracticeMode::dueReview}) {
        QuizSession quiz = session(mode);
        choose(quiz, "A");
        // Outside an exam a choice alone doesn't count as an answer until it is submitted; in the
        // exam above it did at once.
        EXPECT_EQ(quiz.answeredCount(), 0);
        quiz.submitCurrent();
        EXPECT_TRUE(quiz.currentRevealed());
        EXPECT_EQ(choose(quiz, "B"), u"A"_s);

        // Submitting without a choice counts too, or these two questions would keep allSubmitted
        // false.
        for (const int index : {1, 2}) {
            quiz.jump(index);
            EXPECT_FALSE(quiz.currentRevealed() || quiz.allSubmitted());
            quiz.submitCurrent();
        }
        EXPECT_TRUE(quiz.allSubmitted());
    }
}

TEST(QuizSession, AnExamStaysOpenAndHiddenUntilItIsFinishedOnce) {
    QuizSession quiz = session(PracticeMode::exam);
    choose(quiz, "A");
    quiz.submitCurrent();
    EXPECT_EQ(choose(quiz, "B"), u"B"_s);

    quiz.finish(start + 10);
    // A second call must not move the finishing time.
    quiz.finish(start + 20);
    EXPECT_EQ(quiz.finishedAt(), start + 10);
    EXPECT_EQ(choose(quiz, "C"), u"B"_s);
    EXPECT_FALSE(quiz.currentSubmitted() || quiz.currentRevealed());
}

TEST(QuizSession, AnnouncesWhatAppliesAndIgnoresTheRest) {
    QuizSession quiz = session(PracticeMode::practice);
    QSignalSpy changes(&quiz, &QuizSession::changed);
    // Each step gives an action, whether it must emit one signal, and the question number
    // afterwards. The steps share one quiz and build on each other, so their order matters: once
    // finished, the quiz ignores a submission but can still be moved through.
    const std::tuple<std::function<void()>, bool, qint64> steps[] = {
        {[&] { quiz.previous(); }, false, 1},     {[&] { quiz.jump(-1); }, false, 1},
        {[&] { quiz.jump(3); }, false, 1},        {[&] { quiz.select(u"A"_s); }, true, 1},
        {[&] { quiz.submitCurrent(); }, true, 1}, {[&] { quiz.next(); }, true, 2},
        {[&] { quiz.finish(start); }, true, 2},   {[&] { quiz.submitCurrent(); }, false, 2},
        {[&] { quiz.jump(2); }, true, 3},         {[&] { quiz.next(); }, false, 3},
        {[&] { quiz.previous(); }, true, 2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        const auto& [act, applies, number] = step;
        changes.clear();
        act();
        EXPECT_EQ(changes.size(), applies ? 1 : 0);
        EXPECT_EQ(quiz.currentNumber(), number);
        EXPECT_EQ(quiz.isLastQuestion(), number == 3);
    }
}

TEST(QuizSession, IsHarmlessWithoutACurrentQuestion) {
    QuizSession empty(PracticeMode::practice, {}, {}, {}, start);
    QuizSession beyond = session(PracticeMode::practice);
    // Adding one to this index would overflow, yet the number shown must stop at 3.
    beyond.setCurrentIndex(std::numeric_limits<qint64>::max());
    for (QuizSession* quiz : {&empty, &beyond}) {
        quiz->next();
        quiz->submitCurrent();
        EXPECT_EQ(choose(*quiz, "A"), u""_s);
        EXPECT_EQ(quiz->currentQuestion(), nullptr);
        EXPECT_TRUE(quiz->isLastQuestion());
        EXPECT_EQ(quiz->answeredCount(), 0);
        EXPECT_EQ(quiz->accuracy(), 0);
    }
    EXPECT_EQ(empty.currentNumber(), 1);
    EXPECT_EQ(beyond.currentNumber(), 3);
}

TEST(QuizSession, RemainingTimeIsRoundedUp) {
    const QuizSession quiz = session(PracticeMode::exam, 5400);
    // A clock set back by 9 seconds must not add time. 1e300 is far beyond a qint64, so the value
    // has to be bounded before it is converted.
    for (const auto& [elapsed, remaining] :
         {std::pair{-9.0, 5400}, {0.2, 5400}, {1, 5399}, {5399.9, 1}, {5400, 0}, {1e300, 0}})
        EXPECT_EQ(quiz.remainingSeconds(start + elapsed), remaining) << elapsed;
    EXPECT_EQ(session(PracticeMode::exam).remainingSeconds(start), std::nullopt);
}

TEST(QuizSession, GradesTheSelectionsWhetherSubmittedOrNot) {
    QuizSession quiz = session(PracticeMode::practice);
    choose(quiz, "A");
    quiz.next();
    choose(quiz, "CA");

    const QList<Question>& questions = quiz.questions();
    EXPECT_THAT(quiz.results(), ElementsAre(QuizAnswerResult{questions[0], {u"A"_s}, true, 1, 1},
                                            QuizAnswerResult{questions[1], {u"A"_s, u"C"_s}, true, 2, 2},
                                            QuizAnswerResult{questions[2], {}, false, 0, 2}));
    EXPECT_EQ(quiz.totalScore(), 3);
    EXPECT_EQ(quiz.maxTotalScore(), 5);
    // Two of three questions are right; counting points would give 3 of 5 instead.
    EXPECT_DOUBLE_EQ(quiz.accuracy(), 2.0 / 3);
}
