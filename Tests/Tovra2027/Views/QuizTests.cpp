/*
 * Plays practice and exam sessions by mouse, keyboard and clock, and compares the screen with the
 * session and the stored progress. The fixture starts the app, and begin() opens a session and
 * keeps a pointer to it. Practice stores each answer when it is submitted, whereas an exam stores
 * its answers together when it is handed in or its time runs out. leaveSeconds() moves the clock
 * to a chosen remaining time instead of waiting. Several tests send events by hand or skip
 * settling, because they are about what happens between two frames or while a key is held.
 */
#include "Tests/Support/Screens/Screen.h"
#include "Tovra2027/Views/Style/Palette.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <gmock/gmock.h>

using testing::IsSupersetOf;

namespace {

const QString optionA = u"選項 A 甲"_s;
const QString submit = u"提交答案"_s;
const QString next = u"下一題"_s;
const QString previous = u"上一題"_s;
const QString handIn = u"交卷"_s;

/// A single choice (A), a multiple choice (A and C) and a single choice (B).
QList<Question> threeQuestions() {
    return {Fixtures::question(u"q1"_s), Fixtures::question(u"q2"_s, {u"A"_s, u"C"_s}),
            Fixtures::question(u"q3"_s, {u"B"_s})};
}

class Quiz : public testing::Test {
protected:
    Quiz() { screen.start(); }

    void begin(PracticeMode mode, const QList<Question>& questions = threeQuestions()) {
        // Only an exam gets a time limit, 5400 seconds. leaveSeconds() counts on the same number
        // and so makes sense only for an exam.
        screen.app().startSession(mode, u"測試"_s, questions,
                                  mode == PracticeMode::exam ? std::optional(5400) : std::nullopt);
        session = screen.app().activeQuiz();
        screen.settle();
    }

    /// Letters and spaces, as the keys of the same name.
    void press(const char* keys) {
        // The codes of Qt's letter and space keys equal the ASCII codes of capitals and space, so
        // the strings passed in must use capitals.
        for (const char key : std::string_view(keys))
            screen.press(static_cast<Qt::Key>(key));
    }

    /// Moves the clock, as a sleeping machine would, and comes back to the window.
    void leaveSeconds(int seconds) {
        // For 299 seconds left, the clock is set 5400 - 299 = 5101 seconds after the start. The
        // call sets a time and does not add to it, so it can be repeated.
        screen.now = session->startedAt() + (5400 - seconds);
        screen.app().announceChange();
        screen.settle();
    }

    /// Presses a button and returns at once, before the next screen is built or this one has faded.
    void trigger(const QString& name) { QMetaObject::invokeMethod(&screen.find(name), "clicked"); }

    QPointF middle(const QString& name) { return Screen::place(screen.find(name)).center(); }
    QString selected() const { return session->currentSelected().join(QString()); }
    QAccessibleInterface& accessible(const QString& name) {
        return *QAccessible::queryAccessibleInterface(&screen.find(name));
    }

