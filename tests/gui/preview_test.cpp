#include "windows/wndpreview.h"

#include "app/core/dialogtexts.h"
#include "app/gui/uritext.h"
#include "gui_testing.h"
#include "model/appstate.h"
#include "page/pagedocument.h"
#include "preview_testing.h"
#include "settings/settings.h"
#include "user_input.h"
#include "windows/previewengine.h"
#include "windows/singlewindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>
#include <QWebEngineFindTextResult>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <memory>
#include <optional>

namespace {

bool waitFor(const std::function<bool()>& done, int ms = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

QRect inWindow(const QWidget* control, const QWidget* window)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// Closes the window and lets it go, as the event loop would.
void dispose(QWidget* window)
{
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A page as the generation writes it: CR LF line ends, a no-break space, a tab, text
// outside ASCII, and one user map with the built-in key.
QString samplePage()
{
    return QStringLiteral("<style>td{color:#000000}</style>\r\n"
                          "<table><tr><td>Tr\u00e4ger\u00a0&amp; K\u00f8ge\t\u20ac</td></tr></table>\r\n"
                          "<img src='https://maps.invalid/m?c=1&sensor=false&key=")
        + QLatin1String(PageDocument::BuiltInMapKey) + QStringLiteral("' />\r\n");
}

struct Harness {
    QTemporaryDir work;
    AppState app;
    Settings settings;
    RecordingPrompt prompt;
    RecordingUrlOpener opener;
    QList<WndPreview::SaveRequest> saveRequests;
    QString saveAnswer;
    std::optional<int> exitCode;
    QStringList errors;

    Harness()
    {
        app.StatisticBuffer.assign(samplePage());
        app.GPXFile = work.filePath(QStringLiteral("gpx/finds.gpx"));
    }

    WndPreview::Services services()
    {
        WndPreview::Services s;
        s.chooseSaveFile = [this](const WndPreview::SaveRequest& r) {
            saveRequests.append(r);
            return saveAnswer;
        };
        s.endProgram = [this](int code) { exitCode = code; };
        s.writeError = [this](const QString& line) { errors.append(line); };
        s.workingDir = work.path();
        return s;
    }

    WndPreview* open() { return new WndPreview(app, settings, prompt, opener, services()); }
};

// Exposes the navigation decisions of the preview's page.
class TestPage : public PreviewPage {
public:
    using PreviewPage::PreviewPage;
    using PreviewPage::acceptNavigationRequest;
    using PreviewPage::createWindow;
};

} // namespace

TEST(WndPreview, LayoutFollowsTheWindowEdges)
{
    Harness h;
    WndPreview* w = h.open();
    w->SetSource(h.app.StatisticBuffer.toString());
    ASSERT_TRUE(waitFor([&] { return w->isVisible(); }));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Statistic preview"));
    EXPECT_EQ(w->size(), QSize(840, 530));
    EXPECT_EQ(w->minimumSize(), QSize(720, 320));
    EXPECT_EQ(w->TabPanel1()->tabText(0), QStringLiteral("Preview"));
    EXPECT_EQ(w->TabPanel1()->tabText(1), QStringLiteral("Source code"));
    EXPECT_EQ(w->BtnHTMLSave()->text(), QStringLiteral("Save as HTML"));
    EXPECT_EQ(w->BtnNext()->text(), QStringLiteral("Next"));
    EXPECT_EQ(w->BtnClose()->text(), QStringLiteral("Close"));
    ASSERT_NE(w->HTMLPreview(), nullptr);

    struct Place {
        QWidget* control;
        QRect designed; // at 840 x 530
        QRect smallest; // at 720 x 320
    };
    const Place places[] = {
        {w->TabPanel1(), {8, 4, 823, 479}, {8, 4, 703, 269}},
        {w->HTMLPreview(), {24, 48, 788, 421}, {24, 48, 668, 211}},
        {w->EdfProfile(), {24, 93, 788, 376}, {24, 93, 668, 166}},
        {w->SttNoEngine(), {129, 240, 560, 32}, {129, 240, 560, 32}},
        {w->SttCopy(), {24, 42, 600, 24}, {24, 42, 600, 24}},
        {w->SttLinkWebpage(), {632, 44, 175, 24}, {632, 44, 175, 24}},
        {w->BtnHTMLSave(), {376, 496, 140, 22}, {256, 286, 140, 22}},
        {w->BtnNext(), {528, 496, 140, 22}, {408, 286, 140, 22}},
        {w->BtnClose(), {680, 496, 140, 22}, {560, 286, 140, 22}},
    };
    w->TabPanel1()->setCurrentIndex(WndPreview::SourceTab);
    w->TabPanel1()->setCurrentIndex(WndPreview::PreviewTab);
    for (const Place& p : places)
        EXPECT_EQ(inWindow(p.control, w), p.designed) << p.control->objectName().toStdString();
    w->resize(720, 320);
    QCoreApplication::processEvents();
    w->TabPanel1()->setCurrentIndex(WndPreview::SourceTab);
    w->TabPanel1()->setCurrentIndex(WndPreview::PreviewTab);
    for (const Place& p : places)
        EXPECT_EQ(inWindow(p.control, w), p.smallest) << p.control->objectName().toStdString();
    dispose(w);
}

TEST(WndPreview, OpensWithThePageBufferAndRendersItAsXhtml)
{
    Harness h;
    WndPreview* w = h.open();
    // The opening fills the source area before the page is handed over.
    EXPECT_EQ(w->SourceText(), samplePage());
    EXPECT_TRUE(w->FlagEngine());
    EXPECT_EQ(w->TabPanel1()->currentIndex(), WndPreview::PreviewTab);
    EXPECT_TRUE(w->BtnNext()->isEnabled());
    EXPECT_TRUE(w->BtnNext()->isDefault());
    EXPECT_TRUE(w->SttNoEngine()->isHidden());
    EXPECT_FALSE(h.exitCode.has_value());

    ASSERT_NE(w->HTMLPreview(), nullptr);
    bool loaded = false;
    QObject::connect(w->HTMLPreview(), &QWebEngineView::loadFinished, [&](bool ok) { loaded = ok; });
    w->SetSource(samplePage());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->RenderedDocument(), PageDocument::PreviewDocument(samplePage(), QStringLiteral("2.1")));
    ASSERT_TRUE(waitFor([&] { return loaded; }));
    EXPECT_EQ(w->HTMLPreview()->title(), QStringLiteral("Statistics"));
    // The page's text is there to be found, the same as in the source.
    int matches = 0;
    ASSERT_TRUE(waitFor([&] {
        auto answer = std::make_shared<int>(-1); // a late answer must find it alive
        w->HTMLPreview()->page()->findText(QStringLiteral("Tr\u00e4ger"), {},
                                           [answer](const QWebEngineFindTextResult& r) { *answer = r.numberOfMatches(); });
        waitFor([&] { return *answer >= 0; }, 2000);
        matches = *answer;
        return matches > 0;
    }));
    EXPECT_EQ(matches, 1);
    // The built-in key stays in what the user sees and copies.
    EXPECT_TRUE(w->SourceText().contains(QLatin1String(PageDocument::BuiltInMapKey)));
    EXPECT_TRUE(h.prompt.messages.isEmpty());
    dispose(w);
}

TEST(WndPreview, PageBeyondTwoMegabytesIsPreviewedWhole)
{
    Harness h;
    QString big;
    for (int row = 0; row < 40000; ++row)
        big += QStringLiteral("<tr><td class='entry'>row ") + QString::number(row)
            + QStringLiteral(" of a long list of finds</td></tr>\r\n");
    big = QStringLiteral("<table>\r\n") + big + QStringLiteral("<tr><td>LastRowOfThePage</td></tr>\r\n</table>\r\n");
    ASSERT_GT(big.toUtf8().size(), 2 * 1024 * 1024);
    h.app.StatisticBuffer.assign(big);
    WndPreview* w = h.open();
    ASSERT_NE(w->HTMLPreview(), nullptr);
    bool loaded = false;
    QObject::connect(w->HTMLPreview(), &QWebEngineView::loadFinished, [&](bool ok) { loaded = ok; });
    w->SetSource(big);
    ASSERT_TRUE(waitFor([&] { return loaded; }, 60000));
    auto matches = std::make_shared<int>(-1);
    w->HTMLPreview()->page()->findText(QStringLiteral("LastRowOfThePage"), {},
                                       [matches](const QWebEngineFindTextResult& r) { *matches = r.numberOfMatches(); });
    ASSERT_TRUE(waitFor([&] { return *matches >= 0; }, 60000));
    EXPECT_EQ(*matches, 1);
    EXPECT_TRUE(h.prompt.messages.isEmpty());
    EXPECT_FALSE(QFile::exists(h.work.filePath(QStringLiteral("statistic.html")))) << "no file is written for it";
    dispose(w);
}

TEST(WndPreview, EngineFailureFallsBackToTheSourceForGood)
{
    Harness h;
    WndPreview* w = h.open();
    w->SetSource(samplePage());
    const QString rendered = w->RenderedDocument();
    ASSERT_NE(w->HTMLPreview(), nullptr);
    emit w->HTMLPreview()->page()->renderProcessTerminated(QWebEnginePage::CrashedTerminationStatus, 11);
    EXPECT_EQ(h.prompt.messages, QStringList{QStringLiteral("Warning: No HTML engine found")});
    EXPECT_FALSE(w->FlagEngine());
    EXPECT_TRUE(w->HTMLPreview()->isHidden());
    EXPECT_FALSE(w->SttNoEngine()->isHidden());
    EXPECT_EQ(w->TabPanel1()->currentIndex(), WndPreview::SourceTab);
    // Nothing is rendered any more in this window; the source and saving still work.
    w->SetSource(QStringLiteral("<p>next</p>\r\n"));
    EXPECT_EQ(w->RenderedDocument(), rendered);
    EXPECT_EQ(w->SourceText(), QStringLiteral("<p>next</p>\r\n"));
    EXPECT_EQ(h.prompt.messages.size(), 1);
    dispose(w);
}

TEST(WndPreview, DisabledPreviewShowsTheSourceTabAndStillSaves)
{
    Harness h;
    h.settings.Settings_Set_Boolean(0, QStringLiteral("Disable_HTMLPreview"), true);
    WndPreview* w = h.open();
    w->SetSource(samplePage());
    EXPECT_FALSE(w->FlagEngine());
    EXPECT_EQ(w->HTMLPreview(), nullptr); // the engine is never started
    EXPECT_EQ(w->TabPanel1()->currentIndex(), WndPreview::SourceTab);
    EXPECT_FALSE(w->SttNoEngine()->isHidden());
    EXPECT_EQ(w->SttNoEngine()->text(), QStringLiteral("No HTML engine found"));
    EXPECT_TRUE(w->BtnNext()->isEnabled());
    w->TabPanel1()->setCurrentIndex(WndPreview::PreviewTab);
    w->TabPanel1()->setCurrentIndex(WndPreview::SourceTab);
    EXPECT_TRUE(w->BtnNext()->isEnabled()); // tab changes do nothing more than switch
    EXPECT_TRUE(w->RenderedDocument().isEmpty());
    h.saveAnswer = h.work.filePath(QStringLiteral("out.html"));
    w->BtnHTMLSave()->click();
    EXPECT_EQ(fileBytes(h.saveAnswer), PageDocument::SavedDocument(samplePage(), h.settings, QStringLiteral("2.1")));
    EXPECT_TRUE(h.prompt.messages.isEmpty());
    dispose(w);
}

TEST(WndPreview, UneditedPageSavesByteForByteAndEditsKeepCrLf)
{
    Harness h;
    WndPreview* w = h.open();
    w->SetSource(samplePage());
    h.saveAnswer = h.work.filePath(QStringLiteral("plain.html"));
    w->BtnHTMLSave()->click();
    EXPECT_EQ(fileBytes(h.saveAnswer), PageDocument::SavedDocument(samplePage(), h.settings, QStringLiteral("2.1")));

    // The user adds a line at the end of the source.
    w->TabPanel1()->setCurrentIndex(WndPreview::SourceTab);
    QTextCursor cursor(w->EdfProfile()->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("<p>added</p>\n"));
    const QString edited = w->SourceText();
    EXPECT_EQ(edited, samplePage() + QStringLiteral("<p>added</p>\r\n"));
    EXPECT_EQ(edited.count(u'\n'), edited.count(QStringLiteral("\r\n")));
    EXPECT_TRUE(edited.contains(u'\u00a0')); // the no-break space survives the text area
    h.saveAnswer = h.work.filePath(QStringLiteral("edited.html"));
    w->BtnHTMLSave()->click();
    EXPECT_EQ(fileBytes(h.saveAnswer), PageDocument::SavedDocument(edited, h.settings, QStringLiteral("2.1")));

    // Undoing the edit gives the generated page back exactly.
    w->EdfProfile()->undo();
    EXPECT_EQ(w->SourceText(), samplePage());
    // A new page replaces the edits.
    w->SetSource(QStringLiteral("<p>new</p>\r\n"));
    EXPECT_EQ(w->SourceText(), QStringLiteral("<p>new</p>\r\n"));
    dispose(w);
}

TEST(WndPreview, TabsRenderAnEditedSourceOnlyOnReturn)
{
    Harness h;
    WndPreview* w = h.open();
    w->SetSource(samplePage());
    const QString first = w->RenderedDocument();
    w->BtnNext()->click();
    EXPECT_EQ(w->TabPanel1()->currentIndex(), WndPreview::SourceTab);
    EXPECT_FALSE(w->SourceChanged());
    EXPECT_FALSE(w->BtnNext()->isEnabled());
    // Back without an edit: nothing is rendered again.
    w->TabPanel1()->setCurrentIndex(WndPreview::PreviewTab);
    EXPECT_EQ(w->RenderedDocument(), first);
    EXPECT_TRUE(w->BtnNext()->isEnabled());
    // Back after an edit: the edited text is rendered.
    w->BtnNext()->click();
    w->EdfProfile()->appendPlainText(QStringLiteral("<p>edited</p>"));
    EXPECT_TRUE(w->SourceChanged());
    w->TabPanel1()->setCurrentIndex(WndPreview::PreviewTab);
    EXPECT_TRUE(w->RenderedDocument().contains(QStringLiteral("<p>edited</p></body></html>")));
    EXPECT_TRUE(w->BtnNext()->isEnabled());
    // A resize on the preview tab leaves the source unchanged and renders nothing.
    const QString rendered = w->RenderedDocument();
    w->resize(900, 600);
    EXPECT_FALSE(w->SourceChanged());
    EXPECT_EQ(w->RenderedDocument(), rendered);
    EXPECT_EQ(w->TabPanel1()->currentIndex(), WndPreview::PreviewTab);
    dispose(w);
}

namespace {

// The text of the page the viewer shows; empty when the page does not answer in time.
QString shownText(WndPreview* w)
{
    auto text = std::make_shared<std::optional<QString>>(); // a late answer must find it alive
    w->HTMLPreview()->page()->toPlainText([text](const QString& t) { *text = t; });
    waitFor([&] { return text->has_value(); }, 5000);
    return text->value_or(QString());
}

void clickTab(WndPreview* w, int tab)
{
    QTabBar* tabs = w->TabPanel1()->tabBar();
    bringIntoView(tabs);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    ASSERT_EQ(w->TabPanel1()->currentIndex(), tab);
}

// Types at the very start of the source area, as the user does after clicking into it.
void typeAtStart(WndPreview* w, const QString& text)
{
    clickTab(w, WndPreview::SourceTab);
    clickControl(w->EdfProfile()->viewport());
    ASSERT_EQ(focused(), w->EdfProfile());
    pressKey(Qt::Key_Home, Qt::ControlModifier);
    typeText(text);
}

} // namespace

// The user types at the start of a page longer than the view and clicks back to the
// preview: once its load has finished the viewer shows the edited page from its top,
// each time, and a resize keeps it so.
TEST(WndPreview, PreviewTabShowsTheTextTypedIntoTheSourceFromTheTop)
{
    Harness h;
    QString page = samplePage();
    for (int row = 0; row < 80; ++row)
        page += QStringLiteral("<p>row ") + QString::number(row) + QStringLiteral("</p>\r\n");
    h.app.StatisticBuffer.assign(page);
    WndPreview* w = h.open();
    ASSERT_NE(w->HTMLPreview(), nullptr);
    QWebEnginePage* view = w->HTMLPreview()->page();
    int loads = 0;
    QObject::connect(w->HTMLPreview(), &QWebEngineView::loadFinished, [&](bool ok) { loads += ok ? 1 : 0; });
    w->SetSource(page);
    ASSERT_TRUE(waitFor([&] { return loads == 1; }));
    ASSERT_EQ(shownText(w).count(QStringLiteral("Tr\u00e4ger")), 1);

    for (int edits = 1; edits <= 2; ++edits) {
        SCOPED_TRACE(edits);
        typeAtStart(w, QStringLiteral("<h1>EDITED</h1>"));
        ASSERT_EQ(w->SourceText().count(QStringLiteral("<h1>EDITED</h1>")), edits);
        clickTab(w, WndPreview::PreviewTab);
        ASSERT_TRUE(waitFor([&] { return loads == 1 + edits; })) << "no load after the edit";
        QTest::qWait(300); // the view settles where the engine puts it
        const QString shown = shownText(w);
        EXPECT_TRUE(shown.startsWith(QStringLiteral("EDITED\n"))) << shown.left(200).toStdString();
        EXPECT_EQ(shown.count(QStringLiteral("EDITED")), edits);
        EXPECT_EQ(view->scrollPosition(), QPointF(0, 0)) << "the edited page is shown from its top";
    }

    // A resize lays the shown page out anew and loads nothing.
    w->resize(900, 600);
    QTest::qWait(500);
    EXPECT_EQ(loads, 3);
    EXPECT_EQ(shownText(w).count(QStringLiteral("EDITED")), 2);
    EXPECT_EQ(view->scrollPosition(), QPointF(0, 0));
    dispose(w);
}

TEST(WndPreview, KeysPressCloseAndNext)
{
    Harness h;
    SingleWindow<WndPreview> preview([&] { return h.open(); });
    WndPreview* w = preview.get();
    w->SetSource(samplePage());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &enter);
    EXPECT_EQ(w->TabPanel1()->currentIndex(), WndPreview::SourceTab);
    EXPECT_FALSE(w->BtnNext()->isEnabled());
    QCoreApplication::sendEvent(w, &enter); // "Next" is disabled now: nothing happens
    EXPECT_EQ(w->TabPanel1()->currentIndex(), WndPreview::SourceTab);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &escape);
    EXPECT_TRUE(w->isClosed());
    EXPECT_EQ(preview.existing(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(WndPreview, SaveDialogStartsInTheRightFolderAndRemembersIt)
{
    Harness h;
    WndPreview* w = h.open();
    w->SetSource(samplePage());
    // Cancelled: nothing written, nothing remembered.
    w->BtnHTMLSave()->click();
    ASSERT_EQ(h.saveRequests.size(), 1);
    const WndPreview::SaveRequest& r = h.saveRequests.constFirst();
    EXPECT_EQ(r.initialDir, QDir(h.work.path()).absoluteFilePath(QStringLiteral("gpx")));
    EXPECT_EQ(r.suggestedName, QStringLiteral("statistic.html"));
    EXPECT_EQ(r.title, QStringLiteral("Save statistic file"));
    EXPECT_EQ(r.prompt, QStringLiteral("Where to save the generated statistic file?"));
    EXPECT_TRUE(r.filter.contains(QStringLiteral("*.html")));
    EXPECT_TRUE(w->HTMLFile().isEmpty());
    EXPECT_TRUE(h.settings.Settings_Get_String(0, QStringLiteral("InitialDirHTML")).isEmpty());

    // A file that cannot be created: the message, and the folder is remembered.
    QDir(h.work.path()).mkpath(QStringLiteral("pages/taken.html"));
    h.saveAnswer = h.work.filePath(QStringLiteral("pages/taken.html"));
    w->BtnHTMLSave()->click();
    EXPECT_EQ(h.prompt.messages, QStringList{QStringLiteral("Error: Can't create the html file for output.")});
    EXPECT_EQ(h.settings.Settings_Get_String(0, QStringLiteral("InitialDirHTML")),
              QDir(h.work.path()).absoluteFilePath(QStringLiteral("pages")));
    w->BtnHTMLSave()->click();
    EXPECT_EQ(h.saveRequests.last().initialDir, QDir(h.work.path()).absoluteFilePath(QStringLiteral("pages")));
    dispose(w);
}

// "Save as HTML" opens the program's own save dialog, titled "Save statistic file";
// the user leaves it with Escape and nothing is saved.
TEST(WndPreview, SaveDialogIsTitledSaveStatisticFile)
{
    Harness h;
    WndPreview::Services services = h.services();
    services.chooseSaveFile = WndPreview::Services::standard().chooseSaveFile;
    ASSERT_TRUE(QDir(h.work.path()).mkpath(QStringLiteral("gpx")));
    WndPreview* w = new WndPreview(h.app, h.settings, h.prompt, h.opener, services);
    w->SetSource(samplePage());

    QString title;
    QString folder;
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || !title.isEmpty())
            return;
        title = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, Qt::Key_Escape);
    });
    watchdog.start(50);
    clickControl(w->BtnHTMLSave());
    watchdog.stop();
    EXPECT_EQ(title, QStringLiteral("Save statistic file"));
    EXPECT_EQ(folder, QDir(h.work.path()).absoluteFilePath(QStringLiteral("gpx")));
    EXPECT_TRUE(w->HTMLFile().isEmpty());
    EXPECT_TRUE(h.settings.Settings_Get_String(0, QStringLiteral("InitialDirHTML")).isEmpty());
    dispose(w);
}

