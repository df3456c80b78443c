// The update check window and the offer window against a local HTTPS server: the
// status lines of every outcome, the proxy, the preferences' button, the download
// with its texts, cancel and failures, and pictures of both windows.

#include "windows/update/updateservice.h"
#include "windows/update/wndupdatecheck.h"
#include "windows/update/wndupdateshow.h"

#include "app/gui/uritext.h"
#include "gui_testing.h"
#include "shell_harness.h"
#include "windows/wndsettings.h"

#include "../core/settings_testing.h"
#include "../core/update_testing.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <memory>

namespace {

// The path on the test server where the update description is served. Every check fetches it, and
// describe() sets its answer.
const QString kDescription = QStringLiteral("/autoupdate/CacheLedger.upd");

// Builds service options aimed at the local server, with short timings so each test runs quickly:
// a 10 ms start delay, an 800 ms close delay after the outcome, a 3000 ms limit for the check and
// a 10000 ms limit for a stalled download. The desktop folder is the given temporary folder, so
// finished downloads land where deskFiles() can see them.
UpdateService::Options quickOptions(const TestHttpsServer& server, const QTemporaryDir& desk)
{
    UpdateService::Options o;
    o.descriptionUrl = QUrl(server.url(kDescription));
    o.tls = TestTls::clientTls();
    o.startDelayMs = 10;
    o.closeDelayMs = 800;
    o.checkTimeoutMs = 3000;
    o.downloadStallMs = 10000;
    const QString path = desk.path();
    // The lambda captures the path text by value, so it stays usable after this function returns.
    // The folder itself must still exist whenever the service asks for it.
    o.desktopFolder = [path] { return path; };
    return o;
}

// Wires one update service to a fresh test server, temporary desk, settings, scripted prompt and
// recording opener. The service is built last, in the constructor body, from members that already
// exist by then.
struct Harness {
    TestHttpsServer server;
    QTemporaryDir desk;
    StartUp start;
    // These references bind into start's members. start is declared before them, so it is already
    // built when they bind.
    AppState& app = start.app;
    Settings& settings = start.settings;
    ScriptedPrompt prompt;
    RecordingUrlOpener opener;
    // The QPointer turns null once the settings dialog is destroyed. The service's dialog lambda
    // then gets nullptr instead of a dangling pointer.
    QPointer<WndSettings> dialog;
    std::unique_ptr<UpdateService> service;

