#pragma once

#include <QString>

#include <optional>

/// An enumeration gets its text form by specialising this with an array of names in the order of its cases.
template <class Enum>
inline constexpr auto rawValues = nullptr;

template <class Enum>
QString rawValue(Enum value) {
    return QString::fromLatin1(rawValues<Enum>[static_cast<std::size_t>(value)]);
}

template <class Enum>
std::optional<Enum> fromRawValue(QStringView text) {
    for (std::size_t index = 0; index < rawValues<Enum>.size(); ++index) {
        if (text == QLatin1StringView(rawValues<Enum>[index]))
            return static_cast<Enum>(index);
    }
    return std::nullopt;
}
