#pragma once
// The update client of the application: keeps the proxy for the next check and what
// the checks announced, runs a check in the small check window and opens the offer
// window when a newer build is announced. The main window starts a check through
// Check_AppUpdate; the preferences dialog through the UpdateChecks interface.

#include "update/updatedescription.h"
#include "windows/singlewindow.h"
#include "windows/updatechecks.h"

#include <QObject>
#include <QSslConfiguration>
#include <QUrl>

#include <functional>

struct AppState;
class Prompt;
class Settings;
class UrlOpener;
class WndSettings;
class WndUpdateCheck;
class WndUpdateShow;

class UpdateService : public QObject, public UpdateChecks {
    Q_OBJECT
public:
    struct Options {
        // The update description on the update server.
        QUrl descriptionUrl;
        // Certificates to trust; the system's. Tests add their own authority.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        int startDelayMs = 100;
        int closeDelayMs = 2000;
        int checkTimeoutMs;
        int downloadStallMs;
        int downloadTimeoutMs;
        // The desktop folder, where a download goes unless the user chose a folder.
        std::function<QString()> desktopFolder;

        Options();
    };

    UpdateService(AppState& app, Settings& settings, Prompt& prompt, UrlOpener& opener,
                  std::function<WndSettings*()> settingsWindow, Options options = Options());
    ~UpdateService() override;

    // The one entry point for a check started by the main window (its update timer
    // and the Help menu): takes the proxy from the settings, disables the
    // preferences' "Check now" while the check runs, and shows the check window
    // within `parent` (none: a window of its own). Returns at once.
    void Check_AppUpdate(QWidget* parent);

    // Whether the description address names a real host: while it names a
    // placeholder there is nothing to ask, so no check starts by itself and a check
    // asked for says so in a message instead of opening the check window.
    bool serverSet() const;

    // UpdateChecks, for the preferences dialog.
    void SetProxy(const QString& address, qint64 port, bool enabled) override;
    void UpdateCheck(QWidget* parent) override;

    // A status-200 answer of the check: records the check, reads the description and
    // opens the offer window when it announces a newer build; true when it did.
    bool UpdateVerify(const QByteArray& body);
    // The check window has closed: "Check now" of an open preferences dialog works again.
    void CheckWindowClosed();

    const clUpdate::State& state() const { return m_state; }
    const Options& options() const { return m_options; }
    AppState& app() { return m_app; }
    Settings& settings() { return m_settings; }
    Prompt& prompt() { return m_prompt; }
    UrlOpener& opener() { return m_opener; }

    // The open windows, or null.
    WndUpdateCheck* checkWindow() const;
    WndUpdateShow* offerWindow() const;

private:
    AppState& m_app;
    Settings& m_settings;
    Prompt& m_prompt;
    UrlOpener& m_opener;
    std::function<WndSettings*()> m_settingsWindow;
    Options m_options;
    clUpdate::State m_state;
    SingleWindow<WndUpdateCheck> m_check;
    SingleWindow<WndUpdateShow> m_offer;
};
