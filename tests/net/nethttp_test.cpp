// SPDX-License-Identifier: GPL-3.0-or-later
// The HTTP component against a scripted peer in memory: the exact request bytes, the response
// in all its shapes, redirects, events in their order, results and texts.
#include "net/nethttp.h"
#include "tests/support/missingpeer.h"
#include "tests/support/scratchruntime.h"
#include "tests/support/scriptedpeer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using net::ENetHTTP;
using net::TNetHTTP;
using testing_support::PeerLog;
using testing_support::PeerScript;

std::string ok(const std::string& body, const std::string& headers = {})
{
    return "HTTP/1.0 200 OK\r\n" + headers + "\r\n" + body;
}

class NetHttpTest : public testing::Test
{
protected:
    NetHttpTest()
        : http(nullptr, testing_support::scriptedPeer(runtime.source(), script, log))
    {
        http.OnConnected = [this](QObject*, int code, const QString& text) {
            events.push_back("connected " + std::to_string(code) + " " + text.toStdString());
        };
        http.OnDisconnected = [this](QObject*, int code, const QString& text) {
            events.push_back("disconnected " + std::to_string(code) + " " + text.toStdString());
        };
        http.OnHeader = [this](QObject*, const QString& field, const QString& value) {
            events.push_back("header " + field.toStdString() + ": " + value.toStdString());
        };
        http.OnSetCookie
            = [this](QObject*, const QString& name, const QString& value, const QString& expires,
                  const QString& domain, const QString& path, bool secure) {
                  events.push_back("cookie " + name.toStdString() + "=" + value.toStdString() + " "
                      + expires.toStdString() + "|" + domain.toStdString() + "|"
                      + path.toStdString() + (secure ? " secure" : ""));
              };
        http.OnStartTransfer = [this](QObject*, int direction) {
            events.push_back("starttransfer " + std::to_string(direction));
        };
        http.OnTransfer = [this](QObject*, int direction, std::int64_t total, const QByteArray&) {
            events.push_back("transfer " + std::to_string(direction) + " " + std::to_string(total));
        };
        http.OnEndTransfer = [this](QObject*, int direction) {
            events.push_back("endtransfer " + std::to_string(direction));
        };
        http.OnError = [this](QObject*, int code, const QString& text) {
            events.push_back("error " + std::to_string(code) + " " + text.toStdString());
        };
    }

    // The code and message the call raised; 0 and empty when it did not raise.
    template<typename Call>
    std::pair<int, std::string> raised(Call call)
    {
        try {
            call();
        } catch (const ENetHTTP& error) {
            return { error.Code, error.what() };
        }
        return { 0, {} };
    }

    testing_support::ScratchRuntime runtime;
    PeerScript script;
    PeerLog log;
    std::vector<std::string> events;
    TNetHTTP http;
};

// ---- the request ---------------------------------------------------------------------------

TEST_F(NetHttpTest, SendsTheExactGetHeadAndThenTheBlankLineOnItsOwn)
{
    script.responses = { ok("") };
    http.SetAccept("text/html");
    http.SetUserAgent("Probe/1");
    http.Get("http://example.test/");
    ASSERT_EQ(log.sends.size(), 2u);
    EXPECT_EQ(log.sends[0],
        "GET / HTTP/1.0\r\nHost: example.test\r\nAccept: text/html\r\nUser-Agent: Probe/1\r\n");
    EXPECT_EQ(log.sends[1], "\r\n");
    EXPECT_EQ(log.remoteHost, "example.test");
    EXPECT_EQ(log.remotePort, 80);
}

TEST_F(NetHttpTest, SendsPortAndQueryAsTheUrlHasThem)
{
    script.responses = { ok("") };
    http.SetUserAgent({});
    http.Get("http://example.test:8080/a/b?x=1&y");
    EXPECT_EQ(log.remotePort, 8080);
    EXPECT_EQ(log.sends.at(0), "GET /a/b?x=1&y HTTP/1.0\r\nHost: example.test\r\n");

    log.sends.clear();
    http.Get("http://example.test?q=1");
    EXPECT_EQ(log.sends.at(0), "GET ?q=1 HTTP/1.0\r\nHost: example.test\r\n");
    EXPECT_EQ(log.remotePort, 80);
}

