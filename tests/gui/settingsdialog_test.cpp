#include "windows/wndsettings.h"

#include "model/appstate.h"
#include "preview_testing.h"
#include "settings/settings.h"
#include "windows/singlewindow.h"
#include "windows/updatechecks.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

class RecordingUpdateChecks final : public UpdateChecks {
public:
    void SetProxy(const QString& address, qint64 port, bool enabled) override
    {
        proxies.append({address, port, enabled});
    }
    void UpdateCheck(QWidget* parent) override { parents.append(parent); }

    struct Proxy {
        QString address;
        qint64 port;
        bool enabled;
    };
    QList<Proxy> proxies;
    QList<QWidget*> parents;
};

// Section 0 as the defaults leave it before the settings file is read.
void sectionDefaults(Settings& s)
{
    s.Settings_Set_Boolean(0, QStringLiteral("UpdateCheck"), true);
    s.Settings_Set_String(0, QStringLiteral("UpdateInterval"), QStringLiteral("Weekly"));
    s.Settings_Set_Boolean(0, QStringLiteral("ProxyEnabled"), false);
    s.Settings_Set_String(0, QStringLiteral("ProxyURL"), QStringLiteral("127.0.0.1"));
    s.Settings_Set_String(0, QStringLiteral("ProxyPort"), QStringLiteral("8080"));
    s.Settings_Set_Boolean(0, QStringLiteral("ProxyAuthentification"), false);
    s.Settings_Set_Boolean(0, QStringLiteral("UpdateCustomPathEnabled"), false);
    s.Settings_Set_Boolean(0, QStringLiteral("Disable_GPXCheck"), false);
    s.Settings_Set_Boolean(0, QStringLiteral("Enable_FinderCheck"), false);
    s.Settings_Set_Boolean(0, QStringLiteral("Disable_HTMLPreview"), false);
    s.Settings_Set_Boolean(0, QStringLiteral("OwnDomainEnabled"), false);
}

struct Harness {
    AppState app;
    Settings settings;
    RecordingPrompt prompt;
    RecordingUpdateChecks updates;
    QString folderAnswer;
    std::optional<bool> keyring = true;

    Harness() { sectionDefaults(settings); }

    WndSettings::Services services()
    {
        WndSettings::Services s;
        s.chooseFolder = [this] { return folderAnswer; };
        s.probeKeyring = [this](QObject*, std::function<void(bool)> answer) {
            if (keyring)
                answer(*keyring);
        };
        s.updateChecks = &updates;
        return s;
    }
    WndSettings* open() { return new WndSettings(app, settings, prompt, services()); }
    QString get(const char* key) const { return settings.section(0).value(QLatin1String(key)); }
};

void typeKey(QWidget* w, const QString& text)
{
    const int key = text.isEmpty() ? 0 : text.at(0).toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
}

} // namespace

