#include "TovraCore/Services/Download.h"

#include "TovraCore/Platform/WebAddress.h"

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
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setDecompressedSafetyCheckThreshold(limits.bytes);
    return request;
}

/// Calls back from the event loop, where the callback is free to destroy `owner`.
void deliver(QObject& owner, const FetchCallback<QByteArray>& done, const Fetched<QByteArray>& result) {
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
            read();
            finish(outcome());
        });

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
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (isAnswered && status != 0 && status / 100 != 2)
            return CrawlError::badStatus(status);
        if (error != QNetworkReply::NoError)
            return CrawlError(m_reply->errorString());
        if (m_body.isEmpty())
            return CrawlError::emptyResponse();
        return m_body;
    }

    /// Only the first outcome counts.
    void finish(const Fetched<QByteArray>& result) {
        if (!m_done)
            return;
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
    if (const std::optional<QUrl> url = webAddress(address))
        new Transfer(network.get(request(*url, limits)), limits, owner, std::move(done));
    else
        deliver(owner, done, CrawlError::invalidURL(address));
}
