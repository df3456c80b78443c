#include "app/core/appshell.h"
#include "app/core/exitcodes.h"
#include "app/gui/application.h"
#include "app/gui/messageboxprompt.h"
#include "app/gui/program.h"
#include "gpxsynth.h"
#include "import/gpxscanner.h"
#include "import/importreset.h"
#include "model/savefile.h"
#include "model/termination.h"
#include "shell_harness.h"

#include "../core/import_test_support.h"
#include "../core/settings_testing.h"
#include "../core/shell_testing.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <csignal>

namespace {


int countAboutWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<clWndAbout*>(w) && w->isVisible())
            ++n;
    }
    return n;
}

} // namespace

TEST(Application, StartShowsTheMainWindowWithTheMenuBar)
{
    Shell shell;
    shell.prompt.answers = {false};
    EXPECT_NE(shell.app->menu(), nullptr) << "the menu bar exists before the start-up";
    shell.app->Event_Open();
    WndStatistics* window = shell.app->mainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Cache Ledger Tool (CacheLedger)");
    EXPECT_EQ(window->menuBar(), shell.app->menu());
    EXPECT_EQ(shell.prompt.questions.size(), 1) << "no settings file: the offer to import an older one";
}

TEST(Application, AboutItemIsEnabledAndOpensOneWindow)
{
    Shell shell;
    shell.prompt.answers = {false};
    shell.app->Event_Open();
    MnuMain* menu = shell.app->menu();
    menu->item(QStringLiteral("MnuAbout"))->setEnabled(false);
    menu->prepareMenus();
    EXPECT_TRUE(menu->item(QStringLiteral("MnuAbout"))->isEnabled());

    ASSERT_TRUE(menu->choose(QStringLiteral("MnuAbout")));
    clWndAbout* first = shell.app->aboutWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->LblVersion()->text(), "Version 2.1 Final");
    ASSERT_TRUE(menu->choose(QStringLiteral("MnuAbout")));
    EXPECT_EQ(shell.app->aboutWindow(), first);
    EXPECT_EQ(countAboutWindows(), 1);

    // Closed, it is gone; the next choice builds a new one.
    first->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell.app->aboutWindow(), nullptr);
    ASSERT_TRUE(menu->choose(QStringLiteral("MnuAbout")));
    EXPECT_NE(shell.app->aboutWindow(), nullptr);
    EXPECT_EQ(countAboutWindows(), 1);

    // Chosen again before the closed window is deleted: a new window, which
    // survives the deletion of the old one.
    clWndAbout* closing = shell.app->aboutWindow();
    closing->close();
    ASSERT_TRUE(menu->choose(QStringLiteral("MnuAbout")));
    clWndAbout* reopened = shell.app->aboutWindow();
    ASSERT_NE(reopened, nullptr);
    EXPECT_NE(reopened, closing);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell.app->aboutWindow(), reopened);
    EXPECT_TRUE(reopened->isVisible());
    EXPECT_EQ(countAboutWindows(), 1);
}

