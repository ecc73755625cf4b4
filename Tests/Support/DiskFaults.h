#pragma once

#include <QFile>

#include <sys/resource.h>

/// While it lives, no file of this process can grow beyond `room` bytes.
class FullDisk {
public:
    explicit FullDisk(qint64 room);
    ~FullDisk();
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit m_limit{};
    void (*m_handler)(int);
};

/// While it lives, the file or folder allows only `allowed`, to root as well: this thread gives up
/// the privilege of ignoring permissions.
class RestrictedPath {
public:
    static constexpr QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;

    RestrictedPath(QString path, QFile::Permissions allowed);
    ~RestrictedPath();
    Q_DISABLE_COPY_MOVE(RestrictedPath)

private:
    QString m_path;
    QFile::Permissions m_permissions;
};

/// While it lives, the folder `path` is a file system of its own that is already full: every file written there
/// fails as on a full disk. Needs the privilege to mount, which `isMounted()` tells.
class FullFolder {
public:
    explicit FullFolder(QString path);
    ~FullFolder();
    Q_DISABLE_COPY_MOVE(FullFolder)

    bool isMounted() const { return m_isMounted; }
    /// Whether this process may mount one (CAP_SYS_ADMIN).
    static bool isPossible();

private:
    QString m_path;
    bool m_isMounted;
};
