#pragma once

#include "TovraCore/Services/CrawlService.h"

#include <QPointer>
#include <QSet>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

/// An HTTP server on 127.0.0.1. It answers while the test's event loop runs, with 404 where it has nothing.
class LoopbackServer {
public:
    struct Request {
        QString method;
        QString path;
        /// By lower-case name.
        QMap<QString, QString> headers;
    };

    /// Speaks https when it is given a certificate and its key.
    explicit LoopbackServer(const std::optional<QSslConfiguration>& tls = std::nullopt);

    /// "http://127.0.0.1:<port>".
    QString origin() const;
    /// This server as both mirrors of the question bank.
    BankMirrors mirrors() const { return {origin(), origin()}; }

    /// `headers` are whole lines without their line ends.
    void serve(const QString& path, const QByteArray& body, int status = 200, const QByteArrayList& headers = {});
    /// Leaves the connection to `respond`, for answers that break the protocol or never end.
    void serveWith(const QString& path, std::function<void(QTcpSocket&)> respond);
    /// The two files of the question bank, at the paths of the CDN mirror.
    void serveBank(const QByteArray& singleCSV, const QByteArray& multipleCSV);

    /// Requests for `path` go unanswered until it is released.
    void hold(const QString& path) { m_held.insert(path); }
    void release(const QString& path);

    /// In the order of arrival, held ones included.
    const QList<Request>& requests() const { return m_requests; }
    QStringList requestedPaths() const;
    qsizetype openConnections() const;

    /// "http://127.0.0.1:<port>" of a port on which nothing listens, so that every connection is refused.
    static QString refusingOrigin();

    static QString cdnPath(QuestionKind kind);
    static QString rawPath(QuestionKind kind);

private:
    void receive(QTcpSocket* socket);
    void answer(QTcpSocket& socket, const QString& path);

    QMap<QString, std::function<void(QTcpSocket&)>> m_responders;
    QSet<QString> m_held;
    QMultiMap<QString, QPointer<QTcpSocket>> m_waiting;
    QList<Request> m_requests;
    QString m_scheme;
    std::unique_ptr<QTcpServer> m_server;
};