    Harness()
    {
        // The service asks for the dialog through this lambda each time it needs it. A test may
        // therefore assign dialog after construction, as the preferences test does.
        service = std::make_unique<UpdateService>(app, settings, prompt, opener, [this] { return dialog.data(); },
                                                  quickOptions(server, desk));
    }
    // Teardown runs in a set order. The service goes first, so its windows and requests end while
    // the dialog, server and folders still exist. Then the dialog is deleted, and pending deferred
    // deletions are flushed so no widget outlives the harness.
    ~Harness()
    {
        service.reset();
        // Deleting a null pointer does nothing, so harnesses that never set a dialog pass through
        // here too.
        delete dialog.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Answers the description path with status 200, the given body and no extra headers.
    void describe(const QByteArray& body) { server.answers[kDescription] = {200, body, {}}; }
    // The stored date of the last check. Tests compare it with today's date or with the unchanged
    // start value.
    QString lastCheck() const { return settings.Settings_Get_String(0, QStringLiteral("UpdateLastCheck")); }
    // Returns an empty string once the service no longer has a check window.
    QString statusLine() const
    {
        WndUpdateCheck* w = service->checkWindow();
        return w ? w->SttStatus()->text() : QString();
    }
    // Runs a check and waits for its outcome line (the close timer then runs).
    WndUpdateCheck* check(QWidget* parent = nullptr)
    {
        // The window is read immediately after the call, before any event runs, so it must exist
        // as soon as the check starts.
        service->Check_AppUpdate(parent);
        WndUpdateCheck* w = service->checkWindow();
        EXPECT_NE(w, nullptr);
        // The close timer is active only once an outcome line is shown, so an active timer marks a
        // finished check. The returned window stays open until that timer fires.
        EXPECT_TRUE(waitUntil([w] { return w->TmrClose().isActive(); }));
        return w;
    }
    // Offers a newer build whose download, announced with the checksum of `data`, is
    // answered with `download` at `path`; the offer window.
    WndUpdateShow* offer(const QByteArray& data, const ScriptedAnswer& download, const QByteArray& path = "/setup.exe")
    {
        // The download answer is registered before the description points at it, so the address
        // already answers when the offer opens.
        server.answers[QString::fromLatin1(path)] = download;
        // The description carries a build serial high enough to produce an offer. Its notes and
        // download addresses point back at this server, and the announced SHA256 is that of data,
        // so any other body fails verification.
        describe("[WIN_64]\nVersionHuman=2.2\nBuildSerial=70600\nReleaseNotes=" + server.url("/notes").toLatin1()
                 + "\nDownloadURL=" + server.url(QString::fromLatin1(path)).toLatin1()
                 + "\nDownloadName=CacheLedger-2.2-Setup.exe\nSHA256=" + sha256Hex(data) + "\n");
        // The offer window opens as part of the check's outcome, so it can be read as soon as
        // check() returns.
        check();
        WndUpdateShow* w = service->offerWindow();
        EXPECT_NE(w, nullptr);
        return w;
    }
    // Presses Download and waits for the first bytes; the partial file.
    static QString startDownload(WndUpdateShow* w)
    {
        // The wait ends when the status ends with "received", which means bytes have arrived and
        // the partial file has been written.
        w->BtnDownload()->click();
        EXPECT_TRUE(waitUntil([w] { return w->SttDownload()->text().endsWith(QStringLiteral("received")); }));
        // Callers later check that cancel or close deletes this path.
        const QString partial = w->download().partialPath();
        EXPECT_TRUE(QFileInfo::exists(partial));
        return partial;
    }
    // Hidden entries are listed too, so a leftover file counts even if it is hidden.
    QStringList deskFiles() const { return QDir(desk.path()).entryList(QDir::Files | QDir::Hidden); }
};

// Saves the picture only when CACHELEDGER_SCREENSHOT_DIR is set. Otherwise the image is dropped
// and only the width checks matter.
void keep(const QImage& image, const char* name)
{
    const QString dir = qEnvironmentVariable("CACHELEDGER_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(QDir(dir).filePath(QLatin1String(name)));
}

} // namespace

// Each outcome runs in a fresh harness. The test checks the status line, the title, the bar,
// whether the last-check date moves, that no offer opens, and that the window closes by itself.
TEST(WndUpdateCheck, StatusLineOfEveryOutcome)
{
    // Today's date in ISO form, the same form the last-check setting is compared in.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        bool refused;
        QString line;
        bool checked; // the last-check date moves to today
    };
    // In this table, only the two status-200 answers count as a completed check. The 404, the
    // refused port, the silent server and the redirect loop leave the date at its start value and
    // the bar at 0.
    const Case cases[] = {
        {"200 without an offer", {200, "[WIN_64]\nVersionHuman=2.1\nBuildSerial=70520\n", {}}, false,
         QStringLiteral("No Update found"), true},
        {"200 with an empty body", {200, {}, {}}, false, QStringLiteral("No Update found"), true},
        {"404", {404, "gone", {}}, false, QStringLiteral("Connection failed (404: Not Found)"), false},
        {"refused port", {}, true, QStringLiteral("Connection failed (1001: Connection Refused)"), false},
        {"no answer", {200, {}, {}, ScriptedAnswer::NoAnswer}, false,
         QStringLiteral("Connection failed (1002: Timed Out)"), false},
        {"redirect loop", {302, {}, {{"Location", kDescription.toLatin1()}}}, false,
         QStringLiteral("Connection failed (1010: Too Many Redirects)"), false},
    };
    for (const Case& c : cases) {
        Harness h;
        // The refused case also registers an answer, but its request never reaches this server
        // because its address is replaced below.
        h.server.answers[kDescription] = c.answer;
        UpdateService::Options o = quickOptions(h.server, h.desk);
        // A closed port on the loopback address makes the connection be refused, while the path
        // stays the description's.
        if (c.refused)
            o.descriptionUrl = QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(closedPort()).arg(kDescription));
        // Assigning here destroys the harness's first service and builds one with the edited
        // options. Its lambda supplies no dialog.
        h.service = std::make_unique<UpdateService>(h.app, h.settings, h.prompt, h.opener,
                                                    [] { return nullptr; }, o);
        WndUpdateCheck* w = h.check();
        EXPECT_EQ(w->SttStatus()->text(), c.line) << c.name;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Updater"));
        EXPECT_EQ(w->PgbStatus()->maximum(), 100) << c.name;
        // The bar reaches its maximum of 100 only for a completed check. Failures leave it at 0.
        EXPECT_EQ(w->PgbStatus()->value(), c.checked ? 100 : 0) << c.name;
        EXPECT_EQ(h.lastCheck(), c.checked ? today : QStringLiteral("2011-01-01")) << c.name;
        EXPECT_EQ(h.service->offerWindow(), nullptr) << c.name;
        // The outcome stays readable, then the window closes itself.
        EXPECT_TRUE(waitUntil([&h] { return h.service->checkWindow() == nullptr; })) << c.name;
    }
}

