// Renders the preview and the preferences dialog as the user sees them and checks that
// the preview shows the page. With CACHELEDGER_SCREENSHOT_DIR set, the pictures are
// kept there as preview.png and preferences.png.

#include "gui_testing.h"
#include "model/appstate.h"
#include "preview_testing.h"
#include "settings/settings.h"
#include "windows/wndpreview.h"
#include "windows/wndsettings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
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

QString page()
{
    return QStringLiteral(
        "<table style='width:600px;border:2px solid #606090;background-color:#d0d0e0' cellspacing='0'>\r\n"
        "<tr><td style='background-color:#606090;color:#ffffff;font-size:18px;font-weight:bold'>"
        "Walker has a total of 1,234 finds at 1,200 different geocaches since 01. Jan. 2010</td></tr>\r\n"
        "<tr><td>Finds per year: 2010 &ndash; 120, 2011 &ndash; 240, 2012 &ndash; 874</td></tr>\r\n"
        "</table>\r\n");
}

} // namespace

TEST(Screens, PreviewShowsTheRenderedPage)
{
    QTemporaryDir work;
    AppState app;
    Settings settings;
    RecordingPrompt prompt;
    RecordingUrlOpener opener;
    app.StatisticBuffer = page();
    WndPreview::Services services;
    services.workingDir = work.path();
    auto* w = new WndPreview(app, settings, prompt, opener, services);
    ASSERT_NE(w->HTMLPreview(), nullptr);
    bool loaded = false;
    QObject::connect(w->HTMLPreview(), &QWebEngineView::loadFinished, [&](bool ok) { loaded = ok; });
    w->SetSource(app.StatisticBuffer);
    QElapsedTimer timer;
    timer.start();
    while (!loaded && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(loaded);

    // The viewer paints a little after the load; look until the page shows.
    const QRect viewer(w->HTMLPreview()->mapTo(w, QPoint(0, 0)), w->HTMLPreview()->size());
    QImage shot;
    timer.restart();
    do {
        spin(100);
        shot = w->grab().toImage();
    } while (inkedPixels(shot, viewer) < 500 && timer.elapsed() < 20000);
    keep(shot, "preview.png");
    EXPECT_GE(inkedPixels(shot, viewer), 500) << "the headline bar and the text are drawn";
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Screens, PreferencesDialog)
{
    if (qEnvironmentVariableIsEmpty("CACHELEDGER_SCREENSHOT_DIR"))
        GTEST_SKIP() << "only takes a picture";
    AppState app;
    Settings settings;
    settings.Settings_Set_Boolean(0, QStringLiteral("UpdateCheck"), true);
    settings.Settings_Set_String(0, QStringLiteral("UpdateInterval"), QStringLiteral("Weekly"));
    settings.Settings_Set_Boolean(0, QStringLiteral("ProxyEnabled"), true);
    settings.Settings_Set_String(0, QStringLiteral("ProxyURL"), QStringLiteral("proxy.example.invalid"));
    settings.Settings_Set_String(0, QStringLiteral("ProxyPort"), QStringLiteral("8080"));
    RecordingPrompt prompt;
    WndSettings::Services services;
    services.probeKeyring = [](QObject*, std::function<void(bool)> answer) { answer(false); };
    auto* w = new WndSettings(app, settings, prompt, services);
    w->show();
    spin(200);
    const QImage shot = w->grab().toImage();
    keep(shot, "preferences.png");
    EXPECT_FALSE(shot.isNull());
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
