/*
 * A small HTTP server on the loopback address that answers from replies set per path. A connection
 * passes its data to `receive`, which waits for the whole header and logs the request, then either
 * parks the socket or lets `answer` run the path's responder. Every built-in reply closes its
 * connection. Paths that are held stay unanswered until `release`.
 */
#include "Tests/Support/LoopbackServer.h"

#include <QSslServer>

namespace {

std::unique_ptr<QTcpServer> makeServer(const std::optional<QSslConfiguration>& tls) {
    if (!tls)
        return std::make_unique<QTcpServer>();
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(*tls);
    return server;
}

void respond(QTcpSocket& socket, const QByteArray& body, int status, QByteArrayList headers) {
    headers << "Connection: close"
            << "Content-Length: " + QByteArray::number(body.size());
    socket.write("HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" + headers.join("\r\n") + "\r\n\r\n" + body);
    // Closes only after the pending bytes are written, so the reply is not cut off.
    socket.disconnectFromHost();
}

QString bankFile(QuestionKind kind) {
    return kind == QuestionKind::single ? u"mcq_sing_nje.csv"_s : u"mcq_mult_nje.csv"_s;
}

} // namespace

LoopbackServer::LoopbackServer(const std::optional<QSslConfiguration>& tls)
    : m_scheme(tls ? u"https"_s : u"http"_s), m_server(makeServer(tls)) {
    // Without a port number the system picks a free one, which `origin()` reports.
    if (!m_server->listen(QHostAddress::LocalHost))
        throw Error(m_server->errorString());
    // With TLS this signal comes after the handshake, so the socket is ready for plain reads.
    QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, [this] {
        QTcpSocket* socket = m_server->nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { receive(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    });
}

QString LoopbackServer::origin() const {
    return u"%1://127.0.0.1:%2"_s.arg(m_scheme).arg(m_server->serverPort());
}

void LoopbackServer::serve(const QString& path, const QByteArray& body, int status, const QByteArrayList& headers) {
    // Captures copies, as the reply is sent long after the arguments are gone.
    serveWith(path, [=](QTcpSocket& socket) { respond(socket, body, status, headers); });
}

void LoopbackServer::serveWith(const QString& path, std::function<void(QTcpSocket&)> respond) {
    m_responders[path] = std::move(respond);
}

// Serves the `cdnPath` addresses only; a `rawPath` request gets a 404 unless it is set up
// separately.
void LoopbackServer::serveBank(const QByteArray& singleCSV, const QByteArray& multipleCSV) {
    serve(cdnPath(QuestionKind::single), singleCSV);
    serve(cdnPath(QuestionKind::multiple), multipleCSV);
}

void LoopbackServer::release(const QString& path) {
    // Lifted first, so new requests for the path are answered at once. Several sockets may wait
    // for one path, and those deleted meanwhile have become null.
    m_held.remove(path);
    while (m_waiting.contains(path)) {
        if (const QPointer<QTcpSocket> socket = m_waiting.take(path))
            answer(*socket, path);
    }
}

QStringList LoopbackServer::requestedPaths() const {
    QStringList paths;
    for (const Request& request : m_requests)
        paths.append(request.path);
    return paths;
}

qsizetype LoopbackServer::openConnections() const {
    // Accepted sockets are children of the server; those already closing are not counted.
    return std::ranges::count(m_server->findChildren<QTcpSocket*>(), QTcpSocket::ConnectedState, &QTcpSocket::state);
}

QString LoopbackServer::refusingOrigin() {
    // The port is free again once `closed` is destroyed on return, so connecting to it is refused.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    return QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
}

QString LoopbackServer::cdnPath(QuestionKind kind) {
    return u"/gh/FudanDISC/DISC-LawLLM@main/eval/datasets/objective/"_s + bankFile(kind);
}

QString LoopbackServer::rawPath(QuestionKind kind) {
    return u"/FudanDISC/DISC-LawLLM/main/eval/datasets/objective/"_s + bankFile(kind);
}

void LoopbackServer::receive(QTcpSocket* socket) {
    // `peek` leaves the bytes in place: a header that arrives in pieces is read whole at a later
    // signal.
    if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n"))
        return;
    QStringList lines = QString::fromUtf8(socket->readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    // "GET /x HTTP/1.1" gives the method "GET" and the path "/x", with any query still attached.
    const QStringList start = lines.takeFirst().split(u' ');
    Request request{.method = start.value(0), .path = start.value(1)};
    for (const QString& line : lines)
        request.headers[line.section(u':', 0, 0).toLower()] = line.section(u':', 1).trimmed();
    // Logged before the hold is checked, so a test can see a request that is still waiting.
    m_requests.append(request);

    if (m_held.contains(request.path))
        m_waiting.insert(request.path, socket);
    else
        answer(*socket, request.path);
}

void LoopbackServer::answer(QTcpSocket& socket, const QString& path) {
    // `value` returns a copy, so a responder may replace the entry for its own path while it runs.
    if (const auto responder = m_responders.value(path))
        responder(socket);
    else
        respond(socket, "Not found", 404, {});
}
