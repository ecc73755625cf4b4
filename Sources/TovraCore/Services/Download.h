#pragma once

#include "TovraCore/Platform/Error.h"
#include "TovraCore/Platform/Text.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <variant>

class QNetworkAccessManager;

/// Why nothing was fetched: one of the named cases, or a failure of the transport or of parsing in its own words.
class CrawlError : public Error {
public:
    using Error::Error;

    static CrawlError invalidURL(const QString& text) { return CrawlError(u"無效的網址："_s + text); }
    static CrawlError badStatus(qint64 code) { return CrawlError(u"伺服器回應 HTTP %1"_s.arg(code)); }
    static CrawlError emptyResponse() { return CrawlError(u"回應內容為空"_s); }
};

template <class T>
using Fetched = std::variant<T, CrawlError>;

template <class T>
using FetchCallback = std::function<void(Fetched<T>)>;

/// How much one response may take before it fails.
struct FetchLimits {
    std::chrono::milliseconds silence = std::chrono::seconds(25);
    std::chrono::milliseconds total = std::chrono::seconds(120);
    /// Of the body once it is decompressed.
    qint64 bytes = qint64(16) << 20;
};

/// GETs one http or https address, and hands `done` a body that is not empty or the failure.
/// `done` is called later, from the event loop; destroying `owner` aborts the download and drops the call.
void download(QNetworkAccessManager& network, const QString& address, const FetchLimits& limits, QObject& owner,
              FetchCallback<QByteArray> done);