// Serial 70520 gives no offer in the previous test, while 70521 does. The check window keeps
// "Checking for updates..." as its line, and the offer stays open after the check window closes
// itself.
TEST(WndUpdateCheck, ANewerBuildOpensTheOfferWhichOutlivesTheCheckWindow)
{
    Harness h;
    // The notes address points at port 1 on loopback. The test only needs the offer to open, not
    // the notes to load.
    h.describe("[WIN_64]\nVersionHuman=2.2\nBuildSerial=70521\nReleaseNotes=https://127.0.0.1:1/notes\n");
    WndUpdateCheck* w = h.check();
    EXPECT_EQ(w->SttStatus()->text(), QStringLiteral("Checking for updates..."));
    ASSERT_NE(h.service->offerWindow(), nullptr);
    // The check request names the updater and the program version in its User-Agent. The download
    // test expects a different agent.
    EXPECT_TRUE(h.server.requests.first().contains("User-Agent: clUpdate/1.4 (CacheLedger 2.1)"));
    ASSERT_TRUE(waitUntil([&h] { return h.service->checkWindow() == nullptr; }));
    EXPECT_NE(h.service->offerWindow(), nullptr);
}

TEST(WndUpdateCheck, ProxyFromTheSettingsWithCredentialsOnlyWhenItIsOn)
{
    Harness h;
    h.describe("[WIN_64]\n");
    TestConnectProxy proxy;
    // The expected header is "Basic" followed by base64 of the user name, a colon and the
    // password. The password's own colon stays part of the password.
    proxy.expectedAuthorization = "Basic " + QByteArray("walker:pa:ss").toBase64();
    h.settings.Settings_Set_String(0, QStringLiteral("ProxyURL"), QStringLiteral("127.0.0.1"));
    h.settings.Settings_Set_String(0, QStringLiteral("ProxyPort"), QString::number(proxy.port()));
    h.settings.Settings_Set_Boolean(0, QStringLiteral("ProxyAuthentification"), true);
    h.app.ProxyUsername = QStringLiteral("walker");
    h.app.ProxyPassword = QStringLiteral("pa:ss");

    // With the proxy on, the first request reaches the proxy with no credentials and a later one
    // carries them. At least two authorizations are therefore recorded, the first one empty.
    h.settings.Settings_Set_Boolean(0, QStringLiteral("ProxyEnabled"), true);
    EXPECT_EQ(h.check()->SttStatus()->text(), QStringLiteral("No Update found"));
    ASSERT_GE(proxy.authorizations.size(), 2);
    EXPECT_TRUE(proxy.authorizations.first().isEmpty()) << "asked for with 407 first";
    EXPECT_EQ(proxy.authorizations.last(), proxy.expectedAuthorization);
    ASSERT_TRUE(waitUntil([&h] { return h.service->checkWindow() == nullptr; }));

    // Off with authentication still on: straight to the server, no credentials sent.
    proxy.authorizations.clear();
    h.settings.Settings_Set_Boolean(0, QStringLiteral("ProxyEnabled"), false);
    EXPECT_EQ(h.check()->SttStatus()->text(), QStringLiteral("No Update found"));
    EXPECT_TRUE(proxy.authorizations.isEmpty());
    // The two completed checks each reached the server once, one through the proxy and one
    // directly.
    ASSERT_EQ(h.server.requests.size(), 2);
    EXPECT_FALSE(h.server.requests.last().toLower().contains("proxy-authorization"));
    ASSERT_TRUE(waitUntil([&h] { return h.service->checkWindow() == nullptr; }));

    // On, with nothing listening at the proxy's port: the proxy is named as the cause.
    const quint16 unreachable = closedPort();
    h.settings.Settings_Set_Boolean(0, QStringLiteral("ProxyEnabled"), true);
    h.settings.Settings_Set_String(0, QStringLiteral("ProxyPort"), QString::number(unreachable));
    EXPECT_EQ(h.check()->SttStatus()->text(),
              QStringLiteral("Connection failed (1009: Proxy 127.0.0.1:%1 Unreachable)").arg(unreachable));
    // The count stays at 2, so a failed proxy does not fall back to a direct request.
    EXPECT_EQ(h.server.requests.size(), 2);
    ASSERT_TRUE(waitUntil([&h] { return h.service->checkWindow() == nullptr; }));

    // On with a port no connection can use: refused, not wrapped.
    h.settings.Settings_Set_Boolean(0, QStringLiteral("ProxyEnabled"), true);
    // 99999 is above the highest TCP port, 65535. The status reports an invalid port rather than
    // the proxy-unreachable text.
    h.settings.Settings_Set_String(0, QStringLiteral("ProxyPort"), QStringLiteral("99999"));
    EXPECT_EQ(h.check()->SttStatus()->text(), QStringLiteral("Connection failed (107: Invalid Port)"));
    EXPECT_EQ(h.server.requests.size(), 2);
}

