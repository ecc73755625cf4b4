#include "Tovra2027/Platform/Relocations.h"

#include "TovraCore/Platform/Text.h"

#include <QByteArray>
#include <QFile>

#include <gmock/gmock.h>

#include <link.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <cstring>
#include <span>
#include <vector>

namespace {

/// A part of a loaded library that nothing may write once it is loaded.
struct Segment {
    const char* start;
    size_t size;
    bool ofThisProgram;
};

/// The read-only parts of every loaded library and of this program, and the data that the loader fixed up.
std::vector<Segment> readOnlySegments() {
    using Header = ElfW(Phdr);
    std::vector<Segment> segments;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (info->dlpi_addr == getauxval(AT_SYSINFO_EHDR))
                return 0;
            for (const Header& header : std::span(info->dlpi_phdr, info->dlpi_phnum)) {
                if ((header.p_type != PT_LOAD || header.p_flags != PF_R) && header.p_type != PT_GNU_RELRO)
                    continue;
                // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader tells where a library lies as a number
                const auto* start = reinterpret_cast<const char*>(info->dlpi_addr + header.p_vaddr);
                static_cast<std::vector<Segment>*>(found)->push_back({start, header.p_memsz, *info->dlpi_name == 0});
            }
            return 0;
        },
        &segments);
    return segments;
}

/// The bytes of `segment` as the process holds them. Read through the system, which brings every page in, rather than
/// copied here, where the address sanitizer would take the bytes between two of the program's constants for an
/// overflow.
QByteArray bytesOf(const Segment& segment) {
    QFile memory(u"/proc/self/mem"_s);
    EXPECT_TRUE(memory.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    EXPECT_TRUE(memory.seek(qint64(reinterpret_cast<quintptr>(segment.start))));
    return memory.read(qint64(segment.size));
}

/// How many of the pages of `segment` are in this process.
int residentPages(const Segment& segment) {
    QFile pages(u"/proc/self/pagemap"_s);
    EXPECT_TRUE(pages.open(QIODevice::ReadOnly));
    const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const quintptr first = reinterpret_cast<quintptr>(segment.start) / page;
    const quintptr last = (reinterpret_cast<quintptr>(segment.start) + segment.size - 1) / page;
    EXPECT_TRUE(pages.seek(qint64(first * sizeof(quint64))));
    const QByteArray entries = pages.read(qint64((last - first + 1) * sizeof(quint64)));
    int resident = 0;
    for (qsizetype at = 0; at + qsizetype(sizeof(quint64)) <= entries.size(); at += sizeof(quint64)) {
        quint64 entry = 0;
        std::memcpy(&entry, entries.constData() + at, sizeof entry);
        resident += int(entry >> 63);
    }
    return resident;
}

int residentPagesOfThisProgram(const std::vector<Segment>& segments) {
    int resident = 0;
    for (const Segment& segment : segments)
        resident += segment.ofThisProgram ? residentPages(segment) : 0;
    return resident;
}

TEST(Relocations, ReleasesTheTablesAndChangesNoByteOfAnyLibrary) {
    const std::vector<Segment> segments = readOnlySegments();
    ASSERT_FALSE(segments.empty());
    std::vector<QByteArray> before;
    before.reserve(segments.size());
    for (const Segment& segment : segments)
        before.push_back(bytesOf(segment));
    const int residentBefore = residentPagesOfThisProgram(segments);

    EXPECT_GT(Relocations::release(), 0);

    // This program's own table is among those released: its pages are gone until they are read again.
    EXPECT_LT(residentPagesOfThisProgram(segments), residentBefore);
    // The data that the loader fixed up was not released: released, it would read as the file has it.
    for (size_t index = 0; index < segments.size(); ++index)
        EXPECT_EQ(bytesOf(segments[index]), before[index]) << index;
}

} // namespace
