/*
 * Runs the program's start and shut-down without windows through App::Event_Open and
 * App::Event_Close, using temporary folders, an in-memory secret store and a prompt with scripted
 * answers. Start-up lays the settings file from the working folder over the defaults and then
 * migrates old keys. It also sets up colour profiles, page texts, language files, command-line
 * flags and the proxy password. Shut-down writes the settings file and keeps the proxy password
 * only in the secret store. The tests cover round trips, rejected and unwritable files, the
 * keyring, and the date stored by the update check.
 */
#include "app/core/appshell.h"
#include "app/core/language.h"
#include "model/appstate.h"
#include "model/prompt.h"
#include "model/tools.h"
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "settings_testing.h"
#include "shell_testing.h"

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares as empty.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper ends only the helper, so the calling test goes on after a
// failed open; truncation means no earlier contents remain.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// One run of the program without windows: start-up, then shut-down.
struct ProgramRun {
    // Each run has its own state, so a second run in the same test starts from nothing but the
    // files on disk and the shared secret store.
    AppState app;
    Settings settings;
    clLanguage language;
    ScriptedPrompt prompt;

    // The program path is put first in the arguments, so the test's own arguments begin at the
    // second place, as on a real command line.
    void start(const QString& workingFolder, SecretStore& secrets, QStringList arguments = {},
               const QString& programFolder = QString())
    {
        App::StartupEnvironment env;
        env.arguments = QStringList{QStringLiteral("/opt/cacheledger/cacheledger")} + arguments;
        env.programFolder = programFolder;
        env.workingFolder = workingFolder;
        App::Event_Open(app, settings, language, prompt, secrets, env);
    }
};

} // namespace

TEST(StartUp, DefaultsThenFileThenMigrations)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString ini = work.filePath(QStringLiteral("CacheLedger.ini"));
    // The file sets values in sections 0, 15 and 25; section 15 holds an old key and section 25 a
    // changed name, and the migrations undo both.
    writeFile(ini, "Version: Cacheledger02\r\n"
                   "[SECTION:00]\r\n"
                   "OwnDomainPrefix: images.example.invalid\r\n"
                   "[SECTION:15]\r\n"
                   "ShowNearest: NO\r\n"
                   "[SECTION:25]\r\n"
                   "Name: Renamed\r\n"
                   "[HOMES]\r\n");
    MemorySecretStore secrets;
    ProgramRun run;
    run.start(work.path(), secrets);

    // All 39 sections exist after start, even though the file names only three of them.
    EXPECT_EQ(run.settings.Section_Count, 39);
    EXPECT_EQ(QDir::cleanPath(run.settings.Settings_File), QDir::cleanPath(ini));
    EXPECT_TRUE(run.settings.Settings_Flag_OK);
    EXPECT_TRUE(run.prompt.messages.isEmpty()) << run.prompt.messages.join('\n').toStdString();
    // A default the file does not touch.
    EXPECT_EQ(run.settings.Settings_Get_String(0, QStringLiteral("ColorProfile")), "Default_01");
    // The file over the defaults.
    EXPECT_EQ(run.settings.Settings_Get_String(0, QStringLiteral("OwnDomainPrefix")), "images.example.invalid");
    // The migrations after the file: the old key carried over and gone, the section name restored.
    EXPECT_FALSE(run.settings.Settings_Get_Boolean(15, QStringLiteral("Enabled_CacheNearest")));
    EXPECT_FALSE(run.settings.hasKey(15, QStringLiteral("ShowNearest")));
    // The file's "Renamed" is replaced by the fixed name.
    EXPECT_EQ(run.settings.Settings_Get_String(25, QStringLiteral("Name")), "Free_Section01");
    // Colour profiles and page texts are there before anything reads them.
    EXPECT_EQ(run.app.SpecialColorProfileCount, 2);
    EXPECT_GT(run.language.DefaultCount(), 0);
}

TEST(StartUp, LanguageFilesBesideTheProgramAreListed)
{
    QTemporaryDir program;
    QTemporaryDir work;
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("CacheLedger Resources/Languages")));
    // The language file sits in a resources folder below the program folder, not the working
    // folder, and its [LangMenu] line gives the name that is listed.
    writeFile(program.filePath(QStringLiteral("CacheLedger Resources/Languages/de.cll")), "[LangMenu]Deutsch\r\n");
    MemorySecretStore secrets;
    ProgramRun run;
    run.prompt.answers = {false}; // no settings file yet: start on the defaults
    run.start(work.path(), secrets, {}, program.path());
    ASSERT_EQ(run.language.Get_LanguageCount(), 1);
    EXPECT_EQ(run.language.Get_LanguageName(0), "Deutsch");
}

