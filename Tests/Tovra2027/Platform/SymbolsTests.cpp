/*
 * Holds the sources and the symbol resources against each other. One test collects texts that look
 * like symbol names from the QML and C++ sources and asks for a picture of each; the other draws
 * the pictures in the resources and compares them.
 */
#include "Tovra2027/Platform/Symbols.h"

#include "Tests/Support/Fixtures.h"
#include "TovraCore/Platform/Files.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace {

TEST(Symbols, EveryNameInTheSourcesHasAPicture) {
    // Any dotted lower-case text, and any word given to a symbol property. The few other dotted texts are listed.
    const QRegularExpression dotted(uR"re("([a-z]+(?:\.[a-z0-9]+)+)")re"_s);
    const QRegularExpression assigned(uR"re(\b(?:symbol|icon|name):[^";\n]*"([a-z]+)")re"_s);
    // Lets through texts that only look like symbols, such as a file name ending in .json.
    const QRegularExpression notASymbol(uR"(^org\.|\.json$)"_s);

    QSet<QString> names;
    QDirIterator files(QString::fromUtf8(TOVRA_SOURCES_DIR "/Tovra2027"), {u"*.qml"_s, u"*.cpp"_s, u"*.h"_s},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = QString::fromUtf8(Files::read(files.next()));
        for (const QRegularExpression& pattern : {dotted, assigned}) {
            for (const auto& match : pattern.globalMatch(source))
                names.insert(match.captured(1));
        }
    }
    // Fails if the scan found no sources, since the loop below would then pass without checking
    // anything.
    ASSERT_TRUE(names.contains(u"play.fill"_s));
    for (const QString& name : std::as_const(names))
        EXPECT_TRUE(name.contains(notASymbol) || Symbols::exists(name)) << name.toStdString();
}

TEST(Symbols, EachDrawsSomethingOfItsOwn) {
    QImage blank(32, 32, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    // Starts with the blank image, so a picture that draws nothing fails as a duplicate.
    QList<QImage> seen{blank};
    for (const QFileInfo& file : QDir(u":/symbols"_s).entryInfoList()) {
        const QImage image = Symbols::image(file.completeBaseName(), 32, Qt::black);
        EXPECT_FALSE(seen.contains(image)) << file.fileName().toStdString();
        seen.append(image);
    }
    // The blank alone makes one, so an empty resource folder fails here.
    EXPECT_GT(seen.size(), 1);
}

} // namespace
