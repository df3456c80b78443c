// Renders the preview and the preferences dialog as the user sees them and checks that
// the preview shows the page. With CACHELEDGER_SCREENSHOT_DIR set, the pictures are
// kept there as preview.png and preferences.png.

#include "app/gui/application.h"
#include "shell_harness.h"
#include "model/appstate.h"
#include "settings/settings.h"
#include "windows/wndpreview.h"
#include "windows/wndsettings.h"

#include "../core/settings_testing.h"
#include "../core/shell_testing.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QImage>
#include <QLabel>
#include <QWebEngineView>

#include <memory>

namespace {

void spin(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void keep(const QImage& image, const char* name)
{
    const QString dir = qEnvironmentVariable("CACHELEDGER_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(QDir(dir).filePath(QLatin1String(name)));
}

// Pixels of the region that differ clearly from white.
int inkedPixels(const QImage& image, const QRect& region)
{
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            n += qGray(image.pixel(x, y)) < 160;
    return n;
}

} // namespace

TEST(Screens, PreviewShowsTheRenderedPageOfAnImportedFile)
{
    Shell shell;
    shell.prompt.answers = {false};
    shell.prompt.files = {QStringLiteral(CACHELEDGER_FIXTURES "/gpx/myfinds_10.gpx")};
    Application& app = *shell.app;
    app.Event_Open();
    ASSERT_TRUE(app.menu()->choose(QStringLiteral("AppMnuImportGPX")));
    ASSERT_TRUE(app.menu()->choose(QStringLiteral("AppMnuGenerateStats")));
    WndPreview* w = app.road()->preview();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->HTMLPreview(), nullptr);

    // The viewer paints a little after the load; look until the page shows.
    const QRect viewer(w->HTMLPreview()->mapTo(w, QPoint(0, 0)), w->HTMLPreview()->size());
    QImage shot;
    QElapsedTimer timer;
    timer.start();
    do {
        spin(100);
        shot = w->grab().toImage();
    } while (inkedPixels(shot, viewer) < 500 && timer.elapsed() < 30000);
    keep(shot, "preview.png");
    EXPECT_GE(inkedPixels(shot, viewer), 500) << "the headline bar and the text are drawn";
    w->TabPanel1()->setCurrentIndex(WndPreview::SourceTab);
    spin(100);
    keep(w->grab().toImage(), "preview-source.png");
}

TEST(Screens, PreferencesDialogShowsEveryCaptionWhole)
{
    AppState app;
    Settings settings;
    settings.Settings_Set_Boolean(0, QStringLiteral("UpdateCheck"), true);
    settings.Settings_Set_String(0, QStringLiteral("UpdateInterval"), QStringLiteral("Weekly"));
    settings.Settings_Set_Boolean(0, QStringLiteral("ProxyEnabled"), true);
    settings.Settings_Set_String(0, QStringLiteral("ProxyURL"), QStringLiteral("proxy.example.invalid"));
    settings.Settings_Set_String(0, QStringLiteral("ProxyPort"), QStringLiteral("8080"));
    settings.Settings_Set_Boolean(0, QStringLiteral("ProxyAuthentification"), true);
    settings.Settings_Set_Boolean(0, QStringLiteral("UpdateCustomPathEnabled"), true);
    settings.Settings_Set_String(0, QStringLiteral("UpdateCustomPath"),
                                 QStringLiteral("/home/walker/Downloads/geocaching/programs/cacheledger/updates"));
    ScriptedPrompt prompt;
    WndSettings::Services services;
    services.probeKeyring = [](QObject*, std::function<void(bool)> answer) { answer(false); };
    auto* w = new WndSettings(app, settings, prompt, services);
    w->show();
    spin(200);
    // Every caption fits its control and no two visible controls of a page overlap, so
    // no text is cut off or covered, on either tab.
    int captions = 0;
    for (int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        w->TabPanel1()->setCurrentIndex(tab);
        spin(100);
        const QImage shot = w->grab().toImage();
        keep(shot, tab == 0 ? "preferences.png" : "preferences-advanced.png");
        EXPECT_FALSE(shot.isNull());
        EXPECT_EQ(w->SttPasswordThisRunOnly()->isVisible(), tab == 0) << "no keyring: the note shows";
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (b->isVisible() && !b->text().isEmpty()) {
                ++captions;
                EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
            }
        }
        for (const QLabel* l : w->findChildren<QLabel*>()) {
            if (l->isVisible() && !l->text().isEmpty() && !l->wordWrap()) {
                ++captions;
                EXPECT_LE(l->sizeHint().width(), l->width()) << l->text().toStdString();
                EXPECT_LE(l->sizeHint().height(), l->height()) << l->text().toStdString();
            }
        }
        QList<QWidget*> controls;
        for (QWidget* c : w->TabPanel1()->currentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (c->isVisible())
                controls.append(c);
        }
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                    << controls[i]->objectName().toStdString() << " and " << controls[j]->objectName().toStdString();
            }
        }
    }
    EXPECT_GE(captions, 8) << "the dialog's captions were looked at";
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The preview's save dialog: titled "Save statistic file", the prompt its accessible
// description; the folder and file-name fields keep their own labels and their room.
TEST(Screens, SaveDialogHasItsTitleAndRoomyFields)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WndPreview::SaveRequest request;
    request.initialDir = dir.path();
    request.prompt = QStringLiteral("Where to save the generated statistic file?");
    request.title = QStringLiteral("Save statistic file");
    request.suggestedName = QStringLiteral("statistic.html");
    request.filter = QStringLiteral("HTML files (*.html *.htm)");
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    WndPreview::prepareSaveDialog(dialog, request);
    dialog.show();
    spin(300);
    keep(dialog.grab().toImage(), "save-dialog.png");

    EXPECT_EQ(dialog.windowTitle(), request.title);
    EXPECT_EQ(dialog.accessibleDescription(), request.prompt);
    EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), QFileDialog().labelText(QFileDialog::LookIn));
    EXPECT_EQ(dialog.directory().absolutePath(), QDir(dir.path()).absolutePath());
    auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(fileName, nullptr);
    EXPECT_EQ(fileName->text(), QStringLiteral("statistic.html"));
    EXPECT_GE(fileName->width(), dialog.width() / 2) << "the file-name field keeps its room";
    auto* lookIn = dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    ASSERT_NE(lookIn, nullptr);
    EXPECT_GE(lookIn->width(), dialog.width() / 3) << "the folder field keeps its room";
    for (const QLabel* l : dialog.findChildren<QLabel*>()) {
        if (l->isVisible() && !l->text().isEmpty()) {
            EXPECT_LE(l->sizeHint().width(), l->width()) << l->text().toStdString();
        }
    }
    dialog.close();
}
