/*
 * Drives the library of knowledge cards: searching and filtering the list, opening a card in its
 * sheet, bookmarking it, and going between cards and questions. One fixture uses the shipped
 * library; the other replaces it with three made-up cards before the start, so results can be told
 * exactly. Tests read the cards on show from the window's texts and check what reading and
 * bookmarking leave in the stored data. Links open a card by its id, past the filters.
 */
#include "Tests/Support/Screens/Screen.h"

#include <QAccessible>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

const QString searchField = u"搜尋考點、規則、法條…"_s;
// The button's name changes with its state, so finding one name or the other tells whether the
// card is bookmarked.
const QString bookmark = u"收藏考點"_s;
const QString bookmarked = u"已收藏考點"_s;

// Has something in every section of the sheet, and a blank within the summary that a search must
// pass over.
const KnowledgePoint defence{.id = u"defence"_s,
                             .subjectID = u"criminal-law"_s,
                             .title = u"正当防卫"_s,
                             .importance = 5,
                             .frequency = u"高頻"_s,
                             .isNew = true,
                             .summary = u"制止 不法侵害"_s,
                             .rules = {u"起因条件"_s, u"时间条件"_s},
                             .lawBasis = {u"第20条"_s},
                             .traps = {u"假想"_s},
                             .memoryHook = u"口诀"_s,
                             .keywords = {u"互殴"_s},
                             .source = u"自編"_s};
// The second keyword writes its accent as a separate combining character, while a test searches
// for the single capital letter. Both must come to the same.
const KnowledgePoint trade{.id = u"trade"_s,
                           .subjectID = u"international-economic-law"_s,
                           .title = u"贸易术语"_s,
                           .rules = {u"交货条件"_s},
                           .keywords = {u"FOB"_s, u"re\u0301gime"_s}};
// Has a subject that does not exist and no content beyond its title.
const KnowledgePoint stray{.id = u"stray"_s, .subjectID = u"no-such-subject"_s, .title = u"无主条件"_s};

/// The shipped library.
class Knowledge : public testing::Test {
protected:
    void visit() {
        screen.start();
        screen.show(AppSection::knowledge);
    }

    // Opens a card the way a link does, without clicking it in the list. The id need not exist.
    void follow(const QString& pointID) {
        screen.app().openKnowledge(pointID);
        screen.settle();
    }

    // Selects the former query first, so that typing replaces it rather than adding to it.
    void search(const QString& query) {
        screen.click(searchField);
        screen.press(Qt::Key_A, Qt::ControlModifier);
        screen.type(query);
    }

    /// Rail buttons and chips are radio buttons, told as checked.
    bool isSelected(const QString& name) {
        const QAccessibleInterface* control = QAccessible::queryAccessibleInterface(&screen.find(name));
        return control->role() == QAccessible::RadioButton && control->state().checked;
    }

    /// The ids of the cards that are built.
    QStringList shown() {
        // Goes by titles, in the order of the library. The title in an open sheet counts too, so
        // the sheet should be closed.
        const QStringList texts = screen.texts();
        QStringList ids;
        for (const KnowledgePoint& point : screen.app().content().knowledge) {
            if (texts.contains(point.title))
                ids.append(point.id);
        }
        return ids;
    }

    Screen screen;
};

/// A library of the three cards above.
class ThreeCards : public Knowledge {
protected:
    ThreeCards() {
        screen.editContent<LibraryFile>(u"library"_s, [](LibraryFile& file) {
            file.knowledge = {defence, trade, stray};
        });
        visit();
    }
};

TEST_F(ThreeCards, TheSearchIgnoresBlanksAndCaseAndLeavesOutTrapsAndHooks) {
    // Blanks are dropped from query and card alike, and a match may run from the end of the title
    // into the summary, as the fourth query does. Traps, memory hooks and the source find nothing.
    // A query of blanks alone filters nothing.
    const std::pair<QString, QStringList> cases[] = {
        {u"条件"_s, {defence.id, trade.id, stray.id}},
        {u"防 卫"_s, {defence.id}},
        {u"制止不法"_s, {defence.id}},
        {u"防卫制止"_s, {defence.id}},
        {u"第20条"_s, {defence.id}},
        {u"fOb"_s, {trade.id}},
        {u"R\u00C9GIME"_s, {trade.id}},
        {u"假想"_s, {}},
        {u"口诀"_s, {}},
        {u"自編"_s, {}},
        {u"  "_s, {defence.id, trade.id, stray.id}},
    };
    for (const auto& [query, ids] : cases) {
        SCOPED_TRACE(query.toStdString());
        search(query);
        EXPECT_EQ(shown(), ids);
        EXPECT_TRUE(screen.has(u"顯示 %1 張"_s.arg(ids.size())));
        EXPECT_EQ(screen.has(u"沒有符合的考點"_s), ids.isEmpty());
    }
}

