/*
 * Stands in for `open` across the process and removes one chosen file right before it is opened.
 * The guard puts its path into a single global slot, which the first matching open or the
 * destructor empties. Guards therefore cannot overlap, and the path must match byte for byte.
 */
#include "Tests/Support/VanishingFile.h"

#include <QFile>

#include <atomic>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::atomic<const char*> vanishing = nullptr;

} // namespace

// Takes the place of the system's open in the process that links this.
extern "C" int open(const char* path, int flags, ...) {
    using Open = int (*)(const char*, int, ...);
    static const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open"));
    va_list arguments;
    va_start(arguments, flags);
    // O_TMPFILE shares a bit with O_DIRECTORY, so its whole mask is compared. The mode may be read
    // only when the caller passed one.
    const bool creates = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
    const mode_t mode = creates ? va_arg(arguments, mode_t) : 0;
    va_end(arguments);
    // The exchange lets just one of several threads remove the file.
    if (const char* gone = vanishing.load(); gone && std::strcmp(gone, path) == 0 && vanishing.exchange(nullptr))
        ::unlink(path);
    return next(path, flags, mode);
}

VanishingFile::VanishingFile(const QString& path) : m_path(QFile::encodeName(path)) {
    vanishing = m_path.constData();
}

VanishingFile::~VanishingFile() {
    vanishing = nullptr;
}
