// A new user's first start and first mistakes, driven with the mouse and the keyboard:
// no update window while the build has no update server, the language pop-up with its
// built-in English row, the last finds file imported on start, and a cancelled import.

#include "shell_harness.h"

#include "app/core/exitcodes.h"
#include "windows/wndgeneratestatus.h"

#include "../core/update_testing.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString kFixtures = QStringLiteral(CACHELEDGER_FIXTURES "/gpx");
const QString kNoServer = QStringLiteral("No update server is set for this build.");

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A settings file of section 0 lines, each ended by CR LF.
void writeSettings(const Shell& shell, const QByteArray& lines)
{
    writeFile(shell.iniPath(), "Version: Cacheledger02\r\n[SECTION:00]\r\n" + lines);
}

// Chooses a menu item as the user does: a click on its menu's title in the menu bar,
// then a click on the item in the menu that opens.
void clickMenuItem(MnuMain* bar, const char* itemName)
{
    QAction* item = bar->item(QString::fromLatin1(itemName));
    ASSERT_NE(item, nullptr) << itemName;
    QAction* title = nullptr;
    for (QAction* a : bar->actions())
        if (a->menu() && a->menu()->actions().contains(item))
            title = a;
    ASSERT_NE(title, nullptr) << itemName;
    QMenu* menu = title->menu();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000)) << itemName;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

void clickButton(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// Opens a pop-up menu with the mouse, moves through its rows with the arrow keys and
// chooses the row with Return, each key sent to the widget that has the focus.
void chooseRow(QComboBox* popup, int row)
{
    ASSERT_NE(popup, nullptr);
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->view()->isVisible(); }, 3000));
    const int from = popup->view()->currentIndex().row();
    for (int i = from; i != row; i += row > from ? 1 : -1)
        QTest::keyClick(QApplication::focusWidget(), row > from ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([popup] { return !popup->view()->isVisible(); }, 3000));
}

QStringList rows(const QComboBox* popup)
{
    QStringList texts;
    for (int i = 0; i < popup->count(); ++i)
        texts << popup->itemText(i);
    return texts;
}

// Counts the "Please wait..." windows shown, and whether the main window was on screen then.
struct WaitingWindowWatch : QObject {
    QPointer<QWidget> mainWindow;
    int shown = 0;
    int shownOverMainWindow = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<WndGenerateStatus*>(watched)) {
            ++shown;
            shownOverMainWindow += mainWindow && mainWindow->isVisible();
        }
        return false;
    }
};

} // namespace

// While the update host is a placeholder the check that every first start finds due
// (last check 2011-01-01) does not start; with a real host it does, as ever.
TEST(FirstStart, TheDueUpdateCheckStartsOnlyWithARealUpdateServer)
{
    TestHttpsServer server;
    server.answers[QStringLiteral("/autoupdate/CacheLedger.upd")] = {200, "[WIN_64]\nBuildSerial=1\n", {}};
    UpdateService::Options real;
    real.descriptionUrl = QUrl(server.url(QStringLiteral("/autoupdate/CacheLedger.upd")));
    real.tls = TestTls::clientTls();
    real.closeDelayMs = 60000;

    const UpdateService::Options* const hosts[] = {nullptr, &real};
    for (const UpdateService::Options* options : hosts) {
        const bool serverSet = options != nullptr;
        SCOPED_TRACE(serverSet ? "real host" : "placeholder host");
        Shell shell({}, QString(), QString(), options);
        Application& app = shell.started();
        EXPECT_EQ(app.updates().serverSet(), serverSet);
        EXPECT_EQ(app.settings().Settings_Get_String(0, QStringLiteral("UpdateLastCheck")), u"2011-01-01");
        auto* timer = app.mainWindow()->control<QTimer>("TmrUpdate");
        ASSERT_TRUE(timer && timer->isActive());
        ASSERT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }, 5000));
        spinFor(100);
        EXPECT_EQ(app.updates().checkWindow() != nullptr, serverSet);
        EXPECT_TRUE(shell.prompt.messages.isEmpty()) << "nothing is said at start";
        if (serverSet) {
            EXPECT_TRUE(waitUntil([&app] {
                return app.settings().Settings_Get_String(0, QStringLiteral("UpdateLastCheck"))
                    == QDate::currentDate().toString(Qt::ISODate);
            }));
        }
    }
}