TEST_F(NetHttpTest, GivesAProxyTheAbsoluteUrl)
{
    script.responses = { ok("") };
    http.SetUserAgent({});
    http.SetProxyServer("proxy.test");
    http.SetProxyPort(3128);
    http.Get("http://example.test:8080/p");
    EXPECT_EQ(log.remoteHost, "proxy.test");
    EXPECT_EQ(log.remotePort, 3128);
    EXPECT_EQ(log.sends.at(0), "GET http://example.test:8080/p HTTP/1.0\r\nHost: example.test\r\n");

    log.sends.clear();
    http.Get("http://example.test/p");
    EXPECT_EQ(log.sends.at(0), "GET http://example.test/p HTTP/1.0\r\nHost: example.test\r\n");

    log.sends.clear();
    http.Get("https://example.test/s");
    EXPECT_EQ(log.sends.at(0), "GET https://example.test:443/s HTTP/1.0\r\nHost: example.test\r\n")
        << "a proxy may fetch other schemes";
}

TEST_F(NetHttpTest, RefusesOtherSchemesBeforeConnecting)
{
    const auto [code, text] = raised([&] { http.Get("https://example.test/"); });
    EXPECT_EQ(code, 153);
    EXPECT_EQ(text, "153: Specified URLScheme is invalid.");
    EXPECT_EQ(log.connects, 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(NetHttpTest, RefusesAUrlWithoutServer)
{
    const auto [code, text] = raised([&] { http.Get("/just/a/path"); });
    EXPECT_EQ(code, 152);
    EXPECT_EQ(text, "152: No server specified in URL");
}

TEST_F(NetHttpTest, SendsTheUrlsUserInformationAsBasicAuthorization)
{
    script.responses = { ok("") };
    http.SetUserAgent({});
    http.Get("http://ann:secret@example.test/");
    EXPECT_EQ(http.User(), "ann");
    EXPECT_EQ(http.Password(), "secret");
    EXPECT_EQ(http.URLServer(), "example.test");
    EXPECT_EQ(log.sends.at(0),
        "GET / HTTP/1.0\r\nHost: example.test\r\nAuthorization: Basic YW5uOnNlY3JldA==\r\n");
}

TEST_F(NetHttpTest, KeepsCredentialsForTheSameServerOnly)
{
    http.SetURL("http://example.test/a");
    http.SetUser("ann");
    http.SetPassword("secret");
    EXPECT_EQ(http.Authorization(), "Basic YW5uOnNlY3JldA==");
    http.SetURL("http://example.test/b");
    EXPECT_EQ(http.User(), "ann");
    EXPECT_EQ(http.Authorization(), "Basic YW5uOnNlY3JldA==");
    http.SetURL("http://other.test/");
    EXPECT_EQ(http.User(), "");
    EXPECT_EQ(http.Password(), "");
    EXPECT_EQ(http.Authorization(), "");
}

TEST_F(NetHttpTest, LetsAHostLineInOtherHeadersStandForItsOwn)
{
    script.responses = { ok("") };
    http.SetUserAgent({});
    http.SetOtherHeaders("host: elsewhere.test\nX-Probe: 1\n\n");
    http.Get("http://example.test/");
    EXPECT_EQ(log.sends.at(0), "GET / HTTP/1.0\r\nhost: elsewhere.test\nX-Probe: 1\r\n");
}

TEST_F(NetHttpTest, ChecksCookieIndexesAndSendsTheCookieList)
{
    EXPECT_EQ(raised([&] { http.CookieName(0); }),
        std::make_pair(156, std::string("156: Invalid cookie index (out of range).")));
    http.AddCookie("a", "1");
    http.AddCookie("b", "2");
    EXPECT_EQ(http.CookieCount(), 2);
    EXPECT_EQ(http.CookieValue(2), "2");
    EXPECT_EQ(raised([&] { http.SetCookieValue(3, "x"); }).first, 156);

    script.responses = { ok("") };
    http.SetUserAgent({});
    http.Get("http://example.test/");
    EXPECT_EQ(log.sends.at(0), "GET / HTTP/1.0\r\nHost: example.test\r\nCookie: a=1; b=2\r\n");

    http.SetCookieCount(3);
    EXPECT_EQ(http.CookieName(3), "") << "growing pads with empty pairs";
    http.SetCookieCount(1);
    EXPECT_EQ(http.CookieName(1), "a");
}

TEST_F(NetHttpTest, PostsHeadTypeLengthAndBodyWithUploadEvents)
{
    script.responses = { ok("done") };
    http.SetUserAgent({});
    http.SetContentType("text/plain");
    http.SetPostData(QByteArray("a=1&b=2"));
    http.Post("http://example.test/form");
    EXPECT_EQ(log.sent(),
        "POST /form HTTP/1.0\r\nHost: example.test\r\nContent-Type: text/plain\r\n"
        "Content-Length: 7\r\n\r\na=1&b=2");
    const std::vector<std::string> upload(events.begin() + 1, events.begin() + 4);
    EXPECT_EQ(
        upload, (std::vector<std::string> { "starttransfer 0", "transfer 0 7", "endtransfer 0" }));
}

TEST_F(NetHttpTest, PostsAnAttachedFileAfterThePostData)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("upload.bin");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(5000, 'z'));
    file.close();
    script.responses = { ok("") };
    http.SetPostData("head:");
    http.SetAttachedFile(path);
    http.Put("http://example.test/up");
    const std::string sent = log.sent();
    EXPECT_NE(sent.find("Content-Length: 5005\r\n\r\nhead:zzz"), std::string::npos);
    EXPECT_EQ(sent.substr(sent.size() - 5005), "head:" + std::string(5000, 'z'));
    EXPECT_NE(std::find(events.begin(), events.end(), "transfer 0 5005"), events.end());

    http.SetAttachedFile(dir.filePath("missing.bin"));
    EXPECT_EQ(raised([&] { http.Put("http://example.test/up"); }),
        std::make_pair(302, std::string("302: Can't open attached file for reading.")));
}