TEST(WndSettings, BuildsItsTwoPagesAndEveryControlInPlace)
{
    Harness h;
    WndSettings* w = h.open();
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Preferences"));
    EXPECT_EQ(w->size(), QSize(500, 375));
    EXPECT_EQ(w->minimumSize(), w->maximumSize()); // not resizable
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w->TabPanel1()->currentIndex(), 0);
    EXPECT_EQ(w->TabPanel1()->tabText(0), QStringLiteral("Update check"));
    EXPECT_EQ(w->TabPanel1()->tabText(1), QStringLiteral("Advanced settings"));

    struct Place {
        QWidget* control;
        QRect rect;
        QString caption;
    };
    auto text = [](QWidget* c) {
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            return b->text();
        if (auto* l = qobject_cast<QLabel*>(c))
            return l->text();
        return QString();
    };
    const Place places[] = {
        {w->TabPanel1(), {10, 10, 480, 325}, {}},
        {w->Chk_00_UpdateCheck(), {20, 54, 283, 20}, QStringLiteral("Automatically check for updates")},
        {w->Pum_00_UpdateInterval(), {41, 82, 143, 24}, {}},
        {w->BtnCheckUpdate(), {201, 86, 100, 22}, QStringLiteral("Check now")},
        {w->Chk_00_ProxyEnabled(), {20, 112, 283, 20}, QStringLiteral("Use a proxy for connections")},
        {w->Edf_00_ProxyURL(), {42, 136, 194, 24}, {}},
        {w->StaticText1(), {240, 137, 12, 20}, QStringLiteral(":")},
        {w->Edf_00_ProxyPort(), {253, 136, 50, 24}, {}},
        {w->Chk_00_ProxyAuthentification(), {20, 166, 283, 20}, QStringLiteral("Proxy requires authentification")},
        {w->StaticText2(), {27, 194, 86, 20}, QStringLiteral("Username:")},
        {w->EdfProxyUsername(), {132, 193, 120, 24}, {}},
        {w->StaticText3(), {253, 194, 86, 20}, QStringLiteral("Password:")},
        {w->EdfProxyPassword(), {350, 192, 120, 24}, {}},
        {w->Chk_00_UpdateFilePath(), {20, 246, 262, 20}, QStringLiteral("Download update to following path:")},
        {w->BtnSetUpdatePath(), {42, 274, 142, 24}, QStringLiteral("Set path")},
        {w->LblUpdatePath(), {201, 276, 269, 20}, {}},
        {w->SttPasswordThisRunOnly(), {42, 220, 428, 20}, {}},
        {w->BtnClose(), {350, 343, 140, 22}, QStringLiteral("OK")},
    };
    for (const Place& p : places) {
        EXPECT_EQ(QRect(p.control->mapTo(w, QPoint(0, 0)), p.control->size()), p.rect)
            << p.control->objectName().toStdString();
        if (!p.caption.isEmpty()) {
            EXPECT_EQ(text(p.control), p.caption) << p.control->objectName().toStdString();
        }
    }
    w->TabPanel1()->setCurrentIndex(1);
    const Place page2[] = {
        {w->Chk_00_DisableFileCheck(), {20, 54, 360, 20}, QStringLiteral("Disable file check")},
        {w->Chk_00_EnableFinderCheck(), {20, 84, 360, 20}, QStringLiteral("Enable check of the findername in log")},
        {w->Chk_00_DisableUploadHTMLPreview(), {20, 116, 360, 20}, QStringLiteral("Disable HTML preview")},
        {w->Chk_00_OwnDomain(), {20, 149, 241, 20}, QStringLiteral("Path (http) for external graphics:")},
        {w->EdfOwnDomain(), {261, 148, 219, 22}, {}},
    };
    for (const Place& p : page2) {
        EXPECT_EQ(QRect(p.control->mapTo(w, QPoint(0, 0)), p.control->size()), p.rect)
            << p.control->objectName().toStdString();
        if (!p.caption.isEmpty()) {
            EXPECT_EQ(text(p.control), p.caption);
        }
    }
    EXPECT_EQ(w->Pum_00_UpdateInterval()->count(), 3);
    EXPECT_EQ(w->Pum_00_UpdateInterval()->itemText(0), QStringLiteral("Daily"));
    EXPECT_EQ(w->Pum_00_UpdateInterval()->itemText(2), QStringLiteral("Monthly"));
    EXPECT_EQ(w->Edf_00_ProxyPort()->maxLength(), 5);
    EXPECT_EQ(w->EdfProxyPassword()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(w->EdfOwnDomain()->toolTip().startsWith(u"Enter your domain in the format: http://"));
    EXPECT_TRUE(w->EdfOwnDomain()->toolTip().endsWith(u"/path/to/"));
    w->close();
}

