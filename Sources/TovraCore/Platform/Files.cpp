/*
 * Wraps POSIX, std::filesystem and Qt file calls so that a failure surfaces as a FileError holding
 * a Chinese reason and the path. Errors arrive as an errno, a Qt error or a std::error_code, and
 * describe() words them before fail() throws. Writing passes requireReplaceable() first, and
 * duplicate() falls back on read() and writeAtomically() when no hard link can be made.
 * syncFolder() is the exception: it reports no failure.
 */
#include "TovraCore/Platform/Files.h"

#include "TovraCore/Platform/Text.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace Files {

namespace {

std::filesystem::path native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

const QString notRegular = u"這個位置不是一般檔案"_s;

[[noreturn]] void fail(const QString& path, const QString& reason) {
    // Passing both to one arg() call substitutes them in a single pass, so a "%1" inside a file
    // name stays as it is.
    throw FileError(u"%1（%2）"_s.arg(reason, path));
}

/// The system's own words are English; the user reads these.
QString describe(int code, QFileDevice::FileError error) {
    static const QHash<int, QString> byCode{
        {ENOSPC, u"磁碟空間不足"_s},
        {EDQUOT, u"已超過磁碟配額"_s},
        {EFBIG, u"檔案過大"_s},
        {EACCES, u"沒有存取權限"_s},
        {EPERM, u"系統不允許這項操作"_s},
        {EROFS, u"磁碟為唯讀"_s},
        {EISDIR, u"這個位置是資料夾"_s},
        {ENOTDIR, u"路徑中有一段不是資料夾"_s},
        {ENOENT, u"找不到檔案或資料夾"_s},
        {EEXIST, u"已有同名的檔案"_s},
        {ENOTEMPTY, u"資料夾不是空的"_s},
        {ENAMETOOLONG, u"路徑過長"_s},
        {ELOOP, u"連結的層數過多"_s},
        {EIO, u"磁碟讀寫錯誤"_s},
        {EMFILE, u"同時開啟的檔案過多"_s},
        {ENFILE, u"同時開啟的檔案過多"_s},
        {EBUSY, u"檔案正在使用中"_s},
        {ETXTBSY, u"檔案正在使用中"_s},
        {EXDEV, u"無法跨磁碟移動檔案"_s},
        {ENXIO, u"裝置不存在"_s},
        {ENODEV, u"裝置不存在"_s},
    };
    static const QHash<QFileDevice::FileError, QString> byError{
        {QFileDevice::ReadError, u"無法讀取檔案"_s},       {QFileDevice::WriteError, u"無法寫入檔案"_s},
        {QFileDevice::FatalError, u"檔案發生嚴重錯誤"_s},  {QFileDevice::ResourceError, u"系統資源不足"_s},
        {QFileDevice::OpenError, u"無法開啟檔案"_s},       {QFileDevice::AbortError, u"檔案操作已中止"_s},
        {QFileDevice::TimeOutError, u"檔案操作逾時"_s},    {QFileDevice::RemoveError, u"無法刪除檔案"_s},
        {QFileDevice::RenameError, u"無法重新命名檔案"_s}, {QFileDevice::PositionError, u"無法移動檔案中的位置"_s},
        {QFileDevice::ResizeError, u"無法調整檔案大小"_s}, {QFileDevice::PermissionsError, u"無法變更檔案權限"_s},
        {QFileDevice::CopyError, u"無法複製檔案"_s},
    };
    // The errno wins because it is more exact: ENOSPC with WriteError reads as a full disk, while
    // 0 with WriteError falls through to the general write message.
    return byCode.value(code, byError.value(error, u"發生未知的檔案錯誤"_s));
}

/// `code` is the errno of the call that failed, or 0 where it is not known.
[[noreturn]] void fail(const QString& path, int code, QFileDevice::FileError error = QFileDevice::UnspecifiedError) {
    fail(path, describe(code, error));
}

void check(const QString& path, const std::error_code& error) {
    if (error)
        fail(path, error.value());
}

} // namespace

QByteArray read(const QString& path) {
    // Only a regular file: the open of a FIFO waits for a writer, and a device may never end.
    struct stat status {};
    if (::stat(native(path).c_str(), &status) != 0)
        fail(path, errno, QFileDevice::OpenError);
    if (!S_ISREG(status.st_mode))
        fail(path, S_ISDIR(status.st_mode) ? describe(EISDIR, {}) : notRegular);
    // Should the path change in between, the open still cannot hang, and what it opened is checked again.
    const int handle = ::open(native(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (handle < 0)
        fail(path, errno, QFileDevice::OpenError);
    // No QFile owns the handle yet, so this way out has to close it by hand.
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        fail(path, notRegular);
    }
    QFile file;
    // From here the QFile owns the handle and closes it on return and on a throw alike.
    file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    // Cleared because Qt may fail without setting errno, and a stale code would win in describe().
    errno = 0;
    QByteArray bytes = file.readAll();
    // readAll() has no failure value of its own: it returns what it got, so only error() tells a
    // cut-off read from a short file.
    if (file.error() != QFile::NoError)
        fail(path, errno, file.error());
    return bytes;
}

void requireReplaceable(const QString& path) {
    struct stat status {};
    // A path where nothing exists ends here and counts as replaceable.
    if (::stat(native(path).c_str(), &status) != 0)
        return;
    if (S_ISDIR(status.st_mode))
        fail(path, EISDIR);
    if (!S_ISREG(status.st_mode))
        fail(path, notRegular);
}

void writeAtomically(const QString& path, const QByteArray& bytes) {
    requireReplaceable(path);
    // commit() overlooks a failure to flush or to sync, and would put a cut-off file in place on a full disk.
    QSaveFile file(path);
    errno = 0;
    // The chain stops at the first step that fails, so errno still belongs to it. The throw
    // destroys the uncommitted QSaveFile, which discards its temporary file and leaves the target
    // untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        fail(path, errno, file.error());
    // EINVAL and ENOTSUP mean that this kind of file cannot be synced, not that data was lost, so
    // the write goes on.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP)
        fail(path, errno, QFileDevice::WriteError);
    errno = 0;
    if (!file.commit())
        fail(path, errno, file.error());
}

void replace(const QString& source, const QString& target) {
    std::error_code error;
    // Replaces an existing target, but does not copy between file systems: that fails with EXDEV.
    std::filesystem::rename(native(source), native(target), error);
    check(target, error);
}

void duplicate(const QString& source, const QString& target) {
    std::error_code error;
    std::filesystem::create_hard_link(native(source), native(target), error);
    // Any failure leads to a real copy, including a target that already exists, which a link
    // cannot overwrite. A missing source then throws from read().
    if (error)
        writeAtomically(target, read(source));
}

void createFolder(const QString& path) {
    std::error_code error;
    // Creates missing parents too, and a folder that already exists is no error.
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