// ---- the response --------------------------------------------------------------------------

TEST_F(NetHttpTest, RaisesEveryEventInItsOrder)
{
    script.responses = { ok("0123456789",
        "Content-Type: text/html\r\nSet-Cookie: id=42; path=/; Secure\r\n X-folded\r\n") };
    script.chunkSize = 4;
    http.Get("http://example.test/");
    const std::vector<std::string> expected { "connected 0 OK", "header Content-Type: text/html",
        "header Set-Cookie: id=42; path=/; Secure", "cookie id=42 ||/ secure", "header : X-folded",
        "starttransfer 1", "transfer 1 2", "transfer 1 6", "transfer 1 10", "endtransfer 1",
        "disconnected 0 OK" };
    EXPECT_EQ(events, expected);
    EXPECT_EQ(http.StatusLine(), "HTTP/1.0 200 OK");
    EXPECT_EQ(http.TransferredHeaders(),
        "Content-Type: text/html\r\nSet-Cookie: id=42; path=/; Secure\r\n X-folded\r\n");
    EXPECT_EQ(http.TransferredData(), "0123456789");
    EXPECT_FALSE(http.Connected());
    EXPECT_EQ(http.CookieCount(), 0) << "received cookies do not join the ones sent";
}

TEST_F(NetHttpTest, TakesAnAnswerWithoutStatusLineAsBody)
{
    script.responses = { "plain text\nsecond line" };
    http.Get("http://example.test/");
    EXPECT_EQ(http.StatusLine(), "");
    EXPECT_EQ(http.TransferredData(), "plain text\nsecond line");
}

TEST_F(NetHttpTest, RaisesTransferEventsForAnEmptyBody)
{
    script.responses = { ok("") };
    http.Get("http://example.test/");
    EXPECT_NE(std::find(events.begin(), events.end(), "starttransfer 1"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "endtransfer 1"), events.end());
    EXPECT_TRUE(http.TransferredData().isEmpty());
}

TEST_F(NetHttpTest, KeepsNoMoreThanMaxTransferredDataButCountsEverything)
{
    script.responses = { ok("abcdefghijklmnopqrstuvwxy") };
    script.chunkSize = 7;
    http.SetMaxTransferredData(10);
    http.Get("http://example.test/");
    EXPECT_EQ(http.TransferredData(), "abcdefghij");
    const auto lastTransfer = std::find_if(events.rbegin(), events.rend(),
        [](const std::string& e) { return e.starts_with("transfer 1"); });
    EXPECT_EQ(*lastTransfer, "transfer 1 25");

    http.SetMaxTransferredData(0);
    http.Get("http://example.test/");
    EXPECT_EQ(http.TransferredData(), "abcdefghijklmnopqrstuvwxy") << "0 keeps everything";
}

