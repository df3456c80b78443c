// The whole road through the program's windows, headless: settings file, import of a
// finds file, analysis, generation, preview window, saved page; and the same road
// unattended from the command line.

#include "app/core/exitcodes.h"
#include "app/gui/application.h"
#include "shell_harness.h"
#include "page/pagedocument.h"
#include "preview_testing.h"

#include "../core/settings_testing.h"
#include "../core/shell_testing.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

const QString kFinds = QStringLiteral(CACHELEDGER_FIXTURES "/gpx/myfinds_10.gpx");


void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Ends a run that would otherwise wait for a window, so that the test fails instead of hanging.
constexpr int kHung = 99;

} // namespace

TEST(Road, SettingsImportAnalysisGenerationPreviewAndSave)
{
    Shell shell;
    writeFile(shell.path("CacheLedger.ini"),
              "Version: Cacheledger02\r\n[SECTION:00]\r\nDateFormat: YYYY-MM-DD\r\n");
    Application& app = *shell.app;
    app.Event_Open();
    ASSERT_EQ(app.settings().Settings_Get_String(0, QStringLiteral("DateFormat")), QStringLiteral("YYYY-MM-DD"));
    GenerationRoad* road = app.road();
    ASSERT_NE(road, nullptr);
    QString chosen = shell.path("statistic.html");
    road->previewServices.chooseSaveFile = [&](const WndPreview::SaveRequest&) { return chosen; };

    shell.prompt.files = {kFinds};
    ASSERT_TRUE(app.menu()->choose(QStringLiteral("AppMnuImportGPX")));
    EXPECT_GT(app.data().CountFounds, 0u);
    EXPECT_EQ(road->status().window(), nullptr) << "the busy window is gone after the import";
    EXPECT_EQ(road->preview(), nullptr) << "no switch: the import generates nothing";

    ASSERT_TRUE(app.menu()->choose(QStringLiteral("AppMnuGenerateStats")));
    EXPECT_TRUE(app.data().GPX_ImportCalculated);
    EXPECT_EQ(road->status().window(), nullptr);
    WndPreview* preview = road->preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    const QString page = app.state().StatisticBuffer.toString();
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(page.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(page.count(u'\n'), page.count(QStringLiteral("\r\n"))) << "every line of the page ends in CR LF";
    EXPECT_TRUE(page.contains(QStringLiteral("Walker"))) << "the finder's name from the file";
    EXPECT_TRUE(page.contains(QStringLiteral("2016-01-02"))) << "the file's date in the stored date format";
    EXPECT_EQ(preview->SourceText(), page);

    preview->BtnHTMLSave()->click();
    const QByteArray saved = fileBytes(chosen);
    const QByteArray head =
        "<!DOCTYPE html PUBLIC '-//W3C//DTD XHTML 1.0 Transitional//EN'\r\n"
        "'http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd'>\r\n"
        "<html xmlns='http://www.w3.org/1999/xhtml' xml:lang='en' lang='en'>\r\n"
        "<head>\r\n"
        "<meta http-equiv='content-type' content='text/html; charset=UTF-8' />\r\n"
        "<meta http-equiv='content-language' content='en' />\r\n"
        "<meta name='generator' content='CacheLedger 2.1 by Brisklane' />\r\n"
        "<title>Statistics</title>\r\n"
        "</head>\r\n"
        "<body>\r\n";
    EXPECT_EQ(saved, head + page.toUtf8() + QByteArray("</body>\r\n</html>\r\n"));
    EXPECT_EQ(app.settings().Settings_Get_String(0, QStringLiteral("InitialDirHTML")),
              QDir(shell.work.path()).absolutePath());
    EXPECT_TRUE(shell.prompt.messages.isEmpty()) << shell.prompt.messages.join(u'\n').toStdString();

    // A second generation finds the window open: the new page arrives, nothing else.
    preview->EdfProfile()->appendPlainText(QStringLiteral("<p>edited</p>"));
    ASSERT_TRUE(app.menu()->choose(QStringLiteral("AppMnuGenerateStats")));
    EXPECT_EQ(road->preview(), preview);
    EXPECT_EQ(preview->SourceText(), app.state().StatisticBuffer.toString());
}

TEST(Road, CommandLineHtmlQuitSavesThePageAndEnds)
{
    Shell shell({QStringLiteral("--html"), QStringLiteral("--quit")});
    shell.prompt.answers = {false}; // no settings file yet: the offer to import an older one
    shell.prompt.files = {kFinds};
    Application& app = *shell.app;
    QTimer::singleShot(0, &app, [&app] { app.menu()->choose(QStringLiteral("AppMnuImportGPX")); });
    QTimer::singleShot(60000, &app, [] { App::Quit(kHung); });
    EXPECT_EQ(app.run(), ExitCode::Normal);
    EXPECT_TRUE(shell.prompt.files.isEmpty()) << "the import dialog was answered";
    const QString file = shell.path("CacheLedger.html");
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(fileBytes(file),
              PageDocument::SavedDocument(app.state().StatisticBuffer.toString(), app.settings(), QStringLiteral("2.1")));
    EXPECT_TRUE(app.state().StatisticBuffer.bytes().contains("Walker"));
    ASSERT_NE(app.road()->preview(), nullptr);
    EXPECT_FALSE(app.road()->preview()->isVisible()) << "the preview of an ending run stays hidden";
    EXPECT_TRUE(shell.prompt.messages.isEmpty()) << shell.prompt.messages.join(u'\n').toStdString();
}

TEST(Road, CommandLineSaveIntoAnUnwritableFolderEndsWithCode3)
{
    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("readonly"));
    QDir().mkpath(folder);
    if (::geteuid() == 0)
        QDir().mkpath(folder + QStringLiteral("/CacheLedger.html")); // the superuser writes anywhere else
    else
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        Shell shell({QStringLiteral("--html"), QStringLiteral("--quit")}, folder);
        shell.prompt.answers = {false};
        shell.prompt.files = {kFinds};
        Application& app = *shell.app;
        QTimer::singleShot(0, &app, [&app] { app.menu()->choose(QStringLiteral("AppMnuImportGPX")); });
        QTimer::singleShot(60000, &app, [] { App::Quit(kHung); });
        testing::internal::CaptureStderr();
        const int code = app.run();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, ExitCode::NoSaveFile) << "no window waits for the user";
        EXPECT_NE(err.find("Error: Can't create the html file for output."), std::string::npos) << err;
        EXPECT_NE(err.find("CacheLedger.html"), std::string::npos) << err;
        EXPECT_FALSE(shell.prompt.messages.contains(QStringLiteral("Error: Can't create the html file for output.")));
        EXPECT_FALSE(QFileInfo(folder + QStringLiteral("/CacheLedger.html")).isFile());
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// "--html" alone leaves the windows to the user: a page file that cannot be written is
// told in a box over the preview, which stays open so that the page can be saved
// elsewhere.
TEST(Road, CommandLineHtmlSaveThatFailsKeepsThePreviewForSavingElsewhere)
{
    Shell shell({QStringLiteral("--html")});
    const QString blocked = shell.path("CacheLedger.html");
    ASSERT_TRUE(QDir().mkpath(blocked)); // a folder stands where the file should go
    shell.prompt.answers = {false};
    shell.prompt.files = {kFinds};
    Application& app = *shell.app;
    const QString elsewhere = shell.path("elsewhere.html");
    constexpr int kStillOpen = 42;
    bool previewAndBox = false;
    QTimer::singleShot(0, &app, [&] {
        app.road()->previewServices.chooseSaveFile = [&](const WndPreview::SaveRequest&) { return elsewhere; };
        QPushButton* import = app.mainWindow()->control<QPushButton>("BtnImportGPX");
        QTest::mouseClick(import, Qt::LeftButton, {}, import->rect().center());
        WndPreview* preview = app.road()->preview();
        ASSERT_NE(preview, nullptr);
        previewAndBox = preview->isVisible() && shell.prompt.messages.size() == 1;
        QTest::mouseClick(preview->BtnHTMLSave(), Qt::LeftButton, {}, preview->BtnHTMLSave()->rect().center());
        App::Quit(kStillOpen);
    });
    QTimer::singleShot(60000, &app, [] { App::Quit(kHung); });
    testing::internal::CaptureStderr();
    EXPECT_EQ(app.run(), kStillOpen) << "the run went on";
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(previewAndBox) << "the preview is open and the box told the failure";
    ASSERT_EQ(shell.prompt.messages.size(), 1);
    // The path is named once, then what is wrong with it.
    EXPECT_EQ(shell.prompt.messages[0], QStringLiteral("Error: Can't create the html file for output. (")
                                            + QDir::toNativeSeparators(blocked)
                                            + QStringLiteral(": a folder of this name is in the way)"));
    EXPECT_EQ(err.find("Can't create the html file"), std::string::npos) << err;
    EXPECT_EQ(fileBytes(elsewhere),
              PageDocument::SavedDocument(app.state().StatisticBuffer.toString(), app.settings(), QStringLiteral("2.1")));
}