TEST(WndSettings, OpensFromTheStoredSettingsWithDependentsFollowingTheirSwitches)
{
    // Every switch off, then every switch on.
    for (const bool on : {false, true}) {
        Harness h;
        const char* switches[] = {"UpdateCheck", "ProxyEnabled", "ProxyAuthentification", "UpdateCustomPathEnabled",
                                  "Disable_GPXCheck", "Enable_FinderCheck", "Disable_HTMLPreview",
                                  "OwnDomainEnabled"};
        for (const char* key : switches)
            h.settings.Settings_Set_Boolean(0, QLatin1String(key), on);
        h.settings.Settings_Set_String(0, QStringLiteral("ProxyURL"), QStringLiteral("proxy.example.invalid"));
        h.settings.Settings_Set_String(0, QStringLiteral("ProxyUsername"), QStringLiteral("walker"));
        h.settings.Settings_Set_String(0, QStringLiteral("UpdateCustomPath"), QStringLiteral("/home/walker/dl"));
        h.settings.Settings_Set_String(0, QStringLiteral("OwnDomainPrefix"), QStringLiteral("http://img.invalid/x"));
        h.app.ProxyPassword = QStringLiteral("s3cret");
        WndSettings* w = h.open();
        for (QCheckBox* box : {w->Chk_00_UpdateCheck(), w->Chk_00_ProxyEnabled(), w->Chk_00_ProxyAuthentification(),
                               w->Chk_00_UpdateFilePath(), w->Chk_00_DisableFileCheck(), w->Chk_00_EnableFinderCheck(),
                               w->Chk_00_DisableUploadHTMLPreview(), w->Chk_00_OwnDomain()})
            EXPECT_EQ(box->isChecked(), on) << box->objectName().toStdString();
        // The proxy fields follow their stored switch from the start.
        for (QWidget* dependent : {static_cast<QWidget*>(w->Pum_00_UpdateInterval()),
                                   static_cast<QWidget*>(w->Edf_00_ProxyURL()),
                                   static_cast<QWidget*>(w->Edf_00_ProxyPort()),
                                   static_cast<QWidget*>(w->Chk_00_ProxyAuthentification()),
                                   static_cast<QWidget*>(w->EdfProxyUsername()),
                                   static_cast<QWidget*>(w->EdfProxyPassword()),
                                   static_cast<QWidget*>(w->BtnSetUpdatePath()),
                                   static_cast<QWidget*>(w->LblUpdatePath()),
                                   static_cast<QWidget*>(w->EdfOwnDomain())})
            EXPECT_EQ(dependent->isEnabled(), on) << dependent->objectName().toStdString();
        for (QWidget* free : {static_cast<QWidget*>(w->Chk_00_UpdateCheck()),
                              static_cast<QWidget*>(w->BtnCheckUpdate()),
                              static_cast<QWidget*>(w->Chk_00_ProxyEnabled()),
                              static_cast<QWidget*>(w->Chk_00_OwnDomain()), static_cast<QWidget*>(w->BtnClose())})
            EXPECT_TRUE(free->isEnabled()) << free->objectName().toStdString();
        EXPECT_EQ(w->Edf_00_ProxyURL()->text(), QStringLiteral("proxy.example.invalid"));
        EXPECT_EQ(w->Edf_00_ProxyPort()->text(), QStringLiteral("8080"));
        EXPECT_EQ(w->EdfProxyUsername()->text(), QStringLiteral("walker"));
        EXPECT_EQ(w->EdfProxyPassword()->text(), QStringLiteral("s3cret"));
        EXPECT_EQ(w->LblUpdatePath()->text(), QStringLiteral("/home/walker/dl"));
        EXPECT_EQ(w->EdfOwnDomain()->text(), QStringLiteral("http://img.invalid/x"));
        EXPECT_TRUE(h.app.Flag_SettingsOpen);
        // Opening and closing without a change keeps the credentials as stored.
        w->BtnClose()->click();
        EXPECT_TRUE(w->isClosed());
        EXPECT_FALSE(h.app.Flag_SettingsOpen);
        EXPECT_EQ(h.app.ProxyUsername, QStringLiteral("walker"));
        EXPECT_EQ(h.app.ProxyPassword, QStringLiteral("s3cret"));
        EXPECT_FALSE(h.settings.hasKey(0, QStringLiteral("ProxyPassword")) &&
                     !h.get("ProxyPassword").isEmpty());
    }
}

