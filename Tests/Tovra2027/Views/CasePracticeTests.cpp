/*
 * Drives the page for practising a written case through its real window, by clicks, keys and the
 * clipboard, and reads back the texts on show and the stored submission. The first fixture opens a
 * case from a given stored state and covers the clock, handing in, ticking points and redoing. The
 * second adds composing, pasting and undoing, for tests of the answer editor. Changes to the case
 * take effect at the next opening.
 */
#include "Tests/Support/Screens/Screen.h"
#include "Tovra2027/Views/CasePractice/CasePracticeViewModel.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gmock/gmock.h>

namespace {

using testing::IsSupersetOf;

class CasePractice : public testing::Test {
protected:
    /// Starts the application afresh, on the case.
    void open() {
        screen.start();
        screen.app().setActiveCasePractice(item);
        screen.settle();
    }

    // Puts the submission into the stored data first and starts afterwards, so that the
    // application loads it as the result of an earlier run. Other stored data is kept.
    void openOn(const CaseSubmission& submission) {
        UserData data = screen.stored();
        data.caseSubmissions[item.id] = submission;
        screen.store(data);
        open();
    }

    // Gives a default submission if none is stored for the case, so a test that must tell the two
    // apart looks at the map itself.
    CaseSubmission stored() { return screen.stored().caseSubmissions.value(item.id); }
    QQuickItem& editor() { return screen.find(u"作答內容"_s); }
    QString answer() { return editor().property("text").toString(); }
    // The first text that is nothing but minutes and seconds, or an empty string. Minutes may have
    // more than two digits, as in 127:05.
    QString clock() { return screen.texts().filter(QRegularExpression(uR"(^\d+:\d\d$)"_s)).value(0); }

    // Ticks the view model directly rather than waiting, so the case must be open. The clock may
    // also run by itself meanwhile, so tests with a running clock compare minutes or take the
    // seconds from the stored result.
    void pass(int seconds) {
        auto* practice = screen.window().findChild<CasePracticeViewModel*>();
        while (seconds-- > 0)
            practice->tick();
    }

    // Points may share a text; `index` counts those of the same text, not the points of the
    // question.
    bool isTicked(const QString& point, qsizetype index = 0) {
        return QAccessible::queryAccessibleInterface(&screen.find(point, index))->state().checked;
    }

    // Covers the uneven cases: a subject that does not exist, two scoring points with the same
    // text, and a second question without any points.
    SubjectiveCase item{
        .id = u"theft"_s,
        .title = u"盗窃案"_s,
        .subjectIDs = {u"unknown"_s, u"criminal-law"_s},
        .facts = {u"甲入户取走现金。"_s},
        .minimumWords = 600,
        .questions = {{u"q1"_s, u"甲构成何罪？"_s, u"盗窃罪。"_s, {u"定性"_s, u"同上"_s, u"同上"_s}},
                      {u"q2"_s, u"如何处罚？"_s, u"从轻。"_s}},
    };
    Screen screen;
};

TEST_F(CasePractice, ShowsOnlyWhatTheCaseHas) {
    open();
    EXPECT_THAT(screen.texts(),
                IsSupersetOf({u"刑法"_s, u"甲入户取走现金。"_s, u"如何处罚？"_s, u"建議 600 字以上"_s}));
    for (const QString& absent : {u"unknown"_s, u"答題要求"_s, u"盗窃罪。"_s})
        EXPECT_FALSE(screen.has(absent)) << absent.toStdString();
    screen.click(u"直接看參考"_s);
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"盗窃罪。"_s, u"从轻。"_s, u"論述題建議 600 字以上"_s}));
    // Only the first question has scoring points, so the second must not bring an empty heading.
    EXPECT_EQ(screen.findAll(u"採分點自檢"_s).size(), 1);

    item.minimumWords.reset();
    item.instructions = {u"观点正确。"_s};
    open();
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"答題要求"_s, u"观点正确。"_s}));
    EXPECT_EQ(screen.texts().filter(u"字以上"_s), QStringList());
}