namespace {

// Whether a "Please wait..." window is on screen.
bool waitWindowUp()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<WndGenerateStatus*>(w) && w->isVisible())
            return true;
    return false;
}

// Notes whether a "Please wait..." window was up when the preview window came on screen.
class PreviewShowWatch : public QObject {
public:
    bool shown = false;
    bool waitWindowWasUp = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<WndPreview*>(watched) && !shown) {
            shown = true;
            waitWindowWasUp = waitWindowUp();
        }
        return false;
    }
};

} // namespace

// "--html" alone: the import runs the generation inside its own "Please wait..."
// window, yet that window is gone before the preview opens, also while a box says
// that the page file could not be written.
TEST(Road, CommandLineHtmlOpensThePreviewWithTheWaitWindowGone)
{
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked);
        Shell shell({QStringLiteral("--html")});
        if (blocked) {
            ASSERT_TRUE(QDir().mkpath(shell.path("CacheLedger.html")));
        }
        shell.prompt.answers = {false};
        shell.prompt.files = {kFinds};
        std::optional<bool> waitUpAtTheBox;
        shell.prompt.whileShown = [&](const QString&) { waitUpAtTheBox = waitWindowUp(); };
        PreviewShowWatch watch;
        qApp->installEventFilter(&watch);
        Application& app = *shell.app;
        constexpr int kStillOpen = 42;
        QTimer::singleShot(0, &app, [&] {
            QPushButton* import = app.mainWindow()->control<QPushButton>("BtnImportGPX");
            QTest::mouseClick(import, Qt::LeftButton, {}, import->rect().center());
            App::Quit(kStillOpen);
        });
        QTimer::singleShot(60000, &app, [] { App::Quit(kHung); });
        EXPECT_EQ(app.run(), kStillOpen);
        qApp->removeEventFilter(&watch);
        ASSERT_TRUE(watch.shown);
        EXPECT_FALSE(watch.waitWindowWasUp) << "the preview opened with the wait window up";
        ASSERT_EQ(waitUpAtTheBox.has_value(), blocked);
        if (blocked) {
            EXPECT_FALSE(*waitUpAtTheBox) << "the wait window stood behind the box";
        }
        EXPECT_FALSE(waitWindowUp());
        EXPECT_EQ(QFileInfo(shell.path("CacheLedger.html")).isFile(), !blocked);
    }
}

