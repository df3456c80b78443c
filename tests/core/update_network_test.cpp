#include "update/updatedescription.h"
#include "update/updatedownload.h"
#include "update/updatefetch.h"

#include "update_testing.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <optional>

using namespace clUpdate;

namespace {

// Network tests need an event loop of their own.
class UpdateNetwork : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "core_tests";
            static char* argv[] = {name, nullptr};
            m_app = std::make_unique<QCoreApplication>(argc, argv);
        }
    }
    void TearDown() override { m_app.reset(); }

    FetchOptions options(qint64 maxBytes = DescriptionMaxBytes) const
    {
        FetchOptions o;
        o.tls = TestTls::clientTls();
        o.userAgent = UserAgent();
        o.maxBytes = maxBytes;
        o.totalTimeoutMs = 5000;
        return o;
    }

    // Fetches once and waits for the ending.
    FetchResult fetch(const QString& url, const FetchOptions& o, QByteArray* body = nullptr)
    {
        HttpsFetch f;
        std::optional<FetchResult> result;
        QObject::connect(&f, &HttpsFetch::finished, [&](const FetchResult& r) { result = r; });
        f.start(QUrl(url), o);
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        if (body)
            *body = f.body();
        return result.value_or(FetchResult{});
    }

    std::unique_ptr<QCoreApplication> m_app;
};

} // namespace

TEST_F(UpdateNetwork, CheckRequestOutcomes)
{
    TestHttpsServer server;
    server.answers[QStringLiteral("/autoupdate/CacheLedger.upd")] = {200, "[WIN_64]\nBuildSerial=70600\n", {}};
    const QByteArray target = server.url(QStringLiteral("/autoupdate/CacheLedger.upd")).toLatin1();
    server.answers[QStringLiteral("/moved")] = {302, {}, {{"Location", target}}};
    server.answers[QStringLiteral("/downgrade")] = {302, {}, {{"Location", "http://127.0.0.1:1/plain"}}};
    server.answers[QStringLiteral("/big")] = {200, QByteArray(DescriptionMaxBytes + 1, 'x'), {}};
    server.answers[QStringLiteral("/hang")] = {200, {}, {}, ScriptedAnswer::NoAnswer};

    QByteArray body;
    FetchResult r = fetch(server.url(QStringLiteral("/autoupdate/CacheLedger.upd")), options(), &body);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.httpStatus, 200);
    EXPECT_EQ(body, QByteArray("[WIN_64]\nBuildSerial=70600\n"));
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_TRUE(server.requests[0].startsWith("GET /autoupdate/CacheLedger.upd HTTP/1.1"));
    EXPECT_TRUE(server.requests[0].contains("User-Agent: clUpdate/1.4 (CacheLedger 2.1)"));

    r = fetch(server.url(QStringLiteral("/moved")), options(), &body);
    EXPECT_TRUE(r.ok) << "a redirect to https is followed";
    EXPECT_EQ(body, QByteArray("[WIN_64]\nBuildSerial=70600\n"));

    // The ways an answer may frame its body, each read to the same bytes.
    const QByteArray description = "[WIN_64]\nBuildSerial=70600\n";
    auto raw = [](const QByteArray& head, const QByteArray& rest) {
        ScriptedAnswer a;
        a.rawHead = head;
        a.body = rest;
        return a;
    };
    server.answers[QStringLiteral("/chunked")] = raw(
        "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
        "9;name=value\r\n[WIN_64]\n\r\n12\r\nBuildSerial=70600\n\r\n0\r\nX-Trailer: t\r\n\r\n");
    server.answers[QStringLiteral("/until-close")] = raw("HTTP/1.0 200 OK\n\n", description);
    server.answers[QStringLiteral("/length")] = raw("HTTP/1.1 200 OK\r\ncontent-length: 9\r\n\r\n", description);
    for (const auto& [path, expected] : {std::pair{"/chunked", description}, std::pair{"/until-close", description},
                                         std::pair{"/length", QByteArray("[WIN_64]\n")}}) {
        r = fetch(server.url(QLatin1String(path)), options(), &body);
        EXPECT_TRUE(r.ok) << path << " code " << r.code;
        EXPECT_EQ(body, expected) << path;
    }

    struct Failure {
        const char* name;
        QString url;
        FetchOptions options;
        qint64 code;
    };
    FetchOptions quick = options();
    quick.totalTimeoutMs = 300;
    FetchOptions untrusted = options();
    untrusted.tls = QSslConfiguration::defaultConfiguration();
    const Failure failures[] = {
        {"404", server.url(QStringLiteral("/missing")), options(), 404},
        {"refused port", QStringLiteral("https://127.0.0.1:%1/x").arg(closedPort()), options(), ConnectionRefused},
        {"no answer", server.url(QStringLiteral("/hang")), quick, TimedOut},
        {"certificate of an unknown authority", server.url(QStringLiteral("/autoupdate/CacheLedger.upd")), untrusted,
         SecureConnectionFailed},
        {"redirect to plain http", server.url(QStringLiteral("/downgrade")), options(), InsecureAddress},
        {"plain http address", QStringLiteral("http://127.0.0.1:%1/x").arg(server.port()), options(), InsecureAddress},
        {"description over 64 KB", server.url(QStringLiteral("/big")), options(), TooLarge},
    };
    for (const Failure& f : failures) {
        r = fetch(f.url, f.options);
        EXPECT_FALSE(r.ok) << f.name;
        EXPECT_FALSE(r.cancelled) << f.name;
        EXPECT_EQ(r.code, f.code) << f.name;
    }
    // Neither the plain address nor the refused redirect target was asked for anything.
    for (const QByteArray& request : server.requests)
        EXPECT_FALSE(request.startsWith("GET /x")) << request.constData();
}

