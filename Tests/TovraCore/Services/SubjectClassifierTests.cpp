/*
 * Checks how a text is assigned to a subject by the keywords it contains, first with small tables
 * whose scores can be worked out by hand, then with the built-in ones. A text that no subject
 * scores high enough on falls to jurisprudence.
 */
#include "TovraCore/Services/SubjectClassifier.h"

#include "Tests/Support/Fixtures.h"
#include "TovraCore/Platform/Json.h"

#include <gmock/gmock.h>

namespace {

using Cases = std::initializer_list<std::pair<const char*, const char*>>;

void expectSubjects(const SubjectClassifier& classifier, Cases cases) {
    for (const auto& [text, subjectID] : cases)
        EXPECT_EQ(classifier.classify(text), subjectID) << text;
}

TEST(SubjectClassifier, WeighsTheKeywordsOfItsTables) {
    // A keyword scores 1, or 6 if it is also strong for that subject, and a subject with fewer
    // than 3 points drops out. Certain phrases outside these tables, such as 唐律, then add a boost
    // of 4.
    const auto classifier = Json::decode<SubjectClassifier>(R"({
        "patterns": {"fruit": ["苹果", "苹果树", "果树", "梨", "桃", "李", "杏", "西瓜"],
                     "tools": ["锤", "锯", "锯", "电钻", ""],
                     "labor-law": ["加班", "休假", "辞退"]},
        "strong": {"fruit": ["西瓜", "榴莲", "锤"], "tools": ["电钻"]}})");
    expectSubjects(classifier,
                   {
                       {"梨桃", "jurisprudence"},
                       {"梨桃李", "fruit"},
                       {"梨梨梨", "jurisprudence"},                // A keyword counts once in a text,
                       {"锤锯", "tools"},                          // but twice when it is listed twice.
                       {"苹苹果树", "fruit"},                      // Keywords may overlap.
                       {"榴莲", "jurisprudence"},                  // Strong alone scores nothing,
                       {"锤", "jurisprudence"},                    // and is strong only for its own subject.
                       {"电钻 苹果树梨桃", "tools"},               // 6 to 5
                       {"电钻 苹果树梨桃李", "fruit"},             // 6 all
                       {"梨桃李 唐律", "legal-history"},           // 4 to 3
                       {"梨桃李杏 唐律", "fruit"},                 // 4 all
                       {"梨桃李杏 劳动合同加班休假", "fruit"},     // Two keywords are cut before the boost is added,
                       {"西瓜 劳动合同加班休假辞退", "labor-law"}, // three are not.
                       {"梨 遗嘱", "civil-law"},
                   });
}

TEST(SubjectClassifier, FallsBackOnItsBuiltInKeywords) {
    // The empty braces make a classifier without tables of its own. Matching respects case, so
    // "CISG" is found and "cisg" is not.
    expectSubjects({}, {
                           {"民法典中的犯罪", "civil-law"},
                           {"刑法、商标法与专利法", "ip-law"},
                           {"CISG", "international-economic-law"},
                           {"cisg", "jurisprudence"},
                           {"合同诈骗罪", "criminal-law"},
                           {"法院审理合同纠纷", "civil-law"},
                           {"申请再审", "civil-procedure"},
                           {"", "jurisprudence"},
                       });
}

TEST(SubjectClassifier, NeedsBothTables) {
    // A missing table is an error and is not filled in from the built-in keywords.
    EXPECT_THROW(Json::decode<SubjectClassifier>(R"({"patterns": {}})"), JsonError);
    EXPECT_THROW(Json::decode<SubjectClassifier>(R"({"strong": {}})"), JsonError);
}

} // namespace
