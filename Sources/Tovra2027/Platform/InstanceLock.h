#pragma once

#include <QFile>

/// Keeps a second copy of the program away from a study file, since each would overwrite the other's changes.
class InstanceLock {
public:
    explicit InstanceLock(const QString& studyFile);

    /// False only while another running process holds the lock, whoever owns its file. Where no lock file can be
    /// opened at all, the program runs without.
    bool acquire();

private:
    QFile m_file;
};