TEST(WndSettings, UpdateIntervalOpensOnItsRowAndStoresTheFixedWord)
{
    const std::pair<QString, int> cases[] = {
        {QStringLiteral("Daily"), 0},   {QStringLiteral("Weekly"), 1}, {QStringLiteral("Monthly"), 2},
        {QString(), 2},                 {QStringLiteral("Hourly"), 2},
    };
    for (const auto& [stored, row] : cases) {
        Harness h;
        h.settings.Settings_Set_String(0, QStringLiteral("UpdateInterval"), stored);
        WndSettings* w = h.open();
        EXPECT_EQ(w->Pum_00_UpdateInterval()->currentIndex(), row) << stored.toStdString();
        EXPECT_EQ(h.get("UpdateInterval"), row == 2 ? QStringLiteral("Monthly") : stored);
        w->Pum_00_UpdateInterval()->setCurrentIndex(0);
        EXPECT_EQ(h.get("UpdateInterval"), QStringLiteral("Daily"));
        w->close();
    }
}

TEST(WndSettings, EveryChangeIsStoredAtOnceAndTrimmed)
{
    Harness h;
    WndSettings* w = h.open();
    w->Chk_00_ProxyEnabled()->setChecked(true);
    EXPECT_EQ(h.get("ProxyEnabled"), QStringLiteral("YES"));
    EXPECT_TRUE(w->Edf_00_ProxyURL()->isEnabled());
    w->Chk_00_ProxyAuthentification()->setChecked(true);
    EXPECT_TRUE(w->EdfProxyUsername()->isEnabled());
    // Turning the proxy off leaves the credential fields as authentication set them.
    w->Chk_00_ProxyEnabled()->setChecked(false);
    EXPECT_FALSE(w->Edf_00_ProxyURL()->isEnabled());
    EXPECT_FALSE(w->Edf_00_ProxyPort()->isEnabled());
    EXPECT_FALSE(w->Chk_00_ProxyAuthentification()->isEnabled());
    EXPECT_TRUE(w->EdfProxyUsername()->isEnabled());
    EXPECT_TRUE(w->EdfProxyPassword()->isEnabled());

    w->Edf_00_ProxyURL()->setText(QStringLiteral("  proxy.invalid  "));
    EXPECT_EQ(h.get("ProxyURL"), QStringLiteral("proxy.invalid"));
    w->EdfProxyUsername()->setText(QStringLiteral(" walker "));
    EXPECT_EQ(h.get("ProxyUsername"), QStringLiteral("walker"));
    EXPECT_EQ(h.app.ProxyUsername, QStringLiteral(" walker "));
    w->EdfProxyPassword()->setText(QStringLiteral("pa ss"));
    EXPECT_EQ(h.app.ProxyPassword, QStringLiteral("pa ss"));
    EXPECT_TRUE(h.get("ProxyPassword").isEmpty()); // the password never reaches the settings
    w->EdfOwnDomain()->setText(QStringLiteral(" http://img.invalid/x "));
    EXPECT_EQ(h.get("OwnDomainPrefix"), QStringLiteral("http://img.invalid/x"));
    w->Chk_00_DisableUploadHTMLPreview()->setChecked(true);
    EXPECT_EQ(h.get("Disable_HTMLPreview"), QStringLiteral("YES"));
    w->Chk_00_OwnDomain()->setChecked(true);
    EXPECT_TRUE(w->EdfOwnDomain()->isEnabled());
    w->Chk_00_UpdateCheck()->setChecked(false);
    EXPECT_EQ(h.get("UpdateCheck"), QStringLiteral("NO"));
    EXPECT_FALSE(w->Pum_00_UpdateInterval()->isEnabled());
    w->close();
}