TEST(WndUpdateCheck, PreferencesButtonReturnsAfterTheCloseBoxAndASecondCheckSurvivesTheOldTimer)
{
    Harness h;
    // The server never answers, so the check is still running when the close box is used.
    h.server.answers[kDescription] = {200, {}, {}, ScriptedAnswer::NoAnswer};
    // The dialog gets the harness's service as its update checker. h.dialog is also what the
    // service's lambda returns, which ties the button's state to the service.
    h.dialog = new WndSettings(h.app, h.settings, h.prompt, [&h] {
        WndSettings::Services s;
        s.updateChecks = h.service.get();
        return s;
    }());
    h.dialog->show();
    h.dialog->BtnCheckUpdate()->click();
    // The button stays disabled while a check runs.
    EXPECT_FALSE(h.dialog->BtnCheckUpdate()->isEnabled());
    WndUpdateCheck* w = h.service->checkWindow();
    ASSERT_NE(w, nullptr);
    // A check started from the preferences opens its window over the dialog.
    EXPECT_EQ(w->parentWidget(), h.dialog.data());
    ASSERT_TRUE(waitUntil([&h] { return h.server.requests.size() == 1; }));
    w->close(); // the close box, while the request runs
    // Closing the window ends the check immediately. The button is enabled again and the service
    // drops its window without waiting for the silent server.
    EXPECT_TRUE(h.dialog->BtnCheckUpdate()->isEnabled());
    EXPECT_EQ(h.service->checkWindow(), nullptr);

    // A check started from the main window also holds the button until it ends.
    h.server.answers[kDescription] = {404, {}, {}};
    // check() passes no parent, as the main window's path does, and the dialog's button is still
    // held.
    w = h.check();
    EXPECT_FALSE(h.dialog->BtnCheckUpdate()->isEnabled());
    // During the first outcome's close delay a second check starts; the old timer
    // must not end it.
    spinFor(200);
    // The answer is sent slowly, so the second check is still running after the first outcome's
    // close delay would have expired.
    h.server.answers[kDescription] = {200, "[WIN_64]\n", {}, ScriptedAnswer::Slow, 100, 350};
    // The open window is reused for the second check, not replaced.
    h.service->Check_AppUpdate(nullptr);
    EXPECT_EQ(h.service->checkWindow(), w);
    // 200 plus 800 ms passes the first outcome's delay. The window must still be open, so the old
    // timer did not close it.
    spinFor(800);
    ASSERT_EQ(h.service->checkWindow(), w) << "the second check was cut off";
    ASSERT_TRUE(waitUntil([&] { return w->SttStatus()->text() == QStringLiteral("No Update found"); }));
    // The button stays held until the second check's own close delay ends its window.
    EXPECT_FALSE(h.dialog->BtnCheckUpdate()->isEnabled());
    ASSERT_TRUE(waitUntil([&h] { return h.service->checkWindow() == nullptr; }));
    EXPECT_TRUE(h.dialog->BtnCheckUpdate()->isEnabled());
}

