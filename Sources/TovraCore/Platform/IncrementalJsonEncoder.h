#pragma once

#include "TovraCore/Platform/Json.h"

#include <any>
#include <map>

/// Encodes successive states of one large record, re-using the bytes of every field and dictionary entry
/// that still equals what was encoded last time. Since it compares values, it needs no word of what changed.
class IncrementalJsonEncoder {
public:
    template <class Record>
    QByteArray encode(const Record& record) {
        QByteArray bytes;
        bytes.reserve(m_lastSize + 1024);
        bytes += '{';
        Record::fields(record, [&](const char* name, const auto& value) {
            const QString key = QString::fromLatin1(name);
            appendMember(bytes, key, value, m_fields[key]);
        });
        bytes += '}';
        m_lastSize = bytes.size();
        return bytes;
    }

private:
    struct Member {
        std::any value;
        QByteArray bytes;
        std::map<QString, Member> entries;
    };

    template <class T>
    static void appendMember(QByteArray& object, const QString& key, const T& value, Member& member) {
        const T* last = std::any_cast<T>(&member.value);
        if (!last || !(*last == value)) {
            member.bytes = Json::fragment(key) + ':' + encodeValue(value, member);
            member.value = value;
        }
        if (!object.endsWith('{'))
            object += ',';
        object += member.bytes;
    }

    template <class T>
    static QByteArray encodeValue(const T& value, Member& member) {
        if constexpr (Json::isMap<T>) {
            QByteArray bytes = "{";
            for (auto entry = value.begin(); entry != value.end(); ++entry)
                appendMember(bytes, entry.key(), entry.value(), member.entries[entry.key()]);
            return bytes + '}';
        } else {
            return Json::fragment(Json::write(value));
        }
    }

    std::map<QString, Member> m_fields;
    qsizetype m_lastSize = 0;
};