    Screen screen;
    // Shared with the app, so a test can still question the session after the app has dropped it.
    std::shared_ptr<QuizSession> session;
};

TEST_F(Quiz, PracticeRecordsEachAnswerAsItIsSubmittedAndLocksIt) {
    begin(PracticeMode::practice);
    EXPECT_FALSE(screen.has(previous));
    EXPECT_FALSE(screen.find(submit).isEnabled());
    screen.click(optionA);
    EXPECT_TRUE(accessible(optionA).state().checked);
    // Choosing an option stores nothing; the attempt is stored by submitting it.
    EXPECT_TRUE(screen.stored().progress.isEmpty());
    screen.click(submit);
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"答對了"_s, u"正確答案：A"_s, u"已答 1"_s, u"來源：测试 · 虚构"_s}));
    // The user's own answer is spelt out only when it is wrong, as for the next question.
    EXPECT_FALSE(screen.has(u"你的答案：A"_s));
    EXPECT_EQ(screen.stored().progress[u"q1"_s].correctCount, 1);

    screen.click(next);
    EXPECT_FALSE(accessible(optionA).state().checked);
    // Typed as D, A but shown and stored in the order A, D.
    press("DA");
    screen.click(submit);
    EXPECT_THAT(screen.texts(),
                IsSupersetOf({u"第 2 / 3 題"_s, u"答錯了"_s, u"你的答案：A、D"_s, u"正確答案：A、C"_s}));

    screen.click(previous);
    EXPECT_TRUE(screen.has(u"答對了"_s));
    // The first question has been submitted, so neither a click nor a letter may change its
    // answer.
    screen.click(u"選項 C 丙"_s);
    press("B");
    EXPECT_EQ(selected(), u"A"_s);

    screen.click(u"退出"_s);
    EXPECT_FALSE(screen.app().activeQuiz());
    const UserData stored = screen.stored();
    // The third question was never submitted and leaves no record. Going back to the first did not
    // add a second attempt either.
    EXPECT_EQ(stored.progress.keys(), (QStringList{u"q1"_s, u"q2"_s}));
    EXPECT_EQ(stored.progress[u"q1"_s].attempts, 1);
    EXPECT_EQ(stored.progress[u"q2"_s].lastSelected, (QStringList{u"A"_s, u"D"_s}));
}

TEST_F(Quiz, LettersAndSpaceAloneLeadThroughAPracticeButNotOutOfItsResult) {
    begin(PracticeMode::practice);
    press("A");
    EXPECT_EQ(screen.focusedName(), submit);
    press(" ");
    EXPECT_EQ(screen.focusedName(), next);
    EXPECT_TRUE(screen.find(next).property("visualFocus").toBool());
    // The first Space goes on to the second question. The second one finds no option chosen and
    // submits nothing.
    press("  ");
    EXPECT_TRUE(screen.has(u"已答 1"_s)) << "nothing is submitted without a choice";
    // On the second question the second B takes the first one back, which leaves A and C. Space
    // submits and Space goes on, then C is chosen for the third question, whose answer is B, and
    // submitted.
    press("ABCB  C ");
    EXPECT_EQ(screen.focusedName(), u"查看結果"_s);
    // The first Space opens the result and the second must not leave it.
    press("  ");
    // Two of three questions are right, 67%. A single choice is worth 1 point and a multiple
    // choice 2, so the score is 1 + 2 out of 1 + 2 + 1.
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"練習結果"_s, u"67%"_s, u"答對 2 / 3 題 · 得分 3 / 4"_s}));
    EXPECT_EQ(screen.app().store().totalAttempts(), 3);
    screen.press(Qt::Key_Tab);
    EXPECT_EQ(screen.focusedName(), u"完成"_s);
}

TEST_F(Quiz, TabGoesFromTheStemToTheFirstOption) {
    begin(PracticeMode::practice);
    EXPECT_EQ(screen.focusedName(), u"题干 q1"_s);
    screen.press(Qt::Key_Tab);
    EXPECT_TRUE(screen.focusedName().startsWith(u"選項 A"_s)) << screen.focusedName().toStdString();
    press(" ");
    EXPECT_EQ(selected(), u"A"_s);
}

TEST_F(Quiz, NeitherADoubleClickNorAHeldSpaceSkipsAnExplanation) {
    begin(PracticeMode::practice);
    press("A");
    // Both clicks come before the next frame has moved the button away.
    QTest::mouseDClick(&screen.window(), Qt::LeftButton, {}, middle(submit).toPoint());
    screen.settle();
    ASSERT_TRUE(screen.has(u"答對了"_s));

    // Goes on to the second question and chooses A, which is wrong without C.
    press(" A");
    QTest::keyPress(&screen.window(), Qt::Key_Space);
    // A held key arrives as pairs of release and press marked as repeats. The press before the
    // loop submits, and the repeats must not go on to the next question.
    for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent repeat(type, Qt::Key_Space, {}, u" "_s, true);
        QCoreApplication::sendEvent(&screen.window(), &repeat);
    }
    QTest::keyRelease(&screen.window(), Qt::Key_Space);
    screen.settle();
    EXPECT_TRUE(screen.has(u"答錯了"_s));
}