TEST(WndUpdateShow, OfferShowsBothVersionsAndTheReleaseNotesAddressAsAQuery)
{
    Harness h;
    // The download answers with the same payload whose checksum is announced, so the later
    // download verifies.
    WndUpdateShow* w = h.offer(payload(10), {200, payload(10), {}});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("CacheLedger Update"));
    EXPECT_EQ(w->SttNewVersion()->text(), QStringLiteral("A new update for CacheLedger is available:"));
    EXPECT_EQ(w->SttVersionInfo()->text(), QStringLiteral("Available version: 2.2, this version:  2.1 Final"));
    // The notes address gets a query built from the running version's parts, appended to the
    // server's notes address.
    EXPECT_EQ(w->releaseNotesAddress().toString(), h.server.url(QStringLiteral("/notes"))
                                                       + QStringLiteral("?major=2&minor=1&stage=3&bugfx=0"));
    ASSERT_NE(w->HTMLReleaseNotes(), nullptr);
    // An HTTPS notes address gets an embedded view, and the link label stays hidden. The
    // plain-HTTP test shows the opposite case.
    EXPECT_FALSE(w->LnkReleaseNotes()->isVisible());
    EXPECT_TRUE(w->BtnDownload()->isVisible());
    EXPECT_EQ(w->BtnDownload()->text(), QStringLiteral("Download"));
    // The bar and the download link stay hidden until a download starts or plain HTTP is offered.
    EXPECT_FALSE(w->PgbDownload()->isVisible());
    EXPECT_FALSE(w->LnkDownload()->isVisible());

    // A later check that names other values leaves the open offer as it was.
    ASSERT_TRUE(waitUntil([&h] { return h.service->checkWindow() == nullptr; }));
    // Serial 1 gives no offer. The open window keeps its first values: its Download still fetches
    // /setup.exe and stores CacheLedger-2.2-Setup.exe.
    h.describe("[WIN_64]\nBuildSerial=1\nDownloadURL=https://127.0.0.1:1/other\nDownloadName=other.exe\n");
    EXPECT_EQ(h.check()->SttStatus()->text(), QStringLiteral("No Update found"));
    w->BtnDownload()->click();
    ASSERT_TRUE(waitUntil([&h] { return !h.prompt.messages.isEmpty(); }));
    EXPECT_EQ(h.deskFiles(), QStringList{QStringLiteral("CacheLedger-2.2-Setup.exe")});
}

TEST(WndUpdateShow, PlainHttpAddressesAreShownAsLinksInsteadOfFetched)
{
    Harness h;
    h.describe("[WIN_64]\nVersionHuman=2.2\nBuildSerial=70600\nReleaseNotes=http://notes.invalid/n\n"
               "DownloadURL=http://dl.invalid/setup.exe\nDownloadName=setup.exe\n");
    h.check();
    WndUpdateShow* w = h.service->offerWindow();
    ASSERT_NE(w, nullptr);
    // An http notes address is not fetched. It is shown as a visible link with the address as its
    // text.
    EXPECT_EQ(w->HTMLReleaseNotes(), nullptr);
    EXPECT_TRUE(w->LnkReleaseNotes()->isVisible());
    EXPECT_EQ(w->LnkReleaseNotes()->text(), QStringLiteral("http://notes.invalid/n"));
    EXPECT_FALSE(w->BtnDownload()->isVisible());
    ASSERT_TRUE(w->LnkDownload()->isVisible());
    // A press and release on the link hand the download address to the recording opener instead of
    // downloading it.
    sendMouse(w->LnkDownload(), QEvent::MouseButtonPress, QPoint(5, 5));
    sendMouse(w->LnkDownload(), QEvent::MouseButtonRelease, QPoint(5, 5));
    ASSERT_EQ(h.opener.opened.size(), 1);
    EXPECT_EQ(h.opener.opened.first(), QUrl(QStringLiteral("http://dl.invalid/setup.exe")));
}