TEST(WndSettings, PortFieldTakesDigitsOnly)
{
    Harness h;
    h.settings.Settings_Set_String(0, QStringLiteral("ProxyPort"), QString());
    h.settings.Settings_Set_Boolean(0, QStringLiteral("ProxyEnabled"), true);
    WndSettings* w = h.open();
    QLineEdit* port = w->Edf_00_ProxyPort();
    for (const QString& refused : {QStringLiteral("a"), QStringLiteral("."), QStringLiteral("-"),
                                   QStringLiteral(" "), QStringLiteral("+")}) {
        EXPECT_TRUE(WndSettings::Edf_00_ProxyPort_KeyDown(refused)) << refused.toStdString();
        typeKey(port, refused);
        EXPECT_EQ(port->text(), QString()) << refused.toStdString();
    }
    for (const QString& digit : {QStringLiteral("0"), QStringLiteral("9")})
        EXPECT_FALSE(WndSettings::Edf_00_ProxyPort_KeyDown(digit));
    for (const char* digit : {"6", "5", "5", "3", "6", "1"})
        typeKey(port, QLatin1String(digit));
    EXPECT_EQ(port->text(), QStringLiteral("65536")); // the sixth digit is refused by the field
    EXPECT_EQ(h.get("ProxyPort"), QStringLiteral("65536"));
    port->clear();
    port->insert(QStringLiteral("80ab")); // pasted text meets the same rule
    EXPECT_EQ(port->text(), QString());
    w->close();
}

TEST(WndSettings, CheckNowPassesTheProxyAndRefusesAPortNoConnectionCanUse)
{
    struct Case {
        bool proxyEnabled;
        QString port;
        bool started;
        qint64 portPassed;
    };
    const Case cases[] = {
        {true, QStringLiteral("8080"), true, 8080},
        {true, QStringLiteral("65535"), true, 65535},
        {true, QStringLiteral("65536"), false, 0},
        {true, QStringLiteral("99999"), false, 0},
        {true, QString(), false, 0},
        {false, QString(), true, 0}, // no proxy in use: the port does not matter
        {false, QStringLiteral("99999"), true, 99999},
    };
    for (const Case& c : cases) {
        Harness h;
        h.settings.Settings_Set_Boolean(0, QStringLiteral("ProxyEnabled"), c.proxyEnabled);
        h.settings.Settings_Set_String(0, QStringLiteral("ProxyPort"), c.port);
        WndSettings* w = h.open();
        w->BtnCheckUpdate()->click();
        if (c.started) {
            ASSERT_EQ(h.updates.proxies.size(), 1) << c.port.toStdString();
            EXPECT_EQ(h.updates.proxies[0].address, QStringLiteral("127.0.0.1"));
            EXPECT_EQ(h.updates.proxies[0].port, c.portPassed);
            EXPECT_EQ(h.updates.proxies[0].enabled, c.proxyEnabled);
            EXPECT_EQ(h.updates.parents, QList<QWidget*>{w});
            EXPECT_FALSE(w->BtnCheckUpdate()->isEnabled());
            EXPECT_TRUE(h.prompt.messages.isEmpty());
            w->UpdateCheckFinished();
            EXPECT_TRUE(w->BtnCheckUpdate()->isEnabled());
        } else {
            EXPECT_TRUE(h.updates.proxies.isEmpty()) << c.port.toStdString();
            EXPECT_TRUE(h.updates.parents.isEmpty());
            EXPECT_EQ(h.prompt.messages, QStringList{QStringLiteral("The proxy port must be a number from 1 to 65535.")});
            EXPECT_TRUE(w->BtnCheckUpdate()->isEnabled());
        }
        w->close();
    }
}