TEST_F(Quiz, ADoubleClickOnNextDoesNotAnswerTheQuestionThatComesUnderThePointer) {
    QList<Question> questions = threeQuestions();
    // Ten more lines in the last option make it reach down to where the button was clicked.
    questions[1].options.last().text += u"\n丁"_s.repeated(10);
    begin(PracticeMode::exam, questions);
    screen.doubleClick(middle(next));
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"第 2 / 3 題"_s, u"已答 0"_s}));
}

TEST_F(Quiz, SubmittingByKeyBringsTheVerdictAndTheButtonIntoView) {
    QList<Question> questions = threeQuestions();
    questions[0].stem += u"\n案情"_s.repeated(40);
    questions[0].analysis = u"甲正确。"_s.repeated(250);
    questions[1].analysis = u"甲正确。\n"_s.repeated(80);
    begin(PracticeMode::practice, questions);
    // In view means wholly between the bottom of the button at the top and the lower edge of the
    // window.
    const auto isInView = [&](const QString& name) {
        const QRectF place = Screen::place(screen.find(name));
        return place.top() > Screen::place(screen.find(u"退出"_s)).bottom() &&
               place.bottom() < screen.window().height();
    };

    press("A ");
    EXPECT_TRUE(isInView(u"答對了"_s));
    EXPECT_TRUE(isInView(next));
    // Space goes on, A is a wrong answer to the second question, and Space submits it. Its
    // explanation has 80 lines, so the button below is not expected in view here.
    press(" A ");
    EXPECT_TRUE(isInView(u"答錯了"_s)) << "what is higher than the window is read from its top";
}

TEST_F(Quiz, LettersWorkWhereverTheFocusHasGoneButNotUnderAnAlert) {
    begin(PracticeMode::exam);
    // The click puts the focus into the stem, where the shortcuts for selecting and copying must
    // keep working on the text.
    screen.click(u"题干 q1"_s);
    screen.press(Qt::Key_A, Qt::ControlModifier);
    screen.press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"题干 q1"_s);
    press("B");
    EXPECT_EQ(selected(), u"B"_s);
    // Three keys that must choose nothing: A with Control, A as a repeat of a held key, and E, for
    // which there is no option.
    screen.press(Qt::Key_A, Qt::ControlModifier);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_A, {}, u"a"_s, true);
    QCoreApplication::sendEvent(&screen.window(), &held);
    press("E");
    EXPECT_EQ(selected(), u"B"_s);

    screen.click(next);
    screen.click(next);
    EXPECT_EQ(screen.focusedName(), u"题干 q3"_s) << "each question is announced from its stem";
    press("C");
    EXPECT_EQ(selected(), u"C"_s);
    screen.click(previous);
    screen.click(previous);
    EXPECT_EQ(screen.focusedName(), u"题干 q1"_s);

    for (const QString& opener : {handIn, u"退出"_s}) {
        screen.click(opener);
        // The alert covers the question, so the letter must not reach it. After Escape the same
        // letter works again.
        press("D");
        EXPECT_NE(selected(), u"D"_s);
        screen.press(Qt::Key_Escape);
        press("D");
        EXPECT_EQ(selected(), u"D"_s);
        // Replaces D, so that the check under the next alert does not start from an answer that is
        // already D.
        press("A");
    }
}