// Asked for by hand, in the Help menu or in the preferences, a check says in one line
// that this build has no update server instead of failing to connect.
TEST(FirstStart, CheckForUpdatesSaysThatTheBuildHasNoUpdateServer)
{
    Shell shell;
    Application& app = shell.started();
    app.mainWindow()->activateWindow();

    clickMenuItem(app.menu(), "AppMnuHelpAppLoc_MENU_CheckUpdate");
    EXPECT_EQ(shell.prompt.messages, QStringList{kNoServer});
    EXPECT_EQ(app.updates().checkWindow(), nullptr);

    clickMenuItem(app.menu(), "MnuPrefs");
    WndSettings* dialog = app.settingsWindow();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    clickButton(dialog->BtnCheckUpdate());
    EXPECT_EQ(shell.prompt.messages, QStringList({kNoServer, kNoServer}));
    EXPECT_EQ(app.updates().checkWindow(), nullptr);
    EXPECT_TRUE(dialog->BtnCheckUpdate()->isEnabled()) << "ready for another try";

    // The Help menu while the preferences are open leaves their button usable too.
    clickMenuItem(app.menu(), "AppMnuHelpAppLoc_MENU_CheckUpdate");
    EXPECT_EQ(shell.prompt.messages.size(), 3);
    EXPECT_TRUE(dialog->BtnCheckUpdate()->isEnabled());
    EXPECT_EQ(app.settings().Settings_Get_String(0, QStringLiteral("UpdateLastCheck")), u"2011-01-01");
    dialog->close();
}

// The pop-up offers the built-in English texts as its first row, under the name a
// fresh start's setting gives it, then the languages found beside the program.
TEST(FirstStart, LanguagePopupOffersTheBuiltInEnglishAndTheLanguagesFound)
{
    {
        Shell none; // no language files at all
        Application& app = none.started();
        auto* popup = app.mainWindow()->control<QComboBox>("PumLanguage");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(rows(popup), QStringList{u"EN - English"_qs});
        EXPECT_EQ(popup->currentIndex(), 0);
    }

    QTemporaryDir program;
    const QString languages = LanguagesFolder(program.path());
    ASSERT_TRUE(QDir().mkpath(languages));
    writeFile(languages + QStringLiteral("/a.cll"), "[LangMenu]Alpha\r\n[Sec05Header]Funde A\r\n");
    writeFile(languages + QStringLiteral("/b.cll"), "[LangMenu]Beta\r\n[Sec05Header]Funde B\r\n");
    Shell shell({}, QString(), program.path());
    Application& app = shell.started();
    WndStatistics* w = app.mainWindow();
    auto* popup = w->control<QComboBox>("PumLanguage");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(rows(popup), QStringList({u"EN - English"_qs, u"Alpha"_qs, u"Beta"_qs}));
    EXPECT_EQ(popup->currentText(), u"EN - English");
    const QString english = app.language().Get_StringForKey(QStringLiteral("Sec05Header"));

    struct Step {
        int row;
        const char* stored;
        QString text;
    };
    const Step steps[] = {{2, "Beta", QStringLiteral("Funde B")},
                          {1, "Alpha", QStringLiteral("Funde A")},
                          {0, "EN - English", english}}; // English drops the loaded file
    for (const Step& step : steps) {
        SCOPED_TRACE(step.stored);
        chooseRow(popup, step.row);
        EXPECT_EQ(popup->currentIndex(), step.row);
        EXPECT_EQ(app.settings().Settings_Get_String(0, QStringLiteral("Language")), QLatin1String(step.stored));
        EXPECT_EQ(app.language().Get_StringForKey(QStringLiteral("Sec05Header")), step.text);
    }

    // A language whose file has gone falls back to the built-in row.
    ASSERT_TRUE(QFile::remove(languages + QStringLiteral("/b.cll")));
    chooseRow(popup, 2);
    EXPECT_EQ(popup->currentIndex(), 0);
    EXPECT_EQ(app.settings().Settings_Get_String(0, QStringLiteral("Language")), u"EN - English");
    EXPECT_EQ(app.language().Get_StringForKey(QStringLiteral("Sec05Header")), english);
    EXPECT_TRUE(shell.prompt.messages.isEmpty());
}

