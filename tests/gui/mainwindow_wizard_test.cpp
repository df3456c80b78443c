// The main window as a wizard: import, "Next ->" with the analysis once per import,
// back, generate; the filter button of page 3; the opening (today's date, languages);
// the update-due timer; and the whole road through the window as a user walks it.

#include "mainwindow_testing.h"
#include "shell_harness.h"

#include "app/core/exitcodes.h"
#include "page/pagedocument.h"
#include "preview_testing.h"
#include "windows/listbox.h"
#include "windows/pagepanel.h"
#include "windows/wndpreview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The fixture folder comes from the CACHELEDGER_FIXTURES macro, set at build time.
const QString kFinds = QStringLiteral(CACHELEDGER_FIXTURES "/gpx/myfinds_10.gpx");

// Only a key press is sent, with no release, and sendEvent delivers it at once to the given
// widget.
void pressEnter(QWidget* w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

} // namespace

// The fillSpecialCountries hook is replaced by a counter, so the test sees how often the analysis
// runs.
TEST(Wizard, NextWaitsForAnImportAndAnalysesOncePerImport)
{
    Shell shell;
    Application& app = shell.started();
    WndStatistics* w = app.mainWindow();
    int analyses = 0;
    w->fillSpecialCountries = [&] { ++analyses; };
    auto* next = w->control<QPushButton>("BtnPnlNext1");
    auto* import = w->control<QPushButton>("BtnImportGPX");
    auto* panel = w->control<PagePanel>("PnlMain");
    ASSERT_TRUE(next && import && panel);

    // Before any import both Enter and a click on the disabled button must leave page 0 showing.
    EXPECT_FALSE(next->isEnabled());
    pressEnter(w);
    next->click();
    EXPECT_EQ(panel->value(), 0) << "no page 2 before an import";

    // The scripted prompt answers the next file dialog with this path.
    shell.prompt.files = {kFinds};
    import->click();
    EXPECT_TRUE(next->isEnabled());
    EXPECT_EQ(import->text(), "Import new gpx");
    EXPECT_TRUE(w->control<QLabel>("SttImportStatus")->text().startsWith(u"Actual GPX: Walker"));

    // Enter on the window acts as the default "Next ->" button and moves the panel to page index
    // 1.
    pressEnter(w); // Enter presses "Next ->"
    EXPECT_EQ(panel->value(), 1);
    EXPECT_EQ(analyses, 1);
    EXPECT_TRUE(app.data().GPX_ImportCalculated);
    // Going back and forward again must not rerun the analysis of the same import.
    w->control<QPushButton>("BtnPnlBack3")->click();
    EXPECT_EQ(panel->value(), 0);
    next->click();
    EXPECT_EQ(analyses, 1) << "once per import";
    w->control<QPushButton>("BtnCreateStats")->click();
    EXPECT_EQ(analyses, 1) << "the generation finds the import analysed";
    // Generating opens a preview through the application's road.
    ASSERT_NE(app.road()->preview(), nullptr);

    // Imported again through the menu while page 2 shows: the pages past the first work
    // on analysed finds, so the new ones are analysed at once.
    ASSERT_EQ(panel->value(), 1);
    shell.prompt.files = {kFinds};
    // choose returns true when a bound handler took the item.
    ASSERT_TRUE(app.menu()->choose(QStringLiteral("AppMnuImportGPX")));
    EXPECT_TRUE(app.data().GPX_ImportCalculated);
    EXPECT_EQ(analyses, 2) << "a new import is analysed again";
    // Imported on page 1, the finds wait for "Next ->".
    w->control<QPushButton>("BtnPnlBack3")->click();
    shell.prompt.files = {kFinds};
    import->click();
    // An import made on page 1 clears the analysed flag until "Next ->" is pressed.
    EXPECT_FALSE(app.data().GPX_ImportCalculated);
    EXPECT_EQ(analyses, 2);
    next->click();
    EXPECT_EQ(analyses, 3);

    // A failed import leaves "Next ->" off.
    shell.prompt.files = {QStringLiteral(CACHELEDGER_FIXTURES "/gpx/wrongfile.gpx")};
    import->click();
    // The wrong file fails to import and switches "Next ->" off again.
    EXPECT_FALSE(next->isEnabled());
}