TEST(StartUp, CommandLineFlagsAreClearedThenRead)
{
    QTemporaryDir work;
    MemorySecretStore secrets;
    {
        ProgramRun run;
        // All four flags are set beforehand to show that start-up clears them; a plain file name
        // as the argument sets none of them.
        run.app.Flag_CmdLine = run.app.Flag_CmdHTML = run.app.Flag_CmdUpload = run.app.Flag_CmdQuit = true;
        run.prompt.answers = {false}; // no settings file yet: start on the defaults
        run.start(work.path(), secrets, {QStringLiteral("finds.gpx")});
        EXPECT_FALSE(run.app.Flag_CmdLine || run.app.Flag_CmdHTML || run.app.Flag_CmdUpload || run.app.Flag_CmdQuit);
    }
    {
        ProgramRun run;
        run.prompt.answers = {false}; // no settings file yet: start on the defaults
        // Flags are matched without regard to case, and any flag also sets Flag_CmdLine; upload
        // stays off because it was not given.
        run.start(work.path(), secrets, {QStringLiteral("--QUIT"), QStringLiteral("--html")});
        EXPECT_TRUE(run.app.Flag_CmdLine);
        EXPECT_TRUE(run.app.Flag_CmdHTML);
        EXPECT_TRUE(run.app.Flag_CmdQuit);
        EXPECT_FALSE(run.app.Flag_CmdUpload);
    }
}

TEST(StartUp, SettingsSurviveAStartAndAnExitUnchanged)
{
    QTemporaryDir work;
    const QString ini = work.filePath(QStringLiteral("CacheLedger.ini"));
    MemorySecretStore secrets;

    // First run without a file: the user declines to import an older one, changes
    // a few things, and the exit creates the file.
    {
        ProgramRun run;
        run.prompt.answers = {false}; // no settings file yet: start on the defaults
        run.start(work.path(), secrets);
        // The single question is the offer to import an older file, which is answered no.
        EXPECT_EQ(run.prompt.questions.size(), 1);
        EXPECT_TRUE(run.settings.Settings_Flag_OK);
        run.settings.Settings_Set_String(0, QStringLiteral("OwnDomainPrefix"), QStringLiteral("my.example.invalid"));
        run.settings.Settings_Set_String(25, QStringLiteral("Text"), QStringLiteral("line one$$13$$$$10$$line two"));
        run.settings.Settings_Set_Integer(9, QStringLiteral("ListEntrys"), 17);
        run.app.Home_Append(QStringLiteral("2010-05-01"), 50.123456, 8.654321, 1);
        // The file does not exist yet, so this close creates it and returns true.
        ASSERT_TRUE(App::Event_Close(run.app, run.settings, run.prompt, secrets));
        EXPECT_TRUE(run.prompt.messages.isEmpty()) << run.prompt.messages.join('\n').toStdString();
    }
    const QByteArray first = readAll(ini);
    ASSERT_FALSE(first.isEmpty());

    // Second run: read, nothing changed, written again: the same file, byte for byte.
    {
        ProgramRun run;
        run.start(work.path(), secrets);
        EXPECT_TRUE(run.prompt.questions.isEmpty());
        EXPECT_EQ(run.settings.Settings_Get_String(0, QStringLiteral("OwnDomainPrefix")), "my.example.invalid");
        EXPECT_EQ(run.settings.Settings_Get_Integer(9, QStringLiteral("ListEntrys")), 17);
        EXPECT_EQ(run.app.HomeCount, 1);
        ASSERT_TRUE(App::Event_Close(run.app, run.settings, run.prompt, secrets));
    }
    // Reading the file and writing it back unchanged must give identical bytes, so the format, the
    // key order and the stored numbers all survive a round trip.
    EXPECT_EQ(readAll(ini), first);
}

TEST(StartUp, RejectedFileIsLeftAsItWas)
{
    QTemporaryDir work;
    const QString ini = work.filePath(QStringLiteral("CacheLedger.ini"));
    const QByteArray tooShort = "Version: Cacheledger02\r\n"; // 24 bytes
    writeFile(ini, tooShort);
    MemorySecretStore secrets;
    ProgramRun run;
    run.start(work.path(), secrets);
    // The file is rejected: Settings_Flag_OK stays false, one message reports it and the defaults
    // stay in force.
    EXPECT_FALSE(run.settings.Settings_Flag_OK);
    EXPECT_EQ(run.prompt.messages.size(), 1);
    EXPECT_EQ(run.settings.Settings_Get_String(0, QStringLiteral("ColorProfile")), "Default_01");
    run.settings.Settings_Set_String(0, QStringLiteral("OwnDomainPrefix"), QStringLiteral("changed"));
    // The close still returns true but leaves the rejected file as it was, even though a setting
    // changed.
    EXPECT_TRUE(App::Event_Close(run.app, run.settings, run.prompt, secrets));
    EXPECT_EQ(readAll(ini), tooShort);
}

TEST(ShutDown, AFailedWriteIsReported)
{
    QTemporaryDir work;
    // The working folder vanishes during the run: the file cannot be written.
    const QString gone = work.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkpath(gone));
    MemorySecretStore secrets;
    ProgramRun run;
    run.prompt.answers = {false}; // no settings file yet: start on the defaults
    run.start(gone, secrets);
    ASSERT_TRUE(run.settings.Settings_Flag_OK);
    // The folder is removed after start, so the failure comes in writing, not reading; the
    // messages are cleared so that only the one from Event_Close is counted.
    ASSERT_TRUE(QDir(gone).removeRecursively());
    run.prompt.messages.clear();
    // Event_Close returns false, reports once and creates no file, because its folder is gone.
    EXPECT_FALSE(App::Event_Close(run.app, run.settings, run.prompt, secrets));
    ASSERT_EQ(run.prompt.messages.size(), 1);
    EXPECT_FALSE(QFile::exists(QDir(gone).filePath(QStringLiteral("CacheLedger.ini"))));
}