// Servers and proxies that never stop talking, a redirect loop and a proxy nobody
// answers at: each ends soon, by its cap rather than by the clock, having taken no
// more from the peer than the caps allow.
TEST_F(UpdateNetwork, HostilePeersEndSoonWithTheirCause)
{
    TestHttpsServer server;
    auto endless = [](const QByteArray& head, const QByteArray& unit) {
        ScriptedAnswer a;
        a.mode = ScriptedAnswer::Endless;
        a.rawHead = head;
        a.body = unit;
        return a;
    };
    server.answers[QStringLiteral("/status-line")] = endless("HTTP/1.1 200 OK", QByteArray(1024, 'K'));
    server.answers[QStringLiteral("/header-line")] = endless("HTTP/1.1 200 OK\r\nX-Long: ", QByteArray(1024, 'a'));
    server.answers[QStringLiteral("/headers")] = endless("HTTP/1.1 200 OK\r\n", QByteArray("X-Field: value\r\n").repeated(64));
    server.answers[QStringLiteral("/404-body")] = endless("HTTP/1.1 404 Not Found\r\n\r\n", payload(4096));
    server.answers[QStringLiteral("/200-body")] = endless("HTTP/1.1 200 OK\r\n\r\n", payload(4096));
    server.answers[QStringLiteral("/chunks")]
        = endless("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", "1000\r\n" + payload(4096) + "\r\n");
    server.answers[QStringLiteral("/trickle")] = {200, payload(10000), {}, ScriptedAnswer::Slow, 1, 20};
    server.answers[QStringLiteral("/loop")] = {302, {}, {{"Location", "/loop"}}};
    TestConnectProxy talkingProxy;
    talkingProxy.endlessAnswer = "HTTP/1.1 200 Connection established\r\nX-Pad: " + QByteArray(1024, 'p');
    const quint16 noProxy = closedPort();

    struct Case {
        const char* name;
        const char* path;
        QNetworkProxy proxy;
        int totalMs;
        qint64 code;
    };
    const QNetworkProxy direct(QNetworkProxy::NoProxy);
    const Case cases[] = {
        {"status line without end", "/status-line", direct, 20000, TooLarge},
        {"header line without end", "/header-line", direct, 20000, TooLarge},
        {"headers without end", "/headers", direct, 20000, TooLarge},
        {"404 with an endless body", "/404-body", direct, 20000, 404},
        {"200 with an endless body", "/200-body", direct, 20000, TooLarge},
        {"endless chunks", "/chunks", direct, 20000, TooLarge},
        {"a byte every 20 ms", "/trickle", direct, 500, TimedOut},
        {"redirect loop", "/loop", direct, 20000, TooManyRedirects},
        {"proxy header without end", "/status-line", CheckProxy(true, QStringLiteral("127.0.0.1"), talkingProxy.port(), false, {}, {}),
         20000, TooLarge},
        {"proxy nobody answers at", "/status-line", CheckProxy(true, QStringLiteral("127.0.0.1"), noProxy, false, {}, {}),
         20000, ProxyUnreachable},
    };
    for (const Case& c : cases) {
        FetchOptions o = options(16 * 1024);
        o.maxHeaderBytes = 4096;
        o.totalTimeoutMs = c.totalMs;
        o.stallTimeoutMs = DownloadStallMs;
        o.proxy = c.proxy;
        const qint64 sentBefore = server.endlessSent + talkingProxy.endlessSent;
        const qsizetype requestsBefore = server.requests.size();
        QElapsedTimer clock;
        clock.start();
        QByteArray body;
        const FetchResult r = fetch(server.url(QLatin1String(c.path)), o, &body);
        const qint64 elapsed = clock.elapsed();
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.code, c.code) << c.name;
        EXPECT_LT(elapsed, 3000) << c.name;
        EXPECT_LE(body.size(), 16 * 1024) << c.name;
        // Let the peer notice the end, then count what it got rid of.
        spinFor(100);
        EXPECT_LT(server.endlessSent + talkingProxy.endlessSent - sentBefore, qint64(16) << 20) << c.name;
        if (c.code == TooManyRedirects) {
            EXPECT_EQ(server.requests.size() - requestsBefore, 1 + MaxRedirects) << c.name;
        }
    }
    EXPECT_EQ(FailureLine(QStringLiteral("Connection failed"), TooManyRedirects),
              QStringLiteral("Connection failed (1010: Too Many Redirects)"));
    EXPECT_EQ(FailureLine(QStringLiteral("Connection failed"), ProxyUnreachable,
                          ProxyAddressText(CheckProxy(true, QStringLiteral("127.0.0.1"), noProxy, false, {}, {}))),
              QStringLiteral("Connection failed (1009: Proxy 127.0.0.1:%1 Unreachable)").arg(noProxy));
}

