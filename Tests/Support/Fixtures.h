#pragma once

#include "TovraCore/Models/ContentModels.h"
#include "TovraCore/Models/StudyModels.h"

#include <ostream>

/// Small made-up records for tests, benchmarks and screenshots.
namespace Fixtures {

/// UTC+8, without daylight saving.
Calendar beijing();

/// The moment that reads "yyyy-MM-dd HH:mm" or "yyyy-MM-dd HH:mm:ss" in `calendar`.
Instant at(const QString& wallClock, const Calendar& calendar = beijing());

/// A criminal-law question of paper 1 with the options A to D; multiple choice when it has several answers.
Question question(const QString& id, const QStringList& answer = {u"A"_s});

/// `count` fetched questions as long as real ones, spread over subjects, years, kinds and papers.
QList<Question> bank(qsizetype count);

/// A year of daily study up to `now`: 1,000 fetched questions, progress on 1,300 and 365 days of activity.
/// The automatic refresh is off.
UserData yearOfStudy(Instant now, const Calendar& calendar = beijing());

/// The runs of Latin letters in a message to the user, leaving out the paths and addresses that it names.
QStringList latinWords(const QString& message);

} // namespace Fixtures

void PrintTo(const QString& text, std::ostream* stream);
void PrintTo(const QByteArray& bytes, std::ostream* stream);
void PrintTo(Instant instant, std::ostream* stream);
