/*
 * Checks the section of written cases: the chips that filter its list, the cases and templates it
 * opens, the count of practised cases and the wording for recalled ones. The fixture keeps its
 * cases in a member, and open() writes them with two templates into the content before it starts
 * the app. A test that changes the cases therefore does so before open(), or calls it again. The
 * test of the shipped content starts the screen directly instead.
 */
#include "Tests/Support/Screens/Screen.h"

#include <gmock/gmock.h>

namespace {

using testing::IsSupersetOf;

class Subjective : public testing::Test {
protected:
    void open() {
        screen.editContent<CaseFile>(u"cases"_s, [this](CaseFile& file) {
            file.cases = cases;
            // The first template has a title and nothing else, to show what a sheet does with
            // empty parts.
            file.templates = {
                {.id = u"a"_s, .title = u"空模板"_s},
                {u"b"_s, u"三步法"_s, u"案例分析"_s, {u"結論"_s, u"依據"_s}, {u"先讀設問"_s}, u"答：不成立。"_s},
            };
        });
        screen.start();
        screen.show(AppSection::subjective);
    }

    // The first case leaves most fields at their defaults. The second has five subjects, of which
    // three are tagged: "ip-law" has no Chinese name and shows as its id, and civil law comes
    // fifth, so its chip must find the case although no tag names it.
    QList<SubjectiveCase> cases{
        {.id = u"theft"_s, .title = u"甲案"_s, .subjectIDs = {u"criminal-law"_s}},
        {.id = u"loan"_s,
         .title = u"乙案"_s,
         .shortTitle = u"借款"_s,
         .subjectIDs = {u"judicial-ethics"_s, u"ip-law"_s, u"constitution"_s, u"legal-history"_s, u"civil-law"_s},
         .type = u"案例分析題"_s,
         .timeLimitMinutes = 45,
         .questions = {{u"q1"_s}, {u"q2"_s}}},
    };
    Screen screen;
};

TEST_F(Subjective, AChipListsTheCasesOfItsSubjectAndARowOpensItsOwnCase) {
    open();
    EXPECT_TRUE(screen.has(u"共 2 題"_s));
    // No case has this subject, so the count is 0 and there is no row to start from.
    screen.click(u"商法"_s);
    EXPECT_TRUE(screen.has(u"共 0 題"_s));
    EXPECT_FALSE(screen.has(u"開始練習"_s));

    screen.click(u"民法"_s);
    EXPECT_FALSE(screen.has(u"甲案"_s));
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"共 1 題"_s, u"借款 · 案例分析題 · 2 個設問"_s, u"司法制度"_s,
                                              u"ip-law"_s, u"憲法"_s, u"建議 45 分鐘"_s}));
    EXPECT_FALSE(screen.has(u"法史"_s)) << "only the first three subjects are tagged";

    screen.click(u"乙案"_s);
    EXPECT_EQ(screen.app().activeCasePractice(), cases[1]);
    screen.click(u"返回"_s);
    EXPECT_TRUE(screen.has(u"共 2 題"_s));
    screen.click(u"查看考情"_s);
    EXPECT_EQ(screen.app().section(), AppSection::updates);
}

TEST_F(Subjective, OnlyAHandInOfAListedCaseCountsAsPractised) {
    open();
    // Neither of these counts: the first ticks a point of a listed case without handing it in, and
    // the second hands in a case that is not listed.
    screen.app().store().updateCaseChecks(u"theft"_s, {u"q1#0"_s});
    screen.app().store().recordCaseSubmission(u"withdrawn"_s, u"答"_s, 1, {});
    screen.settle();
    EXPECT_TRUE(screen.has(u"0 / 2 題"_s));
    EXPECT_EQ(screen.findAll(u"已練習"_s).size(), 1) << "the header's caption alone";

    screen.click(u"乙案"_s);
    screen.type(u"答"_s);
    screen.click(u"交卷並對照"_s);
    screen.click(u"返回"_s);
    EXPECT_TRUE(screen.has(u"1 / 2 題"_s));
    // Index 1 asks for the second match, since the first is the caption in the header.
    EXPECT_TRUE(screen.find(u"乙案"_s).isAncestorOf(&screen.find(u"已練習"_s, 1)));
}

