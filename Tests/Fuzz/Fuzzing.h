#pragma once

#include <QByteArray>

#include <cstdint>

inline QByteArray inputBytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
}

/// Stops the fuzzer, which then keeps the input, unless `promise` holds.
inline void require(bool holds, const char* promise) {
    if (!holds)
        qFatal("Broken promise: %s", promise);
}