// The announced version is text of the network: shown as it stands, never as markup.
TEST(WndUpdateShow, AnnouncedVersionIsShownAsPlainText)
{
    Harness h;
    // A value ends at a second "=", so the markup holds none.
    const QString version = QStringLiteral("<b>2.2</b><br><i>new</i>");
    // The markup goes into the description unescaped, as any served text could.
    h.describe("[WIN_64]\nVersionHuman=" + version.toUtf8() + "\nBuildSerial=70600\n");
    h.check();
    WndUpdateShow* w = h.service->offerWindow();
    ASSERT_NE(w, nullptr);
    // In plain-text format the tags appear as characters, so the line holds the markup verbatim.
    EXPECT_EQ(w->SttVersionInfo()->textFormat(), Qt::PlainText);
    EXPECT_EQ(w->SttVersionInfo()->text(),
              QStringLiteral("Available version: ") + version + QStringLiteral(", this version:  2.1 Final"));
}

TEST(WndUpdateShow, DownloadShowsBytesAndPercentAndLandsVerifiedOnTheDesktop)
{
    Harness h;
    const QByteArray data = payload(60000);
    // A slow answer keeps the download running long enough to record several status texts and bar
    // values.
    WndUpdateShow* w = h.offer(data, {200, data, {}, ScriptedAnswer::Slow, 6000, 30});
    ASSERT_NE(w, nullptr);

    w->BtnDownload()->click();
    EXPECT_EQ(w->BtnDownload()->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(w->PgbDownload()->isVisible());
    EXPECT_TRUE(w->SttDownload()->isVisible());
    // Right after the click, before any answer arrives, the status text is empty.
    EXPECT_EQ(w->SttDownload()->text(), QString());
    QStringList texts;
    QList<int> values;
    // Each poll records the current text and bar value, until a file appears on the desk.
    ASSERT_TRUE(waitUntil([&] {
        texts << w->SttDownload()->text();
        values << w->PgbDownload()->value();
        return !h.deskFiles().isEmpty();
    }));
    // While it runs: "Connected", then the bytes so far and the bar's share of 60000.
    EXPECT_TRUE(texts.contains(QStringLiteral("Connected"))) << texts.join(u'|').toStdString();
    // Matches a text such as "12.34 KB received": whole kilobytes, a dot, then exactly two
    // decimals.
    const QRegularExpression kb(QStringLiteral("^\\d+\\.\\d\\d KB received$"));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&kb](const QString& t) { return kb.match(t).hasMatch(); }))
        << texts.join(u'|').toStdString();
    // The bar never moves backward, and at least one reading lies strictly between 0 and 100.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_TRUE(std::any_of(values.begin(), values.end(), [](int v) { return v > 0 && v < 100; }));
    ASSERT_EQ(h.prompt.messages.size(), 1);
    const QString stored = QDir(h.desk.path()).filePath(QStringLiteral("CacheLedger-2.2-Setup.exe"));
    // The message names the stored file in native separators, after a blank line.
    EXPECT_EQ(h.prompt.messages.first(), QStringLiteral("The new version was downloaded to your desktop.\n\n")
                                             + QDir::toNativeSeparators(stored));
    EXPECT_EQ(readBytes(stored), data);
    EXPECT_FALSE(w->PgbDownload()->isVisible());
    // After success the button reads Download again but is disabled, so this window cannot start
    // the same download twice.
    EXPECT_FALSE(w->BtnDownload()->isEnabled());
    EXPECT_EQ(w->BtnDownload()->text(), QStringLiteral("Download"));
    // The download request identifies as the program itself, unlike the check's updater agent.
    EXPECT_TRUE(h.server.requests.last().contains("User-Agent: CacheLedger/2.1"));
}

