#pragma once

#include "TovraCore/Platform/Error.h"

#include <QByteArray>

class FileError : public Error {
public:
    using Error::Error;
};

/// Whole-file operations. Each throws `FileError`, and leaves its target as it was when it does.
namespace Files {

/// Reads a regular file, behind any links; anything else is refused without being opened.
QByteArray read(const QString& path);

/// Puts `bytes` at `path` in one step, once they are all on the disk.
void writeAtomically(const QString& path, const QByteArray& bytes);

/// Moves `source` over `target` in one step.
void replace(const QString& source, const QString& target);

/// Throws unless `path`, behind any links, is a regular file or nothing, and so may be replaced.
void requireReplaceable(const QString& path);

/// Gives `target` the content of `source`, sharing its storage where the file system allows.
/// Only for files that are replaced whole and never edited in place.
void duplicate(const QString& source, const QString& target);

void createFolder(const QString& path);

/// Makes the renames in a folder survive a power cut, where the file system can promise that.
void syncFolder(const QString& path);

} // namespace Files