TEST_F(UpdateNetwork, ProxyCredentialsGoToTheProxyOnlyAndOnlyWhenItIsOn)
{
    TestHttpsServer server;
    server.answers[QStringLiteral("/u")] = {200, "[WIN_64]\n", {}};
    TestConnectProxy proxy;
    proxy.expectedAuthorization = "Basic " + QByteArray("walker:s3cret").toBase64();

    // On: asked with 407 first, then answered with the credentials.
    FetchOptions o = options();
    o.proxy = CheckProxy(true, QStringLiteral("127.0.0.1"), proxy.port(), true, QStringLiteral("walker"),
                         QStringLiteral("s3cret"));
    FetchResult r = fetch(server.url(QStringLiteral("/u")), o);
    EXPECT_TRUE(r.ok) << r.code;
    ASSERT_GE(proxy.authorizations.size(), 2);
    EXPECT_TRUE(proxy.authorizations.first().isEmpty());
    EXPECT_EQ(proxy.authorizations.last(), proxy.expectedAuthorization);
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_FALSE(server.requests[0].toLower().contains("proxy-authorization"));

    // Wrong password: the proxy keeps refusing.
    o.proxy = CheckProxy(true, QStringLiteral("127.0.0.1"), proxy.port(), true, QStringLiteral("walker"),
                         QStringLiteral("wrong"));
    r = fetch(server.url(QStringLiteral("/u")), o);
    EXPECT_EQ(r.code, 407);
    EXPECT_EQ(GetErrorText(r.code), QStringLiteral("Proxy Authentication Required"));

    // Off, with authentication still switched on: direct, and no credentials anywhere.
    proxy.authorizations.clear();
    o.proxy = CheckProxy(false, QStringLiteral("127.0.0.1"), proxy.port(), true, QStringLiteral("walker"),
                         QStringLiteral("s3cret"));
    r = fetch(server.url(QStringLiteral("/u")), o);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(proxy.authorizations.isEmpty());
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_FALSE(server.requests[1].toLower().contains("proxy-authorization"));
    EXPECT_FALSE(server.requests[1].contains(QByteArray("walker:s3cret").toBase64()));
}