TEST(Application, EveryEndWritesTheSettings)
{
    struct Case {
        const char* name;
        std::function<void(Application&)> end;
        int exitCode;
    };
    const QList<Case> cases = {
        {"main window closed", [](Application& a) { a.mainWindow()->close(); }, ExitCode::Normal},
        {"quit item", [](Application& a) { a.menu()->choose(QStringLiteral("FileQuit")); }, ExitCode::Normal},
        {"command-line end with a code", [](Application&) { App::Quit(ExitCode::WrongFile); }, ExitCode::WrongFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shell shell;
        shell.prompt.answers = {false};
        Application& app = *shell.app;
        QTimer::singleShot(0, &app, [&app, &c] { c.end(app); });
        EXPECT_EQ(app.run(), c.exitCode);
        EXPECT_TRUE(QFile::exists(shell.iniPath()));
    }
}

TEST(Application, EndRequestedDuringStartUpIsKept)
{
    Shell shell;
    shell.prompt.answers = {false};
    App::Quit(ExitCode::CannotOpen);
    EXPECT_EQ(shell.app->run(), ExitCode::CannotOpen);
    EXPECT_TRUE(QFile::exists(shell.iniPath()));
}

// The working folder vanishes during the run, so the settings file cannot be written
// at the end: a "--quit" run that would end well says so by its own code.
TEST(Application, SettingsThatCannotBeStoredEndAQuitRunWithTheirCode)
{
    struct Case {
        const char* name;
        QStringList switches;
        bool folderGone;
        int loopCode;
        int exitCode;
    };
    const Case cases[] = {
        {"--quit, not stored", {QStringLiteral("--quit")}, true, ExitCode::Normal, ExitCode::SettingsNotSaved},
        {"--html --quit, not stored", {QStringLiteral("--html"), QStringLiteral("--quit")}, true, ExitCode::Normal,
         ExitCode::SettingsNotSaved},
        {"--quit, an earlier failure keeps its code", {QStringLiteral("--quit")}, true, ExitCode::WrongFile,
         ExitCode::WrongFile},
        {"--quit, stored", {QStringLiteral("--quit")}, false, ExitCode::Normal, ExitCode::Normal},
        {"no switch: the box says it", {}, true, ExitCode::Normal, ExitCode::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir base;
        const QString folder = base.filePath(QStringLiteral("work"));
        ASSERT_TRUE(QDir().mkpath(folder));
        Shell shell(c.switches, folder);
        shell.prompt.answers = {false}; // no settings file yet: start on the defaults
        Application& app = *shell.app;
        QTimer::singleShot(0, &app, [&] {
            if (c.folderGone)
                QDir(folder).removeRecursively();
            App::Quit(c.loopCode);
        });
        EXPECT_EQ(app.run(), c.exitCode);
        EXPECT_EQ(shell.prompt.messages.size(), c.folderGone ? 1 : 0) << "the failure is reported as before";
        EXPECT_EQ(QFile::exists(QDir(folder).filePath(QStringLiteral("CacheLedger.ini"))), !c.folderGone);
    }
}

namespace {

// Puts the signals' default handling and an unasked termination back after a test
// that raised them.
struct RestoreTerminationSignals {
    ~RestoreTerminationSignals()
    {
        for (const int sig : {SIGTERM, SIGINT, SIGHUP})
            std::signal(sig, SIG_DFL);
        Termination::reset();
    }
};

} // namespace

// A termination signal ends the program in every phase: at the start-up's question
// about an older settings file (whose box the signal closes) the program ends before
// its main window opens and writes no settings file, so that the next start asks
// again; while it runs, it ends like its Quit item and writes the settings. A
// "--html --quit" run ended at that question says by its code that it made no page.
TEST(Application, TerminationSignalEndsTheProgram)
{
    const RestoreTerminationSignals restore;
    // The question is answered as the box closed by the signal answers it: No.
    struct SignalAtQuestion : ScriptedPrompt {
        int signal = 0;
        bool askYesNo(const QString& question) override
        {
            if (signal)
                std::raise(signal);
            return ScriptedPrompt::askYesNo(question);
        }
    };
    struct Phase {
        bool atStart;
        bool quitRun;
    };
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        for (const auto [atStart, quitRun] : {Phase{true, false}, Phase{false, false}, Phase{true, true}}) {
            SCOPED_TRACE(testing::Message() << "signal " << sig << (atStart ? " at the question" : " while running")
                                            << (quitRun ? " of a --quit run" : ""));
            Termination::reset();
            QTemporaryDir work;
            SignalAtQuestion prompt;
            prompt.answers = {false};
            prompt.signal = atStart ? sig : 0;
            MemorySecretStore secrets;
            RecordingUrlOpener opener;
            App::StartupEnvironment env;
            env.arguments = QStringList{QStringLiteral("cacheledger")};
            if (quitRun)
                env.arguments << QStringLiteral("--html") << QStringLiteral("--quit");
            env.workingFolder = work.path();
            Application app(env, ApplicationServices{&prompt, &secrets, &opener, nullptr});
            endOnTerminationSignals(&app);
            if (!atStart)
                QTimer::singleShot(0, &app, [sig] { std::raise(sig); });
            // Should the signal not end it, the test fails instead of hanging.
            QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(99); });
            EXPECT_EQ(app.run(), quitRun ? ExitCode::Terminated : ExitCode::Normal);
            EXPECT_EQ(app.mainWindow() == nullptr, atStart);
            EXPECT_EQ(QFile::exists(work.filePath(QStringLiteral("CacheLedger.ini"))), !atStart);
            QCoreApplication::processEvents(); // the wake-up the signal left behind
        }
    }
}