TEST_F(Quiz, ANewQuestionStartsAtItsTopWhileAFavouriteKeepsThePlace) {
    QList<Question> questions = threeQuestions();
    // The stems are long enough to scroll and equally long, so the tops of two questions can be
    // compared.
    for (Question& question : questions)
        question.stem += u"\n案情"_s.repeated(60);
    begin(PracticeMode::exam, questions);
    const auto top = [&] { return Screen::place(screen.find(session->currentQuestion()->stem)).top(); };
    const double start = top();

    screen.click(questions[0].stem);
    // Measured again after the click, since the click itself may have moved the page.
    const double clicked = top();
    screen.press(Qt::Key_PageDown);
    const double scrolled = top();
    EXPECT_LT(scrolled, clicked - 100);
    screen.click(u"收藏題目"_s);
    EXPECT_TRUE(screen.stored().progress[u"q1"_s].favorite);
    EXPECT_TRUE(accessible(u"收藏題目"_s).state().checked);
    EXPECT_EQ(screen.focusedName(), u"收藏題目"_s);
    // Marking a favourite writes to the store and refreshes the screen, but the page must not move
    // at all.
    EXPECT_EQ(top(), scrolled);

    screen.click(next);
    EXPECT_EQ(top(), start);
    EXPECT_FALSE(accessible(u"收藏題目"_s).state().checked);
}

TEST_F(Quiz, TheExplanationShowsWhatTheQuestionHasAndLeadsToItsCard) {
    const KnowledgePoint card = screen.app().content().knowledge.first();
    // Shown in place of an analysis when the question has none.
    const QString noAnalysis = u"公開題庫未附逐題解析。本題已自動關聯考點卡；請先回到「正確規則」再反推選項。"_s;
    Question fetched = Fixtures::question(u"remote-1"_s);
    fetched.subjectID = u"unknown"_s;
    Question own = Fixtures::question(u"q1"_s);
    own.analysis = u"甲正确。"_s;
    // The first id has no card and must not keep the second from being shown.
    own.knowledgeIDs = {u"unknown"_s, card.id};
    begin(PracticeMode::practice, {fetched, own});

    press("A ");
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"公開題庫 · 非官方"_s, noAnalysis}));
    // A subject the library does not know is left out.
    EXPECT_FALSE(screen.has(u"刑法"_s));
    EXPECT_FALSE(screen.has(u"關聯考點"_s));

    press(" A");
    // With an option chosen but not submitted, the analysis stays hidden.
    EXPECT_FALSE(screen.has(*own.analysis));
    press(" ");
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"自編練習題 · 非官方"_s, u"刑法"_s, *own.analysis, u"關聯考點"_s}));
    EXPECT_FALSE(screen.has(noAnalysis));

    // Following the card ends the practice and selects that card in the knowledge section.
    trigger(card.title);
    EXPECT_FALSE(screen.app().activeQuiz());
    EXPECT_EQ(screen.app().section(), AppSection::knowledge);
    EXPECT_EQ(screen.app().knowledgeSelection(), card.id);
}

TEST_F(Quiz, AnExamRecordsNothingUntilItIsHandedIn) {
    begin(PracticeMode::exam);
    press("B");
    // The answer sheet jumps straight to a question, and the first one keeps the answer given
    // before.
    screen.click(u"第 2 題"_s);
    press("AC");
    EXPECT_EQ(accessible(u"第 1 題"_s).text(QAccessible::Description), u"已答"_s);
    EXPECT_EQ(accessible(u"第 3 題"_s).text(QAccessible::Description), u"未答"_s);

    screen.click(handIn, 1);
    EXPECT_TRUE(screen.has(u"尚有 1 題未作答；未作答按 0 分計。交卷後不可修改。"_s));
    screen.click(u"繼續檢查"_s);
    EXPECT_TRUE(screen.stored().progress.isEmpty());
    screen.click(handIn);
    screen.click(u"確認交卷"_s);

    // Question 1 is wrong, question 2 earns its 2 points and question 3 is empty: 2 of 4 points,
    // but one of three questions, 33%. The 2 題 to review are the wrong one and the empty one.
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"模考結果"_s, u"得分 2 / 4"_s, u"33%"_s, u"答對 1"_s, u"答錯 1"_s,
                                              u"未答 1"_s, u"2 題"_s}));
    // The review numbers its own entries, so q3, third in the paper, is second here.
    const QString review = u"1|刑法|2020 · 單項選擇|题干 q1|你的答案：B|正確答案：A|"
                           u"2|刑法|2020 · 單項選擇|题干 q3|你的答案：未作答|正確答案：B"_s;
    EXPECT_TRUE(screen.texts().join(u'|').contains(review)) << screen.texts().join(u'|').toStdString();
    // The unanswered question is recorded as an attempt too.
    EXPECT_EQ(screen.stored().progress.size(), 3);
}

