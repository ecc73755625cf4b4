/*
 * Replaces the fuzzer's mutation step: the input is parsed as JSON, one randomly chosen path is
 * followed down from the root, and a value on that path is changed before the document is written
 * back. Input that is no JSON object, about a third of the others, and results that outgrow the
 * buffer go to the byte mutator instead.
 */
#pragma once

// Including this gives a fuzzer mutations that keep a document well-formed. Qt's parser is not instrumented,
// so changing bytes alone would spend most of the run on syntax errors.

#include "Tests/Fuzz/Fuzzing.h"
#include "TovraCore/Platform/Json.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace JsonMutator {

// The 16 spaces are room to grow, as the mutator works in place and returns the new length. Bytes
// that are no longer UTF-8 become replacement characters.
inline QString mutated(const QString& text) {
    QByteArray bytes = text.toUtf8();
    const qsizetype size = bytes.size();
    bytes += QByteArray(16, ' ');
    return QString::fromUtf8(bytes.constData(),
                             LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
}

inline QJsonValue mutated(const QJsonValue& json, QRandomGenerator& random) {
    static const QJsonArray extremes = Json::parse(R"([null, true, 0, -1, 0.5, 1e12, -1e12, 1e300, -63113904000,
        9223372036854775807, -9223372036854775808, "", "\u0000", "\ud800", "\ufeffx", "\uffff", [], {}])")
                                           .toArray();
    // A container is replaced whole once in 30 times, so the walk mostly reaches a leaf, where the
    // chance is 1 in 3.
    if (random.bounded(json.isObject() || json.isArray() ? 30 : 3) == 0)
        return extremes[random.bounded(extremes.size())];

    if (QJsonObject object = json.toObject(); !object.isEmpty()) {
        const QString key = object.keys()[random.bounded(object.size())];
        // A mutated key is added beside the old one, which keeps its value.
        object.insert(random.bounded(8) == 0 ? mutated(key) : key, mutated(object.value(key), random));
        return object;
    }
    if (QJsonArray array = json.toArray(); !array.isEmpty()) {
        const qsizetype index = random.bounded(array.size());
        // `at` leaves the element in place, so one time in four the array grows by a changed copy;
        // `takeAt` makes it a replacement.
        const QJsonValue element = random.bounded(4) == 0 ? array.at(index) : array.takeAt(index);
        array.insert(index, mutated(element, random));
        return array;
    }
    if (json.isDouble())
        return (random.generateDouble() * 2 - 1) * std::pow(10, random.bounded(13));
    // Null and empty containers also end here: `toString()` gives them an empty text to mutate.
    return json.isBool() ? QJsonValue(!json.toBool()) : mutated(json.toString());
}

} // namespace JsonMutator

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    QRandomGenerator random(seed);
    const QJsonDocument document = QJsonDocument::fromJson(inputBytes(data, size));
    if (document.isObject() && random.bounded(3) != 0) {
        const QByteArray bytes = Json::fragment(JsonMutator::mutated(document.object(), random));
        // `data` is still untouched when the result is too long, so the byte mutator below gets
        // the original input.
        if (static_cast<std::size_t>(bytes.size()) <= maxSize)
            return std::copy(bytes.begin(), bytes.end(), data) - data;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