TEST(ProxyPassword, KeptInTheKeyringNeverInTheFile)
{
    QTemporaryDir work;
    const QString ini = work.filePath(QStringLiteral("CacheLedger.ini"));
    MemorySecretStore secrets;
    secrets.stored = true;
    secrets.value = QStringLiteral("from keyring");
    {
        ProgramRun run;
        run.prompt.answers = {false}; // no settings file yet: start on the defaults
        run.start(work.path(), secrets);
        // Loaded at start, before any window asks for it.
        EXPECT_EQ(run.app.ProxyPassword, "from keyring");
        // The new password contains a colon and a blank; afterwards the file must hold it neither
        // in plain form nor in SimpleCrypt form.
        run.app.ProxyPassword = QStringLiteral("s3cret: new");
        ASSERT_TRUE(App::Event_Close(run.app, run.settings, run.prompt, secrets));
    }
    EXPECT_EQ(secrets.value, "s3cret: new");
    const QByteArray file = readAll(ini);
    EXPECT_FALSE(file.contains("s3cret"));
    EXPECT_FALSE(file.contains(Tools::SimpleCrypt(QStringLiteral("s3cret: new")).toUtf8()));

    // Unchanged: the keyring is not written again.
    {
        ProgramRun run;
        run.start(work.path(), secrets);
        // The writes are counted around the second run to check that an unchanged password is not
        // stored again.
        const int writes = secrets.writes;
        ASSERT_TRUE(App::Event_Close(run.app, run.settings, run.prompt, secrets));
        EXPECT_EQ(secrets.writes, writes);
    }
}

TEST(ProxyPassword, ScrambledPasswordOfAnOlderFileMovesToTheKeyring)
{
    QTemporaryDir work;
    const QString ini = work.filePath(QStringLiteral("CacheLedger.ini"));
    const QString scrambled = Tools::SimpleCrypt(QStringLiteral("old pass"));
    // An older file keeps the password in SimpleCrypt form in section 0.
    writeFile(ini, "Version: Cacheledger02\r\n[SECTION:00]\r\nProxyUsername: me\r\nProxyPassword: "
                       + scrambled.toUtf8() + "\r\n[HOMES]\r\n");
    MemorySecretStore secrets;
    ProgramRun run;
    run.start(work.path(), secrets);
    EXPECT_EQ(run.app.ProxyUsername, "me");
    EXPECT_EQ(run.app.ProxyPassword, "old pass");
    // Start-up moves the password to the store before any close; the close then writes a file that
    // no longer holds the scrambled form.
    EXPECT_EQ(secrets.value, "old pass");
    ASSERT_TRUE(App::Event_Close(run.app, run.settings, run.prompt, secrets));
    EXPECT_FALSE(readAll(ini).contains(scrambled.toUtf8()));
}

TEST(ProxyPassword, UnreachableKeyringIsReportedAtExit)
{
    QTemporaryDir work;
    MemorySecretStore secrets;
    secrets.reachable = false;
    ProgramRun run;
    run.prompt.answers = {false}; // no settings file yet: start on the defaults
    run.start(work.path(), secrets);
    // With the store unreachable, the password starts empty.
    EXPECT_TRUE(run.app.ProxyPassword.isEmpty());
    // Nothing to keep: no complaint.
    EXPECT_TRUE(App::Event_Close(run.app, run.settings, run.prompt, secrets));
    EXPECT_TRUE(run.prompt.messages.isEmpty());
    run.app.ProxyPassword = QStringLiteral("typed");
    // Once a password is set, the same kind of close fails with one message, because the store
    // cannot keep it.
    EXPECT_FALSE(App::Event_Close(run.app, run.settings, run.prompt, secrets));
    EXPECT_EQ(run.prompt.messages.size(), 1);
}

TEST(UpdateCheck, SuccessStoresTodayReplacingTheEarlierDate)
{
    Settings settings;
    // createSections(39) gives the settings the section count that start-up produces, so section 0
    // exists without a full Event_Open.
    settings.createSections(39);
    settings.Settings_Set_String(0, QStringLiteral("UpdateLastCheck"), QStringLiteral("2019-01-01"));
    // A failed check (false) keeps the earlier date; a successful one writes the given day as
    // year, month and day joined by dashes.
    App::clUpdateSuccess(settings, false, QDate(2031, 2, 3));
    EXPECT_EQ(settings.Settings_Get_String(0, QStringLiteral("UpdateLastCheck")), "2019-01-01");
    App::clUpdateSuccess(settings, true, QDate(2031, 2, 3));
    EXPECT_EQ(settings.Settings_Get_String(0, QStringLiteral("UpdateLastCheck")), "2031-02-03");
}
