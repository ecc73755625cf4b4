/*
 * Keeps the list of scenes and plays one on invented study data. `play` writes that data first and
 * starts the application second, because a start reads the study file; the scene's own steps
 * follow. The data has no random part, so the same content and clock give the same picture.
 */
#include "Tests/Support/Screens/Scene.h"

#include "TovraCore/Models/DateKey.h"

namespace {

UserData someWeeksOfStudy(const ContentPack& content, Instant now) {
    const Calendar calendar = Fixtures::beijing();
    const QDate today = calendar.date(now);
    UserData data{.settings = AppSettings::standard(calendar)};
    data.settings.autoRefresh = false;
    data.settings.lastRefreshAt = now - 5400;

    for (int index = 0; index < content.questions.size(); ++index) {
        // The share answered differs by blocks of 32 questions: the first block keeps every
        // seventh, the second the remainders 0 and 1, the fifth the remainders 0 to 4, and the
        // sixth starts over.
        if (index % 7 > index / 32 % 5)
            continue;
        const bool correct = index % 10 != 0;
        data.progress[content.questions[index].id] = {.attempts = 2,
                                                      .correctCount = correct && index % 3 ? 2 : 1,
                                                      .lastCorrect = correct,
                                                      .lastDate = now - index * 3600,
                                                      .favorite = index % 21 == 0,
                                                      .nextReview = calendar.startOfDay(today.addDays(index % 9))};
    }
    for (int days = 0; days < 12; ++days)
        data.daily[DateKey::string(today.addDays(-days))] = {.attempts = 18, .correct = 13, .knowledgeRead = 2};
    for (int index = 0; index < content.knowledge.size(); index += 9)
        data.readKnowledge.append(content.knowledge[index].id);
    data.caseSubmissions[content.cases.first().id] = {
        .answer = u"甲构成犯罪。"_s, .submittedAt = now, .elapsedSeconds = 1530};
    // These keys are fixed dates and fit only the fixture's clock: 10 March 2027 lies in the week
    // that begins on Monday 8 March.
    data.planChecks = {{u"obj-2027-03-01"_s, {u"obj-0-t1"_s, u"obj-0-t2"_s, u"obj-0-t3"_s, u"obj-0-t4"_s}},
                       {u"obj-2027-03-08"_s, {u"obj-1-t1"_s}}};
    return data;
}

} // namespace

Scene::Scene(const char* name, std::function<void(Screen&)> steps) : m_name(name), m_steps(std::move(steps)) {
    registry().append(this);
}

// A local static is made at its first use, so scenes defined in other files can register before
// `main` in whatever order they are constructed.
QList<const Scene*>& Scene::registry() {
    static QList<const Scene*> scenes;
    return scenes;
}

void Scene::play(Screen& screen) const {
    screen.store(someWeeksOfStudy(ContentRepository::load(screen.environment().contentFolder).pack, screen.now));
    screen.start();
    m_steps(screen);
    screen.settle();
}