namespace {

struct DownloadRun {
    QTemporaryDir temp;
    QTemporaryDir desk;
    UpdateDownload download;
    std::optional<DownloadOutcome> outcome;
    QList<qint64> received;
    QString folder;

    DownloadRun()
    {
        download.tempFolder = temp.path();
        download.options.tls = TestTls::clientTls();
        folder = desk.path();
        QObject::connect(&download, &UpdateDownload::finished, [this](const DownloadOutcome& o) { outcome = o; });
        QObject::connect(&download, &UpdateDownload::progress, [this](qint64 r, qint64) { received << r; });
    }
    bool start(const QString& url, const QString& name, const QByteArray& sha)
    {
        return download.start(url, name, QString::fromLatin1(sha), [this] { return folder; });
    }
    DownloadOutcome wait()
    {
        EXPECT_TRUE(waitUntil([this] { return outcome.has_value(); }));
        return outcome.value_or(DownloadOutcome{});
    }
    QStringList tempFiles() const { return QDir(temp.path()).entryList(QDir::Files | QDir::Hidden); }
    QStringList deskFiles() const { return QDir(desk.path()).entryList(QDir::Files | QDir::Hidden); }
};

} // namespace

TEST_F(UpdateNetwork, VerifiedDownloadLandsUnderAPlainNameAndIsNotExecutable)
{
    TestHttpsServer server;
    const QByteArray data = payload(300000);
    server.answers[QStringLiteral("/setup.exe")] = {200, data, {}};

    struct Case {
        const char* announced;
        const char* stored;
    };
    const Case cases[] = {
        {"CacheLedger-Setup.exe", "CacheLedger-Setup.exe"},
        {"../x", "x"},
        {".hidden", "hidden"},
        {"/tmp/absolute.exe", "absolute.exe"},
    };
    for (const Case& c : cases) {
        DownloadRun run;
        ASSERT_TRUE(run.start(server.url(QStringLiteral("/setup.exe")), QLatin1String(c.announced), sha256Hex(data)));
        const DownloadOutcome o = run.wait();
        ASSERT_EQ(o.kind, DownloadOutcome::Done) << c.announced << " code " << o.code;
        EXPECT_EQ(o.path, QDir(run.desk.path()).filePath(QLatin1String(c.stored)));
        EXPECT_EQ(run.deskFiles(), QStringList{QLatin1String(c.stored)}) << c.announced;
        QFile stored(o.path);
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        EXPECT_EQ(stored.readAll(), data);
        EXPECT_FALSE(stored.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther | QFile::ExeUser));
        EXPECT_TRUE(run.tempFiles().isEmpty()) << c.announced;
        EXPECT_FALSE(run.received.isEmpty());
        EXPECT_EQ(run.received.last(), data.size());
    }
    EXPECT_TRUE(server.requests.last().contains("User-Agent: CacheLedger/2.1"));
}