// Whatever fails on the command-line road, the run ends by itself with its code and
// says why on standard error.
TEST(Road, CommandLineImportFailuresSayWhyAndEndWithTheirCodes)
{
    QTemporaryDir dir;
    const QByteArray whole = fileBytes(kFinds);
    const QString cut = dir.filePath(QStringLiteral("interrupted.gpx"));
    writeFile(cut, whole.left(whole.size() / 2));
    const QString missing = dir.filePath(QStringLiteral("missing.gpx"));
    struct Case {
        QString file;
        int expected;
        QString message;
    };
    const Case cases[] = {
        {QStringLiteral(CACHELEDGER_FIXTURES "/gpx/nofinds.gpx"), ExitCode::NoFinds,
         QStringLiteral("Error: Can't find any log entry in the file.")},
        {QStringLiteral(CACHELEDGER_FIXTURES "/gpx/wrongfile.gpx"), ExitCode::WrongFile,
         QStringLiteral("Incorrect file: Please select the special 'my finds' gpx file")},
        {missing, ExitCode::CannotOpen, QStringLiteral("Error: can't open the my finds gpx file.")},
        {cut, ExitCode::WrongFile,
         QStringLiteral("Error: The file %1 is incomplete").arg(QDir::toNativeSeparators(cut))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        Shell shell({QStringLiteral("--html"), QStringLiteral("--quit")});
        shell.prompt.answers = {false};
        shell.prompt.files = {c.file};
        shell.prompt.echoToStderr = true;
        Application& app = *shell.app;
        QTimer::singleShot(0, &app, [&app] { app.menu()->choose(QStringLiteral("AppMnuImportGPX")); });
        QTimer::singleShot(60000, &app, [] { App::Quit(kHung); });
        testing::internal::CaptureStderr();
        const int code = app.run();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, c.expected);
        EXPECT_NE(err.find(c.message.toStdString()), std::string::npos) << err;
        EXPECT_EQ(app.road()->preview(), nullptr) << "nothing was generated";
        EXPECT_FALSE(QFile::exists(shell.path("CacheLedger.html")));
    }
}

