#pragma once

#include "TovraCore/Models/Library.h"
#include "TovraCore/Services/CSVParser.h"
#include "TovraCore/Services/SubjectClassifier.h"

#include <limits>

namespace RemoteQuestionFactory {

/// A question for every row whose stem is new, in row order: classified, and linked to at most two cards.
/// It stops at `most` questions, and reads no row after that.
QList<Question> build(const QList<ParsedQuestionRow>& rows, const SubjectClassifier& classifier,
                      const QMap<QString, ExamPaper>& subjectPapers, const QList<Question>& existing,
                      const QList<KnowledgePoint>& knowledge, qsizetype most = std::numeric_limits<qsizetype>::max());

/// The 64-bit FNV-1a hash of the UTF-8 bytes, in hexadecimal. Saved progress is keyed by ids made from it.
QString fnv1a(const QString& text);

} // namespace RemoteQuestionFactory