// A termination signal during the import, the analysis or the page of a "--html --quit"
// run stops it at the next step: no page file, the settings file as it was (or still
// none) and the exit code that says so; the same before the import, while the run
// waits for its file. The signal comes when the run has reached the stage, not after a
// time that a slow machine moves: once the import's "Please wait..." window is up
// before the scan, or from within the analysis step or the first step of the page.
// During the save itself (its temporary file written but not yet named) the new page
// is thrown away: an earlier page stays as it was, and no temporary file is left.
TEST(Application, TerminationSignalStopsACommandLineRunBetweenItsSteps)
{
    const RestoreTerminationSignals restore;
    QTemporaryDir files;
    const QString gpx = files.filePath(QStringLiteral("finds.gpx"));
    Synth::Options options;
    options.finds = findsFromEnvironment("CACHELEDGER_ROAD_FINDS", 500);
    ASSERT_TRUE(Synth::writeMyFindsFile(gpx, options, false));
    const QByteArray ini = "Version: Cacheledger02\r\n[SECTION:00]\r\nDateFormat: YYYY-MM-DD\r\n"
                           "[SECTION:02]\r\nEnabled: YES\r\n[SECTION:27]\r\nEnabled: YES\r\n";

    const QByteArray earlierPage = "<html><body>an earlier page</body></html>\r\n";
    struct LiftSaveHook {
        ~LiftSaveHook() { SaveFileTesting::setAfterWriting({}); }
    } lift;

    enum class Stage { Waiting, Import, Analysis, Page, Save };
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        for (const Stage stage : {Stage::Waiting, Stage::Import, Stage::Analysis, Stage::Page, Stage::Save}) {
            // A hang-up finds no settings file: it must not leave one behind.
            const bool withSettings = sig != SIGHUP;
            SCOPED_TRACE(testing::Message() << "signal " << sig << " at stage " << int(stage)
                                            << (withSettings ? "" : ", no settings file"));
            Termination::reset();
            Shell shell({QStringLiteral("--html"), QStringLiteral("--quit")});
            if (withSettings) {
                QFile file(shell.iniPath());
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(ini);
            } else {
                shell.prompt.answers = {false}; // no older settings file to take over
            }
            QStringList expectedFiles;
            if (withSettings)
                expectedFiles << QStringLiteral("CacheLedger.ini");
            if (stage == Stage::Save) {
                QFile file(shell.path("CacheLedger.html"));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(earlierPage);
                expectedFiles << QStringLiteral("CacheLedger.html");
            }
            expectedFiles.sort();
            shell.prompt.files = {gpx};
            Application& app = *shell.app;
            endOnTerminationSignals(&app);
            bool sent = false;
            const auto send = [&] {
                if (!sent) {
                    sent = true;
                    std::raise(sig);
                }
            };
            SaveFileTesting::setAfterWriting([&](const QString& path) {
                if (stage == Stage::Save && path == shell.path("CacheLedger.html"))
                    send();
            });
            QStringList errors;
            // The import's window services the event loop once it is up, right before the scan.
            QTimer watch;
            watch.setInterval(0);
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (stage == Stage::Import && app.road() && app.road()->status().depth() == 1
                    && !app.data().GPX_ImportOK)
                    send();
            });
            watch.start();
            QTimer::singleShot(0, &app, [&] {
                app.road()->previewServices.writeError = [&errors](const QString& line) { errors << line; };
                Page::GenerationSteps& steps = app.road()->generationSteps;
                steps.analyze = [&, analyze = steps.analyze](PageContext& page) {
                    if (stage == Stage::Analysis)
                        send();
                    analyze(page);
                };
                steps.calculate = [&, calculate = steps.calculate](PageContext& page) {
                    if (stage == Stage::Page)
                        send();
                    calculate(page);
                };
                if (stage == Stage::Waiting)
                    send();
                else
                    app.menu()->choose(QStringLiteral("AppMnuImportGPX"));
            });
            // Should the run not end, the test fails instead of hanging.
            QTimer::singleShot(120000, &app, [] { QCoreApplication::exit(99); });
            EXPECT_EQ(app.run(), ExitCode::Terminated);
            watch.stop();
            EXPECT_TRUE(sent) << "the run reached the stage";
            EXPECT_EQ(shell.prompt.files.isEmpty(), stage != Stage::Waiting) << "the import dialog was answered";
            if (stage == Stage::Save) {
                QFile file(shell.path("CacheLedger.html"));
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                EXPECT_EQ(file.readAll(), earlierPage);
            } else {
                EXPECT_FALSE(QFile::exists(shell.path("CacheLedger.html")));
            }
            EXPECT_EQ(QDir(shell.work.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expectedFiles)
                << "no temporary file left";
            EXPECT_TRUE(errors.isEmpty()) << "no save failure reported";
            // Only the save has the page in its window, which a run that ends never shows.
            const WndPreview* preview = app.road()->preview();
            EXPECT_EQ(preview != nullptr, stage == Stage::Save) << "no page was handed over before the save";
            if (preview) {
                EXPECT_FALSE(preview->isVisible());
            }
            if (withSettings) {
                QFile file(shell.iniPath());
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                EXPECT_EQ(file.readAll(), ini);
            } else {
                EXPECT_FALSE(QFile::exists(shell.iniPath()));
            }
            QCoreApplication::processEvents(); // the wake-up the signal left behind
        }
    }
}

