#pragma once
// Start-up and shut-down of the program as far as they need no window: command-line
// flags, page texts, colour profiles, settings defaults, the settings file and the
// proxy credentials; and at the end the password and the settings file.

#include <QDate>
#include <QString>
#include <QStringList>

struct AppState;
class Settings;
class clLanguage;
class Prompt;
class SecretStore;

namespace App {

// What the start-up reads from the process.
struct StartupEnvironment {
    QStringList arguments;  // the program path, then the arguments
    QString programFolder;  // the folder of the program file
    QString workingFolder;  // the current working directory
};

// The settings file's name; it lives in the current working directory.
inline constexpr char SettingsFileName[] = "CacheLedger.ini";

// Everything of the start-up up to showing the main window, in this order: clear the
// command-line flags; list the language files and register the English page texts;
// build the colour profiles; create the settings sections 0..39 and fill each with its
// defaults; name the settings file; read the switches; read the settings file over the
// defaults (the reader runs the migrations); load the proxy credentials.
void Event_Open(AppState& app, Settings& settings, clLanguage& language, Prompt& prompt,
                SecretStore& secrets, const StartupEnvironment& environment);

// The shut-down: keeps the proxy password in the secret store and writes the settings
// file (only when it was read without error or did not exist). Failures are reported
// through the prompt; false when something could not be stored.
bool Event_Close(AppState& app, Settings& settings, Prompt& prompt, SecretStore& secrets);

// Ends the program with the exit code once control is back in the event loop, also
// when called before the loop has started; the shut-down then runs as on every end.
void Quit(int exitCode);

// The update check has received its description (true): today's date becomes the
// date of the last check.
void clUpdateSuccess(Settings& settings, bool success, const QDate& today);

} // namespace App
