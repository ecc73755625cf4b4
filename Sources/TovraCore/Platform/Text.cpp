/*
 * Measures and cuts UTF-16 text by grapheme cluster or code point, and thins out long runs of
 * combining marks. The cluster functions step a QTextBoundaryFinder from the start of the text,
 * where -1 means that no further boundary exists. Nothing is kept between calls.
 */
#include "TovraCore/Platform/Text.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace Text {

qsizetype length(QStringView text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

bool isLongerThan(QStringView text, qsizetype count) {
    // No character is shorter than one unit.
    if (text.size() <= count)
        return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // Takes one step more than `count`: for 2, "abc" manages the third step and is longer, while
    // three units forming two characters do not.
    for (qsizetype taken = 0; taken <= count; ++taken) {
        if (finder.toNextBoundary() < 0)
            return false;
    }
    return true;
}

qsizetype codePoints(QStringView text) {
    // A surrogate pair is two units but one code point, so its low half is subtracted.
    return text.size() - std::ranges::count_if(text, [](QChar c) { return c.isLowSurrogate(); });
}

QString prefix(QStringView text, qsizetype count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype taken = 0; taken < count; ++taken) {
        if (finder.toNextBoundary() < 0)
            return text.toString();
    }
    return text.left(finder.position()).toString();
}

QString streamSafe(QString text) {
    constexpr qsizetype mostMarks = 30;
    // Texts without a long run of marks, nearly all, are returned without a copy.
    QChar* kept = nullptr;
    qsizetype end = 0;
    qsizetype marks = 0;
    for (qsizetype at = 0; at < text.size();) {
        // Fetched anew each round, since data() below may move the text to a new buffer.
        const QChar* units = text.constData();
        const bool isPair = units[at].isHighSurrogate() && at + 1 < text.size() && units[at + 1].isLowSurrogate();
        const qsizetype width = isPair ? 2 : 1;
        const char32_t c = isPair ? QChar::surrogateToUcs4(units[at], units[at + 1]) : units[at].unicode();
        // A variation selector is a mark of class 0, which would otherwise let one character grow without bound.
        marks = QChar::combiningClass(c) == 0 && !QChar::isMark(c) ? 0 : marks + 1;
        if (marks > mostMarks && !kept) {
            // The first surplus mark fixes where later text moves to. With a letter, 32 marks and
            // "b", `end` starts at 31, "b" moves from 33 to 31, and the text is cut to 32 units.
            kept = text.data();
            end = at;
        } else if (marks <= mostMarks && kept) {
            std::copy_n(kept + at, width, kept + end);
            end += width;
        }
        at += width;
    }
    if (kept)
        text.truncate(end);
    return text;
}

} // namespace Text
