#include "Tests/Support/Fixtures.h"
#include "TovraCore/Platform/Text.h"

#include <gtest/gtest.h>

TEST(Text, CountsAndCutsWholeCharacters) {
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
