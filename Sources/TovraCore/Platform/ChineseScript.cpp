#include "TovraCore/Platform/ChineseScript.h"
#include "TovraCore/Platform/Text.h"

#include <opencc/opencc.h>

#include <QLibrary>
#include <QtGlobal>

#include <algorithm>

namespace {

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
        if (handle == reinterpret_cast<opencc_t>(-1)) {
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
    if (std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; }))
        return text;

    const QMutexLocker lock(&m_mutex);
    if (!m_loaded) {
        m_loaded = true;
        QString error;
        m_converter = Converter::open(m_table, error);
        if (!m_converter)
            qWarning("Searches tell Traditional from Simplified Chinese, as the table %s cannot be opened: %s",
                     m_table.constData(), qUtf8Printable(error));
    }
    if (!m_converter)
        return text;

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
