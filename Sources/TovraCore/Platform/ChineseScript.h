#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

#include <bitset>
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

    /// `text` with its Traditional characters and phrases made Simplified. Without the table, `text` as it is.
    QString toSimplified(const QString& text) const;

    /// The same as `toSimplified` for all but a rare phrase, for the texts of the data, which a search reads
    /// on every keystroke. A text that holds a character which is Traditional on its own is converted once and
    /// then kept, and only in the stretches between punctuation that hold one; any other text costs one look at
    /// each character, and comes back as it went in.
    QString toSimplifiedWhereTraditional(const QString& text) const;

    /// The converter that the searches share.
    static const ChineseScript& shared();

private:
    struct Converter;

    // Called with the mutex held.

    /// False without the table.
    bool load() const;
    QString convert(const QString& text) const;
    /// The place of the first character not yet known to be the same in Simplified, or the size.
    qsizetype firstUnlike(QStringView text) const;
    bool isTraditional(QChar c) const;
    /// Looks up the characters of `text` that are not yet known.
    void learn(QStringView text) const;

    const QByteArray m_table;
    mutable QMutex m_mutex;
    mutable bool m_loaded = false;
    /// Null until loaded, and when loading failed.
    mutable std::unique_ptr<Converter> m_converter;
    /// Characters of the Basic Multilingual Plane that the table leaves as they are, that it changes, and that
    /// are being looked up.
    mutable std::bitset<0x10000> m_simplified;
    mutable std::bitset<0x10000> m_traditional;
    mutable std::bitset<0x10000> m_looking;
    mutable QHash<QString, QString> m_converted;
};
