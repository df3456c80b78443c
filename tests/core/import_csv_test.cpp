/*
 * Checks the finds export as ";"-separated values: its header and rows against a golden file, the
 * dates after log dates are corrected for a home position, the cleaning of each field, the menu
 * action that asks for a path and writes the file, and the quoting that keeps texts from reaching
 * a spreadsheet as formulas. Imports run on fixtures through importFixture, and readCsv, a small
 * parser apart from the exporter, reads the output back so the quoting is checked by reading as
 * well as by comparing bytes.
 */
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

// The fixed DateToday keeps anything computed from the current date the same between runs; the
// content is set before the arrays are reset and the scan runs.
void importFixture(StatisticsData& data, AppState& app, const char* name)
{
    Settings settings;
    RecordingPrompt prompt;
    data.DateToday = QDate(2024, 5, 1);
    setContent(data, readFixture(name));
    ClearArraysAndVariables(data, app);
    GPX_ScanContent(data, app, settings, prompt);
}

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// nonempty export.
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
    // ASSERT stops the test on a wrong count, since the golden comparison would then only repeat
    // the failure.
    ASSERT_EQ(data.CountFounds, 6u);
    const QByteArray csv = FindsCSV(data);
    EXPECT_EQ(csv, readFixture("myfinds_101.csv")) << csv.toStdString();
}

TEST(ImportCsv, ExportAfterTheCorrectionShowsShiftedDates)
{
    StatisticsData data;
    AppState app;
    importFixture(data, app, "myfinds_101.gpx");
    // A home position valid from 2010-01-01 is added before the correction, and the first row's
    // found date is then expected to read 2015-06-02. Splitting on newlines leaves each row's
    // carriage return, so the date is matched with it.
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
    // Named entities and the numeric one in the country are expected decoded; a ";" inside a field
    // becomes "#" so it cannot split the row, and a field holding quotes is wrapped in quotes with
    // each inner quote doubled.
    data.ArrayFoundName = {QStringLiteral("A &amp; B; &quot;C&quot; &#8364;")};
    data.ArrayFoundType = {16};
    data.ArrayFoundCacheDate = {QStringLiteral("2020-02-29")};
    data.ArrayFoundOwner = {QStringLiteral("&Ouml;wner")};
    data.ArrayFoundContainer = {0};
    // Difficulty 2 and terrain 3 are expected as 1 and 1.5: the stored ratings are twice the shown
    // ones.
    data.ArrayFoundDifficulty = {2};
    data.ArrayFoundTerrain = {3};
    data.ArrayFoundCountry = {QStringLiteral("C&#244;te")};
    data.ArrayFoundState = {QStringLiteral("x;y")};
    data.ArrayFoundDate = {QStringLiteral("2021-01-02")};
    EXPECT_EQ(FindsCSV(data),
              QStringLiteral("Code;Name;Type;Placed;Owner;Container;Diff.;Terr.;Country;State;Found date\r\n"
                             "GC77;\"A & B# \"\"C\"\" &#8364#\";Lab;2020-02-29;Öwner;;1;1.5;Côte;x#y;2021-01-02\r\n")
                  .toUtf8());

    StatisticsData none;
    // With no finds the export is the header line alone, still ending in CRLF.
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
    // The save dialog answers with this path; the dialog must suggest FindsExport.csv and the file
    // must hold exactly what FindsCSV returns.
    prompt.saveAnswer = dir.filePath(QStringLiteral("out.csv"));
    EXPECT_TRUE(_AppMnuFileAppExportCSV_Action(data, prompt));
    EXPECT_EQ(prompt.saveSuggestions, QStringList{QStringLiteral("FindsExport.csv")});
    EXPECT_EQ(readFile(prompt.saveAnswer), FindsCSV(data));
    EXPECT_TRUE(prompt.messages.isEmpty());

    // Cancelled: nothing written, nothing said.
    RecordingPrompt cancel;
    // A prompt with no save answer stands for a cancelled dialog; the action still returns true
    // and shows no message.
    EXPECT_TRUE(_AppMnuFileAppExportCSV_Action(data, cancel));
    EXPECT_TRUE(cancel.messages.isEmpty());

    // A file that cannot be written is reported, and an existing file is left whole.
    RecordingPrompt failing;
    // A path under folders that do not exist cannot be created, giving one error message and no
    // file.
    failing.saveAnswer = dir.filePath(QStringLiteral("missing/folder/out.csv"));
    EXPECT_TRUE(_AppMnuFileAppExportCSV_Action(data, failing));
    ASSERT_EQ(failing.messages.size(), 1);
    EXPECT_TRUE(failing.messages[0].startsWith(QStringLiteral("Error: can't write the file ")));
    EXPECT_FALSE(QFile::exists(failing.saveAnswer));

    QString error;
    // Passing the folder itself makes the write fail, and the error text must be filled in for the
    // caller to show.
    EXPECT_FALSE(ExportFindsCSV(data, dir.path(), &error)); // a folder, not a file
    EXPECT_FALSE(error.isEmpty());
}

