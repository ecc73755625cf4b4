/*
 * Creates the store and moves its data between memory and the file. Changing operations edit
 * `m_data` and then call `commit`, which saves first and announces the change second. A failed
 * save only sets a flag, so that `saveUnsavedChanges` knows to try again.
 */
#include "TovraCore/Services/StudyStore.h"

#include "TovraCore/Models/DateKey.h"
#include "TovraCore/Platform/Files.h"

#include <QDir>
#include <QStandardPaths>

#include <cstdio>

// Members are initialised in the order of their declaration: `emptyData` reads `m_calendar` and
// `load` needs `m_file`, so both must stay declared before `m_data`.
StudyStore::StudyStore(const std::optional<QString>& fileURL, Calendar calendar, Clock now)
    : m_calendar(std::move(calendar)), m_now(std::move(now)), m_file(fileURL ? *fileURL : defaultFileURL()),
      m_data(m_file.load(emptyData())) {}

QString StudyStore::defaultFileURL() {
    // An empty variable counts as unset, and a relative path is resolved against the current
    // directory.
    if (const QString path = qEnvironmentVariable("TOVRA_STORE_PATH"); !path.isEmpty())
        return QDir::current().absoluteFilePath(path);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath(u"Tovra2027/study.json"_s);
}

QString StudyStore::todayKey(std::optional<Instant> date) const {
    return DateKey::string(moment(date), m_calendar);
}

void StudyStore::resetAll() {
    m_data = emptyData();
    // The commit that follows writes a new file holding the empty data.
    m_file.remove();
    commit();
}

QByteArray StudyStore::exportData() const {
    return Json::encode(m_data, QJsonDocument::Indented);
}

void StudyStore::saveUnsavedChanges() {
    if (m_hasUnsavedChanges)
        save();
}

UserData StudyStore::emptyData() const {
    return {.settings = AppSettings::standard(m_calendar)};
}

void StudyStore::commit() {
    save();
    // Emitted even after a failed save, because the data in memory has changed all the same;
    // `saveFailed` then comes first.
    emit dataChanged();
}

void StudyStore::save() {
    try {
        m_file.save(m_data);
        m_hasUnsavedChanges = false;
    } catch (const FileError& error) {
        m_hasUnsavedChanges = true;
        std::printf("[TovraCore] save failed: %s\n", error.what());
        std::fflush(stdout);
        emit saveFailed(error.description());
    }
}
