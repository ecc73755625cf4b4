/*
 * Decodes the same bytes as each kind of content file and checks that whatever is accepted can be
 * written and read again unchanged.
 */
#include "Tests/Fuzz/JsonMutator.h"
#include "TovraCore/Models/ContentModels.h"
#include "TovraCore/Services/SubjectClassifier.h"

namespace {

template <class File>
std::optional<File> readAs(const QByteArray& bytes) {
    File file;
    try {
        file = Json::decode<File>(bytes);
    } catch (const JsonError&) {
        // Refused input is an expected outcome, not a failure.
        return std::nullopt;
    }
    const QByteArray written = Json::encode(file);
    // Compares the two written forms, since the input may be formatted differently.
    require(Json::encode(Json::decode<File>(written)) == written, "what was read can be written and read again");
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = inputBytes(data, size);
    readAs<LibraryFile>(bytes);
    readAs<QuestionFile>(bytes);
    readAs<CaseFile>(bytes);
    readAs<ExamFile>(bytes);
    if (const auto classifier = readAs<SubjectClassifier>(bytes))
        classifier->classify(QString::fromUtf8(bytes));
    return 0;
}
