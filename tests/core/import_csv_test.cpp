#include "import/csvexport.h"
#include "import/gpxscanner.h"
#include "import/importreset.h"
#include "import/timezone.h"
#include "import_test_support.h"
#include "model/appstate.h"
#include "settings/settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Import;

namespace {

void importFixture(StatisticsData& data, AppState& app, const char* name)
{
    Settings settings;
    RecordingPrompt prompt;
    data.DateToday = QDate(2024, 5, 1);
    setContent(data, readFixture(name));
    ClearArraysAndVariables(data, app);
    GPX_ScanContent(data, app, settings, prompt);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ImportCsv, FindsMatchTheGoldenFile)
{
    StatisticsData data;
    AppState app;
    importFixture(data, app, "myfinds_101.gpx");
    ASSERT_EQ(data.CountFounds, 6u);
    const QByteArray csv = FindsCSV(data);
    EXPECT_EQ(csv, readFixture("myfinds_101.csv")) << csv.toStdString();
}

TEST(ImportCsv, ExportAfterTheCorrectionShowsShiftedDates)
{
    StatisticsData data;
    AppState app;
    importFixture(data, app, "myfinds_101.gpx");
    app.Home_Append(QStringLiteral("2010-01-01"), 50.0, 8.0, 2);
    GPX_CorrectLogDates(data, app);
    const QList<QByteArray> lines = FindsCSV(data).split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[1].endsWith(";2015-06-02\r")) << lines[1].toStdString();
}

TEST(ImportCsv, FieldsAreCleanedAndRatingsHalved)
{
    StatisticsData data;
    data.CountFounds = 1;
    data.ArrayFoundCode = {QStringLiteral("GC77")};
    data.ArrayFoundName = {QStringLiteral("A &amp; B; &quot;C&quot; &#8364;")};
    data.ArrayFoundType = {16};
    data.ArrayFoundCacheDate = {QStringLiteral("2020-02-29")};
    data.ArrayFoundOwner = {QStringLiteral("&Ouml;wner")};
    data.ArrayFoundContainer = {0};
    data.ArrayFoundDifficulty = {2};
    data.ArrayFoundTerrain = {3};
    data.ArrayFoundCountry = {QStringLiteral("C&#244;te")};
    data.ArrayFoundState = {QStringLiteral("x;y")};
    data.ArrayFoundDate = {QStringLiteral("2021-01-02")};
    EXPECT_EQ(FindsCSV(data),
              QStringLiteral("Code;Name;Type;Placed;Owner;Container;Diff.;Terr.;Country;State;Found date\r\n"
                             "GC77;A & B# \"C\" &#8364#;Lab;2020-02-29;Öwner;;1;1.5;Côte;x#y;2021-01-02\r\n")
                  .toUtf8());

    StatisticsData none;
    EXPECT_EQ(FindsCSV(none), QByteArray("Code;Name;Type;Placed;Owner;Container;Diff.;Terr.;Country;State;Found date\r\n"));
}

TEST(ImportCsv, MenuActionWritesReportsAndCancels)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    StatisticsData data;
    AppState app;
    importFixture(data, app, "myfinds_101.gpx");

    RecordingPrompt prompt;
    prompt.saveAnswer = dir.filePath(QStringLiteral("out.csv"));
    EXPECT_TRUE(_AppMnuFileAppExportCSV_Action(data, prompt));
    EXPECT_EQ(prompt.saveSuggestions, QStringList{QStringLiteral("FindsExport.csv")});
    EXPECT_EQ(readFile(prompt.saveAnswer), FindsCSV(data));
    EXPECT_TRUE(prompt.messages.isEmpty());

    // Cancelled: nothing written, nothing said.
    RecordingPrompt cancel;
    EXPECT_TRUE(_AppMnuFileAppExportCSV_Action(data, cancel));
    EXPECT_TRUE(cancel.messages.isEmpty());

    // A file that cannot be written is reported, and an existing file is left whole.
    RecordingPrompt failing;
    failing.saveAnswer = dir.filePath(QStringLiteral("missing/folder/out.csv"));
    EXPECT_TRUE(_AppMnuFileAppExportCSV_Action(data, failing));
    ASSERT_EQ(failing.messages.size(), 1);
    EXPECT_TRUE(failing.messages[0].startsWith(QStringLiteral("Error: can't write the file ")));
    EXPECT_FALSE(QFile::exists(failing.saveAnswer));

    QString error;
    EXPECT_FALSE(ExportFindsCSV(data, dir.path(), &error)); // a folder, not a file
    EXPECT_FALSE(error.isEmpty());
}