TEST_F(NetHttpTest, FailsANonSuccessStatusAfterTheWholeResponse)
{
    script.responses = { "HTTP/1.0 404 Not Found\r\n\r\nno such page" };
    EXPECT_EQ(raised([&] { http.Get("http://example.test/x"); }),
        std::make_pair(151, std::string("151: 404 Not Found")));
    EXPECT_EQ(http.TransferredData(), "no such page");
    EXPECT_EQ(events.back(), "disconnected 0 OK");
}

TEST_F(NetHttpTest, FollowsRedirectsOnlyWhenAskedAndNeverFor304Or305)
{
    script.responses
        = { "HTTP/1.0 302 Found\r\nLocation: http://other.test/new\r\n\r\nmoved", ok("arrived") };
    EXPECT_EQ(raised([&] { http.Get("http://example.test/old"); }),
        std::make_pair(151, std::string("151: 302 Found")));
    EXPECT_EQ(log.connects, 1);

    log = {};
    http.SetFollowRedirects(net::THttpFollowRedirects::frAlways);
    http.Get("http://example.test/old");
    EXPECT_EQ(log.connects, 2);
    EXPECT_EQ(log.remoteHost, "other.test");
    EXPECT_EQ(http.URL(), "http://other.test/new");
    EXPECT_EQ(http.TransferredData(), "arrived");

    for (const std::string status : { "304 Not Modified", "305 Use Proxy" }) {
        log = {};
        script.responses = { "HTTP/1.0 " + status + "\r\nLocation: http://other.test/\r\n\r\n" };
        EXPECT_EQ(raised([&] { http.Get("http://example.test/"); }).second, "151: " + status);
        EXPECT_EQ(log.connects, 1);
    }
}

TEST_F(NetHttpTest, StopsARedirectLoopWithTheLastStatus)
{
    // Guards against a server that redirects forever keeping the action running forever.
    script.responses
        = { "HTTP/1.0 301 Moved Permanently\r\nLocation: http://example.test/\r\n\r\n" };
    http.SetFollowRedirects(net::THttpFollowRedirects::frAlways);
    EXPECT_EQ(raised([&] { http.Get("http://example.test/"); }),
        std::make_pair(151, std::string("151: 301 Moved Permanently")));
    EXPECT_EQ(log.connects, net::HttpEngine::kMaxRedirects + 1);
    EXPECT_EQ(http.Action(), net::THttpActions::httpIdle);
}

TEST_F(NetHttpTest, SameSchemeFollowsARelativeLocation)
{
    // Guards against "same scheme" refusing, with 151, a Location that stays on the scheme.
    script.responses = { "HTTP/1.0 302 Found\r\nLocation: /new\r\n\r\n", ok("arrived") };
    http.SetFollowRedirects(net::THttpFollowRedirects::frSameScheme);
    EXPECT_EQ(raised([&] { http.Get("http://example.test/old"); }).first, 0);
    EXPECT_EQ(log.connects, 2);
    EXPECT_EQ(http.URLPath(), "/new");
    EXPECT_EQ(http.TransferredData(), "arrived");

    log = {};
    script.responses = { "HTTP/1.0 302 Found\r\nLocation: ftp://example.test/\r\n\r\n" };
    EXPECT_EQ(raised([&] { http.Get("http://example.test/old"); }).second, "151: 302 Found");
    EXPECT_EQ(log.connects, 1) << "another scheme is still refused";
}

TEST_F(NetHttpTest, ALocationOnASuccessKeepsTheBody)
{
    // Guards against "always" following dropping the body of a 200 that carries a Location.
    script.responses = { ok("the page", "Location: http://other.test/\r\n") };
    http.SetFollowRedirects(net::THttpFollowRedirects::frAlways);
    EXPECT_EQ(raised([&] { http.Get("http://example.test/"); }).first, 0);
    EXPECT_EQ(log.connects, 1);
    EXPECT_EQ(http.TransferredData(), "the page");
    EXPECT_NE(std::find(events.begin(), events.end(), "header Location: http://other.test/"),
        events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "transfer 1 8"), events.end());
}