TEST(WndUpdateShow, FailuresCancelAndCloseLeaveNoFileAndAllowAnotherTry)
{
    Harness h;
    const QByteArray data = payload(200000);
    WndUpdateShow* w = h.offer(data, {200, data, {}});
    ASSERT_NE(w, nullptr);
    // Idle means the button reads Download again. The failures and the cancel below all end that
    // way.
    auto waitForIdle = [w] {
        return waitUntil([w] { return w->BtnDownload()->text() == QStringLiteral("Download"); });
    };

    struct Failure {
        const char* name;
        ScriptedAnswer answer;
        QString line;
    };
    // Only the answer at /setup.exe changes between cases; the offer stays the same. The last case
    // appends one byte, so the checksum no longer matches.
    const Failure failures[] = {
        {"404", {404, "gone", {}}, QStringLiteral("Connection failed (404: Not Found)")},
        {"dropped mid-body", {200, data, {}, ScriptedAnswer::DropMidBody},
         QStringLiteral("Connection failed (102: Connection Lost)")},
        {"other bytes", {200, data + "x", {}}, QStringLiteral("Download not verified (1007: Checksum Mismatch)")},
    };
    for (const Failure& f : failures) {
        h.server.answers[QStringLiteral("/setup.exe")] = f.answer;
        w->BtnDownload()->click();
        ASSERT_TRUE(waitForIdle()) << f.name;
        EXPECT_EQ(w->SttDownload()->text(), f.line) << f.name;
        // After each failure the bar stays visible but reset to 0 of 100, the button is enabled,
        // and neither a file nor a message remains.
        EXPECT_TRUE(w->PgbDownload()->isVisible()) << f.name;
        EXPECT_EQ(w->PgbDownload()->value(), 0) << f.name;
        EXPECT_EQ(w->PgbDownload()->maximum(), 100) << f.name;
        EXPECT_TRUE(w->BtnDownload()->isEnabled()) << f.name;
        EXPECT_TRUE(h.deskFiles().isEmpty()) << f.name;
        EXPECT_TRUE(h.prompt.messages.isEmpty()) << f.name;
    }

    // Cancel while a partial file exists.
    h.server.answers[QStringLiteral("/setup.exe")] = {200, data, {}, ScriptedAnswer::Slow, 4096, 30};
    const QString partial = Harness::startDownload(w);
    // The same button now reads Cancel. The partial file is gone by the time the click returns.
    w->BtnDownload()->click();
    EXPECT_FALSE(QFileInfo::exists(partial));
    EXPECT_EQ(w->SttDownload()->text(), QStringLiteral("Canceled"));
    EXPECT_EQ(w->PgbDownload()->value(), 0);
    EXPECT_EQ(w->PgbDownload()->maximum(), 100);
    EXPECT_TRUE(w->PgbDownload()->isVisible());
    EXPECT_TRUE(w->BtnDownload()->isEnabled());
    EXPECT_EQ(w->BtnDownload()->text(), QStringLiteral("Download"));

    // A folder that is gone: a warning, and nothing kept.
    h.settings.Settings_Set_Boolean(0, QStringLiteral("UpdateCustomPathEnabled"), true);
    h.settings.Settings_Set_String(0, QStringLiteral("UpdateCustomPath"), h.desk.filePath(QStringLiteral("gone")));
    h.server.answers[QStringLiteral("/setup.exe")] = {200, data, {}};
    w->BtnDownload()->click();
    ASSERT_TRUE(waitUntil([&h] { return !h.prompt.messages.isEmpty(); }));
    // A missing folder yields a warning icon and a "not kept" message, and the button becomes
    // usable again.
    EXPECT_EQ(h.prompt.icons.first(), Prompt::Icon::Warning);
    EXPECT_TRUE(h.prompt.messages.first().startsWith(
        QStringLiteral("Error: The download could not be saved in this folder, so it was not kept:")));
    EXPECT_TRUE(w->BtnDownload()->isEnabled());

    // The chosen folder, once it exists.
    ASSERT_TRUE(QDir(h.desk.path()).mkdir(QStringLiteral("gone")));
    h.prompt.messages.clear();
    w->BtnDownload()->click();
    ASSERT_TRUE(waitUntil([&h] { return !h.prompt.messages.isEmpty(); }));
    EXPECT_TRUE(h.prompt.messages.first().startsWith(
        QStringLiteral("The new version was downloaded to the folder you chose.")));
    // The file lands in the chosen folder rather than the desk root.
    EXPECT_TRUE(QFileInfo::exists(h.desk.filePath(QStringLiteral("gone/CacheLedger-2.2-Setup.exe"))));
}

