/*
 * Trims marks such as "#" from both ends of a text and reads its leading hex digits as an opaque
 * colour.
 */
#include "Tovra2027/Views/Style/Palette.h"

#include "TovraCore/Platform/Text.h"

#include <charconv>

QColor Color::fromHex(QStringView hex) {
    while (!hex.isEmpty() && !hex.front().isLetterOrNumber())
        hex = hex.sliced(1);
    while (!hex.isEmpty() && !hex.back().isLetterOrNumber())
        hex.chop(1);
    if (Text::length(hex) < 6)
        return Qt::black;

    const QByteArray digits = hex.sliced(hex.startsWith(u"0x", Qt::CaseInsensitive) ? 2 : 0).toLatin1();
    quint64 value = 0;
    if (std::from_chars(digits.begin(), digits.end(), value, 16).ec == std::errc::result_out_of_range)
        return Qt::white;
    // Only the low 24 bits count, so "FFC9A65E" gives C9A65E. Text without a leading hex digit
    // leaves 0, which is black.
    return QColor::fromRgb(static_cast<QRgb>(value & 0xFFFFFF));
}
