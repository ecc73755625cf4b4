#pragma once

#include "TovraCore/Platform/Error.h"
#include "TovraCore/Platform/Instant.h"
#include "TovraCore/Platform/RawValue.h"
#include "TovraCore/Platform/Text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <algorithm>
#include <future>
#include <optional>

/// Says where a document is wrong: "questions[12].year: expected an integer".
class JsonError : public Error {
public:
    using Error::Error;
};

/// Strict reading and writing of records. A record names its fields once, for both directions:
///
///     static void fields(auto& self, auto&& field) { field("id", self.id); ... }
///
/// Every field is required unless it is a `std::optional`, or its record declares `fieldsHaveDefaults`.
/// Null counts as absent, and unknown keys are ignored.
namespace Json {

/// The path to a value, kept on the stack and spelt out only on failure.
struct Place {
    const Place* parent = nullptr;
    QAnyStringView key;
    qsizetype index = -1;

    [[noreturn]] void fail(const QString& problem) const;
};

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool isList = false;
template <class T>
inline constexpr bool isList<QList<T>> = true;
template <class T>
inline constexpr bool isMap = false;
template <class T>
inline constexpr bool isMap<QMap<QString, T>> = true;

/// Throws `JsonError` unless `bytes` are one JSON object or array.
QJsonValue parse(const QByteArray& bytes);

QByteArray print(const QJsonDocument& document, QJsonDocument::JsonFormat format);

QJsonObject asObject(const QJsonValue& json, const Place& place);
QJsonArray asArray(const QJsonValue& json, const Place& place);

void read(const QJsonValue& json, QString& value, const Place& place);
void read(const QJsonValue& json, qint64& value, const Place& place);
void read(const QJsonValue& json, bool& value, const Place& place);
void read(const QJsonValue& json, Instant& value, const Place& place);

template <class T>
void read(const QJsonValue& json, T& value, const Place& place) {
    if constexpr (isOptional<T>) {
        read(json, value.emplace(), place);
    } else if constexpr (std::is_enum_v<T>) {
        const auto known = fromRawValue<T>(json.toString());
        if (!known)
            place.fail(u"unknown value"_s);
        value = *known;
    } else if constexpr (isList<T>) {
        const QJsonArray array = asArray(json, place);
        value = T(array.size());
        for (qsizetype index = 0; index < array.size(); ++index)
            read(array.at(index), value[index], {.parent = &place, .index = index});
    } else if constexpr (isMap<T>) {
        const QJsonObject object = asObject(json, place);
        value.clear();
        for (auto entry = object.begin(); entry != object.end(); ++entry) {
            const QString key = entry.key();
            read(entry.value(), value[key], {.parent = &place, .key = key});
        }
    } else {
        constexpr bool hasDefaults = requires {
            T::fieldsHaveDefaults;
        };
        const QJsonObject object = asObject(json, place);
        T::fields(value, [&]<class Field>(const char* name, Field& field) {
            const Place here{.parent = &place, .key = QLatin1StringView(name)};
            const QJsonValue member = object.value(QLatin1StringView(name));
            if (!member.isUndefined() && !member.isNull())
                read(member, field, here);
            else if constexpr (isOptional<Field>)
                field.reset();
            else if (!hasDefaults)
                here.fail(u"missing"_s);
        });
    }
}

template <class T>
QJsonValue write(const T& value) {
    if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, qint64> || std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_same_v<T, Instant>) {
        // One date that `read` refuses would cost the whole document.
        return std::clamp(value.seconds, -Instant::limit, Instant::limit);
    } else if constexpr (std::is_enum_v<T>) {
        return rawValue(value);
    } else if constexpr (isList<T>) {
        QJsonArray array;
        for (const auto& element : value)
            array.append(write(element));
        return array;
    } else if constexpr (isMap<T>) {
        QJsonObject object;
        for (auto entry = value.begin(); entry != value.end(); ++entry)
            object.insert(entry.key(), write(entry.value()));
        return object;
    } else {
        QJsonObject object;
        T::fields(value, [&]<class Field>(const char* name, const Field& field) {
            if constexpr (!isOptional<Field>)
                object.insert(QLatin1StringView(name), write(field));
            else if (field)
                object.insert(QLatin1StringView(name), write(*field));
        });
        return object;
    }
}

/// Reads a whole document or throws `JsonError`. `defaults` matters to records whose fields have defaults.
template <class T>
T decode(const QByteArray& bytes, T defaults = {}) {
    read(parse(bytes), defaults, {});
    return defaults;
}

/// The same for a large document. Its parsed form is dropped once the records are read from it; parsed on a thread
/// of its own, it lives in that thread's heap, which it leaves whole and free, rather than in holes among the records.
template <class T>
T decodeLarge(const QByteArray& bytes, T defaults = {}) {
    const QJsonValue document = std::async(std::launch::async, [&bytes] { return parse(bytes); }).get();
    read(document, defaults, {});
    return defaults;
}

/// A record as a document, its keys in ascending order.
template <class T>
QByteArray encode(const T& record, QJsonDocument::JsonFormat format = QJsonDocument::Compact) {
    return print(QJsonDocument(write(record).toObject()), format);
}

/// The compact text of any one value.
QByteArray fragment(const QJsonValue& json);

} // namespace Json
