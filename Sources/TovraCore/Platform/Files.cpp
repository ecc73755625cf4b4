#include "TovraCore/Platform/Files.h"

#include "TovraCore/Platform/Text.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace Files {

namespace {

std::filesystem::path native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw FileError(u"%1（%2）"_s.arg(reason, path));
}

void check(const QString& path, const std::error_code& error) {
    if (error)
        fail(path, QString::fromStdString(error.message()));
}

} // namespace

QByteArray read(const QString& path) {
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        fail(path, file.errorString());
    return bytes;
}

void writeAtomically(const QString& path, const QByteArray& bytes) {
    // commit() overlooks a failure to flush or to sync, and would put a cut-off file in place on a full disk.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        fail(path, file.errorString());
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP)
        fail(path, qt_error_string(errno));
    if (!file.commit())
        fail(path, file.errorString());
}

void replace(const QString& source, const QString& target) {
    std::error_code error;
    std::filesystem::rename(native(source), native(target), error);
    check(target, error);
}

void duplicate(const QString& source, const QString& target) {
    std::error_code error;
    std::filesystem::create_hard_link(native(source), native(target), error);
    if (error)
        writeAtomically(target, read(source));
}

void createFolder(const QString& path) {
    std::error_code error;
    std::filesystem::create_directories(native(path), error);
    check(path, error);
}

void syncFolder(const QString& path) {
    const int folder = ::open(native(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace Files
