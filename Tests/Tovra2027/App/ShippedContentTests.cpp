/*
 * Loads the content that ships with the program and checks that its parts fit together: ids are
 * unique, references lead to existing records, and dates and addresses can be parsed. The fixture
 * loads the pack anew for each test and collects the subject ids, against which the tests check
 * the other records. A failure here usually calls for a change in the content files rather than in
 * code.
 */
#include "Tests/Support/Fixtures.h"
#include "Tovra2027/App/ContentRepository.h"
#include "Tovra2027/Platform/Symbols.h"
#include "Tovra2027/Views/Model/CategoryChips.h"
#include "TovraCore/Models/DateKey.h"
#include "TovraCore/Platform/WebAddress.h"
#include "TovraCore/Services/QuestionSelector.h"
#include "TovraCore/Services/StudyPlanGenerator.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::IsSubsetOf;

namespace {

// Returns the chosen field of the records and fails the running test on a duplicate. Calls that
// ignore the result are made for that check alone.
template <class Record>
QStringList unique(const QList<Record>& records, QString Record::*field = &Record::id) {
    QStringList values;
    for (const Record& record : records) {
        EXPECT_FALSE(values.contains(record.*field)) << (record.*field).toStdString() << " is there twice";
        values.append(record.*field);
    }
    return values;
}

class ShippedContent : public testing::Test {
protected:
    // The order of these members matters: the pack refers into the loaded content, and the subject
    // ids are read through it.
    const ContentBootstrap content = ContentRepository::load(QString::fromUtf8(TOVRA_CONTENT_DIR));
    const ContentPack& pack = content.pack;
    const QStringList subjects = unique(pack.subjects);
};

TEST_F(ShippedContent, HasEverySubjectThatThePlanAndTheClassifierName) {
    for (const auto& pair : StudyPlanGenerator::corePairs) {
        for (const QStringView id : pair)
            EXPECT_THAT(subjects, Contains(id.toString()));
    }
    for (const QString& icon : unique(pack.subjects, &Subject::icon))
        EXPECT_TRUE(Symbols::exists(icon)) << icon.toStdString();
    for (const Subject& subject : pack.subjects) {
        // The first chip title is left out, so a subject whose category matches only that one
        // fails.
        EXPECT_THAT(CategoryChips::titles().mid(1), Contains(subject.category));
        const QStringList patterns = content.classifier.patterns.value(subject.id);
        EXPECT_FALSE(patterns.isEmpty() || patterns.contains(QString())) << subject.id.toStdString();
        // A strong keyword counts only if it is among the subject's ordinary patterns too, so one
        // listed here alone would have no effect.
        for (const QString& keyword : content.classifier.strong.value(subject.id))
            EXPECT_TRUE(patterns.contains(keyword)) << keyword.toStdString() << " would never score";
    }
    EXPECT_THAT(content.classifier.patterns.keys(), IsSubsetOf(subjects));
}

TEST_F(ShippedContent, QuestionsCanBeAnsweredAndEveryCardHasOne) {
    unique(pack.questions);
    unique(pack.questions, &Question::stem);
    QSet<QString> linked;
    for (const Question& question : pack.questions) {
        SCOPED_TRACE(question.id.toStdString());
        // Has to stop the test: for an unknown subject indexOf() gives -1, and the next line would
        // index the list with it.
        ASSERT_THAT(subjects, Contains(question.subjectID));
        EXPECT_EQ(question.paper, pack.subjects[subjects.indexOf(question.subjectID)].paper);
        EXPECT_THAT(question.answer, IsSubsetOf(unique(question.options, &QuestionOption::label)));
        // An empty answer is a subset of any options and passes the check above, so the size is
        // what rules it out.
        EXPECT_TRUE(question.kind == QuestionKind::single ? question.answer.size() == 1 : question.answer.size() > 1);
        EXPECT_FALSE(question.analysis.value_or(QString()).isEmpty() || question.isOfficial ||
                     question.id.startsWith(u"remote-"));
        linked.unite({question.knowledgeIDs.begin(), question.knowledgeIDs.end()});
    }
    const QStringList cards = unique(pack.knowledge);
    // Equality works both ways: a card without a question fails, and so does a question that links
    // to a card that does not exist.
    EXPECT_EQ(linked, QSet<QString>(cards.begin(), cards.end()));
    for (const KnowledgePoint& card : pack.knowledge)
        EXPECT_THAT(subjects, Contains(card.subjectID));

    for (const ExamPaper paper : allPapers) {
        // The pack must hold enough questions for a mock exam of the full composition in each
        // paper.
        const QList<Question> mock = QuestionSelector::mockExam(pack.questions, paper, false);
        EXPECT_EQ(QuestionSelector::mockComposition(mock, paper), (MockComposition{50, 50, 100}));
    }
}

TEST_F(ShippedContent, CasesAndExamInformationReferToWhatExists) {
    unique(pack.cases);
    unique(pack.templates);
    for (const SubjectiveCase& item : pack.cases) {
        EXPECT_FALSE(unique(item.questions).isEmpty());
        EXPECT_THAT(item.subjectIDs, testing::AllOf(IsSubsetOf(subjects), Contains(item.primarySubjectID)));
    }

    EXPECT_TRUE(DateKey::date(pack.exam.objectiveDate).isValid() && DateKey::date(pack.exam.subjectiveDate).isValid());
    unique(pack.exam.facts);
    unique(pack.exam.timeline);
    unique(pack.updates);
    unique(pack.legalUpdates);
    const QStringList sources = unique(pack.sources);
    for (const InfoSource& source : pack.sources)
        EXPECT_TRUE(webAddress(source.url)) << source.id.toStdString();
    for (const ExamUpdate& update : pack.updates) {
        EXPECT_THAT(sources, Contains(update.sourceID));
        // Fetched updates get ids that begin with "crawl-", so a shipped one with that prefix
        // could be mistaken for them or clash with one.
        EXPECT_TRUE(DateKey::date(update.date).isValid() && !update.id.startsWith(u"crawl-"))
            << update.id.toStdString();
    }
    for (const LegalUpdate& law : pack.legalUpdates)
        EXPECT_THAT(subjects, Contains(law.primarySubjectID));
}

} // namespace