TEST_F(ThreeCards, RailChipsAndSearchNarrowTogetherAndAreClearedTogether) {
    // Matches all three cards, so what the following clicks take away is due to the chip and the
    // rail alone.
    search(u"条件"_s);
    screen.click(u"小法"_s);
    EXPECT_THAT(shown(), ElementsAre(trade.id));
    screen.click(u"國經"_s);
    EXPECT_THAT(screen.textsAfter(u"顯示 1 張"_s, 1), ElementsAre(u"· 國際經濟法"_s));
    // The chip is still set and leaves out the criminal-law card, and the rail leaves out the
    // other two, so nothing remains.
    screen.click(u"刑法"_s);
    EXPECT_THAT(shown(), ElementsAre());
    EXPECT_THAT(screen.textsAfter(u"全部考點"_s, 7),
                ElementsAre(u"3"_s, u"刑法"_s, u"刑法"_s, u"1"_s, u"民法"_s, u"民法"_s, u"0"_s))
        << "the rail counts the library, not what is shown";

    screen.click(u"清除篩選"_s);
    EXPECT_EQ(shown().size(), 3);
    EXPECT_TRUE(isSelected(u"全部考點"_s) && isSelected(u"全部"_s));
    EXPECT_FALSE(isSelected(u"刑法"_s) || screen.has(u"· 刑法"_s) || screen.has(u"清除搜尋"_s));
}

TEST_F(ThreeCards, ACardOpensInFullAndCountsAsReadOnce) {
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"0 / 3"_s, u"★ 5"_s, u"2 個要點"_s, u"1 個易錯點"_s}));
    EXPECT_EQ(screen.findAll(u"2026 新增"_s).size(), 1);
    // Opens the same card twice: the second reading must add neither to the count on the page nor
    // to the day's activity.
    for (int reading = 0; reading < 2; ++reading) {
        screen.click(defence.title);
        // Compares the texts as a sequence, so the order of the sections and the numbering of the
        // rules are checked as well.
        EXPECT_EQ(screen.textsAfter(u"關閉"_s, 14),
                  (QStringList{u"2026 新增"_s, u"高頻"_s, u"重要度 5 / 5"_s, defence.summary, u"必背要點"_s, u"1"_s,
                               u"起因条件"_s, u"2"_s, u"时间条件"_s, u"法條根據"_s, u"第20条"_s, u"易錯點"_s, u"假想"_s,
                               u"記憶口訣"_s}));
        EXPECT_THAT(screen.texts(), IsSupersetOf({u"刑法"_s, u"口诀"_s, u"來源：自編"_s}));
        screen.click(u"關閉"_s);
        EXPECT_TRUE(screen.has(u"1 / 3"_s));
    }
    EXPECT_THAT(screen.stored().readKnowledge, ElementsAre(defence.id));
    EXPECT_EQ(screen.app().store().activity().knowledgeRead, 1);
}

TEST_F(ThreeCards, ALinkOpensItsCardWhateverWasFilteredOut) {
    search(u"防卫"_s);
    screen.click(u"核心"_s);
    // An id without a card is kept as the selection but opens nothing, and search and chip stay as
    // they were.
    follow(u"no-such-card"_s);
    EXPECT_THAT(shown(), ElementsAre(defence.id));
    EXPECT_EQ(screen.app().knowledgeSelection(), u"no-such-card"_s);

    // This card is hidden by the search. Following the link drops the filters and selects the
    // card's subject, so the card is in the list once the sheet closes.
    follow(trade.id);
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"國際經濟法"_s, trade.title, bookmark}));
    screen.press(Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"顯示 1 張"_s, trade.title}));
    EXPECT_TRUE(isSelected(u"國經"_s));

    // The sheet shows its headings even with nothing below them, and a general name in place of
    // the missing subject.
    follow(stray.id);
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"考點"_s, u"必背要點"_s, u"法條根據"_s, u"易錯點"_s, u"來源："_s}));
    screen.click(u"關閉"_s);
    EXPECT_TRUE(isSelected(u"國經"_s)) << "a card without a subject leaves the rail alone";
    // The unknown id was never read, so it must not be stored.
    EXPECT_THAT(screen.stored().readKnowledge, ElementsAre(trade.id, stray.id));

    screen.show(AppSection::dashboard);
    screen.show(AppSection::knowledge);
    EXPECT_TRUE(screen.has(u"顯示 3 張"_s)) << "the next visit starts afresh, without the sheet";
}

