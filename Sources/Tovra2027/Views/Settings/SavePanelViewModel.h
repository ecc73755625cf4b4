#pragma once

#include "Tovra2027/Views/Model/ViewModel.h"

#include <QDir>

/// Asks where the exported study data should go. Without a desktop theme, the `FileDialog` of Qt 6.4 refuses
/// to propose a name, cannot make a folder and does not ask before replacing a file.
class SavePanelViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString folder READ folder NOTIFY changed FINAL)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY changed FINAL)
    Q_PROPERTY(Rows* entries READ entries CONSTANT FINAL)
    Q_PROPERTY(QString name READ name NOTIFY changed FINAL)
    Q_PROPERTY(int stemLength READ stemLength NOTIFY changed FINAL)
    Q_PROPERTY(bool isNamingFolder READ isNamingFolder NOTIFY changed FINAL)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed FINAL)
    Q_PROPERTY(QString problem READ problem NOTIFY changed FINAL)
    Q_PROPERTY(bool showReplaceAlert READ showReplaceAlert NOTIFY changed FINAL)
    Q_PROPERTY(QString replaceMessage READ replaceMessage NOTIFY changed FINAL)

public:
    SavePanelViewModel();

    QString folder() const { return m_folder.path(); }
    bool canGoUp() const { return !m_folder.isRoot(); }
    /// The folder's own folders, then its JSON files.
    Rows* entries() { return &m_entries; }
    /// The text of the one field: the name of the file, or for a while that of a new folder.
    QString name() const { return m_newFolderName.value_or(m_fileName); }
    /// How much of the name is selected for typing over.
    int stemLength() const;
    bool isNamingFolder() const { return m_newFolderName.has_value(); }
    bool canConfirm() const { return !name().trimmed().isEmpty(); }
    QString problem() const { return m_problem; }
    bool showReplaceAlert() const { return m_showReplaceAlert; }
    QString replaceMessage() const;

    Q_INVOKABLE void goUp() { enter(m_folder.filePath(u".."_s)); }
    /// Enters a folder, or takes over the name of a file.
    Q_INVOKABLE void chooseEntry(int index);
    Q_INVOKABLE void editName(const QString& name);
    Q_INVOKABLE void nameNewFolder();
    /// Acts on the name, which may be a path: makes the new folder, enters an existing one, or chooses the file.
    Q_INVOKABLE void confirm();
    /// Gives up the new folder if one is being named, and otherwise the panel.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void replace();
    Q_INVOKABLE void cancelReplace() { change(m_showReplaceAlert, false); }

signals:
    void chosen(const QString& path);
    void cancelled();
    /// The panel has put a name in the field, or moved to another folder, and typing should go on from there.
    void prompted();

private:
    void start() override;
    void enter(const QString& path);
    void prompt();
    QString typedPath() const;
    QString filePath() const;

    QDir m_folder;
    QString m_fileName;
    std::optional<QString> m_newFolderName;
    QString m_problem;
    bool m_showReplaceAlert = false;
    RowModel<QFileInfo> m_entries;
};
