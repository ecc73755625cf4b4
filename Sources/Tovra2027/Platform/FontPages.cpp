#include "Tovra2027/Platform/FontPages.h"

#include "TovraCore/Platform/Text.h"

#include <QFile>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace FontPages {

bool isFontFile(const QString& path) {
    static const QString endings[] = {u".ttf"_s, u".otf"_s, u".ttc"_s, u".otc"_s};
    return std::ranges::any_of(endings,
                               [&](const QString& ending) { return path.endsWith(ending, Qt::CaseInsensitive); });
}

int release() {
    int released = 0;
#ifdef Q_OS_LINUX
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return 0;
    // Each line: start-end permissions offset device inode path. Only a mapping that can be neither written nor
    // shared holds nothing but the file's own bytes: a library's relocated data is read-only too, and its pages are
    // its own.
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields[1] != "r--p" || !isFontFile(QString::fromUtf8(fields.sliced(5).join(' '))))
            continue;
        const QList<QByteArray> range = fields[0].split('-');
        bool startRead = false;
        bool endRead = false;
        const quintptr start = range.value(0).toULongLong(&startRead, 16);
        const quintptr end = range.value(1).toULongLong(&endRead, 16);
        if (!startRead || !endRead || end <= start)
            continue;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the system tells its mappings as numbers
        if (madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0)
            ++released;
    }
#endif
    return released;
}

} // namespace FontPages
