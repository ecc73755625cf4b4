/*
 * Compares an encoder that is kept between calls with plain encoding, over 1000 random changes to
 * the same user data. The encoder's memory of earlier rounds is what is tested, so neither it nor
 * the data is made anew each round.
 */
#include "Tests/Support/Fixtures.h"
#include "TovraCore/Platform/IncrementalJsonEncoder.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

TEST(IncrementalJsonEncoder, AgreesWithPlainEncodingAfterAnyRunOfChanges) {
    // Few keys and values, so that entries often go away and come back as they once were.
    const QStringList keys{u"a"_s, u"{"_s, u"\"\\"_s, u"題"_s, u""_s};
    UserData data;
    // The changes add, alter, remove and reset entries, and the last one does nothing, so
    // unchanged data is encoded too.
    const std::function<void(const QString&)> changes[] = {
        [&](const QString& key) { data.progress[key].favorite ^= true; },
        [&](const QString& key) { data.progress[key].lastDate = Instant{key.size() + 0.1}; },
        [&](const QString& key) { data.progress.remove(key); },
        [&](const QString& key) { data.caseSubmissions[u"case"_s].answer = key; },
        [&](const QString& key) { data.planChecks[key].append(key); },
        [&](const QString& key) { data.planChecks[key].clear(); },
        [&](const QString& key) { data.remoteQuestions.append(Fixtures::question(key)); },
        [&](const QString& key) {
            for (Question& question : data.remoteQuestions)
                question.options[1].text = key;
        },
        [&](const QString&) { ++data.settings.dailyQuestionGoal; },
        [&](const QString&) { data = {}; },
        [&](const QString&) {},
    };

    IncrementalJsonEncoder encoder;
    // The fixed seed repeats the same run each time, so a failing round number can be reproduced.
    QRandomGenerator random(1);
    for (int round = 0; round < 1000; ++round) {
        changes[random() % std::size(changes)](keys[random.bounded(keys.size())]);
        const QByteArray incremental = encoder.encode(data);
        const QByteArray plain = Json::encode(data);
        // Parsing and writing again evens out the order of keys.
        ASSERT_EQ(QJsonDocument::fromJson(incremental).toJson(QJsonDocument::Compact), plain) << round;
        // Equal sizes catch what parsing hides, such as a key written twice or extra spaces.
        ASSERT_EQ(incremental.size(), plain.size()) << round;
    }
}