TEST_F(Subjective, OnlyARecalledCaseIsCalledAnExamQuestion) {
    open();
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"主觀題案例"_s, u"自編模擬題"_s, u"模擬"_s}));
    EXPECT_EQ(screen.texts().filter(QRegularExpression(u"2025|回憶"_s)), QStringList());

    // Takes effect through the second open(), which writes the content again. One recalled case
    // changes the header, while the rows and badges below still tell the two apart.
    cases[1].isRecall = true;
    open();
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"2025 主觀題真題"_s, u"考生回憶版"_s}));
    EXPECT_EQ(screen.texts().filter(u"自編"_s), QStringList());
    for (const auto& [title, year, badge] :
         {std::tuple{u"甲案"_s, u"模擬"_s, u"自編模擬題"_s}, {u"乙案"_s, u"2025"_s, u"2025 考生回憶版"_s}}) {
        EXPECT_TRUE(screen.find(title).isAncestorOf(&screen.find(year)));
        screen.click(title);
        EXPECT_TRUE(screen.has(badge));
        screen.click(u"返回"_s);
    }
}

TEST_F(Subjective, ACardOpensItsTemplateInFull) {
    open();
    screen.click(u"三步法"_s);
    // Joins everything from the category onwards, so the order of headings and entries is checked
    // along with the words.
    EXPECT_EQ(screen.texts().mid(screen.texts().indexOf(u"案例分析"_s)).join(u' '),
              u"案例分析 結構 1 結論 2 依據 提醒 先讀設問 示例 答：不成立。"_s);
    screen.press(Qt::Key_Escape, Qt::ControlModifier);
    screen.click(u"空模板"_s);
    // The three headings stay with nothing between them when the template is empty.
    EXPECT_TRUE(screen.texts().join(u' ').endsWith(u"結構 提醒 示例"_s));
    screen.click(u"關閉"_s);
    EXPECT_EQ(screen.focusedName(), u"空模板"_s);
}

TEST_F(Subjective, EveryShippedTemplateAndCaseFitsTheSmallestWindow) {
    screen.start();
    screen.show(AppSection::subjective);
    for (const AnswerTemplate& item : screen.app().content().templates) {
        screen.click(item.title);
        EXPECT_EQ(screen.layoutFaults(), QStringList()) << item.id.toStdString();
        screen.click(u"關閉"_s);
    }
    for (const SubjectiveCase& item : screen.app().content().cases) {
        screen.app().setActiveCasePractice(item);
        screen.settle();
        // Shows the reference answers too, so their layout is checked with the rest of the case.
        screen.click(u"直接看參考"_s);
        EXPECT_EQ(screen.layoutFaults(), QStringList()) << item.id.toStdString();
    }
}

TEST_F(Subjective, ADoubleClickOnARowPressesNoButtonOfItsCase) {
    // Twelve copies of one case fill the list, so that a row lies where the buttons of an opened
    // case will appear.
    cases = QList<SubjectiveCase>(12, cases[0]);
    open();
    for (const QString& button : {u"直接看參考"_s, u"交卷並對照"_s}) {
        screen.app().setActiveCasePractice(cases[0]);
        screen.settle();
        // The position is taken while the case is open. Back in the list, the first click there
        // opens a row and the second falls where the button has come up.
        const QPointF position = Screen::place(screen.find(button)).center();
        screen.click(u"返回"_s);
        screen.doubleClick(position);
        ASSERT_TRUE(screen.has(u"我的作答"_s)) << button.toStdString();
        // Handing in an empty answer would bring up this message.
        EXPECT_FALSE(screen.has(u"先寫下你的答案，再交卷"_s));
    }
}

} // namespace
