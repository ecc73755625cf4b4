#include "Tovra2027/Platform/InstanceLock.h"

#include "TovraCore/Platform/Text.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <sys/file.h>

namespace {

/// Beside the file that a link leads to, so that every link to one file shares its lock; but never beside a
/// device or a folder, which the program leaves alone.
QString lockPath(const QString& studyFile) {
    const QFileInfo file(studyFile);
    return (file.isFile() ? file.canonicalFilePath() : file.absoluteFilePath()) + u".lock"_s;
}

} // namespace

InstanceLock::InstanceLock(const QString& studyFile) : m_file(lockPath(studyFile)) {}

bool InstanceLock::acquire() {
    // The system's lock lasts exactly as long as its owner, so a crash leaves nothing to clear away, and taking it
    // writes nothing that would have to reach the disk before the window can open. The file stays: removed, it
    // could be locked anew by one copy while another still holds the old one.
    // A lock file that another account made takes the lock all the same: the lock needs no right to write.
    QDir().mkpath(QFileInfo(m_file).path());
    if (!m_file.open(QIODevice::ReadWrite) && !m_file.open(QIODevice::ReadOnly))
        return true;
    return ::flock(m_file.handle(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}
