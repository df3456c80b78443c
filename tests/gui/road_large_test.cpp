// The road of a large finds file with every section switched on: import, generation,
// preview and the saved file. CACHELEDGER_ROAD_FINDS sets the number of finds of the
// synthetic file (default 2,000; the README's figures come from 100,000), and each
// stage prints its wall time.

#include "app/gui/application.h"
#include "gpxsynth.h"
#include "page/pagedocument.h"
#include "preview_testing.h"
#include "shell_harness.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

QByteArray everySectionOn()
{
    QByteArray ini = "Version: Cacheledger02\r\n";
    for (int n = 1; n <= 39; ++n)
        ini += "[SECTION:" + QByteArray::number(n).rightJustified(2, '0') + "]\r\nEnabled: YES\r\n";
    // Two attributes chosen for section 27 (Climbing Gear and Boat), stored as the option page stores them.
    ini += "[SECTION:27]\r\nAttributesOn: --XX\r\n";
    return ini;
}

} // namespace

TEST(RoadLarge, EverySectionOnASyntheticFile)
{
    const quint32 finds = findsFromEnvironment("CACHELEDGER_ROAD_FINDS", 2000);
    Shell shell;
    {
        QFile ini(shell.iniPath());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(everySectionOn());
    }
    const QString gpx = shell.path("finds.gpx");
    Synth::Options options;
    options.finds = finds;
    ASSERT_TRUE(Synth::writeMyFindsFile(gpx, options, false));

    Application& app = *shell.app;
    app.Event_Open();
    GenerationRoad* road = app.road();
    ASSERT_NE(road, nullptr);
    const QString chosen = shell.path("statistic.html");
    road->previewServices.chooseSaveFile = [&](const WndPreview::SaveRequest&) { return chosen; };
    QElapsedTimer timer;
    const auto stage = [&timer](const char* name) {
        std::printf("[ road     ] %-28s %8.0f ms\n", name, double(timer.nsecsElapsed()) / 1e6);
        timer.start();
    };

    shell.prompt.files = {gpx};
    timer.start();
    ASSERT_TRUE(app.menu()->choose(QStringLiteral("AppMnuImportGPX")));
    ASSERT_EQ(app.data().CountFounds, finds);
    stage("import");

    ASSERT_TRUE(app.menu()->choose(QStringLiteral("AppMnuGenerateStats")));
    stage("analysis, page and preview");
    WndPreview* preview = road->preview();
    ASSERT_NE(preview, nullptr);
    const QString page = app.state().StatisticBuffer.toString();
    std::printf("[ road     ] page of %u finds: %lld characters\n", finds, qint64(page.size()));
    EXPECT_EQ(preview->SourceText(), page);
    for (const char* anchor : {"finds_per_attributes", "matrix_daysplaced", "badges_mgt"})
        EXPECT_TRUE(page.contains(QStringLiteral("<a name='") + QLatin1String(anchor))) << anchor;
    EXPECT_EQ(page.count(QStringLiteral("<a name='cachetype_list'")), 3) << "sections 35, 36 and 38";
    EXPECT_TRUE(page.contains(QStringLiteral("Finds by cache attribute (2 of 65 selected)</a>")))
        << "the stored attribute choice takes effect without the option page";
    // Every find once in each grid.
    EXPECT_EQ(page.count(QStringLiteral("align='top' style='border-style: none;' alt='")), 2 * qsizetype(finds));

    preview->BtnHTMLSave()->click();
    stage("save");
    EXPECT_EQ(fileBytes(chosen), PageDocument::SavedDocument(page, app.settings(), QStringLiteral("2.1")));
    EXPECT_TRUE(shell.prompt.messages.isEmpty()) << shell.prompt.messages.join(u'\n').toStdString();
}
