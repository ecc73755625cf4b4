/*
 * Runs the crawl service against two local servers that play the bank's mirrors, one of which also
 * serves the article page. The fixture turns each callback into a return value by spinning the
 * event loop. An article is downloaded, stamped with the clock and then extracted; the bank's two
 * files are fetched one after the other, each with a fallback to the second mirror. The last tests
 * destroy the service at awkward moments, after which no callback may arrive.
 */
#include "TovraCore/Services/CrawlService.h"

#include "Tests/Support/Fixtures.h"
#include "Tests/Support/LoopbackServer.h"

#include <QNetworkAccessManager>
#include <QTest>
#include <QThreadPool>

#include <gmock/gmock.h>

using namespace testing;
using enum QuestionKind;

namespace {

using Rows = QList<ParsedQuestionRow>;

QByteArray bankFile(const QByteArray& stem) {
    return "input,output,A,B,C,D\n" + stem + ",A,1,2,3,4\n";
}

auto isRow(const char* stem, QuestionKind kind) {
    return AllOf(Field(&ParsedQuestionRow::stem, stem), Field(&ParsedQuestionRow::kind, kind));
}

auto failsWith(const char* description) {
    return VariantWith<CrawlError>(Property(&Error::description, description));
}

class Crawl : public Test {
protected:
    // Starts a fetch and waits up to 20 seconds for its callback, which must come on the thread
    // that asked. If it never comes, value() throws and the test ends there.
    template <class T>
    Fetched<T> await(auto start) {
        std::optional<Fetched<T>> result;
        start([&, caller = QThread::currentThread()](const Fetched<T>& fetched) {
            EXPECT_EQ(QThread::currentThread(), caller);
            result = fetched;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20'000));
        return result.value();
    }

    Fetched<CrawledArticle> article() {
        return await<CrawledArticle>([&](auto done) { service->fetchArticle(source, done); });
    }

    Fetched<Rows> rows() {
        return await<Rows>([&](auto done) { service->fetchQuestionBankRows(done); });
    }

    LoopbackServer cdn;
    LoopbackServer raw;
    // The address needs the port of cdn, so cdn must be declared first. Members are destroyed in
    // reverse, so the service goes before the network manager and the servers it uses.
    const InfoSource source{.id = "moj", .url = cdn.origin() + "/news"};
    QNetworkAccessManager network;
    Clock clock = [] { return Instant{7}; };
    // The lambda looks the clock up at each call, which lets a test replace clock after the
    // service has been built.
    std::unique_ptr<CrawlService> service =
        std::make_unique<CrawlService>(network, BankMirrors{cdn.origin(), raw.origin()}, [this] { return clock(); });
};

TEST(BankMirrors, ComeFromTheEnvironment) {
    const QString cdnPath = LoopbackServer::cdnPath(single);
    const QString rawPath = LoopbackServer::rawPath(single);
    qputenv("TOVRA_BANK_CDN_HOST", "mirror.example");
    qputenv("TOVRA_BANK_RAW_HOST", "http://127.0.0.1:8080");
    EXPECT_THAT(BankMirrors::fromEnvironment().urls(single),
                ElementsAre("https://mirror.example" + cdnPath, "http://127.0.0.1:8080" + rawPath));

    qunsetenv("TOVRA_BANK_CDN_HOST");
    qunsetenv("TOVRA_BANK_RAW_HOST");
    EXPECT_THAT(BankMirrors::fromEnvironment().urls(single),
                ElementsAre("https://cdn.jsdelivr.net" + cdnPath, "https://raw.githubusercontent.com" + rawPath));
}

TEST_F(Crawl, ReadsAPageAsUTF8WhateverItClaims) {
    EXPECT_THAT(article(), failsWith("伺服器回應 HTTP 404"));

    // The byte B7 is not valid UTF-8 and becomes U+FFFD; had the declared charset been followed,
    // the title would differ. The 7 is the time from the fixture's clock.
    cdn.serve("/news", "<h1>公告\xB7</h1>一二三四五六七八", 200, {"Content-Type: text/html; charset=gbk"});
    EXPECT_THAT(article(), VariantWith<CrawledArticle>(
                               CrawledArticle{"moj", "公告\uFFFD", "一二三四五六七八", {"一二三四五六七八"}, {7}}));
}

TEST_F(Crawl, AsksForTheNetworkOnlyWhenItFirstFetches) {
    int asked = 0;
    service = std::make_unique<CrawlService>(
        [&]() -> QNetworkAccessManager& {
            // Building the service must not call this function; the first fetch does, once.
            ++asked;
            return network;
        },
        BankMirrors{cdn.origin(), raw.origin()});
    EXPECT_EQ(asked, 0);

    cdn.serve("/news", "<h1>公告</h1>一二三四五六七八");
    EXPECT_THAT(article(), VariantWith<CrawledArticle>(Field(&CrawledArticle::title, "公告")));
    EXPECT_EQ(asked, 1);
}

TEST_F(Crawl, TakesEachFileFromTheFirstMirrorThatHasIt) {
    cdn.serveBank("", bankFile("cdn"));
    raw.serve(LoopbackServer::rawPath(single), bankFile("raw"));
    EXPECT_THAT(rows(), VariantWith<Rows>(ElementsAre(isRow("raw", single), isRow("cdn", multiple))));
    // The raw mirror is asked only for the file that cdn lacks; the second file starts again at
    // cdn.
    EXPECT_THAT(raw.requestedPaths(), ElementsAre(LoopbackServer::rawPath(single)));
}

TEST_F(Crawl, StopsAtAFileThatNoMirrorHasAndReportsTheLastFailure) {
    // cdn has nothing and answers 404, so the 503 from the last mirror tried is the one reported.
    // The second file is then never requested.
    raw.serve(LoopbackServer::rawPath(single), "Busy", 503);
    EXPECT_THAT(rows(), failsWith("伺服器回應 HTTP 503"));
    EXPECT_THAT(cdn.requestedPaths(), ElementsAre(LoopbackServer::cdnPath(single)));
}

TEST_F(Crawl, RefusesAFileOfFarMoreRowsThanTheBankAsThatMirrorsFailure) {
    const QByteArray row = "題,A,1,2,3,4\n";
    // One row from bankFile and 9,999 more make exactly 10,000, the most that is accepted. One
    // further row makes the mirror count as failed, and the next one is tried.
    const QByteArray largest = bankFile("一") + row.repeated(9'999);
    cdn.serveBank(largest + row, largest);
    raw.serve(LoopbackServer::rawPath(single), bankFile("raw"));
    const Fetched<Rows> fetched = rows();
    ASSERT_TRUE(std::holds_alternative<Rows>(fetched));
    EXPECT_EQ(std::get<Rows>(fetched).size(), 1 + 10'000);
    EXPECT_THAT(std::get<Rows>(fetched).first(), isRow("raw", single)) << "from the next mirror";

    cdn.serveBank(largest, largest + row);
    raw.serve(LoopbackServer::rawPath(multiple), largest + row);
    EXPECT_THAT(rows(), failsWith("題庫檔案過大（超過 10000 題），已略過"));
}

TEST_F(Crawl, GivesNoRowsWhenTheSecondFileFails) {
    cdn.serveBank(bankFile("fine"), "");
    EXPECT_THAT(rows(), failsWith("伺服器回應 HTTP 404"));
    // The error reported is the missing header, not the 404 that raw gives for a file it does not
    // hold. The rows of the first file are not handed out on their own.
    cdn.serveBank(bankFile("fine"), "<html>Please sign in</html>");
    EXPECT_THAT(rows(), failsWith("題庫檔案缺少必要的欄位"));
}

TEST_F(Crawl, DestroyingTheServiceAbortsItsDownloads) {
    cdn.hold("/news");
    service->fetchArticle(source, [](auto) { ADD_FAILURE(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cdn.requests().isEmpty(); }));
    // This fetch fails without any request, but its failure is not reported at once either, so it
    // too is still pending when the service goes.
    service->fetchArticle({.url = "invalid"}, [](auto) { ADD_FAILURE(); });

    service.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return cdn.openConnections() == 0; }));
}

TEST_F(Crawl, DestroyingTheServiceDropsAnExtractionUnderWay) {
    // The clock is read between the download and the extraction.
    clock = [this] {
        // Resetting the service right here would destroy it in the middle of its own call. The
        // queued call waits for the event loop, by which time the clock has been read and the
        // extraction handed over.
        QMetaObject::invokeMethod(
            &network, [this] { service.reset(); }, Qt::QueuedConnection);
        return Instant();
    };
    cdn.serve("/news", "page");
    service->fetchArticle(source, [](auto) { ADD_FAILURE(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service; }));
    // Lets the worker finish and then delivers whatever it posted, so that a stray callback would
    // show up as a failure before the test ends.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

TEST_F(Crawl, ACallbackMayDestroyTheService) {
    cdn.serve("/news", "page");
    // The service dies inside the callback it is making, so nothing after that call may touch its
    // members.
    service->fetchArticle(source, [&](auto) { service.reset(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !service; }));
}

} // namespace