TEST(MessagePrompt, QuitRunsNeverWaitForAClick)
{
    AppState app;
    app.Flag_CmdQuit = true;
    MessageBoxPrompt prompt(app);
    // A dialog that opens all the same is closed again and counted, so the test fails instead of hanging.
    int dialogs = 0;
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&dialogs] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++dialogs;
            modal->close();
        }
    });
    watchdog.start(50);
    testing::internal::CaptureStderr();
    prompt.message(QStringLiteral("Settings file is damaged"), Prompt::Icon::Warning);
    EXPECT_FALSE(prompt.askYesNo(QStringLiteral("Import an older file?")));
    EXPECT_TRUE(prompt.chooseOpenFile(QStringLiteral("text/prefs (*.pref *.ini *.conf)")).isEmpty());
    EXPECT_TRUE(prompt.chooseSaveFile(QStringLiteral("finds.csv")).isEmpty());
    EXPECT_EQ(dialogs, 0);
    // The import dialog alone still opens: a command-line run takes its finds file from it.
    EXPECT_TRUE(prompt.chooseOpenFileTitled(QStringLiteral("Select GPX file"), QStringLiteral("GPX (*.gpx)"),
                                            QString())
                    .isEmpty());
    EXPECT_EQ(dialogs, 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Settings file is damaged"), std::string::npos);
    EXPECT_NE(err.find("Import an older file?"), std::string::npos);
}

namespace {

// What a message box showed: its text format, and the format and text of its label.
struct ShownBox {
    int boxes = 0;
    Qt::TextFormat boxFormat = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QString labelText;
};

// Watches for the modal box, notes what it shows and closes it with the Return key,
// as the user would.
void answerBoxes(QTimer& watchdog, ShownBox& shown)
{
    QObject::connect(&watchdog, &QTimer::timeout, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        ++shown.boxes;
        shown.boxFormat = box->textFormat();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shown.labelFormat = label->textFormat();
            shown.labelText = label->text();
        }
        QWidget* focused = box->focusWidget() ? box->focusWidget() : box;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(focused, &press);
        QApplication::sendEvent(focused, &release);
    });
    watchdog.start(50);
}

} // namespace

