/*
 * Checks how questions are searched, drawn at random, looked up and made into mock papers. The
 * tests use three small questions whose fields differ enough for the criteria to tell them apart,
 * or a bank numbered on the spot. Results are shortened to their joined ids, so xz means x and
 * then z. Random draws are judged by their size, order and variety, not by one expected outcome.
 */
#include "Tests/Support/Fixtures.h"
#include "TovraCore/Services/QuestionSelector.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

QStringList ids(const QList<Question>& questions) {
    QStringList ids;
    for (const Question& question : questions)
        ids.append(question.id);
    return ids;
}

QList<Question> three() {
    QList<Question> questions{Fixtures::question(u"x"_s), Fixtures::question(u"y"_s, {u"A"_s, u"B"_s}),
                              Fixtures::question(u"z"_s)};
    // The space and the line break are there for the search 用ci sg的, which must match across both
    // and ignore case.
    questions[0].stem = u"适用 CISG\n的合同"_s;
    questions[0].analysis = u"解析"_s;
    questions[1].year = 2021;
    questions[1].stem = u"清乾隆年间"_s;
    questions[1].source = u"公開題庫"_s;
    questions[2].subjectID = u"ip-law"_s;
    questions[2].paper = ExamPaper::paper2;
    return questions;
}

} // namespace

TEST(QuestionSelector, NormalizingDropsBlanksAndTrimsOtherWhiteSpace) {
    EXPECT_EQ(QuestionSelector::normalize(u"  民法 \t典\n"_s), u"民法典"_s);
    // An ideographic space and a carriage return go only at the ends; between 刑 and 法 they stay,
    // and the capital A is kept.
    EXPECT_EQ(QuestionSelector::normalize(u"\u3000 \u00a0刑\u3000\r法A\r"_s), u"刑\u3000\r法A"_s);
}

TEST(QuestionSelector, FiltersByEveryCriterionAtOnce) {
    // Stem, options, source and subject id are searched as one text: 合同甲乙 runs from the stem of x
    // into its options, and 丁测试ip from the last option of z as far as its subject id.
    const std::pair<QuestionFilter, QString> cases[] = {
        {{}, u"xyz"_s},
        {{.search = u" \u3000"_s}, u"xyz"_s},
        {{.subjectID = u"ip-law"_s}, u"z"_s},
        {{.subjectID = u""_s}, u""_s},
        {{.year = 2020}, u"xz"_s},
        {{.kind = QuestionKind::multiple}, u"y"_s},
        {{.year = 2020, .paper = ExamPaper::paper1}, u"x"_s},
        {{.kind = QuestionKind::single, .search = u"Criminal"_s}, u"x"_s},
        {{.search = u"用ci sg的"_s}, u"x"_s},
        {{.search = u"合同甲乙"_s}, u"x"_s},
        {{.search = u"丁测试ip"_s}, u"z"_s},
        // In the stem and the options either script finds the other, and mixed queries too.
        {{.search = u"適用 cisg"_s}, u"x"_s},
        {{.search = u"題干z甲"_s}, u"z"_s},
        // The source and the subject id are matched only as written.
        {{.search = u"測試"_s}, u""_s},
        {{.search = u"丁測试IP"_s}, u""_s},
        {{.search = u"公開"_s}, u"y"_s},
        {{.search = u"公开"_s}, u""_s},
        {{.search = u"乾隆"_s}, u"y"_s},
        // Alone, 乾 becomes the 干 of z's 题干; in the phrase 乾隆 it stays, so y is found only as written.
        {{.search = u"乾"_s}, u"yz"_s},
        // Labels, the analysis, the source note and the year are not searched.
        {{.search = u"B"_s}, u""_s},
        {{.search = u"解析"_s}, u""_s},
        {{.search = u"虚构"_s}, u""_s},
        {{.search = u"2020"_s}, u""_s},
    };
    for (const auto& row : cases)
        EXPECT_EQ(ids(QuestionSelector::filter(three(), row.first)).join(u""_s), row.second) << &row - cases;
}

TEST(QuestionSelector, RandomPicksReachEveryOrderAndNeverRepeatAQuestion) {
    QSet<QString> seen;
    // If the six orders are equally likely, 300 rounds miss a given one with a chance of
    // (5/6)^300, about 2 in 10^24.
    for (int round = 0; round < 300; ++round)
        seen.insert(ids(QuestionSelector::random(three(), 2)).join(u""_s));
    EXPECT_EQ(seen, (QSet{u"xy"_s, u"xz"_s, u"yx"_s, u"yz"_s, u"zx"_s, u"zy"_s}));

    EXPECT_TRUE(QuestionSelector::random(three(), -1).isEmpty());
    EXPECT_EQ(ids(QuestionSelector::practice(three(), u"ip-law"_s, 20)), QStringList{u"z"_s});
    EXPECT_TRUE(QuestionSelector::practice(three(), u"unknown"_s, 20).isEmpty());
}

TEST(QuestionSelector, LookupFollowsTheOrderOfTheIDs) {
    // An unknown id is skipped, and a repeated one gives its question again.
    EXPECT_EQ(ids(QuestionSelector::byIDs({u"z"_s, u"gone"_s, u"x"_s, u"z"_s}, three())).join(u""_s), u"zxz"_s);
}

TEST(QuestionSelector, AMockPaperMakesUpAShortageFromTheOtherKind) {
    const struct {
        int singles, multiples;
        bool half;
        int pickedSingles, pickedMultiples;
    } cases[] = {{70, 70, false, 50, 50}, {70, 70, true, 25, 25},  {60, 30, false, 60, 30}, {10, 80, false, 10, 80},
                 {10, 80, true, 10, 40},  {120, 0, false, 100, 0}, {3, 4, true, 3, 4},      {0, 0, false, 0, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        // This extra question belongs to paper 2, so it must show up neither in the paper nor in
        // the composition.
        QList<Question> bank{three().last()};
        for (int index = 0; index < row.singles + row.multiples; ++index) {
            bank.append(Fixtures::question(QString::number(index)));
            // Multiple choices come first in the bank, so the order checked below can't simply be
            // inherited from it.
            bank.last().kind = index < row.multiples ? QuestionKind::multiple : QuestionKind::single;
        }

        const QList<Question> paper = QuestionSelector::mockExam(bank, ExamPaper::paper1, row.half);
        // A full paper aims at 50 of each kind, a half one at 25. With 10 singles and 80
        // multiples, half a paper takes all 10 and fills up to 50 with 40 multiples.
        EXPECT_EQ(paper.size(), row.pickedSingles + row.pickedMultiples);
        EXPECT_EQ(std::ranges::count(paper, QuestionKind::single, &Question::kind), row.pickedSingles);
        EXPECT_TRUE(std::ranges::is_sorted(paper, {}, &Question::kind));
        EXPECT_EQ(ids(paper).removeDuplicates(), 0);
        EXPECT_EQ(QuestionSelector::mockComposition(bank, ExamPaper::paper1),
                  (MockComposition{row.singles, row.multiples, row.singles + row.multiples}));
    }
}