TEST_F(CasePractice, TheClockRunsOnlyWhileWritingAndIsHandedIn) {
    // One second short of an hour. Nothing ticks it by hand here, so reaching 60 minutes shows
    // that the clock runs by itself and does not wrap into hours.
    openOn({.elapsedSeconds = 3599});
    screen.waitUntil([this] { return clock().startsWith(u"60:"); });

    screen.click(u"直接看參考"_s);
    const QString paused = clock();
    pass(600);
    EXPECT_EQ(clock(), paused);

    screen.click(u"返回作答"_s);
    // 4020 seconds are 67 minutes, which take the clock from 60 to 127 minutes. The 600 seconds
    // before this and the 600 after handing in would show as 10 minutes more each if they counted.
    pass(4020);
    screen.type(u"答"_s);
    screen.click(u"交卷並對照"_s);
    pass(600);
    EXPECT_EQ(clock(), QString::asprintf("127:%02lld", stored().elapsedSeconds - 127 * 60));
}

TEST_F(CasePractice, ABlankAnswerIsRefusedAndAnyOtherIsStoredAsTyped) {
    open();
    // The last of these is the full-width space. All four count as characters, yet together they
    // are still a blank answer.
    screen.type(u" \t\n\u3000"_s);
    screen.click(u"交卷並對照"_s);
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"先寫下你的答案，再交卷"_s, u"4 字"_s}));
    EXPECT_TRUE(screen.stored().caseSubmissions.isEmpty());

    // Adds three to the four already there. The first character takes two UTF-16 units and the
    // family is several code points joined together, but each counts as one, and so does the line
    // break.
    screen.type(u"𠮷👨‍👩‍👧\n"_s);
    EXPECT_TRUE(screen.has(u"7 字"_s));
    screen.click(u"交卷並對照"_s);
    EXPECT_EQ(stored().answer, u" \t\n\u3000𠮷👨‍👩‍👧\n"_s);
    EXPECT_EQ(stored().submittedAt, screen.now);
    EXPECT_TRUE(screen.has(u"重新作答"_s));
    EXPECT_FALSE(screen.has(u"論述題建議 600 字以上"_s));
}

TEST_F(CasePractice, TicksAreSavedAtOnceAndKeepTheFocusAndTheScrollPosition) {
    // A long reference answer puts the points far down the page, so a lost scroll position would
    // show.
    item.questions[0].referenceAnswer = u"理由\n"_s.repeated(60);
    // A tick for a question that the case does not have. Saving other ticks must not drop it.
    openOn({.checkedPoints = {u"withdrawn#0"_s}});
    screen.click(u"直接看參考"_s);
    screen.click(u"同上"_s, 1);
    screen.click(u"定性"_s);
    // A tick is stored as the question's id and the point's index, so the second of the two equal
    // texts is q1#2. The order is not that of the clicks, and ticking alone stores no answer and
    // no time of submission.
    EXPECT_EQ(stored(), (CaseSubmission{.checkedPoints = {u"q1#0"_s, u"q1#2"_s, u"withdrawn#0"_s}}));

    const QRectF place = Screen::place(screen.find(u"定性"_s));
    // The click left the focus on the point, so the space bar takes back the same tick.
    screen.press(Qt::Key_Space);
    EXPECT_FALSE(isTicked(u"定性"_s));
    EXPECT_EQ(screen.focusedName(), u"定性"_s);
    EXPECT_EQ(Screen::place(screen.find(u"定性"_s)), place);

    open();
    screen.click(u"直接看參考"_s);
    EXPECT_FALSE(isTicked(u"同上"_s, 0));
    EXPECT_TRUE(isTicked(u"同上"_s, 1));
}

