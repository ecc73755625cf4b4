#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <memory>

/// Traditional Chinese written in Simplified characters, so that a search in either script finds the other.
/// The conversion library and its table are loaded the first time a text needs them, never at start-up.
/// Safe on any thread.
class ChineseScript {
public:
    /// `table` is a file name in the system's folder of conversion tables, or a path.
    explicit ChineseScript(QByteArray table = "t2s.json");
    ~ChineseScript();
    ChineseScript(const ChineseScript&) = delete;
    ChineseScript& operator=(const ChineseScript&) = delete;

    /// `text` with its Traditional characters made Simplified. Without the library or the table, `text` as it is.
    QString toSimplified(const QString& text) const;

    /// The converter that the searches share.
    static const ChineseScript& shared();

private:
    struct Converter;

    const QByteArray m_table;
    mutable QMutex m_mutex;
    mutable bool m_loaded = false;
    /// Null until loaded, and when loading failed.
    mutable std::unique_ptr<Converter> m_converter;
};