// With "Import last gpx file on start" ticked, the start imports the file of the last
// import as if it were chosen (no dialog), behind the waiting window once the main
// window is on screen; a file that has gone is named in the status line instead.
TEST(FirstStart, LastFindsFileIsImportedOnStartWhenItStillExists)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(kFixtures + QStringLiteral("/myfinds_10.gpx"), folder.filePath(QStringLiteral("mine.gpx"))));
    struct Case {
        const char* name;
        bool ticked;
        bool present;
        const char* status;
        const char* file = "mine.gpx";
    };
    const Case cases[] = {
        {"ticked, file present", true, true, "Actual GPX: Walker (2016-01-02)"},
        {"not ticked", false, true, "Actual GPX: -none-"},
        {"ticked, file gone", true, false, "Last gpx file not found: mine.gpx"},
        // A stored name with a terminal escape, a bell and a bidi override.
        {"ticked, hostile name", true, false, "Last gpx file not found: a[U+001B]]0;x[U+0007][U+202E]b.gpx",
         "a\x1b]0;x\x07\xe2\x80\xae" "b.gpx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.present && QFile::exists(folder.filePath(QStringLiteral("mine.gpx")))) {
            ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("mine.gpx"))));
        }
        const QByteArray stored =
            "InitialDirGPX: " + folder.path().toUtf8() + "\r\nInitialFileGPX: " + c.file + "\r\n";
        Shell shell;
        writeSettings(shell, QByteArray("GPXAutoImport: ") + (c.ticked ? "YES" : "NO") + "\r\n" + stored);
        WaitingWindowWatch watch;
        qApp->installEventFilter(&watch);
        Application& app = *shell.app;
        app.Event_Open();
        watch.mainWindow = app.mainWindow();
        auto* status = app.mainWindow()->control<QLabel>("SttImportStatus");
        EXPECT_EQ(status->text(), u"Actual GPX: -none-") << "nothing happens before the window is up";
        spinFor(200);
        qApp->removeEventFilter(&watch);

        EXPECT_EQ(status->text(), QString::fromUtf8(c.status));
        const bool imported = c.ticked && c.present;
        EXPECT_EQ(app.data().CountFounds, imported ? 2u : 0u);
        EXPECT_EQ(app.data().GPX_ImportOK, imported);
        EXPECT_EQ(app.mainWindow()->control<QPushButton>("BtnPnlNext1")->isEnabled(), imported);
        EXPECT_EQ(watch.shown, imported ? 1 : 0);
        EXPECT_EQ(watch.shownOverMainWindow, watch.shown);
        if (imported) {
            EXPECT_EQ(app.state().GPXFile, QFileInfo(folder.filePath(QStringLiteral("mine.gpx"))).absoluteFilePath());
        }
        EXPECT_TRUE(shell.prompt.filters.isEmpty()) << "no dialog asked for the file";
        EXPECT_TRUE(shell.prompt.messages.isEmpty());
    }
}

// Cancelling the import dialog is no error: nothing is said and the import before
// stays. A run with "--quit", waiting for that file, still ends with its code and a
// line on standard error.
TEST(FirstStart, CancelledImportDialogIsNoErrorButEndsAQuitRun)
{
    {
        Shell shell;
        Application& app = shell.started();
        WndStatistics* w = app.mainWindow();
        auto* import = w->control<QPushButton>("BtnImportGPX");
        auto* status = w->control<QLabel>("SttImportStatus");
        shell.prompt.files = {kFixtures + QStringLiteral("/myfinds_10.gpx")};
        clickButton(import);
        ASSERT_EQ(app.data().CountFounds, 2u);
        const QString imported = status->text();

        shell.prompt.files = {QString()}; // the dialog is cancelled
        clickButton(import);
        EXPECT_TRUE(shell.prompt.messages.isEmpty()) << shell.prompt.messages.join(u'\n').toStdString();
        EXPECT_EQ(app.data().CountFounds, 2u);
        EXPECT_TRUE(app.data().GPX_ImportOK);
        EXPECT_EQ(status->text(), imported);
        EXPECT_TRUE(w->control<QPushButton>("BtnPnlNext1")->isEnabled());
        EXPECT_TRUE(import->isEnabled());
    }

    Shell shell({QStringLiteral("--html"), QStringLiteral("--quit")});
    shell.prompt.answers = {false};
    shell.prompt.files = {QString()};
    shell.prompt.echoToStderr = true;
    Application& app = *shell.app;
    QTimer::singleShot(0, &app, [&app] { clickButton(app.mainWindow()->control<QPushButton>("BtnImportGPX")); });
    QTimer::singleShot(60000, &app, [] { App::Quit(99); });
    testing::internal::CaptureStderr();
    const int code = app.run();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, ExitCode::CannotOpen);
    EXPECT_NE(err.find("Warning: The import was cancelled: no finds file was chosen.\n"), std::string::npos) << err;
}
