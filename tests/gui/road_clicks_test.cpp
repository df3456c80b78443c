// The road a new user takes with the mouse: import a finds file, go on to the section
// list, switch two sections by their boxes, generate, and quit through the File menu;
// the settings file keeps the switches, and a command-line run with it writes the page
// they ask for. Ticks on the list page name the cache of their row after any import.

#include "app/core/exitcodes.h"
#include "preview_testing.h"
#include "shell_harness.h"
#include "user_input.h"
#include "windows/filter/wndlistfilter.h"
#include "windows/listbox.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>
#include <optional>

#include <gtest/gtest.h>

namespace {

const QString kFinds = QStringLiteral(CACHELEDGER_FIXTURES "/gpx/myfinds_101.gpx");
constexpr int kHung = 99;

int rowOfSection(const ListBox* sections, int section)
{
    for (int row = 0; row < sections->rowCount(); ++row)
        if (sections->cellTag(row, 0).toInt() == section)
            return row;
    return -1;
}

// The lines of one block of the settings file, up to the next block.
QString block(const QString& ini, const QString& opening)
{
    const qsizetype at = ini.indexOf(opening);
    if (at < 0)
        return {};
    const qsizetype end = ini.indexOf(u'[', at + opening.size());
    return ini.mid(at, end < 0 ? -1 : end - at);
}

// Opens a menu of the bar with a click and clicks one of its items.
void chooseFromMenuBar(MnuMain* bar, const QString& menuName, const QString& itemName)
{
    QMenu* menu = bar->menu(menuName);
    QAction* item = bar->item(itemName);
    ASSERT_TRUE(menu && item);
    bringIntoView(bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    const QPoint at = menu->actionGeometry(item).center();
    QTest::mouseMove(menu, at);
    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
}

} // namespace

TEST(Road, SectionSwitchesClickedInTheListReachTheSettingsFileAndTheNextRun)
{
    Shell shell;
    shell.prompt.answers = {false}; // no older settings file to take over
    shell.prompt.files = {kFinds};
    Application& app = *shell.app;
    QString page;
    bool ticked27 = false;
    bool ticked2 = true;
    QTimer::singleShot(0, &app, [&] {
        WndStatistics* window = app.mainWindow();
        clickControl(window->control<QPushButton>("BtnImportGPX"));
        clickControl(window->control<QPushButton>("BtnPnlNext1"));
        auto* sections = window->control<ListBox>("LbxSectionOrder");
        const int attributes = rowOfSection(sections, 27);
        const int yearly = rowOfSection(sections, 2);
        ASSERT_TRUE(attributes >= 0 && yearly >= 0);
        ASSERT_EQ(sections->cellText(attributes, 1), u"Cache attributes"_qs);
        ASSERT_EQ(sections->cellText(yearly, 1), u"Yearly distribution"_qs);
        ASSERT_FALSE(sections->cellCheck(attributes)) << "switched off by default";
        ASSERT_TRUE(sections->cellCheck(yearly)) << "switched on by default";
        clickCellCheck(sections, attributes, 0);
        clickCellCheck(sections, yearly, 0);
        ticked27 = sections->cellCheck(attributes);
        ticked2 = sections->cellCheck(yearly);
        clickControl(window->control<QPushButton>("BtnCreateStats"));
        page = app.state().StatisticBuffer.toString();
        chooseFromMenuBar(app.menu(), u"FileMenu"_qs, u"FileQuit"_qs);
    });
    QTimer::singleShot(60000, &app, [] { App::Quit(kHung); });
    ASSERT_EQ(app.run(), ExitCode::Normal);
    EXPECT_TRUE(ticked27);
    EXPECT_FALSE(ticked2);
    EXPECT_TRUE(page.contains(u"name='finds_per_attributes'"_qs)) << "the next page has section 27";
    EXPECT_FALSE(page.contains(u"name='finds_per_year'"_qs)) << "and leaves section 2 out";

    const QString ini = QString::fromUtf8(fileBytes(shell.iniPath()));
    EXPECT_TRUE(block(ini, u"[SECTION:27]"_qs).contains(u"Enabled: YES"_qs)) << ini.toStdString();
    EXPECT_TRUE(block(ini, u"[SECTION:02]"_qs).contains(u"Enabled: NO"_qs)) << ini.toStdString();

    // A command-line run on that settings file writes the page the switches ask for.
    Shell next({u"--html"_qs, u"--quit"_qs}, shell.work.path());
    next.prompt.files = {kFinds};
    Application& again = *next.app;
    QTimer::singleShot(0, &again, [&again] { again.menu()->choose(u"AppMnuImportGPX"_qs); });
    QTimer::singleShot(60000, &again, [] { App::Quit(kHung); });
    ASSERT_EQ(again.run(), ExitCode::Normal);
    const QString saved = QString::fromUtf8(fileBytes(shell.path("CacheLedger.html")));
    EXPECT_TRUE(saved.contains(u"name='finds_per_attributes'"_qs));
    EXPECT_FALSE(saved.contains(u"name='finds_per_year'"_qs));
}

namespace {

bool waitUntil(const std::function<bool()>& done, int ms = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QTest::qWait(20);
    return done();
}

// The text of the page that the viewer shows; empty when it does not answer in time.
QString shownText(QWebEngineView* view)
{
    auto text = std::make_shared<std::optional<QString>>(); // a late answer must find it alive
    view->page()->toPlainText([text](const QString& t) { *text = t; });
    waitUntil([&] { return text->has_value(); }, 5000);
    return text->value_or(QString());
}

void clickTab(QTabWidget* panel, int tab)
{
    QTabBar* tabs = panel->tabBar();
    bringIntoView(tabs);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    ASSERT_EQ(panel->currentIndex(), tab);
}

} // namespace

// The road of a user who edits the generated page: import, "Next ->", "Generate
// statistics", a heading typed at the start of the source, back to the preview. Once
// its load has finished the viewer shows the edited page from its top, the heading in
// sight; it did show the new text, but scrolled down by the heading's height.
TEST(Road, PreviewShowsTheGeneratedPageAsEditedInItsSource)
{
    Shell shell;
    shell.prompt.answers = {false}; // no older settings file to take over
    shell.prompt.files = {kFinds};
    Application& app = *shell.app;
    QString before;
    QString after;
    QString source;
    QPointF scrolled(-1, -1);
    int loads = 0;
    QTimer::singleShot(0, &app, [&] {
        WndStatistics* window = app.mainWindow();
        clickControl(window->control<QPushButton>("BtnImportGPX"));
        clickControl(window->control<QPushButton>("BtnPnlNext1"));
        clickControl(window->control<QPushButton>("BtnCreateStats"));
        WndPreview* preview = app.road()->preview();
        ASSERT_TRUE(preview && preview->HTMLPreview());
        QWebEngineView* view = preview->HTMLPreview();
        QObject::connect(view, &QWebEngineView::loadFinished, [&](bool ok) { loads += ok ? 1 : 0; });
        ASSERT_TRUE(waitUntil([&] { return loads == 1; }));
        before = shownText(view);

        clickTab(preview->TabPanel1(), WndPreview::SourceTab);
        clickControl(preview->EdfProfile()->viewport());
        pressKey(Qt::Key_Home, Qt::ControlModifier);
        typeText(u"<h1>EDITED</h1>"_qs);
        source = preview->SourceText();
        clickTab(preview->TabPanel1(), WndPreview::PreviewTab);
        EXPECT_TRUE(waitUntil([&] { return loads == 2; })) << "no load finished after the edit";
        QTest::qWait(300); // the view settles where the engine puts it
        after = shownText(view);
        scrolled = view->page()->scrollPosition();
        chooseFromMenuBar(app.menu(), u"FileMenu"_qs, u"FileQuit"_qs);
    });
    QTimer::singleShot(90000, &app, [] { App::Quit(kHung); });
    ASSERT_EQ(app.run(), ExitCode::Normal);
    ASSERT_TRUE(source.startsWith(u"<h1>EDITED</h1><style"_qs));
    EXPECT_TRUE(before.contains(u"Max & Moritz"_qs)) << before.left(300).toStdString();
    EXPECT_FALSE(before.contains(u"EDITED"_qs));
    EXPECT_TRUE(after.startsWith(u"EDITED\n"_qs)) << after.left(300).toStdString();
    EXPECT_TRUE(after.contains(u"Max & Moritz"_qs));
    EXPECT_EQ(scrolled, QPointF(0, 0)) << "the edited page is shown from its top";
}

namespace {

// Four finds stored in another order than their dates: GC3003, GC3001, GC3004,
// GC3002 in the file; GC3001 to GC3004 once the analysis has sorted them.
const QString kUnsorted = QStringLiteral(CACHELEDGER_FIXTURES "/gpx/references_unsorted.gpx");

QStringList shownCodes(const QAbstractItemView* view)
{
    QStringList codes;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        codes << cellIndex(view, row, 2).data().toString();
    return codes;
}

} // namespace

// A list of finds is shown, and a tick taken, only on analysed finds: after the same
// file is imported again from the File menu past the first page, the rows of the FTF
// list stand in date order, and a tick on the third names the cache of that row in the
// settings file and on the page, also when the filter refills the rows after an import.
TEST(Road, ATickAfterAnImportFromTheMenuNamesTheCacheOfItsRow)
{
    Shell shell;
    shell.prompt.answers = {false}; // no older settings file to take over
    Application& app = *shell.app;
    const QStringList sorted = {u"GC3001"_qs, u"GC3002"_qs, u"GC3003"_qs, u"GC3004"_qs};
    QStringList afterImport, afterFilterImport;
    QString page;
    QTimer::singleShot(0, &app, [&] {
        WndStatistics* window = app.mainWindow();
        shell.prompt.files = {kUnsorted};
        clickControl(window->control<QPushButton>("BtnImportGPX"));
        clickControl(window->control<QPushButton>("BtnPnlNext1"));
        auto* sections = window->control<ListBox>("LbxSectionOrder");
        clickCell(sections, rowOfSection(sections, 18), 1);
        auto* lists = window->control<ListBox>("LbxSpecialCacheSelect");
        clickCellCheck(lists, 0, 0); // the FTF list goes on the page
        clickCell(lists, 0, 1);
        clickControl(window->control<QPushButton>("BtnEditSpecialList"));
        auto* finds = window->control<QAbstractItemView>("LbxSpecialCache");
        ASSERT_EQ(shownCodes(finds), sorted);
        clickControl(window->control<QPushButton>("BtnPnlBack31"));

        shell.prompt.files = {kUnsorted};
        chooseFromMenuBar(app.menu(), u"FileMenu"_qs, u"AppMnuImportGPX"_qs);
        clickControl(window->control<QPushButton>("BtnEditSpecialList"));
        afterImport = shownCodes(finds);
        clickCellCheck(finds, 2, 0);

        // Imported again from the list page with the filter open: the filter's refill
        // shows the finds as analysed too.
        clickControl(window->control<QPushButton>("BtnFilters"));
        WndListFilter* filter = app.listFilterWindow();
        ASSERT_NE(filter, nullptr);
        shell.prompt.files = {kUnsorted};
        chooseFromMenuBar(app.menu(), u"FileMenu"_qs, u"AppMnuImportGPX"_qs);
        clickControl(filter->control<QLineEdit>("EdfCacheName"));
        typeText(u"a"_qs);
        afterFilterImport = shownCodes(finds);
        pressKey(Qt::Key_Backspace);
        clickControl(filter->control<QPushButton>("BtnClose"));

        clickControl(window->control<QPushButton>("BtnPnlBack31"));
        clickControl(window->control<QPushButton>("BtnCreateStats"));
        page = app.state().StatisticBuffer.toString();
        chooseFromMenuBar(app.menu(), u"FileMenu"_qs, u"FileQuit"_qs);
    });
    QTimer::singleShot(90000, &app, [] { App::Quit(kHung); });
    ASSERT_EQ(app.run(), ExitCode::Normal);
    EXPECT_EQ(afterImport, sorted);
    // "a" is in every name but that of GC3002 ("Plain path" has one too): all four stay.
    EXPECT_EQ(afterFilterImport, sorted);

    // The tick on the third row: find 2 of the sorted finds, GC3003.
    ASSERT_EQ(app.state().SpecialCacheCount.value(0), 1);
    const qint64 find = app.state().SpecialCacheIndex[0][0];
    EXPECT_EQ(find, 2);
    EXPECT_EQ(app.data().ArrayFoundCode.text(find), u"GC3003"_qs);
    const QString ini = QString::fromUtf8(fileBytes(shell.iniPath()));
    EXPECT_TRUE(block(ini, u"[SPECIALCACHE:FTF]"_qs).contains(u"\r\nEntry: 2, "_qs)) << ini.toStdString();
    EXPECT_TRUE(page.contains(u"GC3003"_qs));
    EXPECT_TRUE(page.contains(u"Catch &amp; Release"_qs));
}