TEST_F(UpdateNetwork, AnExistingFileIsNeverOverwritten)
{
    TestHttpsServer server;
    const QByteArray data = payload(1000);
    server.answers[QStringLiteral("/setup.exe")] = {200, data, {}};
    DownloadRun run;
    {
        QFile old(QDir(run.desk.path()).filePath(QStringLiteral("setup.exe")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the user's own file");
    }
    ASSERT_TRUE(run.start(server.url(QStringLiteral("/setup.exe")), QStringLiteral("setup.exe"), sha256Hex(data)));
    const DownloadOutcome o = run.wait();
    ASSERT_EQ(o.kind, DownloadOutcome::Done);
    EXPECT_EQ(o.path, QDir(run.desk.path()).filePath(QStringLiteral("setup (2).exe")));
    QFile old(QDir(run.desk.path()).filePath(QStringLiteral("setup.exe")));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the user's own file"));
}

TEST_F(UpdateNetwork, EveryFailedDownloadLeavesNoFileBehind)
{
    TestHttpsServer server;
    const QByteArray data = payload(200000);
    server.answers[QStringLiteral("/setup.exe")] = {200, data, {}};
    server.answers[QStringLiteral("/drop")] = {200, data, {}, ScriptedAnswer::DropMidBody};
    // Headers, then nothing.
    server.answers[QStringLiteral("/stall")] = {200, data, {}, ScriptedAnswer::Slow, 4096, 60000};
    // A little every 20 ms: never a stall, but no end either.
    server.answers[QStringLiteral("/trickle")] = {200, data, {}, ScriptedAnswer::Slow, 16, 20};
    server.answers[QStringLiteral("/insecure")] = {302, {}, {{"Location", "http://127.0.0.1:1/setup.exe"}}};
    ScriptedAnswer endless;
    endless.mode = ScriptedAnswer::Endless;
    endless.rawHead = "HTTP/1.1 200 OK\r\n\r\n";
    endless.body = payload(4096);
    server.answers[QStringLiteral("/endless")] = endless;
    endless.rawHead = "HTTP/1.1 404 Not Found\r\n\r\n";
    server.answers[QStringLiteral("/endless404")] = endless;

    struct Case {
        const char* name;
        const char* path;
        QByteArray sha;
        qint64 code;
        qint64 maxBytes;
        int stallMs;
        int totalMs;
    };
    const QByteArray good = sha256Hex(data);
    const Case cases[] = {
        {"hash mismatch", "/setup.exe", sha256Hex(data + "x"), ChecksumMismatch, DownloadMaxBytes, 10000, 20000},
        {"no checksum announced", "/setup.exe", QByteArray(), ChecksumMissing, DownloadMaxBytes, 10000, 20000},
        {"404", "/missing.exe", good, 404, DownloadMaxBytes, 10000, 20000},
        {"connection dropped mid-body", "/drop", good, ConnectionLost, DownloadMaxBytes, 10000, 20000},
        {"stalled", "/stall", good, TimedOut, DownloadMaxBytes, 300, 20000},
        {"trickling past the time limit", "/trickle", good, TimedOut, DownloadMaxBytes, 10000, 500},
        {"redirect to plain http", "/insecure", good, InsecureAddress, DownloadMaxBytes, 10000, 20000},
        {"larger than the cap", "/setup.exe", good, TooLarge, 100000, 10000, 20000},
        {"endless body without a length", "/endless", good, TooLarge, 100000, 10000, 20000},
        {"404 with an endless body", "/endless404", good, 404, 100000, DownloadStallMs, 20000},
    };
    for (const Case& c : cases) {
        DownloadRun run;
        run.download.options.stallTimeoutMs = c.stallMs;
        run.download.options.totalTimeoutMs = c.totalMs;
        run.download.options.maxBytes = c.maxBytes;
        const int before = int(server.requests.size());
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(run.start(server.url(QLatin1String(c.path)), QStringLiteral("setup.exe"), c.sha));
        const DownloadOutcome o = run.wait();
        EXPECT_LT(clock.elapsed(), 3000) << c.name;
        EXPECT_EQ(o.kind, DownloadOutcome::Failed) << c.name;
        EXPECT_EQ(o.code, c.code) << c.name;
        // Nothing beyond the cap was written, and nothing is left.
        EXPECT_TRUE(run.received.isEmpty() || run.received.last() <= c.maxBytes) << c.name;
        EXPECT_TRUE(run.tempFiles().isEmpty()) << c.name;
        EXPECT_TRUE(run.deskFiles().isEmpty()) << c.name;
        if (c.code == ChecksumMissing) {
            EXPECT_EQ(server.requests.size(), before) << "nothing is requested without a checksum";
        }
    }
}

TEST_F(UpdateNetwork, CancelAndUnusableFolderDeleteTheTemporaryFile)
{
    TestHttpsServer server;
    const QByteArray data = payload(400000);
    server.answers[QStringLiteral("/slow")] = {200, data, {}, ScriptedAnswer::Slow, 4096, 20};
    server.answers[QStringLiteral("/setup.exe")] = {200, data, {}};

    DownloadRun cancelled;
    ASSERT_TRUE(cancelled.start(server.url(QStringLiteral("/slow")), QStringLiteral("setup.exe"), sha256Hex(data)));
    ASSERT_TRUE(waitUntil([&] { return !cancelled.received.isEmpty(); }));
    const QString partial = cancelled.download.partialPath();
    EXPECT_TRUE(QFileInfo::exists(partial));
    cancelled.download.cancel();
    const DownloadOutcome c = cancelled.wait();
    EXPECT_EQ(c.kind, DownloadOutcome::Cancelled);
    EXPECT_FALSE(QFileInfo::exists(partial));
    EXPECT_TRUE(cancelled.tempFiles().isEmpty());
    EXPECT_TRUE(cancelled.deskFiles().isEmpty());

    DownloadRun missing;
    missing.folder = missing.desk.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(missing.start(server.url(QStringLiteral("/setup.exe")), QStringLiteral("setup.exe"), sha256Hex(data)));
    const DownloadOutcome m = missing.wait();
    EXPECT_EQ(m.kind, DownloadOutcome::FolderFailed);
    EXPECT_EQ(m.folder, missing.folder);
    EXPECT_TRUE(missing.tempFiles().isEmpty());
}

// An address is judged by the scheme and host it parses to, whether it starts the
// fetch or comes as a redirect's Location (resolved against the address that sent it);
// percent-encoded blanks, semicolons and the like stay as they are on the request line.
TEST_F(UpdateNetwork, AddressesAreJudgedByTheSchemeAndHostTheyParseTo)
{
    TestHttpsServer server;
    const quint16 closed = closedPort();
    // An IPv6 literal that passes the check is tried here; the listener drops it at once.
    QTcpServer v6;
    const bool haveV6 = v6.listen(QHostAddress::LocalHostIPv6, 0);
    int v6Connections = 0;
    QObject::connect(&v6, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = v6.nextPendingConnection()) {
            ++v6Connections;
            socket->abort();
            socket->deleteLater();
        }
    });
    // Placeholders rather than QString::arg, which would read "%20" as one.
    auto address = [&](const char* text) {
        return QString::fromLatin1(text)
            .replace(QLatin1String("{port}"), QString::number(server.port()))
            .replace(QLatin1String("{closed}"), QString::number(closed))
            .replace(QLatin1String("{v6}"), QString::number(v6.serverPort()));
    };

    enum Verdict {
        Fetched,        // asked for `target` at the test server, and answered
        Insecure,       // refused as not a secure address, nothing asked for
        RefusedThere,   // sent to the closed port, wherever else the text points
        ReachedIPv6,    // passed the check and went to the IPv6 listener
    };
    struct Case {
        const char* address;
        Verdict verdict;
        const char* target = nullptr;
        bool redirectOnly = false; // a relative Location
    };
    const Case cases[] = {
        {"https://127.0.0.1:{port}/CacheLedger%202.2.zip", Fetched, "/CacheLedger%202.2.zip"},
        {"https://127.0.0.1:{port}/dl?response-content-disposition=attachment%3B%20filename%3DCacheLedger%202.2.zip",
         Fetched, "/dl?response-content-disposition=attachment%3B%20filename%3DCacheLedger%202.2.zip"},
        {"https://127.0.0.1:{port}/dl?disposition=attachment%3Bfilename%3Dsetup.exe", Fetched,
         "/dl?disposition=attachment%3Bfilename%3Dsetup.exe"},
        {"https://127.0.0.1:{port}/a%2Fb%25c%3Fd%C3%A9?q=a%26b%3Dc%2B%25", Fetched,
         "/a%2Fb%25c%3Fd%C3%A9?q=a%26b%3Dc%2B%25"},
        {"HTTPS://127.0.0.1:{port}/x", Fetched, "/x"},
        {"https://evil@127.0.0.1:{port}/x", Fetched, "/x"},
        {"https://127.0.0.1:{port}@127.0.0.1:{closed}/x", RefusedThere},
        {"https://[::1]:{v6}/x", ReachedIPv6},
        {"http://127.0.0.1:{port}/CacheLedger%202.2.zip", Insecure},
        {"http://127.0.0.1:443/x", Insecure},
        {"file:///etc/passwd", Insecure},
        {"ftp://127.0.0.1:{port}/x", Insecure},
        {"https:///x", Insecure},
        {"https://:{port}/x", Insecure},
        {"https:/x", Insecure},
        {"/CacheLedger%202.2.zip", Fetched, "/CacheLedger%202.2.zip", true},
        {"CacheLedger%202.2.zip", Fetched, "/hop/CacheLedger%202.2.zip", true},
        {"//127.0.0.1:{closed}/x", RefusedThere, nullptr, true},
    };

    int hop = 0;
    for (const Case& c : cases) {
        if (c.verdict == ReachedIPv6 && !haveV6) {
            std::fprintf(stderr, "No IPv6 loopback here: %s is left untried.\n", c.address);
            continue;
        }
        if (c.target)
            server.answers[QLatin1String(c.target)] = {200, "[WIN_64]\n", {}};
        for (const bool redirect : {false, true}) {
            if (c.redirectOnly && !redirect)
                continue;
            const QString url = address(c.address);
            QString start = url;
            if (redirect) {
                const QString from = QStringLiteral("/hop/%1").arg(++hop);
                server.answers[from] = {302, {}, {{"Location", url.toLatin1()}}};
                start = server.url(from);
            }
            const std::string name = (redirect ? "redirect to " : "start at ") + url.toStdString();
            const qsizetype before = server.requests.size() + (redirect ? 1 : 0);
            const int v6Before = v6Connections;
            QByteArray body;
            const FetchResult r = fetch(start, options(), &body);
            switch (c.verdict) {
            case Fetched:
                EXPECT_TRUE(r.ok) << name << " code " << r.code;
                EXPECT_EQ(body, QByteArray("[WIN_64]\n")) << name;
                EXPECT_EQ(server.requests.size(), before + 1) << name;
                if (server.requests.size() == before + 1) {
                    const QByteArray& request = server.requests.last();
                    EXPECT_TRUE(request.startsWith("GET " + QByteArray(c.target) + " HTTP/1.1\r\n"))
                        << name << "\n" << request.constData();
                    EXPECT_TRUE(request.contains("\r\nHost: 127.0.0.1:" + QByteArray::number(server.port()) + "\r\n"))
                        << name;
                    EXPECT_FALSE(request.contains("evil")) << name;
                }
                break;
            case Insecure:
                EXPECT_FALSE(r.ok) << name;
                EXPECT_EQ(r.code, InsecureAddress) << name;
                EXPECT_EQ(r.httpStatus, redirect ? 302 : 0) << name;
                EXPECT_EQ(server.requests.size(), before) << name;
                break;
            case RefusedThere:
                EXPECT_EQ(r.code, ConnectionRefused) << name;
                EXPECT_EQ(server.requests.size(), before) << name;
                break;
            case ReachedIPv6:
                EXPECT_FALSE(r.ok) << name;
                EXPECT_NE(r.code, InsecureAddress) << name;
                EXPECT_TRUE(waitUntil([&] { return v6Connections > v6Before; }, 2000)) << name;
                break;
            }
        }
    }
    EXPECT_EQ(GetErrorText(InsecureAddress), QStringLiteral("Not A Secure Address"));

    // The download a user starts: an encoded blank in the announced address, then a
    // download server's redirect that names the file in its query.
    const QByteArray data = payload(5000);
    const QByteArray named = "/dl?response-content-disposition=attachment%3B%20filename%3DCacheLedger%202.2.zip";
    server.answers[QStringLiteral("/get/CacheLedger%202.2.zip")] = {302, {}, {{"Location", named}}};
    server.answers[QString::fromLatin1(named)] = {200, data, {}};
    DownloadRun run;
    ASSERT_TRUE(run.start(address("https://127.0.0.1:{port}/get/CacheLedger%202.2.zip"),
                          QStringLiteral("CacheLedger 2.2.zip"), sha256Hex(data)));
    const DownloadOutcome o = run.wait();
    EXPECT_EQ(o.kind, DownloadOutcome::Done) << o.code;
    EXPECT_EQ(run.deskFiles(), QStringList{QStringLiteral("CacheLedger 2.2.zip")});
}

