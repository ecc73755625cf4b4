/*
 * Checks that releasing font pages takes mapped font files out of memory without changing what is
 * read from them, and leaves other mappings alone. The test maps files of several names and
 * protections, reads them through, calls release() and looks up in /proc/self/smaps how much of
 * each is still resident.
 */
#include "Tovra2027/Platform/FontPages.h"

#include "TovraCore/Platform/Files.h"
#include "TovraCore/Platform/Text.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/mman.h>

namespace {

constexpr qsizetype size = qsizetype(256) * 1024;

/// What of the mapping that begins at `start` is in this process, in KiB.
int residentKilobytes(const void* start) {
    const QByteArray header = QByteArray::number(reinterpret_cast<quintptr>(start), 16) + '-';
    bool inMapping = false;
    for (const QByteArray& line : Files::read(u"/proc/self/smaps"_s).split('\n')) {
        if (line.startsWith(header))
            inMapping = true;
        else if (inMapping && line.startsWith("Rss:"))
            return line.sliced(4).trimmed().split(' ').value(0).toInt();
    }
    return -1;
}

/// A file of `size` bytes mapped as FreeType maps a face, or otherwise, and read through.
struct Mapping {
    // The mapping outlives the file handle, which closes at the end of the constructor. Reading at
    // once brings the pages into memory; without that there would be nothing to release.
    Mapping(const QString& path, int protection, int flags, char fill) : bytes(size, fill) {
        Files::writeAtomically(path, bytes);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        start = static_cast<char*>(mmap(nullptr, size, protection, flags, file.handle(), 0));
        EXPECT_NE(start, MAP_FAILED);
        read();
    }
    ~Mapping() { munmap(start, size); }
    // Copies the bytes, and so touches each page of the mapping.
    QByteArray read() const { return {start, size}; }

    QByteArray bytes;
    char* start = nullptr;
};

TEST(FontPages, ReleasesTheFontFilesMappedToReadAndKeepsTheirBytes) {
    const QTemporaryDir folder;
    struct Case {
        QString name;
        int protection;
        int flags;
        bool released;
    };
    const Case cases[] = {
        {u"NotoSansCJK-Regular.ttc"_s, PROT_READ, MAP_PRIVATE, true},
        {u"Quicksand Bold.ttf"_s, PROT_READ, MAP_PRIVATE, true},
        {u"SERIF.OTF"_s, PROT_READ, MAP_PRIVATE, true},
        {u"study.json"_s, PROT_READ, MAP_PRIVATE, false},
        {u"ttf.json"_s, PROT_READ, MAP_PRIVATE, false},
        {u"Edited.otf"_s, PROT_READ | PROT_WRITE, MAP_SHARED, false},
    };
    // Held by pointer because the destructor unmaps: a copy of a Mapping would unmap the same
    // range twice.
    std::vector<std::unique_ptr<Mapping>> mappings;
    char fill = 'a';
    for (const Case& entry : cases)
        mappings.push_back(
            std::make_unique<Mapping>(folder.filePath(entry.name), entry.protection, entry.flags, fill++));
    char* const anonymous =
        static_cast<char*>(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    std::fill_n(anonymous, size, 'z');

    // At least 3, not exactly 3, since the process may have other fonts mapped.
    EXPECT_GE(FontPages::release(), 3);

    for (size_t index = 0; index < std::size(cases); ++index) {
        const Mapping& mapping = *mappings[index];
        // Must come before the bytes are compared, because reading loads released pages from the
        // file again. A mapping that was kept shows all of its 256 KiB.
        EXPECT_EQ(residentKilobytes(mapping.start), cases[index].released ? 0 : size / 1024)
            << cases[index].name.toStdString();
        EXPECT_EQ(mapping.read(), mapping.bytes) << cases[index].name.toStdString();
    }
    // Merged with its neighbours by the system, it has no line of its own: released, it would read as zeros.
    EXPECT_EQ(QByteArray(anonymous, size), QByteArray(size, 'z'));
    munmap(anonymous, size);
}

TEST(FontPages, KnowsAFontFileByItsEnding) {
    for (const QString& font : {u"a.ttf"_s, u"a.TTC"_s, u"/usr/share/fonts/x y.otf"_s, u"b.otc"_s})
        EXPECT_TRUE(FontPages::isFontFile(font)) << font.toStdString();
    for (const QString& other : {u"a.ttf.json"_s, u"ttf"_s, u"/memfd:xorg (deleted)"_s, u""_s})
        EXPECT_FALSE(FontPages::isFontFile(other)) << other.toStdString();
}

} // namespace