TEST_F(Quiz, ReturnAndEnterAnswerAnAlertWithItsFocusedButtonOnceWhenHeld) {
    begin(PracticeMode::exam);
    screen.click(handIn);
    // The alert opens with the focus on the button that goes back, so a hasty Return hands nothing
    // in.
    screen.press(Qt::Key_Return);
    EXPECT_FALSE(screen.has(u"確認交卷？"_s)) << "Return on 繼續檢查 goes back to the paper";
    EXPECT_FALSE(session->isFinished());

    screen.click(handIn);
    screen.press(Qt::Key_Tab);
    ASSERT_EQ(screen.focusedName(), u"確認交卷"_s);
    // Made by hand because the last argument marks it as a repeat. The real press that follows has
    // to work all the same.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, u"\r"_s, true);
    QCoreApplication::sendEvent(&screen.window(), &held);
    EXPECT_FALSE(session->isFinished()) << "a repeat is no press of its own";
    screen.press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(session->isFinished());
    EXPECT_EQ(screen.stored().progress.size(), 3);
}

TEST_F(Quiz, AnExamThatIsLeftRecordsNothingEvenIfItsTimeRunsOutMeanwhile) {
    begin(PracticeMode::exam);
    press("A");
    screen.click(u"退出"_s);
    screen.click(u"繼續作答"_s);
    EXPECT_EQ(screen.app().activeQuiz(), session);

    screen.click(u"退出"_s);
    // Confirms in the alert and returns before the session has disappeared, so that the time runs
    // out in between. Leaving must win, and nothing is stored.
    trigger(u"退出"_s);
    leaveSeconds(0);
    EXPECT_FALSE(screen.app().activeQuiz());
    EXPECT_TRUE(screen.stored().progress.isEmpty());
}

TEST_F(Quiz, TheCountdownFollowsTheClockAndTurnsRedInTheLastFiveMinutes) {
    begin(PracticeMode::exam);
    // The hour is dropped below 3600 seconds, and the colour changes at 299, not at 300. The times
    // only go down, and the last stops at 1, because at 0 the paper would be handed in.
    const std::tuple<int, QString, bool> cases[] = {
        {5400, u"1:30:00"_s, false}, {3600, u"1:00:00"_s, false}, {3599, u"59:59"_s, false},
        {300, u"05:00"_s, false},    {299, u"04:59"_s, true},     {1, u"00:01"_s, true},
    };
    for (const auto& [seconds, text, isRed] : cases) {
        leaveSeconds(seconds);
        EXPECT_EQ(screen.find(text).property("color") == Palette::crimson, isRed) << seconds;
    }
}

TEST_F(Quiz, TheTimeOutHandsThePaperInOnceAndClosesTheHandInAlert) {
    begin(PracticeMode::exam);
    screen.click(handIn);
    // Well past the limit of 5400 seconds. Nothing is announced here, so the session has to notice
    // the time by itself.
    screen.now = screen.now + 9000;
    screen.waitUntil([&] { return session->isFinished(); });
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"模考結果"_s, u"未答 3"_s}));
    // Announces the end of the time once more. Three attempts in the store show that the paper was
    // not recorded twice.
    leaveSeconds(0);
    EXPECT_EQ(screen.app().store().totalAttempts(), 3);
}