TEST_F(ThreeCards, RelatedPracticeLeavesTheSheetAndAQuestionLinksBackToIt) {
    screen.click(defence.title);
    // No question names this card yet, so the sheet closes and a notice appears over the list.
    screen.click(u"練習關聯題"_s);
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"這張考點卡目前沒有直接關聯題目，可先做同科目真題"_s, u"顯示 3 張"_s}));

    // A question belongs to a card by naming its id. Once such a question is fetched, the same
    // button starts a practice with it.
    Question linked = Fixtures::question(u"linked"_s);
    linked.knowledgeIDs = {defence.id};
    screen.app().store().addRemoteQuestions({linked});
    screen.click(defence.title);
    screen.click(u"練習關聯題"_s);
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"關聯考點 · 正当防卫"_s, linked.stem}));
    screen.press(Qt::Key_A);
    screen.click(u"提交答案"_s);

    // After the answer is submitted, the question shows its card's title as a link. Closing the
    // sheet then leaves the user in the library, at that card's subject.
    screen.click(defence.title);
    EXPECT_TRUE(screen.has(bookmark));
    screen.press(Qt::Key_Escape);
    EXPECT_TRUE(screen.has(u"· 刑法"_s));
}

TEST_F(Knowledge, ADoubleClickOnACardPressesNoButtonOfItsSheet) {
    // Thirty copies fill the pane, so a card lies behind the place of each button tested.
    screen.editContent<LibraryFile>(u"library"_s, [](LibraryFile& file) { file.knowledge.fill(defence, 30); });
    visit();
    screen.resize({1920, 1080});
    for (const QString& button : {bookmark, u"練習關聯題"_s, u"關閉"_s}) {
        // Opens the sheet only to learn where the button will be, and closes it again below.
        follow(defence.id);
        // A little above the middle, which lies between two rows of cards.
        const QPointF position = Screen::place(screen.find(button)).center() - QPointF(0, 8);
        screen.press(Qt::Key_Escape);
        // The first click opens the sheet from the card, and the second falls on the button. If it
        // pressed any of the three, the sheet would be gone or the bookmark's name changed.
        screen.doubleClick(position);
        EXPECT_TRUE(screen.has(bookmark)) << button.toStdString();
    }
}

TEST_F(Knowledge, ABookmarkKeepsTheFocusAndBothScrollPositionsAndSurvivesARestart) {
    visit();
    screen.scroll(30);
    EXPECT_LT(shown().size(), 10) << "only the cards in view are built";
    // A copy, as the card is still needed after the application has started again.
    const KnowledgePoint point = *screen.app().knowledgePoint(shown().at(2));
    const QRectF cardPlace = Screen::place(screen.find(point.title));
    screen.click(point.title);
    screen.scroll(30);
    // Only the top is compared, because the changed name may alter the button's width.
    const double buttonTop = Screen::place(screen.find(bookmark)).top();

    screen.click(bookmark);
    EXPECT_EQ(screen.focusedName(), bookmarked);
    EXPECT_EQ(Screen::place(screen.find(bookmarked)).top(), buttonTop);
    screen.press(Qt::Key_Escape);
    // Closing the sheet gives the focus back to the card it was opened from, without moving the
    // list.
    EXPECT_EQ(screen.focusedName(), point.title);
    EXPECT_EQ(Screen::place(screen.find(point.title)), cardPlace);

    screen.start();
    follow(point.id);
    // Takes back the bookmark that the restart had to keep, so nothing may be left in the stored
    // data.
    screen.click(bookmarked);
    EXPECT_TRUE(screen.has(bookmark));
    EXPECT_THAT(screen.stored().bookmarkedKnowledge, ElementsAre());
}

TEST_F(Knowledge, AnotherSubjectIsShownFromItsFirstCard) {
    visit();
    // The search field scrolls with the cards, so its place tells how far the list is scrolled; a
    // negative top means it has left the window.
    const QRectF top = Screen::place(screen.find(searchField));
    screen.scroll(30);
    screen.click(u"全部考點"_s);
    EXPECT_LT(Screen::place(screen.find(searchField)).top(), 0) << "the selected row does nothing";
    screen.click(u"民法"_s);
    EXPECT_EQ(Screen::place(screen.find(searchField)), top);
}

} // namespace

TEST_F(Knowledge, ATraditionalOrMixedQueryFindsWhatItsSimplifiedFormFinds) {
    visit();
    // The last two are subjects' names as the subject menu of the bank and the rail show them.
    const std::pair<QStringList, int> cases[] = {
        {{u"證據"_s, u"證据"_s, u"证据"_s}, 40},
        {{u"刑事訴訟法"_s, u"刑事诉讼法"_s}, 26},
        {{u"憲法"_s, u"宪法"_s}, 25},
    };
    // The counts are those of the shipped library and must follow it when cards are added or
    // removed. What matters is that all spellings of a query give the same count, including the
    // first group's second one, which mixes both scripts.
    for (const auto& [queries, count] : cases) {
        for (const QString& query : queries) {
            SCOPED_TRACE(query.toStdString());
            search(query);
            EXPECT_TRUE(screen.has(u"顯示 %1 張"_s.arg(count)));
        }
    }
}
