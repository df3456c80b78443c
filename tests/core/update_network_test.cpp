#include "update/updatedescription.h"
#include "update/updatedownload.h"
#include "update/updatefetch.h"

#include "update_testing.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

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
    server.answers[QStringLiteral("/insecure")] = {302, {}, {{"Location", "http://127.0.0.1:1/setup.exe"}}};

    struct Case {
        const char* name;
        const char* path;
        QByteArray sha;
        qint64 code;
        qint64 maxBytes;
    };
    const QByteArray good = sha256Hex(data);
    const Case cases[] = {
        {"hash mismatch", "/setup.exe", sha256Hex(data + "x"), ChecksumMismatch, DownloadMaxBytes},
        {"no checksum announced", "/setup.exe", QByteArray(), ChecksumMissing, DownloadMaxBytes},
        {"404", "/missing.exe", good, 404, DownloadMaxBytes},
        {"connection dropped mid-body", "/drop", good, ConnectionLost, DownloadMaxBytes},
        {"stalled", "/stall", good, TimedOut, DownloadMaxBytes},
        {"redirect to plain http", "/insecure", good, InsecureAddress, DownloadMaxBytes},
        {"larger than the cap", "/setup.exe", good, TooLarge, 100000},
    };
    for (const Case& c : cases) {
        DownloadRun run;
        run.download.options.stallTimeoutMs = c.code == TimedOut ? 300 : 10000;
        run.download.options.maxBytes = c.maxBytes;
        const int before = int(server.requests.size());
        ASSERT_TRUE(run.start(server.url(QLatin1String(c.path)), QStringLiteral("setup.exe"), c.sha));
        const DownloadOutcome o = run.wait();
        EXPECT_EQ(o.kind, DownloadOutcome::Failed) << c.name;
        EXPECT_EQ(o.code, c.code) << c.name;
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