TEST(Road, CommandLineGenerationThatFailsEndsWithItsCode)
{
    Shell shell({QStringLiteral("--html"), QStringLiteral("--quit")});
    shell.prompt.answers = {false};
    shell.prompt.files = {kFinds};
    shell.prompt.echoToStderr = true;
    Application& app = *shell.app;
    QTimer::singleShot(0, &app, [&app] {
        // Stands for any step that gives up, such as an allocation that fails.
        app.road()->generationSteps.analyze = [](PageContext&) { throw std::bad_alloc(); };
        app.menu()->choose(QStringLiteral("AppMnuImportGPX"));
    });
    QTimer::singleShot(60000, &app, [] { App::Quit(kHung); });
    testing::internal::CaptureStderr();
    const int code = app.run();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, ExitCode::GenerationFailed);
    EXPECT_NE(err.find("Error: The statistics could not be generated"), std::string::npos) << err;
    EXPECT_EQ(app.road()->preview(), nullptr);
    EXPECT_FALSE(QFile::exists(shell.path("CacheLedger.html")));
}

TEST(Road, ExportMenuWritesTheFindsAsCsv)
{
    Shell shell;
    shell.prompt.answers = {false}; // no older settings file to take over
    Application& app = *shell.app;
    app.Event_Open();
    shell.prompt.files = {kFinds};
    ASSERT_TRUE(app.menu()->choose(QStringLiteral("AppMnuImportGPX")));
    ASSERT_GT(app.data().CountFounds, 0u);

    const QString csv = shell.path("finds.csv");
    shell.prompt.saveFiles = {csv};
    ASSERT_TRUE(app.menu()->choose(QStringLiteral("AppMnuFileAppExportCSV")));
    EXPECT_EQ(shell.prompt.suggestedNames, QStringList{QStringLiteral("FindsExport.csv")});
    const QByteArray bytes = fileBytes(csv);
    EXPECT_EQ(bytes.count("\r\n"), qsizetype(app.data().CountFounds) + 1) << "a header and one line per find";
    EXPECT_TRUE(shell.prompt.messages.isEmpty()) << shell.prompt.messages.join(u'\n').toStdString();

    // A folder that takes no file: the failure is reported, nothing claims success.
    shell.prompt.saveFiles = {shell.path("missing/folder/finds.csv")};
    ASSERT_TRUE(app.menu()->choose(QStringLiteral("AppMnuFileAppExportCSV")));
    EXPECT_EQ(shell.prompt.messages.size(), 1);
}

