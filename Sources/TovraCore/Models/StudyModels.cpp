/*
 * The settings left out here keep their initialisers; noon in UTC+8 becomes 04:00 UTC.
 */
#include "TovraCore/Models/StudyModels.h"

AppSettings AppSettings::standard(const Calendar& calendar) {
    const QTime noon(12, 0);
    return {.objectiveDate = calendar.instant(QDate(2027, 9, 11), noon),
            .subjectiveDate = calendar.instant(QDate(2027, 10, 17), noon)};
}