TEST(WndUpdateShow, CloseBoxDuringADownloadRemovesThePartialFile)
{
    Harness h;
    const QByteArray data = payload(200000);
    WndUpdateShow* w = h.offer(data, {200, data, {}, ScriptedAnswer::Slow, 4096, 30});
    ASSERT_NE(w, nullptr);
    const QString partial = Harness::startDownload(w);
    // Closing during a download deletes the partial file at once and clears the service's offer
    // window.
    w->close();
    EXPECT_FALSE(QFileInfo::exists(partial));
    EXPECT_EQ(h.service->offerWindow(), nullptr);
    // The wait gives late data time to arrive, and still nothing appears on the desk.
    spinFor(200);
    EXPECT_TRUE(h.deskFiles().isEmpty());
}

TEST(WndUpdateCheck, HelpMenuStartsACheckOverTheMainWindow)
{
    TestHttpsServer server;
    server.answers[kDescription] = {200, "[WIN_64]\nBuildSerial=70520\n", {}};
    QTemporaryDir desk;
    const UpdateService::Options options = quickOptions(server, desk);
    // options is declared before shell, so it stays alive as long as the application that was
    // handed its address.
    Shell shell({}, QString(), QString(), &options);
    // false declines to take over an older settings file, as Shell::started does.
    shell.prompt.answers = {false};
    Application& app = *shell.app;
    app.Event_Open();
    // Choosing the Help entry by name opens the check window over the main window.
    ASSERT_TRUE(app.menu()->choose(QStringLiteral("AppMnuHelpAppLoc_MENU_CheckUpdate")));
    WndUpdateCheck* w = app.updates().checkWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), app.mainWindow());
    ASSERT_TRUE(waitUntil([w] { return w->SttStatus()->text() == QStringLiteral("No Update found"); }));
    // The completed check writes today's date into the application's own settings.
    EXPECT_EQ(app.settings().Settings_Get_String(0, QStringLiteral("UpdateLastCheck")),
              QDate::currentDate().toString(Qt::ISODate));
}

TEST(Screens, UpdateWindowsShowEveryTextWhole)
{
    Harness h;
    // A 3 MB payload, answered slowly, keeps the download running until the status shows an MB
    // count.
    const QByteArray data = payload(3 * 1024 * 1024);
    h.server.answers[QStringLiteral("/setup.exe")] = {200, data, {}, ScriptedAnswer::Slow, 64 * 1024, 50};
    h.describe("[WIN_64]\nVersionHuman=2.2\nBuildSerial=70600\nReleaseNotes=https://127.0.0.1:1/notes\n"
               "DownloadURL=" + h.server.url(QStringLiteral("/setup.exe")).toLatin1()
               + "\nDownloadName=setup.exe\nSHA256=" + sha256Hex(data) + "\n");
    // Calling the service directly lets the window be caught while it still reads "Checking for
    // updates...".
    h.service->Check_AppUpdate(nullptr);
    WndUpdateCheck* check = h.service->checkWindow();
    ASSERT_NE(check, nullptr);
    ASSERT_TRUE(waitUntil([check] { return check->SttStatus()->text() == QStringLiteral("Checking for updates..."); }));
    keep(check->grab().toImage(), "update_check.png");
    const QFontMetrics fm(check->SttStatus()->font());
    // The text's width in the label's font must fit the label's width, so the line is not cut.
    EXPECT_LE(fm.horizontalAdvance(check->SttStatus()->text()), check->SttStatus()->width());

    ASSERT_TRUE(waitUntil([&h] { return h.service->offerWindow() != nullptr; }));
    WndUpdateShow* w = h.service->offerWindow();
    w->BtnDownload()->click();
    ASSERT_TRUE(waitUntil([w] { return w->SttDownload()->text().contains(QStringLiteral("MB received")); }));
    keep(w->grab().toImage(), "update_offer.png");
    for (QLabel* l : {w->SttNewVersion(), w->SttVersionInfo(), w->SttDownload()})
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
    for (QPushButton* b : {w->BtnDownload(), w->BtnClose()})
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 16, b->width()) << b->text().toStdString();
    // Closing the offer mid-download removes the partial file before the harness tears down.
    w->close();
}
