/*
 * Turns parsed rows into questions and checks what the factory works out itself: the id, the
 * subject and paper, which rows are dropped and which knowledge cards are linked. Small helpers
 * make rows and cards, so that a test spells out little more than what its rule depends on. The
 * last test reads a real question bank if an environment variable names its folder, and is skipped
 * otherwise.
 */
#include "TovraCore/Services/RemoteQuestionFactory.h"

#include "Tests/Support/Fixtures.h"
#include "TovraCore/Platform/Files.h"

#include <QSet>

#include <gmock/gmock.h>

using namespace testing;
using RemoteQuestionFactory::build;

namespace {

ParsedQuestionRow row(const QString& stem, const QString& lastOption = u"丁"_s) {
    return {.stem = stem, .options = {{"A", "甲"}, {"B", "乙"}, {"C", "丙"}, {"D", lastOption}}, .answer = {"B", "D"}};
}

KnowledgePoint card(const QString& id, const QStringList& keywords, qint64 importance = 3) {
    // This is the subject that a stem like abcdefgh ends up with; a card of another subject would
    // not be linked to it.
    return {.id = id, .subjectID = "jurisprudence", .importance = importance, .keywords = keywords};
}

TEST(RemoteQuestionFactory, HashesWithFNV1a) {
    EXPECT_EQ(RemoteQuestionFactory::fnv1a(""), "cbf29ce484222325");
    EXPECT_EQ(RemoteQuestionFactory::fnv1a("法考"), "5644efaecfa6f526");
    // Leading zeros are not padded, so this hash has 15 digits. Question ids contain the hash, and
    // padding would change some of them.
    EXPECT_EQ(RemoteQuestionFactory::fnv1a("aa"), "89c4307b54596b7");
}

TEST(RemoteQuestionFactory, MakesAQuestionOfARow) {
    // Only the last option names a law, so the subject has to come from the options.
    ParsedQuestionRow parsed = row("foo bar", "适用公司法");
    parsed.year = 2019;
    parsed.kind = QuestionKind::multiple;
    const Question expected{
        .id = "remote-2019-multiple-85944171f73967e8",
        .year = 2019,
        .subjectID = "commercial-law",
        .paper = ExamPaper::paper2,
        .kind = QuestionKind::multiple,
        .stem = "foo bar",
        .options = {{"A", "甲"}, {"B", "乙"}, {"C", "丙"}, {"D", "适用公司法"}},
        .answer = {"B", "D"},
        .source = "DISC-LawLLM 公開題庫（線上更新）",
        .sourceNote = "2018 年起司法部不公布試題及參考答案；本題為公開流傳的考生回憶／題庫整理，非官方試題或標答。"};
    // The listed paper wins over the guess, which for 公司法 would be paper 1.
    EXPECT_THAT(build({parsed}, {}, {{"commercial-law", ExamPaper::paper2}}, {}, {}), ElementsAre(expected));
}

TEST(RemoteQuestionFactory, GuessesThePaperOfAnUnlistedSubject) {
    EXPECT_THAT(build({row("民法典"), row("公司法")}, {}, {}, {}, {}),
                ElementsAre(Field(&Question::paper, ExamPaper::paper2), Field(&Question::paper, ExamPaper::paper1)));
}

TEST(RemoteQuestionFactory, SkipsStemsThatAreAlreadyKnown) {
    // Stems are compared normalized: the first row equals the known 旧题 and the last repeats 新题,
    // while the ideographic space inside the third keeps it apart.
    const QList<ParsedQuestionRow> rows{row("旧\n\t题\u3000"), row("新 题"), row("旧\u3000题"), row("新题")};
    EXPECT_THAT(build(rows, {}, {}, {{.stem = "旧 题"}}, {}),
                ElementsAre(Field(&Question::stem, "新 题"), Field(&Question::stem, "旧\u3000题")));
}

TEST(RemoteQuestionFactory, LinksTheTwoBestCardsOfTheSubject) {
    // A keyword that is found weighs its length, held between 2 and 6, and a card adds up its
    // keywords: abc gives 3, ab and cd together 4. The options count only if no card matches the
    // stem. There 𠮷𠮷 weighs 2, short of the 4 needed; counted in UTF-16 units it would weigh 4 and
    // pass.
    const struct {
        const char* rule;
        QList<KnowledgePoint> cards;
        QStringList links;
    } cases[] = {
        {"by score, then importance", {card("a", {"abc"}), card("b", {"bcd"}, 4), card("c", {"abcd"}, 1)}, {"c", "b"}},
        {"then list order", {card("z", {"cd"}), card("y", {"bc"}), card("x", {"ab"})}, {"z", "y"}},
        {"keywords add up", {card("a", {"abc"}), card("b", {"ab", "cd"})}, {"b", "a"}},
        {"a keyword weighs at least 2", {card("a", {"a"}), card("b", {"ab"})}, {"a", "b"}},
        {"and at most 6", {card("a", {"abcde"}), card("b", {"abcdef"}), card("c", {"abcdefgh"})}, {"b", "c"}},
        {"the stem shuts out the options", {card("a", {"uvwxyz", "uvwxy"}), card("b", {"a"})}, {"b"}},
        {"options need a score of 4", {card("a", {"uvw"}), card("b", {"uvwx"})}, {"b"}},
        {"weights count characters", {card("a", {"𠮷𠮷"})}, {}},
        {"empty keywords match nothing", {card("a", {"", ""})}, {}},
        {"other subjects do not count",
         {{.id = "a", .subjectID = "civil-law", .keywords = {"ab"}}, card("b", {"uvwx"})},
         {"b"}},
    };
    for (const auto& [rule, cards, links] : cases)
        EXPECT_EQ(build({row("abcdefgh", "uvwxyz𠮷𠮷")}, {}, {}, {}, cards).at(0).knowledgeIDs, links) << rule;
}

TEST(RemoteQuestionFactory, BuildsTheRealQuestionBank) {
    const QString folder = qEnvironmentVariable("TOVRA_TEST_BANK_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TOVRA_TEST_BANK_DIR names no folder with the two files of the question bank";
    const auto single = QuestionBankCSVParser::parse(Files::read(folder + "/mcq_sing_nje.csv"), QuestionKind::single);
    const auto multiple =
        QuestionBankCSVParser::parse(Files::read(folder + "/mcq_mult_nje.csv"), QuestionKind::multiple);
    EXPECT_EQ(single.size(), 537);
    EXPECT_EQ(multiple.size(), 463);

    const QList<Question> questions = build(single + multiple, {}, {}, {}, {});
    QSet<QString> ids;
    for (const Question& question : questions)
        ids.insert(question.id);
    // Of the 1000 rows, two are dropped for repeating a stem; no known questions were passed in.
    EXPECT_EQ(questions.size(), 998);
    EXPECT_EQ(ids.size(), 998);
}

} // namespace
