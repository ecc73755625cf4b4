#pragma once

#include <QColor>

namespace Color {

/// Reads a colour text such as "C9A65E" or "#C9A65E". Always opaque; black for a text that cannot be read.
QColor fromHex(QStringView hex);

} // namespace Color

/// The brand colours, the same in both schemes. QML has a `Palette` of its own and gets these from `Theme`.
namespace Palette {

inline constexpr QColor navy(0x10, 0x1A, 0x2E);
inline constexpr QColor navyDeep(0x0A, 0x11, 0x20);
inline constexpr QColor navySoft(0x1B, 0x2A, 0x47);
inline constexpr QColor gold(0xC9, 0xA6, 0x5E);
inline constexpr QColor goldBright(0xE3, 0xC5, 0x83);
inline constexpr QColor crimson(0x9E, 0x2A, 0x2B);
inline constexpr QColor green(0x3F, 0x7D, 0x5B);
inline constexpr QColor blue(0x4C, 0x72, 0xA8);
inline constexpr QColor purple(0x6B, 0x5B, 0x95);
inline constexpr QColor orange(0xC7, 0x7B, 0x3C);

} // namespace Palette
