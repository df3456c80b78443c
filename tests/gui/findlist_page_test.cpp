// Page 3 driven as the user drives it: a synthetic finds file imported and analysed,
// a special-cache list chosen, "Filter ->" opening the filter window, typing and
// clicking there narrowing the rows of the same list view, a box ticked with the
// mouse, and the window closed by its button and by the toggle; names and logs read as
// a browser reads them, and the filter matching what the rows show. CACHELEDGER_PAGE3_FINDS
// sets the number of finds (default 500); with CACHELEDGER_SCREENSHOT_DIR set the
// page, the filter window and the whole screen are kept there.

#include "shell_harness.h"
#include "user_input.h"

#include "analysis/findqueries.h"
#include "gpxsynth.h"
#include "model/html.h"
#include "model/text.h"
#include "windows/filter/wndlistfilter.h"
#include "windows/listbox.h"
#include "windows/listview.h"
#include "windows/main/findlistmodel.h"
#include "windows/pagepanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

void click(QWidget* w, QPoint at)
{
    sendMouse(w, QEvent::MouseButtonPress, at);
    sendMouse(w, QEvent::MouseButtonRelease, at);
}
void click(QWidget* w)
{
    click(w, w->rect().center());
}
// A radio button is hit on its indicator, left of its text.
void clickRadio(QRadioButton* radio)
{
    click(radio, QPoint(8, radio->height() / 2));
}

// Types key by key, the page repainted after each as it is for the user.
void typeInto(QLineEdit* field, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QApplication::processEvents();
    }
}

// Clicks the check box of a row's first cell where the view draws it.
void clickBox(ListView* view, int row)
{
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.rect = view->visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = index.data().toString();
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    click(view->viewport(), box.center());
}

// The find indexes shown by the view, in row order.
QList<qint64> shownFinds(const ListView* view)
{
    QList<qint64> finds;
    for (int r = 0; r < view->rowCount(); ++r)
        finds << view->model()->index(r, MainWindow::FindListModel::Code).data(Qt::UserRole).toLongLong();
    return finds;
}

// A synthetic finds file in the shell's folder; empty when it could not be written.
QString synthFile(const Shell& shell, quint32 finds)
{
    const QString gpx = shell.path("finds.gpx");
    Synth::Options options;
    options.finds = finds;
    return Synth::writeMyFindsFile(gpx, options, false) ? gpx : QString();
}

void keep(QWidget* w, const char* name)
{
    const QString dir = qEnvironmentVariable("CACHELEDGER_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QApplication::processEvents();
    w->grab().save(dir + u'/' + QLatin1String(name));
}

} // namespace

