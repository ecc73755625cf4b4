/*
 * Checks the conversion from traditional to simplified characters, both for whole texts and for
 * the variant that converts stretches and remembers what it has met. It also checks that a missing
 * table leaves texts unchanged.
 */
#include "TovraCore/Platform/ChineseScript.h"
#include "TovraCore/Platform/Text.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Qt takes a plain function as message handler, which cannot capture anything, so the messages are
// collected here.
QStringList warnings;

void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg)
        warnings.append(message);
}

} // namespace

TEST(ChineseScript, MakesTraditionalCharactersSimplifiedWholeOrAStretchAtATime) {
    const std::pair<QString, QString> cases[] = {
        {u"證據"_s, u"证据"_s},
        {u"民事訴訟法與仲裁制度"_s, u"民事诉讼法与仲裁制度"_s},
        {u"證据"_s, u"证据"_s},
        {u"证据"_s, u"证据"_s},
        {u"《民法典》第143條，FOB"_s, u"《民法典》第143条，FOB"_s},
        {u"fob"_s, u"fob"_s},
        {u""_s, u""_s},
        {u"损失DISC-LawLLM公開題庫（線上更新）"_s, u"损失DISC-LawLLM公开题库（线上更新）"_s},
        // Alone, 乾 would become 干.
        {u"清乾隆年间，證據"_s, u"清乾隆年间，证据"_s},
    };
    for (const auto& [traditional, simplified] : cases)
        EXPECT_EQ(ChineseScript::shared().toSimplified(traditional), simplified) << traditional.toStdString();

    // From characters and texts it has yet to learn, and then from those it knows.
    const ChineseScript script;
    for (int round = 0; round < 2; ++round) {
        for (const auto& [traditional, simplified] : cases)
            EXPECT_EQ(script.toSimplifiedWhereTraditional(traditional), simplified)
                << traditional.toStdString() << " in round " << round;
    }
}

TEST(ChineseScript, WithoutItsTableLeavesTextsAsTheyAreAndWarnsOnce) {
    const ChineseScript missing("no-such-table.json");
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    EXPECT_EQ(missing.toSimplified(u"證據"_s), u"證據"_s);
    EXPECT_EQ(missing.toSimplifiedWhereTraditional(u"訴訟"_s), u"訴訟"_s);
    // The former handler returns before the checks, so later warnings reach it again.
    qInstallMessageHandler(previous);
    // Two conversions ran, yet one warning is expected. Stopping here also keeps `warnings[0]`
    // from reading an empty list.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(u"no-such-table.json"_s)) << warnings[0].toStdString();
}