TEST(WndPreview, OwnMapKeyGoesIntoSavedFilesOnly)
{
    Harness h;
    h.settings.Settings_Set_Boolean(19, QStringLiteral("UseOwnGoogleAPIKey"), true);
    h.settings.Settings_Set_String(19, QStringLiteral("GoogleAPIKey"), QStringLiteral("OwnKey42"));
    WndPreview* w = h.open();
    w->SetSource(samplePage());
    h.saveAnswer = h.work.filePath(QStringLiteral("keyed.html"));
    w->BtnHTMLSave()->click();
    const QByteArray saved = fileBytes(h.saveAnswer);
    EXPECT_TRUE(saved.contains("&sensor=false&key=OwnKey42'"));
    EXPECT_FALSE(saved.contains(PageDocument::BuiltInMapKey));
    EXPECT_TRUE(w->SourceText().contains(QLatin1String(PageDocument::BuiltInMapKey)));
    EXPECT_TRUE(w->RenderedDocument().contains(QLatin1String(PageDocument::BuiltInMapKey)));
    dispose(w);
}

TEST(WndPreview, CommandLineRoadRunsWhenTheWindowOpens)
{
    struct Case {
        const char* name;
        bool html;
        bool quit;
        bool blocked; // a folder stands where the file should go
        bool saved;
        std::optional<int> exitCode;
    };
    const Case cases[] = {
        {"--html", true, false, false, true, std::nullopt},
        {"--quit", false, true, false, false, 0},
        {"--html --quit", true, true, false, true, 0},
        {"--html --quit, cannot write", true, true, true, false, 3},
        {"--html, cannot write", true, false, true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        Harness h;
        h.app.Flag_CmdLine = true;
        h.app.Flag_CmdHTML = c.html;
        h.app.Flag_CmdQuit = c.quit;
        const QString file = h.work.filePath(QStringLiteral("CacheLedger.html"));
        if (c.blocked)
            QDir().mkpath(file);
        SingleWindow<WndPreview> preview([&] { return h.open(); });
        preview.get()->SetSource(h.app.StatisticBuffer.toString());
        EXPECT_EQ(h.exitCode, c.exitCode) << c.name;
        // A run that ends tells standard error and no dialog waits; one that goes on
        // tells the user in a box over the page.
        const QString failure = QStringLiteral("Error: Can't create the html file for output. (")
            + QDir::toNativeSeparators(file) + QStringLiteral(": ");
        EXPECT_EQ(h.errors.size(), c.blocked && c.quit ? 1 : 0) << c.name;
        ASSERT_EQ(h.prompt.messages.size(), c.blocked && !c.quit ? 1 : 0) << c.name;
        for (const QString& text : h.errors + h.prompt.messages)
            EXPECT_TRUE(text.startsWith(failure)) << c.name << ": " << text.toStdString();
        if (c.saved) {
            EXPECT_EQ(fileBytes(file), PageDocument::SavedDocument(samplePage(), h.settings, QStringLiteral("2.1")))
                << c.name;
        } else if (!c.blocked) {
            EXPECT_FALSE(QFile::exists(file)) << c.name;
        }
        // A run that ends shows no window; one that goes on shows the page.
        EXPECT_EQ(preview.existing()->isVisible(), !c.exitCode.has_value()) << c.name;
        // Ending with "--quit", the page went to its file alone: no copy in the source
        // area, no viewer started for it.
        EXPECT_EQ(preview.existing()->EdfProfile()->document()->isEmpty(), c.quit) << c.name;
        EXPECT_EQ(preview.existing()->FlagEngine(), !c.quit) << c.name;
        if (c.html && !c.blocked) {
            EXPECT_EQ(h.settings.Settings_Get_String(0, QStringLiteral("InitialDirHTML")),
                      QDir(h.work.path()).absolutePath());
            // A second page for the open window: no second save.
            QFile::remove(file);
            preview.get()->SetSource(QStringLiteral("<p>second</p>\r\n"));
            EXPECT_FALSE(QFile::exists(file)) << c.name;
            // After the window was closed, the next page opens it anew and saves again.
            preview.existing()->close();
            h.app.StatisticBuffer.assign(u"<p>third</p>\r\n");
            preview.get()->SetSource(h.app.StatisticBuffer.toString());
            EXPECT_TRUE(fileBytes(file).contains("<p>third</p>")) << c.name;
        }
        if (preview.existing())
            dispose(preview.existing());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(WndPreview, LinksOpenInTheSystemBrowser)
{
    Harness h;
    WndPreview* w = h.open();
    w->SetSource(samplePage());
    ASSERT_NE(w->SttLinkWebpage(), nullptr);
    w->TabPanel1()->setCurrentIndex(WndPreview::SourceTab); // the label opens with its tab
    EXPECT_EQ(w->SttLinkWebpage()->text(), QStringLiteral("Open GC webpage in browser"));
    EXPECT_EQ(w->SttLinkWebpage()->clURI(), QStringLiteral("https://www.geocaching.com/account/settings/profile"));

    QWebEngineProfile profile;
    TestPage page(&profile, h.opener);
    const QUrl document = PreviewEngine::DocumentUrl(h.work.path());
    page.setDocumentUrl(document);
    QUrl anchor = document;
    anchor.setFragment(QStringLiteral("s02"));
    EXPECT_TRUE(page.acceptNavigationRequest(document, QWebEnginePage::NavigationTypeTyped, true));
    EXPECT_TRUE(page.acceptNavigationRequest(anchor, QWebEnginePage::NavigationTypeLinkClicked, true));
    EXPECT_TRUE(h.opener.opened.isEmpty());

    const QUrl web(QStringLiteral("https://www.geocaching.com/geocache/GC12345"));
    EXPECT_FALSE(page.acceptNavigationRequest(web, QWebEnginePage::NavigationTypeLinkClicked, true));
    QUrl relative = document.resolved(QUrl(QStringLiteral("notes.html#top")));
    EXPECT_FALSE(page.acceptNavigationRequest(relative, QWebEnginePage::NavigationTypeLinkClicked, true));
    // Nothing but a click opens anything; a form or a redirect goes nowhere.
    EXPECT_FALSE(page.acceptNavigationRequest(web, QWebEnginePage::NavigationTypeFormSubmitted, true));
    EXPECT_FALSE(page.acceptNavigationRequest(QUrl(QStringLiteral("file:///etc/passwd")),
                                              QWebEnginePage::NavigationTypeRedirect, true));
    QUrl expectedFile = QUrl::fromLocalFile(QDir(h.work.path()).absoluteFilePath(QStringLiteral("notes.html")));
    expectedFile.setFragment(QStringLiteral("top"));
    EXPECT_EQ(h.opener.opened, (QList<QUrl>{web, expectedFile}));

    // A link that asks for a new window: its address goes to the browser as well.
    QWebEnginePage* popup = page.createWindow(QWebEnginePage::WebBrowserTab);
    ASSERT_NE(popup, nullptr);
    const QUrl other(QStringLiteral("https://example.invalid/other"));
    popup->load(other);
    ASSERT_TRUE(waitFor([&] { return h.opener.opened.size() == 3; }));
    EXPECT_EQ(h.opener.opened.last(), other);
    dispose(w);
}

// Escape closes the window from either tab, also when a control inside keeps its keys
// (the HTML viewer does once the page has been clicked).
TEST(WndPreview, EscapeClosesFromInsideEitherTab)
{
    for (const int tab : {int(WndPreview::PreviewTab), int(WndPreview::SourceTab)}) {
        SCOPED_TRACE(tab);
        Harness h;
        SingleWindow<WndPreview> preview([&] { return h.open(); });
        WndPreview* w = preview.get();
        w->SetSource(samplePage());
        w->TabPanel1()->setCurrentIndex(tab);
        QWidget* inside = tab == WndPreview::SourceTab ? static_cast<QWidget*>(w->EdfProfile())
                          : w->HTMLPreview() ? w->HTMLPreview()
                                             : w->TabPanel1()->currentWidget();
        if (inside->focusProxy())
            inside = inside->focusProxy();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(inside, &escape);
        EXPECT_TRUE(w->isClosed());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
