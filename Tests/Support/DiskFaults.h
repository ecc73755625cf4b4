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