TEST(FindListPage, FilterWindowNarrowsTheRowsEndToEnd)
{
    const quint32 finds = findsFromEnvironment("CACHELEDGER_PAGE3_FINDS", 500);
    Shell shell;
    const QString gpx = synthFile(shell, finds);
    ASSERT_FALSE(gpx.isEmpty());

    Application& app = shell.started();
    WndStatistics* w = app.mainWindow();
    w->resize(1000, 720);
    shell.prompt.files = {gpx};
    ASSERT_TRUE(app.menu()->choose(QStringLiteral("AppMnuImportGPX")));
    ASSERT_EQ(app.data().CountFounds, finds);
    click(w->control<QPushButton>("BtnPnlNext1")); // the analysis, which fills list 0 "FTF"
    ASSERT_TRUE(app.data().GPX_ImportCalculated);

    auto* view = w->control<ListView>("LbxSpecialCache");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->rowCount(), 0) << "no list chosen yet";
    QElapsedTimer timer;
    timer.start();
    w->control<ListBox>("LbxSpecialCacheSelect")->selectRow(0);
    const qint64 fillMs = timer.elapsed();
    ASSERT_EQ(view->rowCount(), int(finds));
    // The number column is as designed, or wider where the padded numbers need it.
    EXPECT_GE(view->columnWidth(0), 70);
    EXPECT_GE(view->columnWidth(0), view->sizeHintForIndex(view->model()->index(0, 0)).width());
    EXPECT_EQ(view->columnWidth(1), 100);
    auto* pages = w->control<PagePanel>("PnlMain");
    pages->setValue(2);
    timer.start();
    QApplication::processEvents();
    const qint64 firstPaintMs = timer.elapsed();
    view->selectRow(1);
    EXPECT_EQ(w->control<QPlainTextEdit>("EdfSpecialLog")->toPlainText(),
              htmlTextAsShown(app.data().ArrayFoundLogText[1]));

    QAbstractItemModel* model = view->model();
    int resets = 0;
    QObject::connect(model, &QAbstractItemModel::modelReset, [&] { ++resets; });

    // "Filter ->" opens the window beside the page.
    auto* toggle = w->control<QPushButton>("BtnFilters");
    click(toggle);
    EXPECT_EQ(toggle->text(), u"Filter <-"_qs);
    EXPECT_FALSE(toggle->isChecked());
    WndListFilter* filter = app.listFilterWindow();
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->isVisible());
    EXPECT_TRUE(app.data().FlagWndFilterOpen);
    EXPECT_EQ(resets, 0) << "opening refills nothing";

    // Every keystroke refills the same view through its model; the rows are the finds
    // whose name holds the text, letter case ignored.
    const QString typed = u"Number 12"_qs;
    timer.start();
    typeInto(filter->control<QLineEdit>("EdfCacheName"), typed);
    const qint64 typingMs = timer.elapsed();
    EXPECT_EQ(app.data().FilterCacheName, typed);
    EXPECT_EQ(resets, typed.size());
    EXPECT_EQ(view->model(), model) << "the view keeps its model";
    QList<qint64> named;
    for (quint32 i = 0; i < finds; ++i)
        if (textContains(htmlTextAsShown(app.data().ArrayFoundName[i]), typed))
            named << i;
    ASSERT_FALSE(named.isEmpty());
    ASSERT_LT(named.size(), qsizetype(finds));
    EXPECT_EQ(shownFinds(view), named);
    EXPECT_TRUE(w->control<QPlainTextEdit>("EdfSpecialLog")->toPlainText().isEmpty()) << "a refill selects no row";

    // Only archived caches, then a box ticked with the mouse while the window is open.
    clickRadio(filter->member("RbtArchived", 2));
    EXPECT_EQ(app.data().FilterSettings[1], 2);
    QList<qint64> archived;
    for (qint64 i : named)
        if (app.data().ArrayFoundArchived[i])
            archived << i;
    EXPECT_EQ(shownFinds(view), archived);
    keep(w, "page3_filtered.png");
    keep(filter, "page3_filter_window.png");
    if (!qEnvironmentVariableIsEmpty("CACHELEDGER_SCREENSHOT_DIR") && QGuiApplication::primaryScreen())
        QGuiApplication::primaryScreen()->grabWindow(0).save(qEnvironmentVariable("CACHELEDGER_SCREENSHOT_DIR")
                                                             + u"/page3_screen.png"_qs);
    ASSERT_FALSE(archived.isEmpty());
    const qint64 ticked = archived.first();
    const qint64 before = app.state().SpecialCacheCount[0];
    const bool wasEntry = view->model()->index(0, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    w->show();
    QApplication::processEvents();
    clickBox(view, 0);
    EXPECT_EQ(app.state().SpecialCacheCount[0], before + (wasEntry ? -1 : 1)) << "find " << ticked;
    EXPECT_EQ(Analysis::Get_IndexOfSpecialCache(app.state(), 0, ticked) >= 0, !wasEntry);
    EXPECT_EQ(w->control<ListBox>("LbxSpecialCacheSelect")->cellText(0, 2),
              QString::number(app.state().SpecialCacheCount[0]));
    EXPECT_EQ(shownFinds(view), archived) << "a tick refills nothing";

    // "Close": the toggle reads "Filter ->" again and stays pressed, a filter being on.
    const int resetsBeforeClose = resets;
    click(filter->control<QPushButton>("BtnClose"));
    QApplication::processEvents();
    EXPECT_EQ(app.listFilterWindow(), nullptr);
    EXPECT_FALSE(app.data().FlagWndFilterOpen);
    EXPECT_EQ(toggle->text(), u"Filter ->"_qs);
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(shownFinds(view), archived) << "the page keeps its rows";

    // Opened again, it shows the filter as left, without a refill; "Reset all filters"
    // brings every find back, and the toggle closes the window unpressed.
    click(toggle);
    filter = app.listFilterWindow();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->control<QLineEdit>("EdfCacheName")->text(), typed);
    EXPECT_TRUE(filter->member("RbtArchived", 2)->isChecked());
    EXPECT_EQ(resets, resetsBeforeClose);
    click(filter->control<QPushButton>("BtnAllFiltersOff"));
    EXPECT_EQ(view->rowCount(), int(finds));
    EXPECT_FALSE(Analysis::FilterIsActive(app.data()));
    click(toggle);
    QApplication::processEvents();
    EXPECT_EQ(app.listFilterWindow(), nullptr);
    EXPECT_EQ(toggle->text(), u"Filter ->"_qs);
    EXPECT_FALSE(toggle->isChecked());
    keep(w, "page3_all.png");

    std::printf("[ page 3   ] %u finds: list chosen and filled in %lld ms, page shown in %lld ms; %lld keystrokes"
                " refilled and repainted in %lld ms\n",
                finds, static_cast<long long>(fillMs), static_cast<long long>(firstPaintMs),
                static_cast<long long>(typed.size()), static_cast<long long>(typingMs));
}