// A chunk's size is hexadecimal digits and nothing else; an extension may follow after
// ";". Each line comes with as many bytes as a lenient reading would take from it.
TEST_F(UpdateNetwork, ChunkSizesAreReadAsHexDigitsOnly)
{
    TestHttpsServer server;
    struct Case {
        const char* line;
        int lenientSize; // bytes that follow the line
        bool accepted;
    };
    const Case cases[] = {
        {"5", 5, true},
        {"a", 10, true},
        {"A", 10, true},
        {"0005", 5, true},
        {"5;ext=1", 5, true},
        {"5 ;ext=1", 5, true},
        {"0x5", 5, false},
        {"+5", 5, false},
        {"-5", 5, false},
        {" 5", 5, false},
        {"5 ", 5, false},
        {"5\t", 5, false},
        {"", 0, false},
        {"ffffffffffffffffff", 5, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QByteArray data = payload(c.lenientSize);
        ScriptedAnswer a;
        a.rawHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
        a.body = QByteArray(c.line) + "\r\n" + data + "\r\n0\r\n\r\n";
        const QString path = QStringLiteral("/chunk/%1").arg(++n);
        server.answers[path] = a;
        QByteArray body;
        const FetchResult r = fetch(server.url(path), options(), &body);
        if (c.accepted) {
            EXPECT_TRUE(r.ok) << '"' << c.line << "\" code " << r.code;
            EXPECT_EQ(body, data) << '"' << c.line << '"';
        } else {
            EXPECT_FALSE(r.ok) << '"' << c.line << '"';
            EXPECT_EQ(r.code, BadAnswer) << '"' << c.line << '"';
        }
    }
    EXPECT_EQ(FailureLine(QStringLiteral("Connection failed"), BadAnswer),
              QStringLiteral("Connection failed (1011: Invalid Answer)"));
}

// A body with neither a length nor chunks ends only where the connection ends, so it is
// whole only when the server closes TLS with its alert; a connection simply cut may have
// lost the rest. Where the length or the last chunk marks the end, a cut after it loses
// nothing.
TEST_F(UpdateNetwork, ABodyFramedByTheCloseIsWholeOnlyWithTheTlsClose)
{
    TestHttpsServer server;
    const QByteArray description = "[WIN_64]\nBuildSerial=70600\n";
    auto raw = [](const QByteArray& head, const QByteArray& rest, ScriptedAnswer::Mode mode) {
        ScriptedAnswer a;
        a.rawHead = head;
        a.body = rest;
        a.mode = mode;
        return a;
    };
    const QByteArray plain = "HTTP/1.1 200 OK\r\n\r\n";
    const QByteArray sized = "HTTP/1.1 200 OK\r\nContent-Length: 27\r\n\r\n";
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    const QByteArray chunks = "1b\r\n" + description + "\r\n0\r\n\r\n";
    struct Case {
        const char* path;
        ScriptedAnswer answer;
        bool whole;
    };
    const Case cases[] = {
        {"/close-closed", raw(plain, description, ScriptedAnswer::Whole), true},
        {"/close-cut", raw(plain, description, ScriptedAnswer::CutWithoutTlsClose), false},
        {"/close-cut-http10", raw("HTTP/1.0 200 OK\n\n", description, ScriptedAnswer::CutWithoutTlsClose), false},
        {"/length-cut", raw(sized, description, ScriptedAnswer::CutWithoutTlsClose), true},
        {"/chunks-cut", raw(chunked, chunks, ScriptedAnswer::CutWithoutTlsClose), true},
    };
    for (const Case& c : cases) {
        server.answers[QLatin1String(c.path)] = c.answer;
        QByteArray body;
        const FetchResult r = fetch(server.url(QLatin1String(c.path)), options(), &body);
        if (c.whole) {
            EXPECT_TRUE(r.ok) << c.path << " code " << r.code;
            EXPECT_EQ(body, description) << c.path;
        } else {
            EXPECT_FALSE(r.ok) << c.path;
            EXPECT_EQ(r.code, ConnectionLost) << c.path;
            EXPECT_EQ(r.httpStatus, 200) << c.path;
        }
    }
    EXPECT_EQ(FailureLine(QStringLiteral("Connection failed"), ConnectionLost),
              QStringLiteral("Connection failed (102: Connection Lost)"));
}