TEST_F(Quiz, TheLeaveAlertOutlastsTheTimeOutAndGivesWayToTheResult) {
    begin(PracticeMode::exam);
    screen.click(u"退出"_s);
    leaveSeconds(0);
    // The paper is handed in behind the alert, which keeps its focus until the user answers it.
    EXPECT_EQ(screen.stored().progress.size(), 3);
    EXPECT_EQ(screen.focusedName(), u"繼續作答"_s);
    press(" ");
    screen.press(Qt::Key_Tab);
    // Once the alert is closed, the keyboard reaches the result and no longer the exam.
    EXPECT_EQ(screen.focusedName(), u"完成"_s);
}

TEST_F(Quiz, TheAnswerSheetKeepsTheCurrentQuestionInView) {
    begin(PracticeMode::exam, Fixtures::bank(100));
    const QRectF first = Screen::place(screen.find(u"第 1 題"_s));
    // The sixth cell stands exactly below the first, 35 pixels lower, so a row holds five
    // questions.
    EXPECT_EQ(Screen::place(screen.find(u"第 6 題"_s)), first.translated(0, 35));
    session->jump(99);
    screen.settle();
    EXPECT_TRUE(accessible(u"第 100 題"_s).state().selected);
    // Question 100 is in the twentieth row, 19 * 35 = 665 pixels below the first. To end within
    // 330 pixels of the top, the sheet must have scrolled.
    EXPECT_LE(Screen::place(screen.find(u"第 100 題"_s)).bottom(), first.top() + 330);
}

TEST_F(Quiz, TheRingIsGreenFromSixtyPercent) {
    // Three right answers out of 5 are exactly 60% and count as green. Out of 6 they are 50%.
    for (const auto& [total, tint] : {std::pair(5, Palette::green), std::pair(6, Palette::crimson)}) {
        const QList<Question> questions = Fixtures::bank(total);
        begin(PracticeMode::exam, questions);
        QMap<QString, QStringList> selections;
        for (const Question& question : questions.first(3))
            selections[question.id] = question.answer;
        session->setSelections(selections);
        leaveSeconds(0);
        // The caption itself has no tint; the ring is found two levels above it.
        EXPECT_EQ(screen.find(u"正確率"_s).parentItem()->parentItem()->property("tint"), tint) << "3 of " << total;
    }
}

TEST_F(Quiz, RedoingStartsAllWrongQuestionsAndAFaultlessRunReturnsToItsSection) {
    const QList<Question> questions = screen.app().questions();
    // An earlier mistake from outside the session. Together with the question left empty below, it
    // makes the two that the redo must contain.
    screen.app().store().recordAttempt(questions[0], {}, 0, PracticeMode::exam);
    begin(PracticeMode::exam, {questions[1]});
    leaveSeconds(0);
    screen.click(u"錯題重做"_s);
    ASSERT_TRUE(screen.has(u"錯題重做 · 2 題"_s));

    // The redo was started by the button and not by begin(), so the pointer has to be fetched
    // again.
    session = screen.app().activeQuiz();
    for (const Question& question : session->questions())
        press(qPrintable(question.answer.join(QString()) + u"  "_s));
    EXPECT_THAT(screen.texts(),
                IsSupersetOf({u"100%"_s, u"0 題"_s, u"這一組全對，漂亮。記得把做對但「不確定」的題也回看一次。"_s}));
    // With no mistakes left there is nothing to redo.
    EXPECT_FALSE(screen.has(u"錯題重做"_s));
    screen.show(AppSection::objective);
    trigger(u"返回首頁"_s);
    EXPECT_FALSE(screen.app().activeQuiz());
    // Leaving the result keeps the section that was set while the session was open.
    EXPECT_EQ(screen.app().section(), AppSection::objective);
}

} // namespace
