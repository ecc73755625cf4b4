/*
 * Puts one download function through redirects, bad statuses, broken transfers, limits, proxies
 * and certificates, using local servers that can misbehave on purpose. Nearly all tests go through
 * the fixture's get, which waits for the outcome and folds body or error into one string. It also
 * checks two rules for each download: the callback never comes before download returns, and no
 * connection to the server stays open afterwards. Limits are read from the fixture, so a test sets
 * them before it calls get.
 */
#include "TovraCore/Services/Download.h"

#include "Tests/Support/Fixtures.h"
#include "Tests/Support/LoopbackServer.h"

#include <QNetworkAccessManager>
#include <QProcess>
#include <QScopeGuard>
#include <QSslKey>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using namespace testing;

namespace {

/// An HTTP "deflate" body: the zlib stream without the length that Qt puts before it.
QByteArray deflated(const QByteArray& bytes) {
    return qCompress(bytes).sliced(4);
}

/// An answer that never ends, with a little more of it every few milliseconds.
void trickle(QTcpSocket& socket) {
    // Without a Content-Length or chunks, the body lasts until the connection closes, so the
    // client cannot tell how much is still to come.
    socket.write("HTTP/1.1 200 OK\r\n\r\n");
    // The socket owns the timer, so the writing stops when the socket is destroyed.
    auto* timer = new QTimer(&socket);
    timer->callOnTimeout(&socket, [&socket] { socket.write(QByteArray(100, 'x')); });
    timer->start(5ms);
}

/// Made afresh for 127.0.0.1, so that the repository holds no private key.
QSslConfiguration selfSigned() {
    QProcess openssl;
    // With "-keyout -" and no output file, the key and the certificate both go to standard output.
    // One PEM text therefore serves for both calls below.
    openssl.startCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout - "
                         "-subj /CN=test -addext subjectAltName=IP:127.0.0.1");
    EXPECT_TRUE(openssl.waitForFinished());
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(pem));
    tls.setPrivateKey(QSslKey(pem, QSsl::Ec));
    // This configures the server's end, which asks the client for no certificate. Whether the
    // client checks the server is a separate matter and follows its own default configuration.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

class Download : public Test {
protected:
    /// The body, or "failed: " and the description.
    QString get(const QString& address) {
        QObject owner;
        std::optional<QString> outcome;
        download(network, address, limits, owner, [&](const Fetched<QByteArray>& fetched) {
            const auto* error = std::get_if<CrawlError>(&fetched);
            outcome = error ? "failed: " + error->description() : QString::fromUtf8(std::get<QByteArray>(fetched));
        });
        // Even an address that is refused without any network traffic must be reported later, from
        // the event loop. Callers can then rely on having finished their own setup.
        EXPECT_FALSE(outcome) << "called back at once";
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 20'000));
        // A download that has ended leaves no connection open, however much the server still has to say.
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 0; }));
        // After a timeout this gives an empty string where value() would throw, so a test with
        // several cases carries on.
        return outcome.value_or(QString());
    }

    LoopbackServer server;
    const QString page = server.origin() + "/page";
    QNetworkAccessManager network;
    FetchLimits limits;
};

TEST_F(Download, FollowsRedirectsWithABrowsersHeaders) {
    server.serve("/page", "Moved", 302, {"Location: /moved"});
    server.serve("/moved", "正文");
    EXPECT_EQ(get(page), "正文");

    ASSERT_THAT(server.requestedPaths(), ElementsAre("/page", "/moved"));
    // Both requests are checked, because the headers must also be sent to the address that a
    // redirect leads to.
    for (const LoopbackServer::Request& request : server.requests()) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.headers["user-agent"], "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 "
                                                 "(KHTML, like Gecko) Chrome/126.0 Safari/537.36");
        EXPECT_EQ(request.headers["accept"], "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
        EXPECT_EQ(request.headers["accept-language"], "zh-CN,zh;q=0.9,en;q=0.8");
    }
}

TEST_F(Download, ChecksTheStatusAndThenTheBody) {
    // Success means 200 to 299, so 299 passes and 300 does not. The status is judged first: an
    // empty 404 is reported as a 404, and only an empty 200 as an empty body.
    const std::tuple<int, QByteArray, QString> cases[] = {
        {299, "body", "body"},
        {200, "", "failed: 回應內容為空"},
        {300, "body", "failed: 伺服器回應 HTTP 300"},
        {401, "body", "failed: 伺服器回應 HTTP 401"},
        {404, "", "failed: 伺服器回應 HTTP 404"},
        {500, "body", "failed: 伺服器回應 HTTP 500"},
    };
    for (const auto& [status, body, outcome] : cases) {
        server.serve("/page", body, status);
        EXPECT_EQ(get(page), outcome);
    }
}

TEST_F(Download, FetchesOnlyWebAddresses) {
    // This source file serves as a file address that may well be readable, so a refusal comes from
    // the scheme and not from a missing file.
    const QString localFile = QUrl::fromLocalFile(__FILE__).toString();
    for (const QString& address : {localFile, u"data:,text"_s, u"http:///page"_s, u"not a url"_s, QString()})
        EXPECT_EQ(get(address), "failed: 無效的網址：" + address);

    // A redirect must not get round the check on the first address. The second target is the page
    // itself, which redirects for ever.
    for (const QString& target : {localFile, page}) {
        server.serve("/page", "Moved", 302, {"Location: " + target.toUtf8()});
        EXPECT_THAT(get(page).toStdString(), StartsWith("failed: "));
    }
}

