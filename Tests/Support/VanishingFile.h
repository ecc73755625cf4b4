#pragma once

#include <QByteArray>
#include <QString>

/// While it lives, the file at `path` is removed just before the program's first attempt to open it, as a tool that
/// replaces the file may remove it between a look at it and its reading.
class VanishingFile {
public:
    explicit VanishingFile(const QString& path);
    ~VanishingFile();
    VanishingFile(const VanishingFile&) = delete;
    VanishingFile& operator=(const VanishingFile&) = delete;

private:
    QByteArray m_path;
};
