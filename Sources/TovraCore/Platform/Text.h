#pragma once

#include <QString>

// Nearly every file spells its texts as u"..."_s.
using namespace Qt::StringLiterals;

/// Text measured in characters as a reader sees them (grapheme clusters), not in UTF-16 units.
namespace Text {

qsizetype length(QStringView text);
/// Whether `text` has more than `count` characters. Reads no further than it needs to.
bool isLongerThan(QStringView text, qsizetype count);
/// The number of code points, each at most four bytes however it is encoded.
qsizetype codePoints(QStringView text);

/// The first `count` characters.
QString prefix(QStringView text, qsizetype count);

/// `text` with no more than 30 combining marks in a row, the bound of Unicode's Stream-Safe Text Format; the marks
/// beyond it are dropped. A mark is a code point whose canonical combining class is not 0, or a combining mark of
/// class 0 such as a variation selector. Characters cannot bound a fetched text's weight without it, as one character
/// can carry any number of marks.
QString streamSafe(QString text);

} // namespace Text