struct HeadFlood
{
    const char* name;
    std::string line;
    int lines;
};

class NetHttpHeadBoundTest : public NetHttpTest, public testing::WithParamInterface<HeadFlood>
{
};

TEST_P(NetHttpHeadBoundTest, EndsAResponseWhoseHeadHasNoEndInSight)
{
    // Guards against header lines without number growing TransferredHeaders without end.
    const HeadFlood& flood = GetParam();
    std::string head;
    for (int i = 0; i < flood.lines; ++i)
        head += flood.line;
    script.responses = { ok("body", head) };
    script.chunkSize = 65536;
    EXPECT_EQ(raised([&] { http.Get("http://example.test/"); }),
        std::make_pair(net::HttpEngine::kHeadersTooLarge,
            std::string(
                "154: The response headers of example.test exceed 1000 lines or 256 KiB.")));
    EXPECT_LE(http.TransferredHeaders().size(), net::HttpEngine::kMaxHeaderBytes);
    EXPECT_EQ(http.TransferredData(), "");
    const std::vector<std::string> tail(events.end() - 3, events.end());
    EXPECT_EQ(tail,
        (std::vector<std::string> {
            "error 154 The response headers of example.test exceed 1000 lines or 256 KiB.",
            "endtransfer 1", "disconnected 0 OK" }));
}

INSTANTIATE_TEST_SUITE_P(Heads, NetHttpHeadBoundTest,
    testing::Values(HeadFlood { "ManyShortLines", "X: y\r\n", 5000 },
        HeadFlood { "FewLongLines", "X-Long: " + std::string(60000, 'l') + "\r\n", 10 }),
    [](const testing::TestParamInfo<HeadFlood>& param) { return std::string(param.param.name); });

TEST_F(NetHttpTest, KeepsAHeadJustWithinTheBounds)
{
    std::string head;
    for (int i = 0; i < net::HttpEngine::kMaxHeaderLines; ++i)
        head += "X: y\r\n";
    script.responses = { ok("body", head) };
    EXPECT_EQ(raised([&] { http.Get("http://example.test/"); }).first, 0);
    EXPECT_EQ(http.TransferredData(), "body");
}

TEST_F(NetHttpTest, BoundsAHeaderLineToTheStreamsBuffer)
{
    // Guards against a hostile header line growing the headers without limit.
    script.responses = { ok("body", "X-Huge: " + std::string(200000, 'h') + "\r\nX-After: 1\r\n") };
    script.chunkSize = 4096;
    http.Get("http://example.test/");
    EXPECT_LE(http.TransferredHeaders().size(), net::HttpEngine::kReceiveBufferSize + 20);
    EXPECT_NE(std::find(events.begin(), events.end(), "header X-After: 1"), events.end());
    EXPECT_EQ(http.TransferredData(), "body");

    // Guards against a line longer than all the headers may be read to its end and then taken
    // for a success.
    script.responses = { ok("body", "X-Huge: " + std::string(300000, 'h') + "\r\nX-After: 1\r\n") };
    EXPECT_EQ(
        raised([&] { http.Get("http://example.test/"); }).first, net::HttpEngine::kHeadersTooLarge);
    EXPECT_EQ(http.TransferredData(), "");
}

TEST_F(NetHttpTest, WritesTheBodyToTheLocalFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    script.responses = { ok(std::string(3000, 'p')) };
    http.SetLocalFile(path);
    http.Get("http://example.test/");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(3000, 'p'));

    http.SetLocalFile(dir.filePath("no/such/folder/page.html"));
    events.clear();
    http.Get("http://example.test/");
    EXPECT_NE(
        std::find(events.begin(), events.end(), "error 302 Can't open local file for writing."),
        events.end());
    EXPECT_TRUE(http.TransferredData().isEmpty()) << "a piece the file missed is dropped";
}