TEST(Wizard, FilterButtonAndLeavingPage3)
{
    // The filter window is replaced by hooks: showing it sets the open flag, and closing it calls
    // ListFilterClosed as the real window's closing would.
    MainWindowUnderTest t;
    int shown = 0, closed = 0;
    t.window->showListFilter = [&] {
        ++shown;
        t.data.FlagWndFilterOpen = true;
    };
    t.window->closeListFilter = [&] {
        ++closed;
        t.window->ListFilterClosed();
    };
    auto* panel = t.control<PagePanel>("PnlMain");
    auto* filters = t.control<QPushButton>("BtnFilters");
    // Value 2 is the third page, where the filter button lives.
    panel->setValue(2);
    filters->click();
    EXPECT_EQ(filters->text(), "Filter <-");
    EXPECT_EQ(shown, 1);
    // The button's checked state follows whether a filter is set, not whether the window is open.
    EXPECT_FALSE(filters->isChecked()) << "no filter is set";

    // "<- Back" closes the window; its closing puts the caption back.
    t.control<QPushButton>("BtnPnlBack31")->click();
    EXPECT_EQ(panel->value(), 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(filters->text(), "Filter ->");

    panel->setValue(2);
    filters->click();
    // With a cache name filter set, the second click closes the open window; the button stays
    // checked because a filter is still set.
    t.data.FilterCacheName = QStringLiteral("bridge");
    filters->click();
    EXPECT_EQ(filters->text(), "Filter ->");
    EXPECT_TRUE(filters->isChecked()) << "pressed while a filter is set";
    EXPECT_EQ(closed, 2);
}

// The clock reads 2016-12-31, and opening the window replaces the date with 2017-04-16 and shows
// one system-date warning.
TEST(Wizard, OpeningRaisesAnEarlyClockAndShowsTheLanguages)
{
    QTemporaryDir folder;
    writeBytes(folder.filePath(QStringLiteral("a.cll")), "[LangMenu]Alpha\r\n[Sec05Header]A\r\n");
    writeBytes(folder.filePath(QStringLiteral("b.cll")), "[LangMenu]Beta\r\n[Sec05Header]B\r\n");
    // The file c.cll has no Sec05Header entry.
    writeBytes(folder.filePath(QStringLiteral("c.cll")), "[LangMenu]Gamma\r\n");
    StartUp start;
    // No language file is named "Klingon", so the saved choice cannot be found.
    start.settings.Settings_Set_String(0, QStringLiteral("Language"), QStringLiteral("Klingon"));
    StatisticsData data;
    clLanguage language;
    language.Init_WithPath(folder.path());
    language.Add_DefaultString(QStringLiteral("Sec05Header"), QStringLiteral("English"));
    ScriptedPrompt prompt;
    WndStatistics w(start.app, start.settings, data, language, prompt, new MnuMain, nullptr, tableWithStandIns());
    w.clock = [] { return QDateTime(QDate(2016, 12, 31), QTime(8, 0)); };
    w.Open();
    EXPECT_EQ(data.DateToday, QDate(2017, 4, 16));
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages[0].startsWith(u"Warning: Please check your computers system date!"));

    auto* menu = w.control<QComboBox>("PumLanguage");
    // There are four entries: the built-in English plus one per .cll file.
    ASSERT_EQ(menu->count(), 4);
    EXPECT_EQ(menu->currentIndex(), 0) << "a saved language no file names: the built-in English";
    // The fallback is written back to the settings under its menu name.
    EXPECT_EQ(start.settings.Settings_Get_String(0, QStringLiteral("Language")), "EN - English");
    // With English chosen, the lookup gives the default string added above, not the texts from the
    // files.
    EXPECT_EQ(language.Get_StringForKey(QStringLiteral("Sec05Header")), "English");
}

