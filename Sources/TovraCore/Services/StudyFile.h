#pragma once

#include "TovraCore/Models/StudyModels.h"
#include "TovraCore/Platform/IncrementalJsonEncoder.h"

/// The study-data file with its backup. Whatever happens to the process or the disk, both stay whole,
/// and a file that could not be read is never overwritten before a copy of it is safe.
class StudyFile {
public:
    explicit StudyFile(const QString& path);

    const QString& path() const { return m_path; }
    QString backupPath() const;

    /// The stored data, or `defaults` when there is no file or it is unreadable.
    /// An unreadable file and its backup are copied aside as "study.corrupt-<seconds>", or moved there when they are
    /// far larger than any study file.
    UserData load(const UserData& defaults);

    /// Where an unreadable file is safe.
    struct SetAside {
        /// The name of its copy, or the file's own path while no copy could be made.
        QString place;
        bool isCopy;
        bool operator==(const SetAside&) const = default;
    };
    /// Where the unreadable file found by `load` is safe. None when the file was read or there was none.
    const std::optional<SetAside>& unreadable() const { return m_unreadable; }

    /// Writes `data` durably, and keeps the file it replaces as the backup. Throws `FileError`.
    void save(const UserData& data);

    /// Deletes the file and its backup, as far as that is possible and safe.
    void remove();

private:
    void markUnreadable();
    void setAsideUnreadable();
    void backUp(const QString& file);
    /// Deletes what a killed process had half prepared for `file`.
    static void removeLeftovers(const QString& file);

    QString m_path;
    IncrementalJsonEncoder m_encoder;
    /// Files that must be copied aside before anything is written, each with the extension of its copy.
    QList<std::pair<QString, QString>> m_toSetAside;
    /// The latest copy of the file itself.
    std::optional<QString> m_copy;
    std::optional<SetAside> m_unreadable;
    /// No file was to be seen on loading, and none has been written since.
    bool m_wasAbsent = false;
    bool m_mayHaveLeftovers = true;
};
