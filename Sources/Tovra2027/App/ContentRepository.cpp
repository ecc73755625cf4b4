#include "Tovra2027/App/ContentRepository.h"

#include "TovraCore/Platform/Files.h"
#include "TovraCore/Platform/Json.h"

#include <QCoreApplication>
#include <QDir>

#include <future>

namespace ContentRepository {

namespace {

template <class File>
File resource(const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name + u".json"_s);
    if (!QFile::exists(path))
        throw ContentRepositoryError::missingResource(name);
    return Json::decode<File>(Files::read(path));
}

} // namespace

QString defaultFolder() {
    const QDir program(QCoreApplication::applicationDirPath());
    const QString beside = program.filePath(u"Resources/Content"_s);
    return QFile::exists(beside) ? beside : program.filePath(u"../share/Tovra2027/Resources/Content"_s);
}

ContentBootstrap load(const QString& folder) {
    // The two large files are read beside the others. A failure is still that of the first file in this order.
    auto readLibrary = std::async(std::launch::async, [&] { return resource<LibraryFile>(folder, u"library"_s); });
    auto readQuestions = std::async(std::launch::async, [&] { return resource<QuestionFile>(folder, u"questions"_s); });
    std::optional<CaseFile> cases;
    std::optional<ExamFile> exam;
    std::optional<SubjectClassifier> classifier;
    std::exception_ptr failure;
    try {
        cases = resource<CaseFile>(folder, u"cases"_s);
        exam = resource<ExamFile>(folder, u"exam"_s);
        classifier = resource<SubjectClassifier>(folder, u"classifier"_s);
    } catch (...) {
        failure = std::current_exception();
    }
    const auto library = readLibrary.get();
    const auto questions = readQuestions.get();
    if (failure)
        std::rethrow_exception(failure);
    return {.pack = {.libraryMeta = library.meta,
                     .questionMeta = questions.meta,
                     .caseMeta = cases->meta,
                     .examMeta = exam->meta,
                     .subjects = library.subjects,
                     .knowledge = library.knowledge,
                     .questions = questions.questions,
                     .cases = cases->cases,
                     .templates = cases->templates,
                     .exam = exam->exam,
                     .updates = exam->updates,
                     .legalUpdates = exam->legalUpdates,
                     .sources = exam->sources},
            .classifier = *classifier};
}

} // namespace ContentRepository
