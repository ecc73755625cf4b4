/*
 * Turns parsed rows of an online question bank into questions with a subject, a paper, an id and
 * links to knowledge cards. `build` skips stems it has seen, classifies each remaining row, and
 * passes the subject on to `linkKnowledge`, which considers only cards of that subject. The
 * classifier and the keyword index are prepared once per call, ahead of the loop. The index points
 * into the caller's `knowledge` list, which must stay unchanged until the loop ends.
 */
#include "TovraCore/Services/RemoteQuestionFactory.h"

#include "TovraCore/Services/QuestionSelector.h"

#include <QSet>

#include <tuple>

namespace RemoteQuestionFactory {

namespace {

constexpr qint64 stemFactor = 3;
// A single keyword in the stem scores at least 3 * 2 = 6 and always passes. In the options, where
// the factor is 1, it takes a keyword of four characters or several shorter ones.
constexpr qint64 leastLinkScore = 4;
constexpr qsizetype mostLinks = 2;

/// What one keyword says for the card that lists it.
struct Mention {
    const KnowledgePoint* point = nullptr;
    qint64 weight = 0;
};

KeywordIndex<Mention> indexKeywords(const QList<KnowledgePoint>& knowledge) {
    KeywordIndex<Mention> index;
    for (const KnowledgePoint& point : knowledge) {
        // Longer keywords are more specific and weigh more, within bounds: one character still
        // counts 2, and nine count 6.
        for (const QString& keyword : point.keywords)
            index.add(keyword, {.point = &point, .weight = std::clamp<qint64>(Text::length(keyword), 2, 6)});
    }
    return index;
}

QStringList linkKnowledge(const QString& stem, const QString& optionsText, const QString& subjectID,
                          const KeywordIndex<Mention>& knowledge) {
    // The cards lie in one list, so ordering them by address keeps the order of that list.
    QMap<const KnowledgePoint*, qint64> scores;
    const auto score = [&](const QString& text, qint64 factor) {
        for (const Mention& mention : knowledge.find(text)) {
            if (mention.point->subjectID == subjectID)
                scores[mention.point] += factor * mention.weight;
        }
    };
    score(stem, stemFactor);
    // The options are consulted only when the stem names no card of this subject, so they never
    // add to a score from the stem.
    if (scores.isEmpty())
        score(optionsText, 1);

    QList<const KnowledgePoint*> candidates = scores.keys();
    // Highest score first, then highest importance. The sort must be stable for remaining ties to
    // keep the order of the card list.
    std::ranges::stable_sort(candidates, std::greater(), [&](const KnowledgePoint* point) {
        return std::tuple(scores.value(point), point->importance);
    });

    QStringList ids;
    for (const KnowledgePoint* point : candidates.mid(0, mostLinks)) {
        if (scores.value(point) >= leastLinkScore)
            ids.append(point->id);
    }
    return ids;
}

QList<QuestionOption> options(const ParsedQuestionRow& row) {
    QList<QuestionOption> list;
    for (const auto& [label, text] : row.options.asKeyValueRange())
        list.append({label, text});
    return list;
}

} // namespace

QList<Question> build(const QList<ParsedQuestionRow>& rows, const SubjectClassifier& classifier,
                      const QMap<QString, ExamPaper>& subjectPapers, const QList<Question>& existing,
                      const QList<KnowledgePoint>& knowledge, qsizetype most) {
    QSet<QString> seen;
    // Compared without blanks, so a stem that differs from a known one only in its spacing is no
    // new question.
    for (const Question& question : existing)
        seen.insert(QuestionSelector::normalize(question.stem));
    const PreparedClassifier subjects(classifier);
    const KeywordIndex<Mention> cards = indexKeywords(knowledge);

    QList<Question> questions;
    for (const ParsedQuestionRow& row : rows) {
        // Counts the questions made, not the rows read, so skipped duplicates do not use up the
        // limit.
        if (questions.size() >= most)
            break;
        const QString key = QuestionSelector::normalize(row.stem);
        if (seen.contains(key))
            continue;
        // Also catches repeats within `rows`: the first one wins, even if a later one has another
        // year or kind.
        seen.insert(key);

        const QString optionsText = row.options.values().join(u' ');
        const QString subjectID = subjects.classify(row.stem + u' ' + optionsText);
        // Only a fallback, for a subject that `subjectPapers` does not list.
        const ExamPaper usualPaper = subjectID == u"civil-law" ? ExamPaper::paper2 : ExamPaper::paper1;
        questions.append({
            .id = u"remote-%1-%2-%3"_s.arg(QString::number(row.year), rawValue(row.kind), fnv1a(key)),
            .year = row.year,
            .subjectID = subjectID,
            .paper = subjectPapers.value(subjectID, usualPaper),
            .kind = row.kind,
            .stem = row.stem,
            .options = options(row),
            .answer = row.answer,
            .knowledgeIDs = linkKnowledge(row.stem, optionsText, subjectID, cards),
            .source = u"DISC-LawLLM 公開題庫（線上更新）"_s,
            .sourceNote =
                u"2018 年起司法部不公布試題及參考答案；本題為公開流傳的考生回憶／題庫整理，非官方試題或標答。"_s,
        });
    }
    return questions;
}

QString fnv1a(const QString& text) {
    quint64 hash = 0xcbf29ce484222325;
    // `char` may be signed. Without the cast, a byte above 127 would extend its sign into the
    // upper bits and give another hash on such platforms. The product wraps at 64 bits, as
    // intended for unsigned numbers.
    for (const char byte : text.toUtf8())
        hash = (hash ^ static_cast<quint8>(byte)) * 0x100000001b3;
    return QString::number(hash, 16);
}

} // namespace RemoteQuestionFactory
