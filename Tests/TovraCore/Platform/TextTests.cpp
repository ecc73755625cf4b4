/*
 * Checks text measures that must agree with what a reader sees, not with UTF-16 units. Length,
 * prefix and isLongerThan count whole characters, codePoints counts finer, and streamSafe shortens
 * runs of combining marks.
 */
#include "Tests/Support/Fixtures.h"
#include "TovraCore/Platform/Text.h"

#include <gtest/gtest.h>

TEST(Text, CountsAndCutsWholeCharacters) {
    // Each entry is one character to a reader, though most take several units; cutting inside one
    // would leave a stray accent or half a flag.
    const QStringList characters{u"法"_s, u"𠮷"_s, u"e\u0301"_s, u"\r\n"_s, u"🇨🇳"_s, u"a"_s};
    const QString text = characters.join(u""_s);
    for (qsizetype count = 0; count <= characters.size(); ++count) {
        const QString expected = characters.first(count).join(u""_s);
        EXPECT_EQ(Text::prefix(text, count), expected);
        EXPECT_EQ(Text::length(expected), count);
    }
    EXPECT_EQ(Text::prefix(text, 100), text);
    EXPECT_EQ(Text::prefix({}, 1), QString());
}

TEST(Text, KeepsThirtyCombiningMarksInARow) {
    const auto marks = [](qsizetype count, QStringView mark = u"\u0301") { return mark.toString().repeated(count); };
    // U+1D167 is a mark outside the Basic Multilingual Plane; U+0F7B and U+0334 have classes of their own.
    const std::pair<QString, QString> cases[] = {
        {u"考"_s + marks(30), u"考"_s + marks(30)},
        {u"考"_s + marks(60'000) + u"試"_s, u"考"_s + marks(30) + u"試"_s},
        {marks(31) + u"a"_s + marks(31), marks(30) + u"a"_s + marks(30)},
        {u"e"_s + marks(20) + marks(20, u"\U0001D167"), u"e"_s + marks(20) + marks(10, u"\U0001D167")},
        {u"x"_s + marks(16, u"\u0F7B\u0334"), u"x"_s + marks(15, u"\u0F7B\u0334")},
        {u"考"_s + marks(60'000, u"\uFE0F"), u"考"_s + marks(30, u"\uFE0F")},
        {u"𠮷"_s + marks(29) + u"\u200D"_s + marks(29), u"𠮷"_s + marks(29) + u"\u200D"_s + marks(29)},
    };
    // The limit counts code points: 20 marks plus 10 of U+1D167 make 30, although the latter take
    // two units each. A joiner starts a new run, so 29 marks on either side of it all stay.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Text::streamSafe(text), expected) << &text - &cases[0].first;

    const QString plain = QString::fromUtf8("法律职业资格考试");
    // Text that needs no change comes back sharing the same buffer, without a copy.
    EXPECT_TRUE(Text::streamSafe(plain).isSharedWith(plain));
}

TEST(Text, TellsALongTextWithoutCountingAllOfIt) {
    const QString text = u"e\u0301法𠮷"_s;
    EXPECT_TRUE(Text::isLongerThan(text, 2));
    EXPECT_FALSE(Text::isLongerThan(text, 3));
    EXPECT_FALSE(Text::isLongerThan({}, 0));
    EXPECT_EQ(Text::codePoints(text), 4);
}