TEST_F(NetHttpTest, ReportsAFullDiskForTheLocalFile)
{
    if (!QFile::exists("/dev/full"))
        VANTREL_SKIP_UNLESS_CI() << "no /dev/full on this machine";
    script.responses = { ok(std::string(10000, 'p')) };
    http.SetLocalFile("/dev/full");
    http.Get("http://example.test/");
    EXPECT_EQ(std::count(events.begin(), events.end(), "error 7 Error writing to LocalFile."), 1);
    EXPECT_EQ(http.TransferredData().size(), 4096) << "the body is still kept";
}

// ---- waits, interrupts, re-entrancy --------------------------------------------------------

TEST_F(NetHttpTest, TimesOutAndLeavesTheSocketUntilInterrupt)
{
    auto& clock = runtime.source().manualClock();
    script.responses = { ok("partial") };
    script.closes = false;
    http.SetTimeout(5);
    QTimer::singleShot(50, [&] { clock.advance(6000); });
    EXPECT_EQ(raised([&] { http.Get("http://example.test/"); }),
        std::make_pair(301, std::string("301: Timeout.")));
    EXPECT_TRUE(http.Connected());
    EXPECT_EQ(http.TransferredData(), "partial");
    EXPECT_EQ(raised([&] { http.Get("http://example.test/"); }).first, 101);
    EXPECT_EQ(raised([&] { http.Get("http://example.test/"); }).first, 101);

    events.clear();
    http.Interrupt();
    EXPECT_EQ(events, (std::vector<std::string> { "endtransfer 1", "disconnected 0 OK" }));
    script.closes = true;
    http.Get("http://example.test/");
    EXPECT_EQ(http.TransferredData(), "partial");
}

TEST_F(NetHttpTest, TimesOutOnAConnectThatNeverCompletes)
{
    auto& clock = runtime.source().manualClock();
    script.connectCompletes = false;
    http.SetTimeout(5);
    QTimer::singleShot(50, [&] { clock.advance(6000); });
    EXPECT_EQ(raised([&] { http.Get("http://example.test/"); }).first, 301);
    EXPECT_FALSE(http.Connected());
    EXPECT_EQ(raised([&] { http.Get("http://example.test/"); }).first, 101);
    http.Interrupt();
    EXPECT_EQ(events, (std::vector<std::string> { "endtransfer 1", "disconnected 0 OK" }))
        << "closing a socket still connecting ends it like any other";
}

TEST_F(NetHttpTest, InterruptFromAnEventEndsTheActionWith301)
{
    script.responses = { ok(std::string(5000, 'b')) };
    script.chunkSize = 1000;
    std::int64_t atInterrupt = 0;
    http.OnTransfer = [&](QObject*, int, std::int64_t total, const QByteArray&) {
        if (total >= 2000 && atInterrupt == 0) {
            atInterrupt = total;
            http.Interrupt();
        }
    };
    EXPECT_EQ(raised([&] { http.Get("http://example.test/"); }),
        std::make_pair(301, std::string("301: Interrupted")));
    EXPECT_FALSE(http.Connected());
    EXPECT_LT(atInterrupt, 5000);
    EXPECT_EQ(http.TransferredData().size(), atInterrupt) << "nothing arrives after the close";
    EXPECT_EQ(http.Action(), net::THttpActions::httpIdle);

    events.clear();
    http.Interrupt();
    EXPECT_TRUE(events.empty()) << "nothing to close raises nothing";
}

TEST_F(NetHttpTest, ASecondInterruptDuringTheSameActionStillEndsItWith301)
{
    // Guards against the second Interrupt clearing the first one's mark, so that the action
    // reported success.
    script.responses = { ok(std::string(5000, 'b')) };
    script.chunkSize = 1000;
    bool interrupted = false;
    http.OnTransfer = [&](QObject*, int, std::int64_t total, const QByteArray&) {
        if (total >= 2000 && !interrupted) {
            interrupted = true;
            http.Interrupt();
            http.Interrupt();
        }
    };
    EXPECT_EQ(raised([&] { http.Get("http://example.test/"); }),
        std::make_pair(301, std::string("301: Interrupted")));
    EXPECT_EQ(http.Action(), net::THttpActions::httpIdle);
}

