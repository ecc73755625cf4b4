#include "TovraCore/Services/StudyFile.h"

#include "TovraCore/Platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

/// Where a file is prepared before it takes the place of `path`.
QString stagingPath(const QString& path) {
    const QFileInfo info(path);
    return info.dir().filePath(u'.' + info.fileName() + u".saving"_s);
}

/// The user may keep the data elsewhere behind a symbolic link, which a save must not replace.
QString behindLinks(QString path) {
    for (int depth = 0; depth < 16 && QFileInfo(path).isSymLink(); ++depth)
        path = QFileInfo(path).symLinkTarget();
    return path;
}

/// The program writes about a megabyte in a year of study. Far larger, a file is no study file of its own, and
/// reading it would cost seconds and gigabytes at every start.
bool isTooLarge(const QString& path) {
    return QFileInfo(path).size() > qint64(256) << 20;
}

} // namespace

StudyFile::StudyFile(const QString& path) : m_path(QFileInfo(path).absoluteFilePath()) {}

QString StudyFile::backupPath() const {
    const qsizetype dot = m_path.lastIndexOf(u'.');
    const bool replaceExtension = dot > m_path.lastIndexOf(u'/') + 1 && !m_path.endsWith(u".bak");
    return (replaceExtension ? m_path.left(dot) : m_path) + u".bak"_s;
}

UserData StudyFile::load(const UserData& defaults) {
    m_wasAbsent = !QFileInfo::exists(m_path);
    if (m_wasAbsent)
        return defaults;
    try {
        if (!isTooLarge(m_path))
            return Json::decodeLarge(Files::read(m_path), defaults);
    } catch (const Error&) {
    } catch (const std::bad_alloc&) {
    }
    // A tool that replaces the file may have removed it since the look above.
    m_wasAbsent = !QFileInfo::exists(m_path);
    if (m_wasAbsent)
        return defaults;
    markUnreadable();
    try {
        setAsideUnreadable();
    } catch (const FileError&) {
        // Every save tries again, and reports it.
    }
    m_unreadable = m_copy ? SetAside{QFileInfo(*m_copy).fileName(), true} : SetAside{m_path, false};
    return defaults;
}

void StudyFile::save(const UserData& data) {
    // A FIFO or a device in the file's place stays as it is, and no save succeeds.
    Files::requireReplaceable(m_path);
    const QString file = behindLinks(m_path);
    const QString folder = QFileInfo(file).path();
    Files::createFolder(folder);
    setAsideUnreadable();
    if (std::exchange(m_mayHaveLeftovers, false)) {
        removeLeftovers(file);
        removeLeftovers(backupPath());
    }

    // The new content is complete before the backup is touched, so a full disk costs neither file.
    const QString staged = stagingPath(file);
    Files::writeAtomically(staged, m_encoder.encode(data));
    const auto tidyUp = qScopeGuard([&] { QFile::remove(staged); });
    if (QFileInfo(file).isFile()) {
        QFile::setPermissions(staged, QFile::permissions(file));
        backUp(file);
    }
    Files::replace(staged, file);
    Files::syncFolder(folder);
    m_wasAbsent = false;
    m_toSetAside.clear();
}

void StudyFile::remove() {
    try {
        setAsideUnreadable();
    } catch (const FileError&) {
        return;
    }
    if (const QString file = behindLinks(m_path); QFileInfo(file).isFile())
        QFile::remove(file);
    QFile::remove(backupPath());
}

void StudyFile::markUnreadable() {
    m_toSetAside = {{m_path, u"json"_s}, {backupPath(), u"bak"_s}};
}

void StudyFile::setAsideUnreadable() {
    // A file that turns up late was only out of reach, say on a drive not yet mounted, and has never been read.
    if (m_wasAbsent && QFileInfo::exists(m_path)) {
        m_wasAbsent = false;
        markUnreadable();
    }
    if (m_toSetAside.isEmpty())
        return;

    qint64 seconds = QDateTime::currentSecsSinceEpoch();
    const auto copyPath = [&](const QString& extension) {
        return QFileInfo(m_path).dir().filePath(u"study.corrupt-%1.%2"_s.arg(seconds).arg(extension));
    };
    while (QFileInfo::exists(copyPath(u"json"_s)) || QFileInfo::exists(copyPath(u"bak"_s)))
        ++seconds;

    for (const auto& pending : QList(m_toSetAside)) {
        const auto& [source, extension] = pending;
        if (QFileInfo(source).isFile()) {
            // A copy of a file that size would cost as much disk again, and its reading all the memory.
            if (isTooLarge(source)) {
                Files::replace(behindLinks(source), copyPath(extension));
            } else {
                Files::writeAtomically(copyPath(extension), Files::read(source));
                QFile::setPermissions(copyPath(extension), QFile::permissions(source));
            }
            if (source == m_path)
                m_copy = copyPath(extension);
            m_toSetAside.removeOne(pending);
        }
    }
}

void StudyFile::backUp(const QString& file) {
    const QString staged = stagingPath(backupPath());
    try {
        Files::duplicate(file, staged);
        Files::replace(staged, backupPath());
    } catch (const FileError&) {
        // A missing backup is no reason to lose the change itself.
    }
    // Also after success: renaming does nothing when an interrupted save left both names on one file.
    QFile::remove(staged);
}

void StudyFile::removeLeftovers(const QString& file) {
    const QFileInfo staged(stagingPath(file));
    QDir folder = staged.dir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (name.startsWith(staged.fileName()))
            folder.remove(name);
    }
}
