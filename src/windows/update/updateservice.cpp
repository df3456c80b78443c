/*
 * Connects the check window and the offer window to shared settings, prompts and update state.
 * Check_AppUpdate reads the proxy from the settings and tells an open preferences dialog that a
 * check started. UpdateCheck then shows the single check window. That window passes a status-200
 * body to UpdateVerify, which records it in m_state through clUpdate and presents the offer
 * window, and it reports its own closing through CheckWindowClosed. Both windows sit in
 * SingleWindow holders, so each is built on first use and rebuilt after it closes.
 */
#include "windows/update/updateservice.h"

#include "app/core/dialogtexts.h"
#include "model/appstate.h"
#include "model/hosts.h"
#include "model/prompt.h"
#include "settings/settings.h"
#include "update/updatefetch.h"
#include "windows/update/wndupdatecheck.h"
#include "windows/update/wndupdateshow.h"
#include "windows/wndsettings.h"

#include <QDate>
#include <QStandardPaths>

// The description is always fetched over https from the update host in Hosts. desktopFolder is
// stored as a function, so the folder is looked up only when a download asks for it.
UpdateService::Options::Options()
    : descriptionUrl(QStringLiteral("https://%1%2")
                         .arg(QLatin1String(Hosts::MakerUpdateHost), QLatin1String(clUpdate::DescriptionPath))),
      checkTimeoutMs(clUpdate::CheckTimeoutMs),
      downloadStallMs(clUpdate::DownloadStallMs),
      downloadTimeoutMs(clUpdate::DownloadTimeoutMs),
      desktopFolder([] { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); })
{
}

UpdateService::UpdateService(AppState& app, Settings& settings, Prompt& prompt, UrlOpener& opener,
                             std::function<WndSettings*()> settingsWindow, Options options)
    : m_app(app), m_settings(settings), m_prompt(prompt), m_opener(opener),
      m_settingsWindow(std::move(settingsWindow)), m_options(std::move(options)),
      m_check([this] { return new WndUpdateCheck(*this); }),
      m_offer([this] { return new WndUpdateShow(*this); })
{
}

UpdateService::~UpdateService()
{
    // Only windows still open are deleted here; a closed window is already on its way to deletion
    // through WA_DeleteOnClose, so existing() returns null for it.
    delete m_check.existing();
    delete m_offer.existing();
}

WndUpdateCheck* UpdateService::checkWindow() const
{
    return m_check.existing();
}

WndUpdateShow* UpdateService::offerWindow() const
{
    return m_offer.existing();
}

void UpdateService::Check_AppUpdate(QWidget* parent)
{
    const QString address = m_settings.Settings_Get_String(0, QStringLiteral("ProxyURL"));
    const qint64 port = m_settings.Settings_Get_Integer(0, QStringLiteral("ProxyPort"));
    const bool enabled = m_settings.Settings_Get_Boolean(0, QStringLiteral("ProxyEnabled"));
    SetProxy(address, port, enabled);
    // m_settingsWindow can be empty, so it is tested before the call; Flag_SettingsOpen limits the
    // notice to a dialog that is open.
    if (m_app.Flag_SettingsOpen && m_settingsWindow) {
        if (WndSettings* dialog = m_settingsWindow())
            dialog->UpdateCheckStarted();
    }
    UpdateCheck(parent);
}

void UpdateService::SetProxy(const QString& address, qint64 port, bool enabled)
{
    clUpdate::SetProxy(m_state, address, port, enabled);
}

bool UpdateService::serverSet() const
{
    return !Hosts::isPlaceholderHost(m_options.descriptionUrl.host().toStdString());
}

void UpdateService::UpdateCheck(QWidget* parent)
{
    // With a placeholder host the user gets a message, and CheckWindowClosed re-enables the "Check
    // now" that Check_AppUpdate disabled.
    if (!serverSet()) {
        m_prompt.message(WndUpdateCheckTexts::LocNoServer());
        CheckWindowClosed();
        return;
    }
    // get() reuses a window that is still open, so a second request goes to the same window, where
    // InitUpdateCheck ignores it while a check runs.
    WndUpdateCheck* window = m_check.get();
    window->showWithin(parent);
    window->InitUpdateCheck();
}

bool UpdateService::UpdateVerify(const QByteArray& body)
{
    if (!clUpdate::UpdateVerify(m_state, m_settings, body, QDate::currentDate()))
        return false;
    // present() builds the offer window if none is open, or raises the open one, which keeps the
    // announcement it took when it was built.
    m_offer.present();
    return true;
}

void UpdateService::CheckWindowClosed()
{
    if (m_app.Flag_SettingsOpen && m_settingsWindow) {
        if (WndSettings* dialog = m_settingsWindow())
            dialog->UpdateCheckFinished();
    }
}