TEST(FindListPage, ANewImportRefillsThePage)
{
    Shell shell;
    const QString gpx = synthFile(shell, 50);
    ASSERT_FALSE(gpx.isEmpty());
    Application& app = shell.started();
    WndStatistics* w = app.mainWindow();
    shell.prompt.files = {gpx};
    ASSERT_TRUE(app.menu()->choose(QStringLiteral("AppMnuImportGPX")));
    click(w->control<QPushButton>("BtnPnlNext1"));
    w->control<ListBox>("LbxSpecialCacheSelect")->selectRow(0);
    w->control<PagePanel>("PnlMain")->setValue(2);
    auto* view = w->control<ListView>("LbxSpecialCache");
    ASSERT_EQ(view->rowCount(), 50);

    // Imported again from page 3 through the menu: the rows are those of the new finds.
    shell.prompt.files = {QStringLiteral(CACHELEDGER_FIXTURES "/gpx/myfinds_10.gpx")};
    ASSERT_TRUE(app.menu()->choose(QStringLiteral("AppMnuImportGPX")));
    const quint32 count = app.data().CountFounds;
    ASSERT_GT(count, 0u);
    ASSERT_LT(count, 50u);
    ASSERT_EQ(view->rowCount(), int(count));
    for (int r = 0; r < view->rowCount(); ++r)
        EXPECT_EQ(view->model()->index(r, MainWindow::FindListModel::Name).data().toString(),
                  app.data().ArrayFoundName[r]);
}

// The finds file writes "&" as "&amp;" and may carry other references: the rows, their
// tool tips and the log below show the characters a browser shows, as plain text, and
// the filter's texts match what the rows show. The special-country list shows a country
// so too, and a tick stores it as the file has it.
TEST(FindListPage, TextsShowAsABrowserShowsThemAndTheFilterMatchesWhatIsShown)
{
    Shell shell;
    Application& app = shell.started();
    WndStatistics* w = app.mainWindow();
    shell.prompt.files = {QStringLiteral(CACHELEDGER_FIXTURES "/gpx/references_unsorted.gpx")};
    clickControl(w->control<QPushButton>("BtnImportGPX"));
    clickControl(w->control<QPushButton>("BtnPnlNext1"));
    ASSERT_EQ(app.data().CountFounds, 4u);

    // The special-country list, on the page of section 22.
    auto* sections = w->control<ListBox>("LbxSectionOrder");
    int countriesRow = -1;
    for (int row = 0; row < sections->rowCount(); ++row)
        if (sections->cellTag(row, 0).toInt() == 22)
            countriesRow = row;
    clickCell(sections, countriesRow, 1);
    auto* countries = w->control<ListBox>("LbxSpecialCountries");
    int trinidad = -1;
    for (int row = 0; row < countries->rowCount(); ++row)
        if (countries->cellText(row, 0) == u"Trinidad & Tobago"_qs)
            trinidad = row;
    ASSERT_GE(trinidad, 0) << "the country shows as a browser shows it";
    clickCellCheck(countries, trinidad, 2);
    EXPECT_TRUE(app.state().SpecialCountryName.contains(u"Trinidad &amp; Tobago"_qs)) << "stored as in the file";

    auto* lists = w->control<ListBox>("LbxSpecialCacheSelect");
    clickCell(lists, 0, 1);
    clickControl(w->control<QPushButton>("BtnEditSpecialList"));
    auto* view = w->control<ListView>("LbxSpecialCache");
    ASSERT_EQ(view->rowCount(), 4);
    const struct {
        int row;
        const char* name;
        const char* log;
    } rows[] = {
        {0, "Café corner at the end of the long road behind the station", "Coffee at the café."},
        {2, "Catch & Release by the old mill where the river bends twice", "Fish & chips <3"},
        {3, "<b>Bold</b> walk along the cliffs to the lighthouse and back", "<b>Windy</b>."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const QString name = QString::fromUtf8(r.name);
        EXPECT_EQ(cellIndex(view, r.row, MainWindow::FindListModel::Name).data().toString(), name);
        EXPECT_EQ(hoverTip(view, r.row, MainWindow::FindListModel::Name), name);
        clickCell(view, r.row, MainWindow::FindListModel::Code);
        EXPECT_EQ(w->control<QPlainTextEdit>("EdfSpecialLog")->toPlainText(), QString::fromUtf8(r.log));
    }

    // Typed into the filter, a text finds the rows that show it.
    clickControl(w->control<QPushButton>("BtnFilters"));
    WndListFilter* filter = app.listFilterWindow();
    ASSERT_NE(filter, nullptr);
    const struct {
        const char* field;
        const char* typed;
        QList<qint64> finds;
    } filters[] = {
        {"EdfCacheName", "Catch & R", {2}},
        {"EdfCacheName", "Catch &amp; R", {}},
        {"EdfCacheName", "CAFÉ", {0}},
        {"EdfCacheName", "<b>bold</b>", {3}},
        {"EdfCacheName", "&lt;b&gt;", {}},
        {"EdfLogText", "chips <3", {2}},
        {"EdfLogText", "the café.", {0}},
        {"EdfLogText", "&amp;", {}},
    };
    for (const auto& f : filters) {
        SCOPED_TRACE(std::string(f.field) + ": " + f.typed);
        auto* field = filter->control<QLineEdit>(f.field);
        clickControl(field);
        typeText(QString::fromUtf8(f.typed));
        EXPECT_EQ(shownFinds(view), f.finds);
        pressKey(Qt::Key_A, Qt::ControlModifier);
        pressKey(Qt::Key_Backspace);
        EXPECT_EQ(view->rowCount(), 4);
    }
}