TEST(WndSettings, UpdateFolderIsChosenAndKeptWhenTheSwitchGoesOff)
{
    Harness h;
    h.settings.Settings_Set_String(0, QStringLiteral("UpdateCustomPath"), QStringLiteral("/old"));
    WndSettings* w = h.open();
    w->Chk_00_UpdateFilePath()->setChecked(true);
    EXPECT_TRUE(w->BtnSetUpdatePath()->isEnabled());
    w->BtnSetUpdatePath()->click(); // cancelled
    EXPECT_EQ(h.get("UpdateCustomPath"), QStringLiteral("/old"));
    h.folderAnswer = QStringLiteral("/tmp/updates");
    w->BtnSetUpdatePath()->click();
    EXPECT_EQ(h.get("UpdateCustomPath"), QDir::toNativeSeparators(QStringLiteral("/tmp/updates")));
    EXPECT_EQ(w->LblUpdatePath()->text(), h.get("UpdateCustomPath"));
    w->Chk_00_UpdateFilePath()->setChecked(false);
    EXPECT_FALSE(w->LblUpdatePath()->isEnabled());
    EXPECT_EQ(h.get("UpdateCustomPath"), QDir::toNativeSeparators(QStringLiteral("/tmp/updates")));

    // A path longer than its place is shortened in the middle and shown whole in the tool tip.
    const QString longPath = QStringLiteral("/home/walker/Downloads/geocaching/programs/cacheledger/updates/2026");
    h.folderAnswer = longPath;
    w->Chk_00_UpdateFilePath()->setChecked(true);
    w->BtnSetUpdatePath()->click();
    const QString shown = w->LblUpdatePath()->text();
    EXPECT_TRUE(shown.startsWith(u"/home/") && shown.endsWith(u"/2026") && shown.contains(QChar(0x2026)))
        << shown.toStdString();
    EXPECT_LE(w->LblUpdatePath()->sizeHint().width(), w->LblUpdatePath()->width());
    EXPECT_EQ(w->LblUpdatePath()->toolTip(), QDir::toNativeSeparators(longPath));
    w->close();
}

TEST(WndSettings, SaysWhenThePasswordIsKeptForThisRunOnly)
{
    for (const bool available : {true, false}) {
        Harness h;
        h.keyring = available;
        WndSettings* w = h.open();
        EXPECT_EQ(w->SttPasswordThisRunOnly()->isVisibleTo(w), !available);
        EXPECT_EQ(w->SttPasswordThisRunOnly()->text(),
                  QStringLiteral("No keyring available: the password is kept for this run only."));
        w->close();
    }
    // The system keyring itself: without a session bus, as here, none answers.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        AppState app;
        Settings settings;
        RecordingPrompt prompt;
        WndSettings* w = new WndSettings(app, settings, prompt);
        QElapsedTimer timer;
        timer.start();
        while (!w->SttPasswordThisRunOnly()->isVisibleTo(w) && timer.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(w->SttPasswordThisRunOnly()->isVisibleTo(w));
        w->close();
    }
}

TEST(WndSettings, OneInstanceAtATime)
{
    Harness h;
    SingleWindow<WndSettings> dialog([&] { return h.open(); });
    WndSettings* first = dialog.get();
    first->TabPanel1()->setCurrentIndex(1);
    first->Chk_00_OwnDomain()->setChecked(true);
    EXPECT_EQ(dialog.get(), first); // brought forward, nothing built again
    EXPECT_EQ(first->TabPanel1()->currentIndex(), 1);
    first->close();
    EXPECT_EQ(dialog.existing(), nullptr);
    WndSettings* second = dialog.get();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->TabPanel1()->currentIndex(), 0); // a new dialog opens on "Update check"
    EXPECT_TRUE(second->Chk_00_OwnDomain()->isChecked());
    second->close();
}

TEST(WndSettings, CheckNowIsOffWithoutAnUpdateCheck)
{
    Harness h;
    WndSettings::Services services = h.services();
    services.updateChecks = nullptr;
    auto* w = new WndSettings(h.app, h.settings, h.prompt, services);
    EXPECT_FALSE(w->BtnCheckUpdate()->isEnabled());
    w->UpdateCheckFinished();
    EXPECT_FALSE(w->BtnCheckUpdate()->isEnabled());
    w->close();
}
