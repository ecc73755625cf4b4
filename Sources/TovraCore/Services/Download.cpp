/*
 * Checks an address, sends the request and collects the body until one outcome is known: the body,
 * an error or a limit passed. A `Transfer` is a child of the owner and the parent of its reply, so
 * destroying the owner ends both. The reply's signals and two timers all lead to `finish`, which
 * empties `m_done`; an empty `m_done` marks the transfer as over. Results leave through `deliver`
 * in a later turn of the event loop, and a rejected address takes that way too.
 */
#include "TovraCore/Services/Download.h"

#include "TovraCore/Platform/WebAddress.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <utility>

namespace {

constexpr qint64 pieceSize = qint64(64) << 10;

QNetworkRequest request(const QUrl& url, const FetchLimits& limits) {
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 "
                                       "(KHTML, like Gecko) Chrome/126.0 Safari/537.36");
    request.setRawHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    request.setRawHeader("Accept-Language", "zh-CN,zh;q=0.9,en;q=0.8");
    // This policy refuses a redirect from https to http, which then arrives as
    // `InsecureRedirectError`.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Qt's own check for suspiciously well compressed bodies starts above this size, so a body
    // within the limit is not refused for its ratio; beyond it, `read` gives up anyway.
    request.setDecompressedSafetyCheckThreshold(limits.bytes);
    return request;
}

/// Qt's own words are English; the user reads these, with the host that failed.
QString describe(QNetworkReply::NetworkError error, const QString& host) {
    using E = QNetworkReply::NetworkError;
    static const QHash<E, QString> texts{
        {E::ConnectionRefusedError, u"伺服器拒絕連線"_s},
        {E::RemoteHostClosedError, u"伺服器中斷了連線"_s},
        {E::HostNotFoundError, u"找不到伺服器"_s},
        {E::TimeoutError, u"連線逾時"_s},
        {E::OperationCanceledError, u"連線已取消"_s},
        {E::SslHandshakeFailedError, u"無法建立安全連線，伺服器的憑證不受信任"_s},
        {E::TemporaryNetworkFailureError, u"網路暫時中斷"_s},
        {E::NetworkSessionFailedError, u"網路連線中斷"_s},
        {E::BackgroundRequestNotAllowedError, u"系統不允許在背景連網"_s},
        {E::TooManyRedirectsError, u"重新導向的次數過多"_s},
        {E::InsecureRedirectError, u"伺服器把連線導向不安全的網址"_s},
        {E::ProxyConnectionRefusedError, u"代理伺服器拒絕連線"_s},
        {E::ProxyConnectionClosedError, u"代理伺服器中斷了連線"_s},
        {E::ProxyNotFoundError, u"找不到代理伺服器"_s},
        {E::ProxyTimeoutError, u"代理伺服器逾時"_s},
        {E::ProxyAuthenticationRequiredError, u"代理伺服器要求登入"_s},
        {E::ProtocolUnknownError, u"不支援這種網址"_s},
        {E::ProtocolInvalidOperationError, u"伺服器不接受這項請求"_s},
        {E::ProtocolFailure, u"伺服器的回應無法解讀"_s},
        {E::UnknownContentError, u"伺服器的回應無法解讀"_s},
    };
    const QString text = texts.value(error, u"網路發生未知的錯誤"_s);
    return host.isEmpty() ? text : text + u"："_s + host;
}

/// Calls back from the event loop, where the callback is free to destroy `owner`.
void deliver(QObject& owner, const FetchCallback<QByteArray>& done, const Fetched<QByteArray>& result) {
    // With `owner` as the timer's context, the call is dropped when the owner is destroyed first.
    // The lambda holds copies, since the caller's `done` and `result` may be gone by then.
    QTimer::singleShot(0, &owner, [done, result] { done(result); });
}

/// One reply under way. It deletes itself, and with that the reply, once the outcome is known.
class Transfer : public QObject {
public:
    Transfer(QNetworkReply* reply, const FetchLimits& limits, QObject& owner, FetchCallback<QByteArray> done)
        : QObject(&owner), m_reply(reply), m_mostBytes(limits.bytes), m_done(std::move(done)) {
        reply->setParent(this);
        connect(reply, &QNetworkReply::readyRead, this, &Transfer::read);
        connect(reply, &QNetworkReply::finished, this, [this] {
            // Takes in what is still buffered before the outcome is judged. If that passes the
            // limit, `read` has already finished the transfer and the next call changes nothing.
            read();
            finish(outcome());
        });

        // Both timers run side by side. Headers and data restart this one, while the deadline is
        // never restarted: with the default limits, a server that sends a byte every 20 seconds
        // stays under the 25 seconds of silence but is cut off after 120.
        m_silence.callOnTimeout(this, [this] { finish(CrawlError(u"連線逾時，伺服器沒有回應"_s)); });
        m_silence.start(limits.silence);
        connect(reply, &QNetworkReply::metaDataChanged, &m_silence, qOverload<>(&QTimer::start));
        connect(reply, &QNetworkReply::readyRead, &m_silence, qOverload<>(&QTimer::start));
        m_deadline.callOnTimeout(this, [this] { finish(CrawlError(u"下載時間過長，已中止"_s)); });
        m_deadline.start(limits.total);
    }

private:
    /// Piece by piece, so that a small compressed body is never unpacked far beyond the limit.
    void read() {
        // `finish` empties `m_done`, which also ends this loop once the limit is passed. The body
        // therefore exceeds the limit by at most one piece of 64 KiB.
        while (m_done) {
            const QByteArray piece = m_reply->read(pieceSize);
            if (piece.isEmpty())
                return;
            m_body += piece;
            if (m_body.size() > m_mostBytes)
                finish(CrawlError(u"回應內容過大，已中止"_s));
        }
    }

    Fetched<QByteArray> outcome() const {
        const QNetworkReply::NetworkError error = m_reply->error();
        // Qt reports a bad status as an error too; its codes for the connection and the proxy come before those.
        const bool isAnswered = error == QNetworkReply::NoError || error > QNetworkReply::UnknownProxyError;
        // Without an HTTP answer the attribute is missing and this gives 0. A 404 is reported as a
        // bad status, but a connection lost after a 200 is described as a network error, and the
        // partial body is not returned.
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (isAnswered && status != 0 && status / 100 != 2)
            return CrawlError::badStatus(status);
        if (error != QNetworkReply::NoError)
            return CrawlError(describe(error, m_reply->url().host()));
        if (m_body.isEmpty())
            return CrawlError::emptyResponse();
        return m_body;
    }

    /// Only the first outcome counts.
    void finish(const Fetched<QByteArray>& result) {
        if (!m_done)
            return;
        // The result is delivered through the parent because this object is about to go, which
        // would drop a timer bound to it. `deleteLater` is needed since this can run inside a
        // signal of the reply or of a member timer, which must not be destroyed while it is still
        // emitting.
        deliver(*parent(), std::exchange(m_done, nullptr), result);
        deleteLater();
    }

    QNetworkReply* m_reply;
    qint64 m_mostBytes;
    FetchCallback<QByteArray> m_done;
    QByteArray m_body;
    QTimer m_silence;
    QTimer m_deadline;
};

} // namespace

void download(QNetworkAccessManager& network, const QString& address, const FetchLimits& limits, QObject& owner,
              FetchCallback<QByteArray> done) {
    // The pointer is not kept: the new `Transfer` belongs to `owner` and removes itself when
    // finished.
    if (const std::optional<QUrl> url = webAddress(address))
        new Transfer(network.get(request(*url, limits)), limits, owner, std::move(done));
    else
        deliver(owner, done, CrawlError::invalidURL(address));
}