TEST_F(CasePractice, RedoStartsAfreshAndKeepsTheStoredAnswerUntilTheNextHandIn) {
    // The last field is the time spent: 1530 seconds, shown as 25:30.
    const CaseSubmission first{u"旧答案"_s, {u"q1#0"_s}, screen.now - 86400, 1530};
    openOn(first);
    EXPECT_EQ(clock(), u"25:30"_s);
    EXPECT_TRUE(isTicked(u"定性"_s));

    screen.click(u"重新作答"_s);
    EXPECT_EQ(answer(), QString());
    // Only the minutes are compared, as the new clock is already running.
    EXPECT_TRUE(clock().startsWith(u"00:"));
    // Redoing must not write anything: until the next answer is handed in, the old one would
    // otherwise be lost.
    EXPECT_EQ(stored(), first);

    screen.type(u"新答案"_s);
    screen.click(u"交卷並對照"_s);
    EXPECT_EQ(stored().answer, u"新答案"_s);
    EXPECT_EQ(stored().submittedAt, screen.now);
    EXPECT_FALSE(isTicked(u"定性"_s));
}

TEST_F(CasePractice, TheSecondClickOfADoubleClickPressesNothingThatTheFirstBroughtUp) {
    // Leaves no gap between rows at the foot of the pane, where the editor has its buttons.
    item.questions[0].scoringPoints = {u"定性\n"_s.repeated(60)};
    for (const QString& button : {u"直接看參考"_s, u"交卷並對照"_s}) {
        open();
        screen.type(u"答"_s);
        // The position is taken before the click. The first click replaces the page, so the second
        // lands on whatever the new page has there, which is the tall scoring point.
        screen.doubleClick(Screen::place(screen.find(button)).center());
        EXPECT_TRUE(screen.has(u"參考要點"_s));
        EXPECT_EQ(stored().checkedPoints, QStringList()) << button.toStdString();
    }
}

class AnswerEditor : public CasePractice {
protected:
    AnswerEditor() { open(); }

    // Sends text that the input method still holds, without committing it. Empty text ends the
    // composition and leaves the answer as it was.
    void compose(const QString& text) {
        QInputMethodEvent event(text, {});
        QCoreApplication::sendEvent(screen.window().focusObject(), &event);
        screen.settle();
    }

    // Offers HTML that differs from the plain text, so an editor that took the HTML would give a
    // wrong answer. The clipboard takes ownership of the data.
    void paste(const QString& text) {
        auto* data = new QMimeData;
        data->setText(text);
        data->setHtml(u"<h1>別的</h1>"_s);
        QGuiApplication::clipboard()->setMimeData(data);
        screen.press(Qt::Key_V, Qt::ControlModifier);
    }

    void undo() { screen.press(Qt::Key_Z, Qt::ControlModifier); }
    bool showsPlaceholder() { return !screen.texts().filter(u"先列題綱"_s).isEmpty(); }
    double textHeight() { return editor().property("contentHeight").toDouble(); }

    // Looks for the nearest item around the editor that clips, since that is the visible part, and
    // asks whether the whole cursor lies within it. The editor itself may be far taller. Relies on
    // some ancestor clipping.
    bool showsCursor() {
        const QRectF cursor = editor().mapRectToScene(editor().property("cursorRectangle").toRectF());
        const QQuickItem* area = &editor();
        while (!area->clip())
            area = area->parentItem();
        return Screen::place(*area).contains(cursor);
    }
};

TEST_F(AnswerEditor, ComposingHidesThePlaceholderAndCountsOnlyOnceCommitted) {
    EXPECT_TRUE(showsPlaceholder());
    compose(u"jia"_s);
    EXPECT_FALSE(showsPlaceholder());
    EXPECT_TRUE(screen.has(u"0 字"_s));
    compose({});
    EXPECT_TRUE(showsPlaceholder());

    compose(u"jia"_s);
    // A tick of the clock and a change elsewhere both refresh the page; neither may cut off the
    // composition.
    pass(1);
    screen.app().announceChange();
    screen.settle();
    EXPECT_EQ(editor().property("preeditText").toString(), u"jia"_s);
    screen.type(u"甲"_s);
    EXPECT_EQ(answer(), u"甲"_s);
    EXPECT_TRUE(screen.has(u"1 字"_s));
}

