#include "TovraCore/Platform/ChineseScript.h"
#include "TovraCore/Platform/Text.h"

#include <opencc/opencc.h>

#include <QLibrary>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>

namespace {

bool isASCII(const QString& text) {
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

template <class Function>
Function* resolve(QLibrary& library, const char* name) {
    return reinterpret_cast<Function*>(library.resolve(name));
}

} // namespace

/// The library is opened by hand, so that the program does not load it before a search needs it.
struct ChineseScript::Converter {
    decltype(opencc_convert_utf8)* convert = nullptr;
    decltype(opencc_convert_utf8_free)* release = nullptr;
    decltype(opencc_close)* close = nullptr;
    opencc_t handle = nullptr;

    ~Converter() {
        if (handle)
            close(handle);
    }

    /// Null, with the reason in `error`, when the library or the table cannot be opened.
    static std::unique_ptr<Converter> open(const QByteArray& table, QString& error) {
        // The version goes with the run-time package that the program depends on.
        QLibrary library(u"opencc"_s, u"1.1"_s);
        if (!library.load()) {
            error = library.errorString();
            return nullptr;
        }
        const auto open = resolve<decltype(opencc_open)>(library, "opencc_open");
        const auto lastError = resolve<decltype(opencc_error)>(library, "opencc_error");
        auto converter = std::make_unique<Converter>();
        converter->convert = resolve<decltype(opencc_convert_utf8)>(library, "opencc_convert_utf8");
        converter->release = resolve<decltype(opencc_convert_utf8_free)>(library, "opencc_convert_utf8_free");
        converter->close = resolve<decltype(opencc_close)>(library, "opencc_close");
        if (!open || !lastError || !converter->convert || !converter->release || !converter->close) {
            error = u"the library lacks a function"_s;
            return nullptr;
        }
        const opencc_t handle = open(table.constData());
        // The library's sign of failure is the address -1.
        if (reinterpret_cast<std::intptr_t>(handle) == -1) {
            error = QString::fromUtf8(lastError());
            return nullptr;
        }
        converter->handle = handle;
        return converter;
    }
};

ChineseScript::ChineseScript(QByteArray table) : m_table(std::move(table)) {}

ChineseScript::~ChineseScript() = default;

QString ChineseScript::toSimplified(const QString& text) const {
    if (isASCII(text))
        return text;
    const QMutexLocker lock(&m_mutex);
    return load() ? convert(text) : text;
}

QString ChineseScript::toSimplifiedWhereTraditional(const QString& text) const {
    const QMutexLocker lock(&m_mutex);
    // Searches call this for every text on every keystroke, so the usual case is one look at each character.
    const QStringView rest = QStringView(text).sliced(firstUnlike(text));
    if (rest.isEmpty() || !load())
        return text;
    learn(rest);
    if (std::ranges::none_of(rest, [this](QChar c) { return isTraditional(c); }))
        return text;
    if (const auto known = m_converted.constFind(text); known != m_converted.cend())
        return *known;

    // Phrases do not reach across punctuation, so a text is converted a stretch at a time, and only the
    // stretches that need it.
    const auto isBoundary = [](QChar c) { return c.unicode() < 0x80 || c.isPunct() || c.isSpace(); };
    QString result;
    result.reserve(text.size());
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        const bool boundary = isBoundary(text.at(start));
        while (end < text.size() && isBoundary(text.at(end)) == boundary)
            ++end;
        const QStringView stretch = QStringView(text).sliced(start, end - start);
        if (!boundary && std::ranges::any_of(stretch, [this](QChar c) { return isTraditional(c); }))
            result += convert(stretch.toString());
        else
            result += stretch;
        start = end;
    }
    m_converted.insert(text, result);
    return result;
}

qsizetype ChineseScript::firstUnlike(QStringView text) const {
    const auto* const characters = reinterpret_cast<const char16_t*>(text.data());
    const std::bitset<0x10000>& simplified = m_simplified;
    qsizetype index = 0;
    while (index < text.size() && (characters[index] < 0x80 || simplified[characters[index]]))
        ++index;
    return index;
}

bool ChineseScript::isTraditional(QChar c) const {
    return c.isSurrogate() || m_traditional[c.unicode()];
}

void ChineseScript::learn(QStringView text) const {
    // New characters are looked up together, one to a line, so that no phrase joins them.
    QString unknown;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x80 || c.isSurrogate() || m_simplified[code] || m_traditional[code] || m_looking[code])
            continue;
        m_looking.set(code);
        unknown += c;
        unknown += u'\n';
    }
    if (unknown.isEmpty())
        return;

    const QStringList converted = convert(unknown).split(u'\n');
    // Should the lines not match, every new character counts as Traditional, and its texts are converted whole.
    const bool aligned = converted.size() == unknown.size() / 2 + 1;
    for (qsizetype index = 0; index < unknown.size(); index += 2) {
        const char16_t code = unknown.at(index).unicode();
        m_looking.reset(code);
        if (aligned && converted[index / 2] == unknown.at(index))
            m_simplified.set(code);
        else
            m_traditional.set(code);
    }
}

bool ChineseScript::load() const {
    if (!m_loaded) {
        m_loaded = true;
        QString error;
        m_converter = Converter::open(m_table, error);
        if (!m_converter)
            qWarning("Searches tell Traditional from Simplified Chinese, as the table %s cannot be opened: %s",
                     m_table.constData(), qUtf8Printable(error));
    }
    return m_converter != nullptr;
}

QString ChineseScript::convert(const QString& text) const {
    const QByteArray bytes = text.toUtf8();
    char* converted = m_converter->convert(m_converter->handle, bytes.constData(), bytes.size());
    if (!converted)
        return text;
    QString result = QString::fromUtf8(converted);
    m_converter->release(converted);
    return result;
}

const ChineseScript& ChineseScript::shared() {
    // Never destroyed: at exit the library's own objects may be gone before it.
    static const auto* const script = new ChineseScript;
    return *script;
}
