/*
 * Finds the content folder and reads its five JSON files into one bundle. Each file is decoded
 * into its own type, and their parts are then assembled into a pack, with the classifier beside
 * it.
 */
#include "Tovra2027/App/ContentRepository.h"

#include "TovraCore/Platform/Files.h"
#include "TovraCore/Platform/Json.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ContentRepository {

namespace {

template <class File>
File resource(const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name + u".json"_s);
    // Checked first so that a missing file gets an error naming the resource, apart from errors in
    // reading or decoding.
    if (!QFile::exists(path))
        throw ContentRepositoryError::missingResource(name);
    return Json::decode<File>(Files::read(path));
}

} // namespace

QString defaultFolder() {
#ifdef Q_OS_LINUX
    // Where Qt looks too, but this needs no application object, so the content can be read from the first moment.
    const QDir program = QFileInfo(QFile::symLinkTarget(u"/proc/self/exe"_s)).absoluteDir();
#else
    const QDir program(QCoreApplication::applicationDirPath());
#endif
    // The folder beside the program wins. The other path is returned unchecked, so if it does not
    // exist either, that shows only when load() throws.
    const QString beside = program.filePath(u"Resources/Content"_s);
    return QFile::exists(beside) ? beside : program.filePath(u"../share/Tovra2027/Resources/Content"_s);
}

// The files are read in this order, so when several are bad, the error is about the first. Nothing
// is assembled until all five are decoded.
ContentBootstrap load(const QString& folder) {
    const auto library = resource<LibraryFile>(folder, u"library"_s);
    const auto questions = resource<QuestionFile>(folder, u"questions"_s);
    const auto cases = resource<CaseFile>(folder, u"cases"_s);
    const auto exam = resource<ExamFile>(folder, u"exam"_s);
    const auto classifier = resource<SubjectClassifier>(folder, u"classifier"_s);
    return {.pack = {.libraryMeta = library.meta,
                     .questionMeta = questions.meta,
                     .caseMeta = cases.meta,
                     .examMeta = exam.meta,
                     .subjects = library.subjects,
                     .knowledge = library.knowledge,
                     .questions = questions.questions,
                     .cases = cases.cases,
                     .templates = cases.templates,
                     .exam = exam.exam,
                     .updates = exam.updates,
                     .legalUpdates = exam.legalUpdates,
                     .sources = exam.sources},
            .classifier = classifier};
}

} // namespace ContentRepository