TEST_F(AnswerEditor, TextStillBeingComposedIsKeptWhenReadingAheadAndHandingIn) {
    compose(u"甲罪"_s);
    screen.click(u"直接看參考"_s);
    screen.click(u"返回作答"_s);
    // Moves the cursor between the two characters committed by leaving the editor, so the text
    // composed next belongs in the middle and must be handed in there.
    screen.press(Qt::Key_Left);
    compose(u"无"_s);
    screen.click(u"交卷並對照"_s);
    EXPECT_EQ(stored().answer, u"甲无罪"_s);
}

TEST_F(AnswerEditor, PastedLinesArePlainSpacedLikeTypedOnesAndUndoneInOneStep) {
    screen.type(u"甲"_s);
    const double line = textHeight();
    screen.press(Qt::Key_Return);
    screen.press(Qt::Key_Return);
    // Two line breaks add two lines, so half the growth is the distance from one line to the next.
    const double pitch = (textHeight() - line) / 2;
    EXPECT_EQ(pitch, 21);

    // Pastes once after and once before the existing text. Either way five lines result, hence
    // four distances on top of the first line's height. The tags stay as typed text and the
    // Windows line ends become plain ones.
    for (const auto& [key, pasted] :
         {std::pair{Qt::Key_End, u"甲\n\n<b>一</b>\n\n二"_s}, {Qt::Key_Home, u"<b>一</b>\n\n二甲\n\n"_s}}) {
        SCOPED_TRACE(pasted.toStdString());
        screen.press(key, Qt::ControlModifier);
        paste(u"<b>一</b>\r\n\r\n二"_s);
        undo();
        EXPECT_EQ(answer(), u"甲\n\n"_s);
        screen.press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(answer(), pasted);
        EXPECT_EQ(textHeight(), line + 4 * pitch);
        // Returns to the text that the next round starts from.
        undo();
    }
}

TEST_F(AnswerEditor, AnAnswerThatWasPastedOverComesBackEvenAfterReadingAhead) {
    paste(u"一\n二"_s);
    screen.press(Qt::Key_A, Qt::ControlModifier);
    paste(u"三\n四"_s);
    screen.click(u"直接看參考"_s);
    screen.click(u"返回作答"_s);
    undo();
    EXPECT_EQ(answer(), u"一\n二"_s);
    undo();
    EXPECT_EQ(answer(), QString());
    // Two pastes took two steps back. A further step would mean that going to the reference and
    // back had left one of its own.
    EXPECT_FALSE(editor().property("canUndo").toBool());
}

TEST_F(AnswerEditor, TheViewFollowsTheCursorThroughALongAnswer) {
    // 99 characters and a line break make 100, and 50 such lines make 5000.
    paste((u"法"_s.repeated(99) + u'\n').repeated(50));
    EXPECT_TRUE(screen.has(u"5000 字"_s));
    EXPECT_TRUE(showsCursor());
    screen.press(Qt::Key_Return);
    EXPECT_TRUE(showsCursor());
    screen.press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(showsCursor());

    // Scrolls the view and leaves the cursor at the start. A tick must not pull the view back to
    // it, but typing must.
    screen.press(Qt::Key_PageDown);
    pass(1);
    screen.settle();
    EXPECT_FALSE(showsCursor()) << "the user may look elsewhere";
    screen.type(u"甲"_s);
    EXPECT_TRUE(showsCursor());
}

TEST_F(AnswerEditor, TheKeyboardLeadsOutOfItAndOnToTheTicks) {
    screen.type(u"答"_s);
    screen.press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(screen.focusedName(), u"返回"_s);
    for (const QString& name : {u"作答內容"_s, u"直接看參考"_s, u"交卷並對照"_s}) {
        screen.press(Qt::Key_Tab);
        EXPECT_EQ(screen.focusedName(), name);
    }
    // The first press hands in. The second must not reach a button of the new page: if it started
    // a redo, the tabs below would not find these names.
    screen.press(Qt::Key_Space);
    screen.press(Qt::Key_Space);
    EXPECT_EQ(stored().answer, u"答"_s);
    for (const QString& name : {u"重新作答"_s, u"定性"_s}) {
        screen.press(Qt::Key_Tab);
        EXPECT_EQ(screen.focusedName(), name);
    }
}

} // namespace
