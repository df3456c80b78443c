/*
 * Runs the start-up and shut-down steps that need no window, working on AppState, Settings and the
 * secret store. Event_Open builds the defaults first and then lets the command line and the
 * settings file override them. The proxy credentials load last. During the run the proxy password
 * is held in AppState, and Event_Close writes it to the keyring before it exports the settings.
 */
#include "app/core/appshell.h"

#include "app/core/commandline.h"
#include "app/core/language.h"
#include "app/core/secretstore.h"
#include "model/appstate.h"
#include "model/prompt.h"
#include "model/tools.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>

namespace App {

namespace {

// This message is fixed English and is not looked up through the language texts.
QString KeyringFailedText()
{
    return QStringLiteral("The proxy password could not be kept in the system keyring.");
}

void loadProxyCredentials(AppState& app, const Settings& settings, SecretStore& secrets)
{
    app.ProxyUsername = settings.Settings_Get_String(0, QStringLiteral("ProxyUsername"));
    if (!app.ProxyPasswordScrambled.isEmpty()) {
        // An older settings file carried the password scrambled: from now on the
        // keyring keeps it. Should the keyring fail, the shut-down tries once more.
        app.ProxyPassword = Tools::SimpleCrypt(app.ProxyPasswordScrambled);
        if (secrets.writeSecret(app.ProxyPassword))
            app.ProxyPasswordScrambled.clear();
        return;
    }
    QString stored;
    app.ProxyPassword = secrets.readSecret(stored) ? stored : QString();
}

// Returns true without writing when no scrambled copy is pending and the keyring already matches.
// That covers keyring "abc" with password "abc", and no keyring entry with an empty password.
// Keyring "abc" with an empty password writes the empty text. A failed write keeps the scrambled
// copy, so the next call writes again.
bool storeProxyPassword(AppState& app, SecretStore& secrets)
{
    QString stored;
    const bool haveStored = secrets.readSecret(stored);
    if (app.ProxyPasswordScrambled.isEmpty()) {
        if (haveStored ? stored == app.ProxyPassword : app.ProxyPassword.isEmpty())
            return true; // nothing changed
    }
    if (!secrets.writeSecret(app.ProxyPassword))
        return false;
    app.ProxyPasswordScrambled.clear();
    return true;
}

} // namespace

void Event_Open(AppState& app, Settings& settings, clLanguage& language, Prompt& prompt,
                SecretStore& secrets, const StartupEnvironment& environment)
{
    ClearCommandLineFlags(app);

    Languages_Init(language, environment.programFolder);

    app.Colors_Init();

    // The loop includes Section_Count itself, so sections 0 to 39, forty in all, receive their
    // defaults.
    settings.Section_Count = 39;
    settings.createSections(settings.Section_Count);
    for (int n = 0; n <= settings.Section_Count; ++n)
        app.Section_Init(settings, n);

    settings.Settings_File = QDir(environment.workingFolder).absoluteFilePath(QString::fromLatin1(SettingsFileName));

    ReadCommandLine(app, environment.arguments);

    settings.Settings_File_Import(app, prompt);

    loadProxyCredentials(app, settings, secrets);
}

bool Event_Close(AppState& app, Settings& settings, Prompt& prompt, SecretStore& secrets)
{
    bool ok = true;
    if (!storeProxyPassword(app, secrets)) {
        prompt.error(KeyringFailedText());
        ok = false;
    }
    // Both steps run even when storing the password has failed. An export failure that brings no
    // text of its own falls back to Settings::ErrorWriteFailed.
    QString errorText;
    if (!settings.Settings_File_Export(app, &errorText)) {
        prompt.error(errorText.isEmpty() ? Settings::ErrorWriteFailed() : errorText);
        ok = false;
    }
    return ok;
}

void Quit(int exitCode)
{
    QCoreApplication* instance = QCoreApplication::instance();
    // Without an application object there is no loop to end, so the call does nothing.
    if (!instance)
        return;
    // Queued, so that a call during start-up still ends the loop as soon as it runs.
    QMetaObject::invokeMethod(instance, [exitCode] { QCoreApplication::exit(exitCode); },
                              Qt::QueuedConnection);
}

// A failed check changes nothing, so the last successful date stays. The date is stored in section
// 0 in ISO form, year-month-day.
void clUpdateSuccess(Settings& settings, bool success, const QDate& today)
{
    if (success)
        settings.Settings_Set_String(0, QStringLiteral("UpdateLastCheck"), today.toString(Qt::ISODate));
}

} // namespace App