namespace {

// Reads ";"-separated values as a spreadsheet does (RFC 4180 quoting): the records,
// each as its fields.
QList<QStringList> readCsv(const QString& text)
{
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool inQuotes = false;
    // A record is stored only at CRLF, so text after the last CRLF is dropped, and a lone carriage
    // return or newline stays inside the field.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            // Inside quotes a doubled quote is one literal quote: ""C"" reads as "C".
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                inQuotes = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            // A quote outside quotes opens quoting wherever it stands, even in the middle of a
            // field.
            inQuotes = true;
        } else if (c == u';') {
            fields << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            fields << field;
            records << fields;
            fields.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return records;
}

} // namespace

// Names that start with a quote or like a formula: every row stays a row of eleven
// fields, and no text from the file reaches a spreadsheet as a formula.
TEST(ImportCsv, TextsFromTheFileAreQuotedAndNeverFormulas)
{
    StatisticsData data;
    AppState app;
    importFixture(data, app, "csv_formulas.gpx");
    ASSERT_EQ(data.CountFounds, 3u);
    const QByteArray csv = FindsCSV(data);
    EXPECT_EQ(csv,
              QByteArray("Code;Name;Type;Placed;Owner;Container;Diff.;Terr.;Country;State;Found date\r\n"
                         "GC2001;\"\"\"Quoted\"\" start\";Traditional;2011-03-04;Plain Owner;Small;1.5;2;Chile;"
                         "\"Region \"\"M\"\"\";2019-06-01\r\n"
                         "GC2002;\"'=HYPERLINK(\"\"https://x.invalid/\"\",\"\"click\"\")\";Multi;2012-01-02;"
                         "'@SUM(1+1);Regular;3;2.5;Germany;Bayern;2019-06-02\r\n"
                         "'-GC2003;'-2 degrees;Mystery;2013-05-06;'+49 Owner;Micro;5;1;'=1+2;a#b;2019-06-03\r\n"))
        << csv.toStdString();

    // A stray quote or ";" in the output would change a record's field count from eleven, so the
    // count checks the quoting.
    const QList<QStringList> records = readCsv(QString::fromUtf8(csv));
    ASSERT_EQ(records.size(), 4);
    for (const QStringList& record : records)
        EXPECT_EQ(record.size(), 11) << record.join(u'|').toStdString();
    // Read back, the texts are the file's, with an apostrophe before a formula start.
    EXPECT_EQ(records[1][1], QStringLiteral("\"Quoted\" start"));
    EXPECT_EQ(records[1][9], QStringLiteral("Region \"M\""));
    EXPECT_EQ(records[2][1], QStringLiteral("'=HYPERLINK(\"https://x.invalid/\",\"click\")"));
    EXPECT_EQ(records[3][0], QStringLiteral("'-GC2003"));
    // No field may start with =, +, - or @; such texts are expected with an apostrophe in front,
    // as the GC2003 row shows.
    for (const QStringList& record : records) {
        for (const QString& field : record)
            EXPECT_FALSE(!field.isEmpty() && QStringView(u"=+-@").contains(field.front())) << field.toStdString();
    }
}