TEST_F(NetHttpTest, RefusesASecondActionWhileOneRuns)
{
    script.responses = { ok("x", "A: 1\r\n") };
    std::pair<int, std::string> nested;
    http.OnHeader = [&](QObject*, const QString&, const QString&) {
        nested = raised([&] { http.Get("http://example.test/"); });
    };
    http.Get("http://example.test/");
    EXPECT_EQ(nested, std::make_pair(143, std::string("143: Busy performing current action.")));
    EXPECT_EQ(http.TransferredData(), "x") << "the running action is not disturbed";
}

TEST_F(NetHttpTest, ReportsAConnectFailureWithoutDisconnecting)
{
    script.connectCode = 10061;
    EXPECT_EQ(raised([&] { http.Get("http://example.test/"); }),
        std::make_pair(10061, std::string("10061: [10061] Connection refused")));
    EXPECT_EQ(events, (std::vector<std::string> { "connected 10061 [10061] Connection refused" }));
}

// ---- properties ----------------------------------------------------------------------------

TEST_F(NetHttpTest, StartsWithThePublishedDefaults)
{
    EXPECT_EQ(http.Accept(), "");
    EXPECT_EQ(http.Action(), net::THttpActions::httpIdle);
    EXPECT_EQ(http.FirewallPort(), 80);
    EXPECT_EQ(http.FirewallType(), net::THttpFirewallTypes::fwNone);
    EXPECT_EQ(http.FollowRedirects(), net::THttpFollowRedirects::frNever);
    EXPECT_EQ(http.MaxTransferredData(), 4096);
    EXPECT_EQ(http.ProxyPort(), 80);
    EXPECT_EQ(http.Timeout(), 0);
    EXPECT_EQ(http.UserAgent(), TNetHTTP::kDefaultUserAgent);
    EXPECT_EQ(http.HTTPVersion(), "HTTP/1.0");
    EXPECT_EQ(http.URLScheme(), "http");
    EXPECT_EQ(http.URLPort(), 80);
    EXPECT_EQ(http.URLPath(), "/");
    EXPECT_EQ(http.SocketHandle(), -1);
    EXPECT_FALSE(http.Connected());
}

TEST_F(NetHttpTest, MovesTheFirewallPortWithItsType)
{
    http.SetFirewallType(net::THttpFirewallTypes::fwSOCKS5);
    EXPECT_EQ(http.FirewallPort(), 1080);
    http.SetFirewallType(net::THttpFirewallTypes::fwTunnel);
    EXPECT_EQ(http.FirewallPort(), 80);
    http.SetFirewallUser(QString(300, 'u'));
    EXPECT_EQ(http.FirewallUser().size(), 255);
}

TEST_F(NetHttpTest, RefusesValuesOutsideAPropertysRange)
{
    EXPECT_EQ(raised([&] { http.SetMaxTransferredData(-1); }).first, 10022);
    EXPECT_EQ(raised([&] { http.SetTimeout(-5); }).first, 10022);
    EXPECT_EQ(http.MaxTransferredData(), 4096);
}

TEST_F(NetHttpTest, ResetHeadersClearsTheRequestButKeepsTheSetup)
{
    http.SetURL("http://ann:pw@example.test:81/p");
    http.SetAccept("a");
    http.SetProxyUser("p");
    http.SetUserAgent("ua");
    http.SetTimeout(9);
    http.AddCookie("c", "1");
    http.ResetHeaders();
    EXPECT_EQ(http.URL(), "");
    EXPECT_EQ(http.URLServer(), "");
    EXPECT_EQ(http.URLPort(), 80);
    EXPECT_EQ(http.URLScheme(), "http");
    EXPECT_EQ(http.Authorization(), "");
    EXPECT_EQ(http.ProxyAuthorization(), "");
    EXPECT_EQ(http.Accept(), "");
    EXPECT_EQ(http.CookieCount(), 0);
    EXPECT_EQ(http.UserAgent(), "ua");
    EXPECT_EQ(http.Timeout(), 9);
}

TEST_F(NetHttpTest, ActionWritePerformsTheAction)
{
    script.responses = { ok("via action") };
    http.SetURL("http://example.test/");
    http.SetAction(net::THttpActions::httpGet);
    EXPECT_EQ(http.TransferredData(), "via action");
    EXPECT_EQ(log.sends.at(0).substr(0, 6), "GET / ");
}

} // namespace
