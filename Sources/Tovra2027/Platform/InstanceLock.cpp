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

/// Qt recognises a dead owner only from a whole lock file written on this host. The system's own lock
/// on that file is the better witness: it lasts exactly as long as its owner.
bool isHeld(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && ::flock(file.handle(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

} // namespace

InstanceLock::InstanceLock(const QString& studyFile) : m_path(lockPath(studyFile)), m_lock(m_path) {
    m_lock.setStaleLockTime(0);
}

bool InstanceLock::acquire() {
    QDir().mkpath(QFileInfo(m_path).path());
    if (m_lock.tryLock())
        return true;
    if (isHeld(m_path))
        return false;
    m_lock.removeStaleLockFile();
    return m_lock.tryLock() || !isHeld(m_path);
}