TEST(Wizard, UpdateTimerStartsTheCheckOnlyWhenDue)
{
    const struct {
        const char* interval;
        const char* last;
        bool on;
        int checks;
    } cases[] = {{"Weekly", "2024-04-24", true, 1}, {"Weekly", "2024-04-25", true, 0}, {"Daily", "2011-01-01", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        MainWindowUnderTest t([&](Settings& s) {
            s.Settings_Set_String(0, QStringLiteral("UpdateInterval"), QLatin1String(c.interval));
            s.Settings_Set_String(0, QStringLiteral("UpdateLastCheck"), QLatin1String(c.last));
            s.Settings_Set_Boolean(0, QStringLiteral("UpdateCheck"), c.on);
        });
        int checks = 0;
        t.window->checkAppUpdate = [&] { ++checks; };
        auto* timer = t.window->control<QTimer>("TmrUpdate");
        ASSERT_NE(timer, nullptr);
        EXPECT_TRUE(timer->isActive()) << "armed by the opening";
        EXPECT_TRUE(timer->isSingleShot());
        EXPECT_EQ(timer->interval(), 500);
        QElapsedTimer waited;
        waited.start();
        // The event loop is pumped for up to 3 seconds so the 500 ms single-shot timer can fire.
        while (timer->isActive() && waited.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(timer->isActive()) << "fired once";
        EXPECT_EQ(checks, c.checks);
    }
}

// The user's road: start, import, Next, tick sections, Generate, preview, save.
TEST(Wizard, WholeRoadThroughTheWindow)
{
    Shell shell;
    Application& app = shell.started();
    WndStatistics* w = app.mainWindow();
    QString chosen = shell.path("mine.html");
    // The save dialog is replaced with a function that returns a fixed path in the shell's folder.
    app.road()->previewServices.chooseSaveFile = [&](const WndPreview::SaveRequest&) { return chosen; };

    shell.prompt.files = {kFinds};
    w->control<QPushButton>("BtnImportGPX")->click();
    w->control<QPushButton>("BtnPnlNext1")->click();
    ASSERT_EQ(w->control<PagePanel>("PnlMain")->value(), 1);

    // Switch the statistics header off and the personal header on, with a text.
    auto* list = w->control<ListBox>("LbxSectionOrder");
    // Row 0 carries the tag 28, which anchors the rows used next.
    ASSERT_EQ(list->cellTag(0, 0).toInt(), 28);
    list->topLevelItem(2)->setCheckState(0, Qt::Checked); // personal header
    list->selectRow(2);
    // Selecting row 2 turns the section-control panel to page value 11, where the personal
    // header's text field sits.
    ASSERT_EQ(w->control<PagePanel>("PnlSectionControl")->value(), 11);
    w->control<QPlainTextEdit>("Edf_16_Text")->setPlainText(QStringLiteral("#Hello from the window"));
    // Section 3 before section 2.
    const int row3 = w->sectionOrder().indexOf(3);
    // Section 3's row is moved to row 3, so it comes after section 2 in the list.
    ASSERT_TRUE(list->requestMove(row3, 3));

    w->control<QPushButton>("BtnCreateStats")->click();
    WndPreview* preview = app.road()->preview();
    ASSERT_NE(preview, nullptr);
    const QString page = app.state().StatisticBuffer.toString();
    EXPECT_TRUE(page.contains(QStringLiteral("Hello from the window")));
    const qsizetype month = page.indexOf(QStringLiteral("name='finds_per_month'"));
    const qsizetype year = page.indexOf(QStringLiteral("name='finds_per_year'"));
    ASSERT_GE(month, 0);
    ASSERT_GE(year, 0);
    // The per-month anchor must come before the per-year anchor in the generated page, which shows
    // the moved order.
    EXPECT_LT(month, year);
    preview->BtnHTMLSave()->click();
    EXPECT_EQ(fileBytes(chosen),
              PageDocument::SavedDocument(page, app.settings(), QStringLiteral("2.1")));
    EXPECT_TRUE(shell.prompt.messages.isEmpty()) << shell.prompt.messages.join(u'\n').toStdString();

    // Closing the window keeps the order for the next start.
    w->close();
    // Closing stores section 3's new position and keeps section 16 switched on.
    EXPECT_EQ(app.settings().Settings_Get_Integer(3, QStringLiteral("Position")), 3);
    EXPECT_TRUE(app.settings().Settings_Get_Boolean(16, QStringLiteral("Enabled")));
}

TEST(Wizard, CommandLineRunThroughTheWindowsImportButton)
{
    // The run uses --html and --quit; the scripted prompt answers the one question with false.
    Shell shell({QStringLiteral("--html"), QStringLiteral("--quit")});
    shell.prompt.answers = {false};
    shell.prompt.files = {kFinds};
    Application& app = *shell.app;
    // The import click is queued so that it runs only after app.run() has started the event loop.
    QTimer::singleShot(0, &app, [&app] { app.mainWindow()->control<QPushButton>("BtnImportGPX")->click(); });
    // If the run hangs, this guard quits after 60 seconds with code 99, so the exit-code check
    // fails instead of the test blocking.
    QTimer::singleShot(60000, &app, [] { App::Quit(99); });
    EXPECT_EQ(app.run(), ExitCode::Normal);
    EXPECT_TRUE(QFile::exists(shell.path("CacheLedger.html")));
    EXPECT_TRUE(shell.prompt.messages.isEmpty()) << shell.prompt.messages.join(u'\n').toStdString();
}
