#include "Tovra2027/Platform/InstanceLock.h"

#include "TovraCore/Platform/Text.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString lockPath(const QString& studyFile) {
    const QFileInfo file(studyFile);
    return (file.exists() ? file.canonicalFilePath() : file.absoluteFilePath()) + u".lock"_s;
}

} // namespace

InstanceLock::InstanceLock(const QString& studyFile) : m_path(lockPath(studyFile)), m_lock(m_path) {
    m_lock.setStaleLockTime(0);
}

bool InstanceLock::acquire() {
    const QFileInfo lock(m_path);
    QDir().mkpath(lock.path());
    if (m_lock.tryLock() || m_lock.error() != QLockFile::LockFailedError)
        return true;

    // Qt recognises a dead owner only from a whole lock file written on this host. The system's own lock on
    // the file is the better witness: removal fails for as long as its owner lives.
    if (m_lock.removeStaleLockFile())
        return m_lock.tryLock() || m_lock.error() != QLockFile::LockFailedError;
    return !lock.isFile() || !lock.isWritable() || !QFileInfo(lock.path()).isWritable();
}