// A cache code with a link, bold text and a local image reaches a warning box from
// the finds file; every box shows such text as it stands, never as markup.
TEST(MessagePrompt, TextFromAFileIsShownAsPlainText)
{
    const QString code = QStringLiteral(
        "GC<a href=\"https://x.invalid/\">9</a> <b>bold</b> <img src=\"file:///tmp/x.png\"> end");
    AppState app;
    MessageBoxPrompt prompt(app);
    QTimer watchdog;
    ShownBox shown;
    answerBoxes(watchdog, shown);

    // The import's warning about an impossible log date names the code.
    StatisticsData data;
    Settings settings;
    data.DateToday = QDate(2024, 5, 1);
    setContent(data, readFixture("markup_code.gpx"));
    Import::ClearArraysAndVariables(data, app);
    Import::GPX_ScanContent(data, app, settings, prompt);
    ASSERT_EQ(data.CountFounds, 1u);
    ASSERT_EQ(shown.boxes, 1);
    EXPECT_EQ(shown.boxFormat, Qt::PlainText);
    EXPECT_EQ(shown.labelFormat, Qt::PlainText);
    EXPECT_EQ(shown.labelText, QStringLiteral("Please check your log for cache ") + code
                                   + QStringLiteral(" as the supposed log date is 1999-08-15. Fallback to "
                                                    "2015-01-01 as this log date is not possible."));

    // A question shows its text the same way.
    shown = ShownBox();
    prompt.askYesNo(QStringLiteral("Delete the list ") + code + u'?');
    ASSERT_EQ(shown.boxes, 1);
    EXPECT_EQ(shown.boxFormat, Qt::PlainText);
    EXPECT_EQ(shown.labelFormat, Qt::PlainText);
    EXPECT_EQ(shown.labelText, QStringLiteral("Delete the list ") + code + u'?');
}

// A box asked for while a window that closes by itself is in front (the update check
// closes a moment after it ends): the window goes away under the open box, and the box
// stays until the user answers it. Over a main window the box belongs to that one; a
// window that stands alone (the colour editor) has the box placed over it.
TEST(MessagePrompt, BoxOutlivesAWindowThatClosesByItselfBeneathIt)
{
    for (const bool alone : {false, true}) {
        SCOPED_TRACE(alone);
        AppState app;
        MessageBoxPrompt prompt(app);
        QWidget main;
        main.resize(400, 300);
        main.show();
        QPointer<QWidget> transient = new QWidget(alone ? nullptr : &main, Qt::Window);
        transient->setAttribute(Qt::WA_DeleteOnClose);
        transient->resize(200, 100);
        transient->show();
        transient->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(transient));
        QWindow* asking = transient->windowHandle();

        // The window closes while the box is open; the box is answered only once the
        // window is gone.
        bool closedUnderTheBox = false;
        bool overTheAsker = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (transient && box) {
                overTheAsker = alone ? box->parentWidget() == nullptr && box->windowHandle()->transientParent() == asking
                                     : box->parentWidget() == &main;
                transient->close();
                closedUnderTheBox = true;
            }
        });
        closer.start(50);
        QTimer watchdog;
        ShownBox shown;
        QObject::connect(transient, &QObject::destroyed, [&] { answerBoxes(watchdog, shown); });
        prompt.message(QStringLiteral("Finds file imported"));
        EXPECT_TRUE(closedUnderTheBox);
        EXPECT_TRUE(overTheAsker);
        EXPECT_TRUE(transient.isNull()) << "the window deleted itself";
        EXPECT_EQ(shown.boxes, 1);
        EXPECT_EQ(shown.labelText, QStringLiteral("Finds file imported"));
    }
}
