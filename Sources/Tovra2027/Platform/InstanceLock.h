#pragma once

#include <QLockFile>

/// Keeps a second copy of the program away from a study file, since each would overwrite the other's changes.
class InstanceLock {
public:
    explicit InstanceLock(const QString& studyFile);

    /// False only while another running process holds the lock. Where no lock can be made, the program runs without.
    bool acquire();

private:
    QString m_path;
    QLockFile m_lock;
};
