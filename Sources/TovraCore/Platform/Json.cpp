#include "TovraCore/Platform/Json.h"

#include <QScopeGuard>

#include <cmath>
#include <future>
#include <thread>

namespace Json {

namespace {

QString path(const Place& place) {
    if (!place.parent)
        return {};
    const QString outer = path(*place.parent);
    if (place.index >= 0)
        return outer + u'[' + QString::number(place.index) + u']';
    return outer.isEmpty() ? place.key.toString() : outer + u'.' + place.key.toString();
}

} // namespace

void TextCache::share(QString& text) {
    if (text.isEmpty())
        return;
    QString& last = m_texts[qHash(text) % m_texts.size()];
    if (last == text)
        text = last;
    else
        last = text;
}

void Place::fail(const QString& problem) const {
    throw JsonError((parent ? path(*this) : u"top level"_s) + u": "_s + problem);
}

QJsonValue parse(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        throw JsonError(u"byte %1: %2"_s.arg(error.offset).arg(error.errorString()));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

void readLarge(const QByteArray& bytes, const std::function<void(const QJsonValue&)>& read) {
    std::promise<QJsonValue> parsed;
    std::promise<void> done;
    std::thread parser;
    try {
        parser = std::thread([&] {
            QJsonValue document;
            try {
                document = parse(bytes);
                parsed.set_value(document);
            } catch (...) {
                parsed.set_exception(std::current_exception());
            }
            done.get_future().wait();
        });
    } catch (const std::system_error&) {
        // No thread to spare: the same on this one, only with its heap less tidy.
        read(parse(bytes));
        return;
    }
    const auto release = qScopeGuard([&] {
        done.set_value();
        parser.join();
    });
    read(parsed.get_future().get());
}

QByteArray print(const QJsonDocument& document, QJsonDocument::JsonFormat format) {
    // Qt's reader drops a byte-order mark from the start of a text unless it is escaped.
    return document.toJson(format).replace("\xef\xbb\xbf", "\\ufeff");
}

QJsonObject asObject(const QJsonValue& json, const Place& place) {
    if (!json.isObject())
        place.fail(u"expected an object"_s);
    return json.toObject();
}

QJsonArray asArray(const QJsonValue& json, const Place& place) {
    if (!json.isArray())
        place.fail(u"expected an array"_s);
    return json.toArray();
}

void read(const QJsonValue& json, QString& value, const Place& place) {
    if (!json.isString())
        place.fail(u"expected a text"_s);
    value = json.toString();
    // Qt sizes a text made from UTF-8 for one character per byte, three times what Chinese takes.
    value.squeeze();
    if (TextCache* texts = place.textCache())
        texts->share(value);
}

void read(const QJsonValue& json, qint64& value, const Place& place) {
    // Qt answers with the fallback for anything but a whole number in range, so two fallbacks tell them apart.
    value = json.toInteger(0);
    if (value != json.toInteger(1))
        place.fail(u"expected an integer"_s);
}

void read(const QJsonValue& json, bool& value, const Place& place) {
    if (!json.isBool())
        place.fail(u"expected true or false"_s);
    value = json.toBool();
}

void read(const QJsonValue& json, Instant& value, const Place& place) {
    if (!json.isDouble() || std::abs(json.toDouble()) > Instant::limit)
        place.fail(u"expected a date"_s);
    value.seconds = json.toDouble();
}

QByteArray fragment(const QJsonValue& json) {
    // Qt writes only objects and arrays, so the value travels inside an array that is then cut off.
    QJsonArray wrapper;
    wrapper.append(json);
    const QByteArray bytes = print(QJsonDocument(wrapper), QJsonDocument::Compact);
    return bytes.sliced(1, bytes.size() - 2);
}

} // namespace Json
