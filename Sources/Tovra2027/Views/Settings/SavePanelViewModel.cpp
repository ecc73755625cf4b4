/*
 * Runs a save panel as one text field over the listing of a folder. `typedPath` makes the field's
 * text a full path and `filePath` adds the extension; from these `confirm` decides whether to make
 * a folder, enter one, ask about replacing or emit `chosen`. The folder and its listing change
 * together in `enter`, and only once the folder proves readable, so a failed move leaves both as
 * they were.
 */
#include "Tovra2027/Views/Settings/SavePanelViewModel.h"

#include "TovraCore/Platform/Files.h"

#include <QStandardPaths>

namespace {

constexpr QStringView proposedName = u"晨帆2027-學習資料.json";
constexpr QStringView extension = u".json";

bool hasExtension(const QString& name) {
    return name.endsWith(extension, Qt::CaseInsensitive);
}

} // namespace

SavePanelViewModel::SavePanelViewModel()
    : m_entries{
          {"name", &QFileInfo::fileName},
          {"isFolder", &QFileInfo::isDir},
      } {}

int SavePanelViewModel::stemLength() const {
    // "notes.json" has 10 characters and gives 5; a name without the extension counts whole.
    return static_cast<int>(name().size() - (hasExtension(name()) ? extension.size() : 0));
}

QString SavePanelViewModel::replaceMessage() const {
    return u"「%1」已存在；取代後，原有的內容無法復原。"_s.arg(QFileInfo(filePath()).fileName());
}

void SavePanelViewModel::chooseEntry(int index) {
    const QFileInfo entry = m_entries.records().value(index);
    if (entry.isDir())
        return enter(entry.filePath());
    m_fileName = entry.fileName();
    // A pending folder name would hide the file's name in the field.
    m_newFolderName.reset();
    prompt();
}

// The text goes to whichever name the field shows, so the file's name survives while a folder is
// being named.
void SavePanelViewModel::editName(const QString& name) {
    (m_newFolderName ? *m_newFolderName : m_fileName) = name;
    m_problem.clear();
    refresh();
}

void SavePanelViewModel::nameNewFolder() {
    m_newFolderName = u"未命名資料夾"_s;
    prompt();
}

void SavePanelViewModel::confirm() {
    if (!canConfirm())
        return;
    const QString path = typedPath();
    if (isNamingFolder()) {
        try {
            Files::createFolder(path);
            m_newFolderName.reset();
            enter(path);
        } catch (const FileError& error) {
            change(m_problem, u"無法建立資料夾："_s + error.description());
        }
    } else if (path.endsWith(u'/') || QFileInfo(path).isDir()) {
        // The field held the path of a folder. Left there, "backup" would next mean
        // "backup/backup.json" inside it. A path with a trailing slash also comes here when no
        // such folder exists, and `enter` then reports the problem.
        m_fileName = proposedName.toString();
        enter(path);
    } else if (QFileInfo::exists(filePath())) {
        // The test used `filePath`, so typing "notes" asks about an existing "notes.json".
        change(m_showReplaceAlert, true);
    } else {
        emit chosen(filePath());
    }
}

void SavePanelViewModel::cancel() {
    // An emptied folder name still counts as naming, so this cancel only returns to the file's
    // name.
    if (std::exchange(m_newFolderName, std::nullopt))
        prompt();
    else
        emit cancelled();
}

void SavePanelViewModel::replace() {
    change(m_showReplaceAlert, false);
    emit chosen(filePath());
}

void SavePanelViewModel::start() {
    // Set before `enter`, whose prompt announces the name.
    m_fileName = proposedName.toString();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    enter(QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

void SavePanelViewModel::enter(const QString& path) {
    const QDir folder(QDir::cleanPath(path));
    if (!folder.exists() || !folder.isReadable())
        return change(m_problem, u"無法開啟資料夾：%1"_s.arg(folder.path()));
    m_folder = folder;
    // `AllDirs` exempts folders from the name filter, which therefore limits only the files.
    m_entries.assign(folder.entryInfoList({u'*' + extension.toString()},
                                          QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot,
                                          QDir::DirsFirst | QDir::IgnoreCase));
    prompt();
}

void SavePanelViewModel::prompt() {
    m_problem.clear();
    refresh();
    emit prompted();
}

QString SavePanelViewModel::typedPath() const {
    const QString typed = name().trimmed();
    if (typed == u"~" || typed.startsWith(u"~/"))
        return QDir::homePath() + typed.sliced(1);
    // Not left to QDir, which takes a name that begins with a colon for a resource.
    return typed.startsWith(u'/') ? typed : folder() + u'/' + typed;
}

QString SavePanelViewModel::filePath() const {
    // In "/home/me", the text "../notes" becomes "/home/notes" here and "/home/notes.json" below.
    const QString path = QDir::cleanPath(typedPath());
    return hasExtension(path) ? path : path + extension.toString();
}
