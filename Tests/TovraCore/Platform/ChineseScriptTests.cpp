#include "TovraCore/Platform/ChineseScript.h"
#include "TovraCore/Platform/Text.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

QStringList warnings;

void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg)
        warnings.append(message);
}

} // namespace

TEST(ChineseScript, MakesTraditionalCharactersSimplifiedWholeOrAStretchAtATime) {
    const std::pair<QString, QString> cases[] = {
        {u"證據"_s, u"证据"_s}, {u"民事訴訟法與仲裁制度"_s, u"民事诉讼法与仲裁制度"_s},     {u"證据"_s, u"证据"_s},
        {u"证据"_s, u"证据"_s}, {u"《民法典》第143條，FOB"_s, u"《民法典》第143条，FOB"_s}, {u"fob"_s, u"fob"_s},
        {u""_s, u""_s},
    };
    for (const auto& [traditional, simplified] : cases)
        EXPECT_EQ(ChineseScript::shared().toSimplified(traditional), simplified) << traditional.toStdString();
}

TEST(ChineseScript, TellsWhichTextsHoldTraditionalCharacters) {
    // Each twice: the second time, the characters are known.
    const ChineseScript script;
    const std::pair<QString, bool> cases[] = {
        {u"甲乙订立合同"_s, false}, {u"证据"_s, false},     {u"甲乙訂立合同"_s, true}, {u"甲乙订立合同"_s, false},
        {u"清乾隆年间"_s, true},    {u"FOB 条款"_s, false}, {u"証據"_s, true},         {u"第143條"_s, true},
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto& [text, traditional] : cases)
            EXPECT_EQ(script.hasTraditional(text), traditional) << text.toStdString() << " in round " << round;
    }
}

TEST(ChineseScript, WithoutItsTableLeavesTextsAsTheyAreAndWarnsOnce) {
    const ChineseScript missing("no-such-table.json");
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    EXPECT_EQ(missing.toSimplified(u"證據"_s), u"證據"_s);
    EXPECT_FALSE(missing.hasTraditional(u"訴訟"_s));
    EXPECT_EQ(missing.toSimplifiedWhereTraditional(u"訴訟"_s), u"訴訟"_s);
    qInstallMessageHandler(previous);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(u"no-such-table.json"_s)) << warnings[0].toStdString();
}