// Mend: a hand-edited unit in the settings file is read ignoring letter case, in the
// window as on the page, and written back in its own spelling: the unit never flips.
TEST(Road, DistanceUnitOfAnyLetterCaseIsKeptAndStoredCanonically)
{
    const struct {
        const char* stored;
        bool kilometres;
    } cases[] = {{"kilometres", true}, {"Kilometres", true}, {"KILOMETRES", true},
                 {"miles", false},      {"Miles", false},      {"furlongs", false}};
    QString pages[2]; // the page of the canonical spelling: miles, kilometres
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Shell shell;
        writeFile(shell.path("CacheLedger.ini"),
                  QByteArray("Version: Cacheledger02\r\n[SECTION:00]\r\nUpdateCheck: NO\r\nDistanceUnit: ") + c.stored
                      + "\r\n");
        Application& app = *shell.app;
        bool shownKilometres = false;
        QString page;
        QTimer::singleShot(0, &app, [&] {
            shownKilometres = app.mainWindow()->control<QRadioButton>("Rbt_00_DistanceUnit", 0)->isChecked();
            shell.prompt.files = {kFinds};
            app.menu()->choose(QStringLiteral("AppMnuImportGPX"));
            app.menu()->choose(QStringLiteral("AppMnuGenerateStats"));
            page = app.state().StatisticBuffer.toString();
            app.mainWindow()->close();
        });
        QTimer::singleShot(60000, &app, [] { App::Quit(kHung); });
        EXPECT_EQ(app.run(), ExitCode::Normal);
        // The footer's time taken differs from run to run.
        page.replace(QRegularExpression(QStringLiteral(" in \\d+\\.\\d seconds with ")), QStringLiteral(" in - seconds with "));
        EXPECT_TRUE(page.contains(QStringLiteral(" in - seconds with ")));
        EXPECT_EQ(shownKilometres, c.kilometres);
        EXPECT_TRUE(fileBytes(shell.iniPath())
                        .contains(c.kilometres ? "\r\nDistanceUnit: kilometres\r\n" : "\r\nDistanceUnit: miles\r\n"));
        ASSERT_FALSE(page.isEmpty());
        EXPECT_TRUE(page.contains(c.kilometres ? QStringLiteral("</b> km</td></tr>") : QStringLiteral("</b> miles</td></tr>")));
        QString& canonical = pages[c.kilometres ? 1 : 0];
        if (canonical.isEmpty())
            canonical = page;
        EXPECT_EQ(page, canonical) << "the same page as the unit's own spelling";
    }
    EXPECT_NE(pages[0], pages[1]);
}

// The settings a user chose show on the page of an unattended run: the colour
// profile, the page language, the order of the sections and the flags of a section.
TEST(Road, CommandLineRunUsesTheStoredProfileLanguageOrderAndFlags)
{
    QTemporaryDir program;
    const QString languages = program.filePath(QStringLiteral("CacheLedger Resources/Languages"));
    ASSERT_TRUE(QDir().mkpath(languages));
    writeFile(languages + QStringLiteral("/a_first.cll"), "[LangMenu]First\r\n[Sec05Header]Erste Sprache\r\n");
    writeFile(languages + QStringLiteral("/b_test.cll"), "[LangMenu]Testish\r\n[Sec05Header]Funde pro Jahr\r\n");

    Shell shell({QStringLiteral("--html"), QStringLiteral("--quit")}, QString(), program.path());
    writeFile(shell.path("CacheLedger.ini"),
              "Version: Cacheledger02\r\n[SECTION:00]\r\nColorProfile: Default_02\r\nLanguage: Testish\r\n"
              "[SECTION:02]\r\nPosition: 6\r\n[SECTION:03]\r\nPosition: 5\r\n"
              "[SECTION:04]\r\nShowFlags: YES\r\n");
    shell.prompt.files = {kFinds};
    Application& app = *shell.app;
    QTimer::singleShot(0, &app, [&app] { app.menu()->choose(QStringLiteral("AppMnuImportGPX")); });
    QTimer::singleShot(60000, &app, [] { App::Quit(kHung); });
    ASSERT_EQ(app.run(), ExitCode::Normal);
    const QString page = QString::fromUtf8(fileBytes(shell.path("CacheLedger.html")));

    const QString title = builtInColorPalette(1)[1][0];
    EXPECT_TRUE(page.contains(QStringLiteral("background: #") + title)) << "the title colour of Default_02";
    EXPECT_FALSE(page.contains(QStringLiteral("background: #") + builtInColorPalette(0)[1][0]));
    EXPECT_TRUE(page.contains(QStringLiteral("Funde pro Jahr"))) << "the heading from the chosen language";
    EXPECT_EQ(app.settings().Settings_Get_String(0, QStringLiteral("Language")), QStringLiteral("Testish"));
    const qsizetype month = page.indexOf(QStringLiteral("name='finds_per_month'"));
    const qsizetype year = page.indexOf(QStringLiteral("name='finds_per_year'"));
    ASSERT_GE(month, 0);
    ASSERT_GE(year, 0);
    EXPECT_LT(month, year) << "section 3 stands at row 5, before section 2 at row 6";
    EXPECT_TRUE(page.contains(QStringLiteral("countryflags/16x16/ch.png"))) << "Switzerland's flag in the milestones";
    EXPECT_FALSE(page.contains(QStringLiteral("countryflags/16x16/.png")));
}