TEST_F(Download, NeverPassesOffACutAnswerAsWhole) {
    // The three answers are cut in different ways: no bytes at all, 4 of 100 promised bytes, and a
    // chunked body without its final empty chunk.
    for (const char* answer : {"", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf",
                               "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nhalf\r\n"}) {
        server.serveWith("/page", [&](QTcpSocket& socket) {
            socket.write(answer);
            socket.disconnectFromHost();
        });
        // The messages about a status or an empty body contain 回應. Ruling that word out shows that
        // the break itself was noticed, not some later check.
        EXPECT_THAT(get(page).toStdString(), AllOf(StartsWith("failed: "), Not(HasSubstr("回應")))) << answer;
    }
}

TEST_F(Download, DescribesTransportFailuresInChinese) {
    const QString refused = LoopbackServer::refusingOrigin() + "/page";
    // The client has no reason to trust this fresh certificate, so the handshake fails before any
    // page is asked for.
    LoopbackServer secure(selfSigned());
    server.serve("/loop", "Moved", 302, {"Location: /loop"});
    server.serve("/packed", "not deflate", 200, {"Content-Encoding: deflate"});
    server.serveWith("/cut", [](QTcpSocket& socket) { socket.disconnectFromHost(); });

    const std::pair<QString, QString> cases[] = {
        {refused, "伺服器拒絕連線：127.0.0.1"},
        {secure.origin() + "/page", "無法建立安全連線，伺服器的憑證不受信任：127.0.0.1"},
        {server.origin() + "/loop", "重新導向的次數過多：127.0.0.1"},
        {server.origin() + "/cut", "伺服器中斷了連線：127.0.0.1"},
        {server.origin() + "/packed", "伺服器的回應無法解讀：127.0.0.1"},
    };
    for (const auto& [address, description] : cases)
        EXPECT_EQ(get(address), "failed: " + description);
}

TEST_F(Download, GivesUpOnSilence) {
    // hold takes the request and sends nothing, so only the limit on silence can end this
    // download.
    limits.silence = 50ms;
    server.hold("/page");
    EXPECT_EQ(get(page), "failed: 連線逾時，伺服器沒有回應");
}

TEST_F(Download, GivesUpOnAnEndlessAnswerThatIsNeverSilent) {
    // Data comes every 5 ms, far more often than the 1 s of silence allowed, so only the total of
    // 1500 ms can end it.
    limits = {.silence = 1s, .total = 1500ms};
    server.serveWith("/page", trickle);
    EXPECT_EQ(get(page), "failed: 下載時間過長，已中止");
}

TEST_F(Download, LimitsTheSizeOfTheBody) {
    // The trickle sends 100 bytes at a time and passes this limit with its eleventh write.
    limits.bytes = 1000;
    const QString tooLarge = "failed: 回應內容過大，已中止";
    server.serveWith("/page", trickle);
    EXPECT_EQ(get(page), tooLarge);

    const QByteArray largest(1000, 'x');
    // The limit applies to the unpacked body. A thousand equal bytes pack into far fewer, yet 1000
    // pass and 1001 fail, so a small answer cannot unfold into a huge one.
    server.serve("/page", deflated(largest), 200, {"Content-Encoding: deflate"});
    EXPECT_EQ(get(page), largest);
    server.serve("/page", deflated(largest + 'x'), 200, {"Content-Encoding: deflate"});
    EXPECT_THAT(get(page).toStdString(), StartsWith("failed: "));
}

TEST_F(Download, UsesTheSystemProxyExceptOnLoopback) {
    LoopbackServer proxy;
    // An HTTP proxy is asked for the full address, hence the odd path. Names under .invalid never
    // resolve, so the body can only have come through the proxy.
    proxy.serve("http://news.invalid/page", "by proxy");
    server.serve("/page", "direct");
    const auto restore = qScopeGuard([before = qgetenv("http_proxy")] { qputenv("http_proxy", before); });
    qputenv("http_proxy", proxy.origin().toUtf8());

    EXPECT_EQ(get("http://news.invalid/page"), "by proxy");
    EXPECT_EQ(get(page), "direct");
}

TEST_F(Download, VerifiesCertificatesAndNeverLeavesHTTPS) {
    const QSslConfiguration tls = selfSigned();
    LoopbackServer secure(tls);
    secure.serve("/page", "secret");
    secure.serve("/down", "Moved", 302, {"Location: " + page.toUtf8()});
    EXPECT_THAT(get(secure.origin() + "/page").toStdString(), StartsWith("failed: "));
    // No request reached the server, so the failure came during the handshake, before the address
    // or headers were sent.
    EXPECT_THAT(secure.requests(), IsEmpty());

    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    // The default configuration is shared by the whole process, so it has to be put back even if
    // an assertion ends the test early.
    const auto restore = qScopeGuard([before = trusting] { QSslConfiguration::setDefaultConfiguration(before); });
    trusting.setCaCertificates({tls.localCertificate()});
    QSslConfiguration::setDefaultConfiguration(trusting);
    // Drops connections kept from the earlier attempt, so the next get opens a new one under the
    // changed configuration.
    network.clearConnectionCache();
    EXPECT_EQ(get(secure.origin() + "/page"), "secret");
    EXPECT_THAT(get(secure.origin() + "/down").toStdString(), StartsWith("failed: "));
    // The redirect from HTTPS to plain HTTP fails before the plain server hears of it.
    EXPECT_THAT(server.requests(), IsEmpty());
}

} // namespace
