#pragma once

#include <QString>

// Nearly every file spells its texts as u"..."_s.
using namespace Qt::StringLiterals;

/// Text measured in characters as a reader sees them (grapheme clusters), not in UTF-16 units.
namespace Text {

qsizetype length(QStringView text);

/// The first `count` characters.
QString prefix(QStringView text, qsizetype count);

} // namespace Text
