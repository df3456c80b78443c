/*
 * Checks the GPX import scanner by feeding it whole files or built-up text and reading back the
 * find arrays, counters and prompt messages it fills. Each test builds a Scan, which bundles the
 * statistics, application state, settings and a recording prompt, then calls run or repeats its
 * three steps by hand. myFinds and findLog build small files line by line, so a problem's line
 * number can be traced by counting lines. The tests cover file recognition, the plausibility of
 * dates and ratings, the finder filter, archive and owner counts, distances, and the refusal of
 * cut or broken files.
 */
#include "import/gpxscanner.h"
#include "import/importreset.h"
#include "import_test_support.h"
#include "model/appstate.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

using namespace Import;

namespace {

// Holds all state one scan reads and writes, so each test starts with empty arrays and no
// messages. The prompt keeps the messages instead of showing them, so tests compare their exact
// text.
struct Scan {
    StatisticsData data;
    AppState app;
    Settings settings;
    RecordingPrompt prompt;

    // Fixes "today" so that the year check does not depend on the clock. For example, a 2025 log
    // counts as after today's year only because today is in 2024.
    Scan() { data.DateToday = QDate(2024, 5, 1); }

    // Can be called again on the same Scan: the clear step starts each import afresh, which the
    // source and file-data tests rely on.
    void run(const QByteArray& content)
    {
        // The content must be loaded before clearing and scanning. Clearing comes second so that
        // earlier finds, owners and file data do not leak into this import.
        setContent(data, content);
        ClearArraysAndVariables(data, app);
        GPX_ScanContent(data, app, settings, prompt);
    }
};

// A minimal My Finds file around the given waypoints.
QByteArray myFinds(const QByteArray& waypoints, const QByteArray& header = "<name>My Finds Pocket Query</name>\n")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<gpx version=\"1.0\" xsi:schemaLocation=\"http://www.groundspeak.com/cache/1/0/1 "
           "http://www.groundspeak.com/cache/1/0/1/cache.xsd\">\n"
        + header + waypoints + "</gpx>\n";
}

// Builds one log of six lines: the log start, date, type, finder, text and log end. The text reads
// "log " plus the id, and the defaults make it a find by "Me".
QByteArray findLog(const QByteArray& id, const QByteArray& stamp, const QByteArray& type = "Found it",
                   const QByteArray& finder = "Me")
{
    return "<groundspeak:log id=\"" + id + "\">\n<groundspeak:date>" + stamp + "</groundspeak:date>\n"
        "<groundspeak:type>" + type + "</groundspeak:type>\n<groundspeak:finder id=\"1\">" + finder
        + "</groundspeak:finder>\n<groundspeak:text encoded=\"False\">log " + id
        + "</groundspeak:text>\n</groundspeak:log>\n";
}

} // namespace

// The main fixture holds five caches and six finds, and exercises most per-find fields at once,
// including the replacement of bad values.
TEST(ImportScanner, MyFinds101FillsTheFindRecord)
{
    Scan s;
    s.run(readFixture("myfinds_101.gpx"));
    const StatisticsData& d = s.data;

    EXPECT_TRUE(d.GPX_ImportOK);
    EXPECT_EQ(d.GPX_FileType, QStringLiteral("MYFINDS"));
    EXPECT_EQ(d.GPX_FileVersion, QStringLiteral("1.0.1"));
    EXPECT_EQ(d.GPXDate, QStringLiteral("2017-04-16"));
    EXPECT_EQ(d.DateGPXFile, QDate(2017, 4, 16));
    EXPECT_EQ(d.GPXNickname, QStringLiteral("Max & Moritz"));
    EXPECT_EQ(s.app.GCNickname, QStringLiteral("Max & Moritz"));
    EXPECT_EQ(d.GPX_FileSource, QStringLiteral("GC"));
    EXPECT_EQ(d.CountCaches, 5u);
    EXPECT_EQ(d.CountArchived, 2u);
    // ASSERT stops the test here, because the loop below indexes six entries of every find array.
    ASSERT_EQ(d.CountFounds, 6u);
    ASSERT_EQ(d.ArrayFoundCode.size(), 6);

    struct Expected {
        const char* code;
        const char* name;
        const char* logId;
        const char* date;
        const char* time;
        const char* placed;
        int type;
        int container;
        int difficulty;
        int terrain;
        const char* country;
        const char* state;
        const char* owner;
        bool archived;
        double latitude;
        double longitude;
        double points;
        quint32 words;
    };
    // Points are written as difficulty rating times terrain rating times 2, as given for each
    // find, so 1.5 * 2 = 3 for GC1001. Find 4 has unknown ratings, so its points are 0.
    const Expected expected[] = {
        {"GC1001", "Bäckerei &amp; Café", "000000000123", "2015-06-01", "23:30:15", "2011-03-04", 0, 2, 3, 4,
         "&Ouml;sterreich", "Tirol", "Tom &amp; Jerry", false, 51.5, -0.12, 1.5 * 2, 6},
        {"GC1001", "Bäckerei &amp; Café", "000000000125", "2016-03-01", "00:10:00", "2011-03-04", 0, 2, 3, 4,
         "&Ouml;sterreich", "Tirol", "Tom &amp; Jerry", false, 51.5, -0.12, 1.5 * 2, 3},
        // No time, country or state of its own: nothing is inherited from the cache before.
        {"GC1002", "Multi; the long way", "345678901234", "2014-12-31", "23:00:00", "2009-01-01", 1, 3, 6, 10, "",
         "", "tom &amp; jerry", true, 48.1, 11.5, 3 * 5 * 2, 1},
        // Implausible year: replaced (and reported once after the scan).
        {"GC1003", "Ten years", "000000000200", "2015-01-01", "10:00:00", "2012-07-15", 13, 6, 2, 2, "Germany",
         "Hessen", "Lackey", false, 50.0, 8.25, 1 * 1 * 2, 4},
        // Malformed time stamp: date and time replaced silently; month 13 of the placed
        // date is no date.
        // Difficulty 5.5 and terrain "abc" are outside the ratings: stored as unknown.
        {"GC1004", "Look at this", "000000000301", "2015-01-01", "00:00:00", "2011-01-01", 7, 5, 0, 0,
         "Australia", "", "Someone", false, -33.85, 151.2, 0, 5},
        {"GC1005", "Puzzle", "000000000400", "2015-06-01", "21:59:59", "2011-01-01", 5, 1, 5, 3, "Ghana", "",
         "Owner Two", true, 10, -1, 2.5 * 1.5 * 2, 0},
    };
    // SCOPED_TRACE tags each failure with the row index, because all six rows check the same
    // fields.
    for (int i = 0; i < 6; ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(d.ArrayFoundCode[i], QString::fromUtf8(e.code));
        EXPECT_EQ(d.ArrayFoundName[i], QString::fromUtf8(e.name));
        EXPECT_EQ(d.ArrayFoundLogID[i], QString::fromUtf8(e.logId));
        EXPECT_EQ(d.ArrayFoundDate[i], QString::fromUtf8(e.date));
        EXPECT_EQ(d.ArrayFoundTime[i], QString::fromUtf8(e.time));
        EXPECT_EQ(d.ArrayFoundCacheDate[i], QString::fromUtf8(e.placed));
        EXPECT_EQ(d.ArrayFoundType[i], e.type);
        EXPECT_EQ(d.ArrayFoundContainer[i], e.container);
        EXPECT_EQ(d.ArrayFoundDifficulty[i], e.difficulty);
        EXPECT_EQ(d.ArrayFoundTerrain[i], e.terrain);
        EXPECT_EQ(d.ArrayFoundCountry[i], QString::fromUtf8(e.country));
        EXPECT_EQ(d.ArrayFoundState[i], QString::fromUtf8(e.state));
        EXPECT_EQ(d.ArrayFoundOwner[i], QString::fromUtf8(e.owner));
        EXPECT_EQ(d.ArrayFoundArchived[i], e.archived);
        EXPECT_DOUBLE_EQ(d.ArrayFoundLatitude[i], e.latitude);
        EXPECT_DOUBLE_EQ(d.ArrayFoundLongitude[i], e.longitude);
        EXPECT_DOUBLE_EQ(d.ArrayFoundPoints[i], e.points);
        EXPECT_EQ(d.ArrayFoundLogWords[i], e.words);
        // The sort id joins the date and the log id with a colon, e.g. "2015-06-01:000000000123",
        // so finds sort by date and then by log id.
        EXPECT_EQ(d.ArrayFoundSortID[i], QString::fromUtf8(e.date) + u':' + QString::fromUtf8(e.logId));
        // -1 is the distance stored when no home position exists.
        EXPECT_EQ(d.ArrayFoundDistance[i], -1.0); // no home position
    }
    EXPECT_EQ(d.ArrayFoundLogText[0], QStringLiteral("First line second line third\tline"));
    EXPECT_EQ(d.ArrayFoundLogText[1], QStringLiteral("Again; with &quot;friends&quot;"));
    EXPECT_EQ(d.ArrayFoundLogText[5], QString());
    // CachingPoints is the sum of the six per-find points: 3 + 3 + 30 + 2 + 0 + 7.5 = 45.5.
    EXPECT_DOUBLE_EQ(d.CachingPoints, 3 + 3 + 30 + 2 + 0 + 7.5);

    // Attributes: +1 and -1 of the first find; slot of id 16 and ids above 66 never set;
    // the second find of the same waypoint carries none.
    EXPECT_EQ(d.ArrayFoundAttributes[0][0], 1);
    // Attribute id n is stored at slot n - 1, so the slot of id 16 is index 15. A positive
    // attribute is stored as 1 and a negated one as -1.
    EXPECT_EQ(d.ArrayFoundAttributes[0][23], -1);
    // Id 16 is in the file but its slot stays 0, which matches the attribute warning checked at
    // the end.
    EXPECT_EQ(d.ArrayFoundAttributes[0][15], 0);
    // Index 66 would be id 67, beyond the ids the array stores.
    EXPECT_EQ(d.ArrayFoundAttributes[0][66], 0);
    // Counting every nonzero slot proves that nothing besides slots 0 and 23 was set.
    int setInFirst = 0;
    for (qint8 v : d.ArrayFoundAttributes[0])
        setInFirst += v != 0;
    EXPECT_EQ(setInFirst, 2);
    // Only the first find of a waypoint carries attributes. Find 1 is the same GC1001, and the
    // other waypoints set none.
    for (int i = 1; i < 6; ++i) {
        for (qint8 v : d.ArrayFoundAttributes[i])
            EXPECT_EQ(v, 0) << i;
    }

    // Owners by name, letter case ignored; the id of the first meeting stays.
    ASSERT_EQ(d.CountOwners, 4u);
    // "Tom &amp; Jerry" and "tom &amp; jerry" merge into one owner. The count 3 comes from
    // GC1001's two finds plus GC1002's one, so owners are counted per find, not per cache.
    EXPECT_EQ(d.ArrayOwnersName[0], QStringLiteral("Tom &amp; Jerry"));
    // The owner id of the first meeting is kept, even when later finds of the same owner carry
    // another id.
    EXPECT_EQ(d.ArrayOwnersID[0], QStringLiteral("456"));
    EXPECT_EQ(d.ArrayOwnersCount[0], 3);
    EXPECT_EQ(d.ArrayOwnersName[1], QStringLiteral("Lackey"));
    // Index 3 is the fourth distinct owner met, so owners are kept in the order first met.
    EXPECT_EQ(d.ArrayOwnersName[3], QStringLiteral("Owner Two"));
    EXPECT_EQ(d.ArrayOwnersCount[3], 1);

    // Type and container counts are per find: type 0 has two because GC1001 has two finds.
    EXPECT_EQ(d.ArrayTypeCount[0], 2);
    EXPECT_EQ(d.ArrayTypeCount[1], 1);
    EXPECT_EQ(d.ArrayTypeCount[13], 1);
    EXPECT_EQ(d.ArrayTypeCount[3], 0);
    EXPECT_EQ(d.ArrayContainerCount[2], 2);
    EXPECT_EQ(d.ArrayContainerCount[5], 1);
    // The placed-date table is also counted per find. GC1001 (placed 2011-03-04) gives 2, and
    // 2011-01-01 gets 2 from GC1004 and GC1005.
    EXPECT_EQ(d.ArrayDatePlaced(d.Years.index(2011), 3, 4), 2u);
    EXPECT_EQ(d.ArrayDatePlaced(d.Years.index(2009), 1, 1), 1u);
    EXPECT_EQ(d.ArrayDatePlaced(d.Years.index(2011), 1, 1), 2u);

    // Log totals: six find logs, two other logs (a note and a "Didn't find it").
    EXPECT_EQ(d.LogsCount, 6u);
    // The word total is the sum of the per-find word counts: 6 + 3 + 1 + 4 + 5 + 0 = 19.
    EXPECT_EQ(d.LogsTotalWords, 19u);
    EXPECT_EQ(d.LogsTotalLength, 113u);
    // One of the find logs is counted as edited.
    EXPECT_EQ(d.CountLogsEdited, 1u);
    // Logs that are not finds go to the note counters instead of the log counters.
    EXPECT_EQ(d.NotesCount, 2u);
    EXPECT_EQ(d.NotesTotalWords, 4u);

    // One summary of the replaced date, then the attribute warning once.
    ASSERT_EQ(s.prompt.messages.size(), 2);
    // With a single replaced date, the singular form names the cache, the rejected date and the
    // fallback date.
    EXPECT_EQ(s.prompt.messages[0],
              QStringLiteral("Please check your log for cache GC1003 as the supposed log date is 1999-12-31. "
                             "Fallback to 2015-01-01 as this log date is not possible."));
    EXPECT_EQ(s.prompt.messages[1],
              QStringLiteral("Warning: Malformed gpx file. Some cache attribute ids are missing!"));
}

// Each fixture must be recognised by writer and version, give the expected finds, nickname and
// link source, and raise no message.
TEST(ImportScanner, WritersAndVersionsAreRecognised)
{
    struct Case {
        const char* fixture;
        const char* type;
        const char* version;
        quint32 finds;
        const char* nickname;
        const char* source;
    };
    // The minified fixture must be read as the same writer and version as the indented one.
    const Case cases[] = {
        {"myfinds_10.gpx", "MYFINDS", "1.0", 2, "Walker", "GC"},
        {"minified.gpx", "MYFINDS", "1.0", 2, "Walker", "GC"},
        {"gsak.gpx", "GSAK", "1.0.1", 4, "Anna", "TC"},
        {"buildgpx.gpx", "BUILDGPX", "1.0", 1, "Walker", "GC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Scan s;
        s.run(readFixture(c.fixture));
        EXPECT_TRUE(s.data.GPX_ImportOK);
        EXPECT_EQ(s.data.GPX_FileType, QString::fromUtf8(c.type));
        EXPECT_EQ(s.data.GPX_FileVersion, QString::fromUtf8(c.version));
        EXPECT_EQ(s.data.CountFounds, c.finds);
        EXPECT_EQ(s.app.GCNickname, QString::fromUtf8(c.nickname));
        EXPECT_EQ(s.data.GPX_FileSource, QString::fromUtf8(c.source));
        EXPECT_TRUE(s.prompt.messages.isEmpty());
    }
}

// A version 1.0 file yields no attributes for any find, while type, terrain and placed date are
// still read.
TEST(ImportScanner, GpxOneZeroReadsNoAttributes)
{
    Scan s;
    s.run(readFixture("myfinds_10.gpx"));
    ASSERT_EQ(s.data.CountFounds, 2u);
    for (qint8 v : s.data.ArrayFoundAttributes[0])
        EXPECT_EQ(v, 0);
    EXPECT_EQ(s.data.ArrayFoundType[0], 2);
    EXPECT_EQ(s.data.ArrayFoundType[1], 11);
    // A stored terrain of 7 is the doubled form of a rating of 3.5.
    EXPECT_EQ(s.data.ArrayFoundTerrain[1], 7);
    // The leap day 2008-02-29 is a real date and is kept.
    EXPECT_EQ(s.data.ArrayFoundCacheDate[0], QStringLiteral("2008-02-29"));
    EXPECT_EQ(s.data.GPXDate, QStringLiteral("2016-01-02"));
}

// Checks that line breaks do not matter: the same file with all of its markup on fewer lines must
// give the same codes, dates, texts and states.
TEST(ImportScanner, MinifiedFileGivesTheSameRecordsAsTheIndentedOne)
{
    Scan indented;
    indented.run(readFixture("myfinds_10.gpx"));
    Scan minified;
    minified.run(readFixture("minified.gpx"));
    ASSERT_EQ(minified.data.CountFounds, indented.data.CountFounds);
    EXPECT_EQ(minified.data.ArrayFoundCode, indented.data.ArrayFoundCode);
    EXPECT_EQ(minified.data.ArrayFoundDate, indented.data.ArrayFoundDate);
    EXPECT_EQ(minified.data.ArrayFoundLogText, indented.data.ArrayFoundLogText);
    EXPECT_EQ(minified.data.ArrayFoundState, indented.data.ArrayFoundState);
}

// With the finder check off, every find log counts. With it on, only logs whose finder matches the
// nickname count.
TEST(ImportScanner, FinderCheckKeepsOnlyTheUsersLogs)
{
    Scan off;
    off.run(readFixture("gsak.gpx"));
    EXPECT_EQ(off.data.CountFounds, 4u);

    Scan on;
    // Section 0 holds the global switches read by the scanner.
    on.settings.Settings_Set_Boolean(0, QStringLiteral("Enable_FinderCheck"), true);
    on.run(readFixture("gsak.gpx"));
    EXPECT_EQ(on.app.GCNickname, QStringLiteral("Anna"));
    // Anna's logs (the second spelt in capitals); not Bert's, not the log without a finder.
    ASSERT_EQ(on.data.CountFounds, 2u);
    // Log ids 1 and 4 are Anna's, one of them with the name in capitals, so the match ignores
    // letter case.
    EXPECT_EQ(on.data.ArrayFoundLogID[0], QStringLiteral("000000000001"));
    EXPECT_EQ(on.data.ArrayFoundLogID[1], QStringLiteral("000000000004"));
    EXPECT_EQ(on.data.LogsCount, 2u);
    // The second waypoint has no placed date, container or country of its own.
    EXPECT_EQ(on.data.ArrayFoundCacheDate[1], QStringLiteral("2009-01-01"));
    // A waypoint without a container keeps 0 and an empty country and state, rather than taking
    // the values of the waypoint before it.
    EXPECT_EQ(on.data.ArrayFoundContainer[1], 0);
    EXPECT_EQ(on.data.ArrayFoundCountry[1], QString());
    EXPECT_EQ(on.data.ArrayFoundState[1], QString());
}

// A file whose writer is not recognised is refused with no caches and no finds, unless the GPX
// check is disabled in settings.
TEST(ImportScanner, UnknownWriterStopsTheScanUnlessTheCheckIsOff)
{
    Scan s;
    s.run(readFixture("wrongfile.gpx"));
    EXPECT_FALSE(s.data.GPX_ImportOK);
    EXPECT_EQ(s.data.CountCaches, 0u);
    EXPECT_EQ(s.data.CountFounds, 0u);
    // The find arrays still hold one entry after the refused scan, even though no find was
    // counted.
    EXPECT_EQ(s.data.ArrayFoundCode.size(), 1);

    Scan off;
    off.settings.Settings_Set_Boolean(0, QStringLiteral("Disable_GPXCheck"), true);
    off.run(readFixture("wrongfile.gpx"));
    EXPECT_TRUE(off.data.GPX_ImportOK);
    // With the check disabled, the unrecognised writer is kept as "UNKNOWN" and its single find is
    // read.
    EXPECT_EQ(off.data.GPX_FileType, QStringLiteral("UNKNOWN"));
    EXPECT_EQ(off.data.CountFounds, 1u);

    // An author naming the service after a recognised name changes nothing; a bare
    // opening tag does not stop the scan (an element without text arrives as its bare
    // opening tag, as the reader cuts at "><"); an element holding only a blank does.
    Scan later;
    // The header names the My Finds query first, so the later author element does not change the
    // type.
    later.run(myFinds("", "<name>My Finds Pocket Query</name>\n<author>Groundspeak</author>\n"));
    EXPECT_TRUE(later.data.GPX_ImportOK);
    EXPECT_EQ(later.data.GPX_FileType, QStringLiteral("MYFINDS"));
    Scan bare;
    bare.run(myFinds("", "<name>\n"));
    EXPECT_TRUE(bare.data.GPX_ImportOK);
    Scan empty;
    // An author element holding only a blank is a header the check refuses, unlike the bare and
    // empty forms around it.
    empty.run(myFinds("", "<author> </author>\n"));
    Scan split;
    split.run(myFinds("", "<author></author>\n"));
    EXPECT_TRUE(split.data.GPX_ImportOK);
    EXPECT_FALSE(empty.data.GPX_ImportOK);

    // No name or author at all: accepted as unknown.
    Scan none;
    // With an empty header, the file gives neither name nor author, and the scan goes on as an
    // unknown writer.
    none.run(myFinds("<wpt lat=\"1\" lon=\"2\">\n<name>GC1</name>\n" + findLog("1", "2012-01-01T00:00:00Z")
                         + "</wpt>\n",
                     ""));
    EXPECT_TRUE(none.data.GPX_ImportOK);
    EXPECT_EQ(none.data.GPX_FileType, QStringLiteral("UNKNOWN"));
    EXPECT_EQ(none.data.CountFounds, 1u);
}

// The version is read from the whole gpx start tag, even when that tag spans several lines.
TEST(ImportScanner, GpxStartTagOverSeveralLines)
{
    Scan s;
    // The schema location on the third line of the tag still marks the file as 1.0.1.
    s.run("<gpx version=\"1.0\"\n  creator=\"x\"\n  xsi:schemaLocation=\"http://www.groundspeak.com/cache/1/0/1/cache.xsd\">\n");
    EXPECT_EQ(s.data.GPX_FileVersion, QStringLiteral("1.0.1"));

    Scan closed;
    // Once the start tag has closed, the same URL in a later element no longer counts, so the
    // version stays 1.0.
    closed.run("<gpx version=\"1.0\">\n<desc>http://www.groundspeak.com/cache/1/0/1/cache.xsd</desc>\n");
    EXPECT_EQ(closed.data.GPX_FileVersion, QStringLiteral("1.0"));
}

// Checks that each log's date, type and text start empty rather than carrying over from the log
// before.
TEST(ImportScanner, LogValuesAreNotInheritedFromTheLogBefore)
{
    // The second log has no date and no type: it is neither dated nor counted as a
    // find by the first log's values.
    const QByteArray waypoint = "<wpt lat=\"1\" lon=\"2\">\n<name>GC1</name>\n"
        + findLog("1", "2012-01-01T10:00:00Z")
        + "<groundspeak:log id=\"2\">\n<groundspeak:finder id=\"1\">Me</groundspeak:finder>\n"
          "<groundspeak:text encoded=\"False\">no type</groundspeak:text>\n</groundspeak:log>\n"
          "<groundspeak:log id=\"3\">\n<groundspeak:type>Found it</groundspeak:type>\n</groundspeak:log>\n"
          "</wpt>\n";
    // Log 1 and log 3 are finds. Log 2 has no type, so it is counted as a note, not as a find.
    Scan s;
    s.run(myFinds(waypoint));
    ASSERT_EQ(s.data.CountFounds, 2u);
    EXPECT_EQ(s.data.NotesCount, 1u);
    // Log 3 has no date, so it gets the fallback date and a zero time instead of log 1's stamp.
    EXPECT_EQ(s.data.ArrayFoundDate[1], QStringLiteral("2015-01-01"));
    EXPECT_EQ(s.data.ArrayFoundTime[1], QStringLiteral("00:00:00"));
    EXPECT_EQ(s.data.ArrayFoundLogText[1], QString());
}

// Checks that many replaced dates produce one summary message instead of one message each.
TEST(ImportScanner, ImplausibleDatesAreSummarisedOnce)
{
    QByteArray waypoints;
    // Odd waypoints get a year before plausibility (1999), and even ones get February 30, which is
    // no date.
    for (int i = 0; i < 25; ++i) {
        const QByteArray n = QByteArray::number(i);
        waypoints += "<wpt lat=\"1\" lon=\"2\">\n<name>GC" + n + "</name>\n"
            + findLog(n, i % 2 ? "1999-12-31T00:00:00Z" : "2015-02-30T00:00:00Z") + "</wpt>\n";
    }
    Scan s;
    s.run(myFinds(waypoints));
    EXPECT_EQ(s.data.CountFounds, 25u);
    for (const QString& date : s.data.ArrayFoundDate.toList())
        EXPECT_EQ(date, QStringLiteral("2015-01-01"));
    ASSERT_EQ(s.prompt.messages.size(), 1);
    const QString& summary = s.prompt.messages[0];
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Please check your logs for these caches")));
    EXPECT_TRUE(summary.contains(QStringLiteral("\nGC0: 2015-02-30")));
    EXPECT_TRUE(summary.contains(QStringLiteral("\nGC1: 1999-12-31")));
    EXPECT_FALSE(summary.contains(QStringLiteral("GC20:")));
    // 25 bad dates are reported: GC0 to GC19 are listed, GC20 is not, and the remaining 25 - 20 =
    // 5 are counted at the end.
    EXPECT_TRUE(summary.endsWith(QStringLiteral("\n... and 5 more.")));

    // A command-line run has the same message, for standard error like every other
    // import message.
    Scan quiet;
    // In a command-line run the prompt receives the same single summary, and the finds are still
    // all read.
    quiet.app.Flag_CmdQuit = true;
    quiet.run(myFinds(waypoints));
    EXPECT_EQ(quiet.prompt.messages, QStringList{summary});
    EXPECT_EQ(quiet.data.CountFounds, 25u);
}

// A code holding terminal escapes (window title, colour), a bell and a bidi override,
// with a date holding some too: the message quotes the code as the find keeps it and
// shows what is left of such characters, so that it neither drives the terminal of a
// command-line run nor turns the rest of a box around.
TEST(ImportScanner, ImplausibleDateMessageHoldsNoControlCharacters)
{
    // The code and the date hold the control and direction characters described above the test. A
    // second waypoint is added in one case to switch the message to its plural form.
    const QByteArray hostile = "<wpt lat=\"1\" lon=\"2\">\n<name>GC\x1b]0;owned\x07\x1b[31mRED\xe2\x80\xae" "1</name>\n"
        + findLog("1", "19\x1b\x07-12-31T00:00:00Z") + "</wpt>\n";
    const QByteArray second = "<wpt lat=\"1\" lon=\"2\">\n<name>GC\xe2\x80\xaeX</name>\n"
        + findLog("2", "\xe2\x80\xae" "1-12-31T00:00:00Z") + "</wpt>\n";
    // In the message, the code loses those characters, while the ones in the date are shown as
    // [U+XXXX] markers.
    const QString one = QStringLiteral("Please check your log for cache GC]0;owned[31mRED1 as the supposed log date is "
                                       "19[U+001B][U+0007]-12-31. Fallback to 2015-01-01 as this log date is not "
                                       "possible.");
    // Two replaced dates use the list form, one "code: date" line for each cache.
    const QString both = QStringLiteral("Please check your logs for these caches as the supposed log dates are not "
                                        "possible. Fallback to 2015-01-01 for each of them:\n"
                                        "GC]0;owned[31mRED1: 19[U+001B][U+0007]-12-31\nGCX: [U+202E]1-12-31");
    struct Case {
        QByteArray waypoints;
        QString message;
    };
    // The first case has one bad date and the second has two, so both the singular and the plural
    // messages are checked.
    for (const Case& c : {Case{hostile, one}, Case{hostile + second, both}}) {
        Scan s;
        s.run(myFinds(c.waypoints));
        EXPECT_EQ(s.prompt.messages, QStringList{c.message});
        // The stored code is already free of the removed characters, and the message quotes it
        // unchanged.
        EXPECT_EQ(s.data.ArrayFoundCode[0], QStringLiteral("GC]0;owned[31mRED1"));

        // A command-line run writes the same text to standard error.
        Scan quiet;
        quiet.app.Flag_CmdQuit = true;
        // StderrPrompt prints each message to standard error, so the capture checks the printed
        // bytes themselves.
        StderrPrompt console;
        setContent(quiet.data, myFinds(c.waypoints));
        ClearArraysAndVariables(quiet.data, quiet.app);
        // Capturing must start before the scan runs, or the message is printed before it can be
        // read back.
        testing::internal::CaptureStderr();
        GPX_ScanContent(quiet.data, quiet.app, quiet.settings, console);
        const QByteArray printed = QByteArray::fromStdString(testing::internal::GetCapturedStderr());
        // The printed line is "Warning: ", the message as UTF-8 and a newline, with nothing else.
        EXPECT_EQ(printed, "Warning: " + c.message.toUtf8() + '\n');
        // None of the three raw sequences from the input may reach standard error.
        for (const char* raw : {"\x1b", "\x07", "\xe2\x80\xae"})
            EXPECT_FALSE(printed.contains(raw)) << printed.toStdString();
    }
}

// The message reads the code and the date as a browser shows them; the find keeps them
// as the file has them.
TEST(ImportScanner, ImplausibleDateMessageReadsTheReferencesOfTheFile)
{
    // The code holds character and entity references, and the date holds "&lt;".
    Scan s;
    s.run(myFinds("<wpt lat=\"1\" lon=\"2\">\n<name>GC&amp;&lt;b&gt;&#x41;</name>\n"
                  + findLog("1", "&lt;-12-31T00:00:00Z") + "</wpt>\n"));
    // The message shows the references resolved: "&amp;&lt;b&gt;&#x41;" reads as "&<b>A".
    EXPECT_EQ(s.prompt.messages, QStringList{QStringLiteral("Please check your log for cache GC&<b>A as the supposed "
                                                            "log date is <-12-31. Fallback to 2015-01-01 as "
                                                            "this log date is not possible.")});
    // The find keeps the code with its references as written in the file.
    EXPECT_EQ(s.data.ArrayFoundCode[0], QStringLiteral("GC&amp;&lt;b&gt;&#x41;"));
}

// Checks that the year limits follow "today" rather than a fixed year, and that the current year
// counts.
TEST(ImportScanner, YearsAfter2025AndTheCurrentYearCount)
{
    // A run in 2031: finds and placed dates up to 2031 are plausible and counted.
    Scan s;
    // A run in 2031: a log in 2032 is after today's year, while 2031 and earlier are fine.
    s.data.DateToday = QDate(2031, 3, 1);
    s.run(myFinds("<wpt lat=\"1\" lon=\"2\">\n<time>2030-06-01T00:00:00</time>\n<name>GC1</name>\n"
                  + findLog("1", "2031-02-28T10:00:00Z") + findLog("2", "2032-01-01T10:00:00Z") + "</wpt>\n"));
    ASSERT_EQ(s.data.CountFounds, 2u);
    EXPECT_EQ(s.data.ArrayFoundDate[0], QStringLiteral("2031-02-28"));
    EXPECT_EQ(s.data.ArrayFoundDate[1], QStringLiteral("2015-01-01")); // after today's year
    EXPECT_EQ(s.data.ArrayFoundCacheDate[0], QStringLiteral("2030-06-01"));
    EXPECT_GE(s.data.Years.lastYear, 2031);
    // The placed date 2030-06-01 is counted once per find, so the two finds give 2.
    EXPECT_EQ(s.data.ArrayDatePlaced(s.data.Years.index(2030), 6, 1), 2u);

    // With the system clock: a find of today is kept.
    Scan now;
    // An invalid DateToday makes the scanner use the system clock, so today's date must pass.
    now.data.DateToday = QDate();
    const QByteArray today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
    now.run(myFinds("<wpt lat=\"1\" lon=\"2\">\n<time>" + today + "T00:00:00</time>\n<name>GC1</name>\n"
                    + findLog("1", today + "T10:00:00Z") + "</wpt>\n"));
    ASSERT_EQ(now.data.CountFounds, 1u);
    EXPECT_EQ(now.data.ArrayFoundDate[0], QString::fromLatin1(today));
    EXPECT_EQ(now.data.ArrayFoundCacheDate[0], QString::fromLatin1(today));
    EXPECT_TRUE(now.prompt.messages.isEmpty());
}

TEST(ImportScanner, MoreThan65535FindsAreCounted)
{
    QByteArray waypoints;
    // Reserves about 260 bytes per waypoint up front, so the 70000 appends do not keep regrowing
    // the buffer.
    waypoints.reserve(70000 * 260);
    // 70000 is more than 65535, so counts must not wrap at 16 bits.
    for (int i = 0; i < 70000; ++i) {
        const QByteArray n = QByteArray::number(i);
        waypoints += "<wpt lat=\"1\" lon=\"2\">\n<name>GC" + n + "</name>\n<groundspeak:owner id=\"" + n
            + "\">Owner " + n + "</groundspeak:owner>\n" + findLog(n, "2012-01-01T00:00:00Z") + "</wpt>\n";
    }
    Scan s;
    s.run(myFinds(waypoints));
    EXPECT_EQ(s.data.CountFounds, 70000u);
    // Each waypoint has an owner of its own, so owners are as many as finds.
    EXPECT_EQ(s.data.CountOwners, 70000u);
    EXPECT_EQ(s.data.LogsCount, 70000u);
    EXPECT_EQ(s.data.ArrayFoundCode.size(), 70000);
    EXPECT_EQ(s.data.ArrayFoundCode[69999], QStringLiteral("GC69999"));
    EXPECT_EQ(s.data.ArrayOwnersName[69999], QStringLiteral("Owner 69999"));
}

// Checks that the link source is decided again for each import and not kept from the one before.
TEST(ImportScanner, SourceOfLinksIsDecidedPerImport)
{
    Scan s;
    s.run(readFixture("gsak.gpx"));
    EXPECT_EQ(s.data.GPX_FileSource, QStringLiteral("TC"));
    // The flag marks that the source was decided during this import.
    EXPECT_TRUE(s.data.GPX_FileSourceSet);
    // The next import of the same session starts afresh.
    s.run(myFinds("<wpt lat=\"1\" lon=\"2\">\n<name>OC1</name>\n</wpt>\n<wpt lat=\"1\" lon=\"2\">\n<name>GC2</name>\n"
                  "</wpt>\n"));
    // In the second import, the source ends as GC even though the first waypoint code begins with
    // OC.
    EXPECT_EQ(s.data.GPX_FileSource, QStringLiteral("GC"));
    EXPECT_TRUE(s.data.GPX_FileSourceSet);
}

// Checks that file-level values and find arrays from one import are gone after the next import.
TEST(ImportScanner, FileDataDoesNotOutliveItsImport)
{
    Scan s;
    s.run(readFixture("myfinds_101.gpx"));
    EXPECT_EQ(s.data.GPXDate, QStringLiteral("2017-04-16"));
    s.run(myFinds("<wpt lat=\"1\" lon=\"2\">\n<name>GC1</name>\n" + findLog("1", "2012-01-01T00:00:00Z", "Found it", "Other")
                  + "</wpt>\n"));
    // The second file has no GPX date, so the date text is empty and the date is invalid.
    EXPECT_EQ(s.data.GPXDate, QString());
    EXPECT_FALSE(s.data.DateGPXFile.isValid());
    // The nickname now comes from this file's finder, "Other".
    EXPECT_EQ(s.data.GPXNickname, QStringLiteral("Other"));
    EXPECT_EQ(s.data.CountFounds, 1u);
    EXPECT_EQ(s.data.ArrayFoundCode.size(), 1);
}

// Difficulty and terrain are stored as twice the rating. Ratings from 1 to 5 are kept, and
// anything else, including text and empty values, is stored as 0.
TEST(ImportScanner, RatingsOutsideTheirRangeAreUnknown)
{
    struct Case {
        const char* text;
        int stored;
    };
    // "4.75" doubled is 9.5 and is stored as 9. "5.5", "0.5" and "200" fall outside 1 to 5 and
    // give 0.
    const Case cases[] = {{"1", 2}, {"1.5", 3}, {"5", 10}, {"4.75", 9}, {"5.5", 0}, {"6", 0}, {"0.5", 0},
                          {"-2", 0}, {"abc", 0}, {"", 0}, {"200", 0}};
    for (const Case& c : cases) {
        Scan s;
        s.run(myFinds("<wpt lat=\"1\" lon=\"2\">\n<name>GC1</name>\n<groundspeak:difficulty>" + QByteArray(c.text)
                      + "</groundspeak:difficulty>\n<groundspeak:terrain>" + QByteArray(c.text)
                      + "</groundspeak:terrain>\n" + findLog("1", "2012-01-01T00:00:00Z") + "</wpt>\n"));
        ASSERT_EQ(s.data.CountFounds, 1u) << c.text;
        EXPECT_EQ(s.data.ArrayFoundDifficulty[0], c.stored) << c.text;
        EXPECT_EQ(s.data.ArrayFoundTerrain[0], c.stored) << c.text;
    }
}

// A coordinate that is not finite or lies off the globe is read as a missing one
// (like an empty one: 0); the other coordinate of the waypoint is kept.
TEST(ImportScanner, CoordinatesOffTheGlobeAreMissing)
{
    struct Case {
        const char* lat;
        const char* lon;
        double latitude;
        double longitude;
    };
    // The boundaries ±90 and ±180 are kept. "1e308" is finite but off the globe, so it gives 0,
    // just like "1e309" and "nan" do.
    const Case cases[] = {
        {"90", "-180", 90.0, -180.0},   {"-90.0", "180.0", -90.0, 180.0}, {"48.5", "", 48.5, 0.0},
        {"1e308", "8", 0.0, 8.0},       {"1e309", "8", 0.0, 8.0},         {"-1e309", "8", 0.0, 8.0},
        {"NaN", "8", 0.0, 8.0},         {"nan", "inf", 0.0, 0.0},         {"90.000001", "8", 0.0, 8.0},
        {"-91", "180.5", 0.0, 0.0},     {"48", "-1e308", 48.0, 0.0},      {"48", "infinity", 48.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lat << " " << c.lon);
        Scan s;
        s.run(myFinds("<wpt lat=\"" + QByteArray(c.lat) + "\" lon=\"" + QByteArray(c.lon)
                      + "\">\n<name>GC1</name>\n" + findLog("1", "2012-01-01T00:00:00Z") + "</wpt>\n"));
        ASSERT_EQ(s.data.CountFounds, 1u);
        EXPECT_EQ(s.data.ArrayFoundLatitude[0], c.latitude);
        EXPECT_EQ(s.data.ArrayFoundLongitude[0], c.longitude);
    }
}

// Well-formed files of every writer have their root closed; whatever follows it, and
// markup that merely starts like the root, changes nothing.
TEST(ImportScanner, WholeFilesAreAcceptedAndCutOrBrokenOnesRefused)
{
    const QByteArray wpt = "<wpt lat=\"1\" lon=\"2\">\n<name>GC1</name>\n" + findLog("1", "2012-01-01T00:00:00Z")
        + "</wpt>\n";
    for (const char* fixture : {"myfinds_101.gpx", "gsak.gpx", "buildgpx.gpx", "minified.gpx", "myfinds_10.gpx"}) {
        Scan s;
        // With no content loaded, the scan returns a problem that reads as false.
        EXPECT_FALSE(GPX_ScanContent(s.data, s.app, s.settings, s.prompt)) << "nothing loaded yet";
        s.run(readFixture(fixture));
        EXPECT_TRUE(s.data.GPX_ImportOK) << fixture;
        EXPECT_GT(s.data.CountFounds, 0u) << fixture;
    }

    struct Case {
        const char* name;
        QByteArray content;
        ScanProblem::Kind kind;
        qint64 line;
    };
    const Case cases[] = {
        {"extension tag before the waypoints", myFinds("<gpxx:Extension>x</gpxx:Extension>\n" + wpt),
         ScanProblem::Kind::None, 0},
        {"root not closed", myFinds(wpt).replace("</gpx>\n", ""), ScanProblem::Kind::Incomplete, 0},
        {"waypoint not closed", myFinds(wpt).replace("</wpt>\n</gpx>\n", ""), ScanProblem::Kind::Incomplete, 0},
        {"root closed inside a waypoint", myFinds(wpt).replace("</wpt>\n", ""), ScanProblem::Kind::Malformed, 12},
        {"log end missing before the waypoint end", myFinds(wpt).replace("</groundspeak:log>\n", ""),
         ScanProblem::Kind::Malformed, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scan s;
        setContent(s.data, c.content);
        ClearArraysAndVariables(s.data, s.app);
        // The problem is checked directly, which run() would discard.
        const ScanProblem problem = GPX_ScanContent(s.data, s.app, s.settings, s.prompt);
        EXPECT_EQ(problem.kind, c.kind);
        EXPECT_EQ(problem.line, c.line);
        // Any problem leaves the import marked as failed with no finds counted.
        EXPECT_EQ(s.data.GPX_ImportOK, c.kind == ScanProblem::Kind::None);
        EXPECT_EQ(s.data.CountFounds, c.kind == ScanProblem::Kind::None ? 1u : 0u);
    }
}

// Checks that the distance uses the home valid on the log date, and that the unit is taken from
// the setting at import time.
TEST(ImportScanner, DistanceUsesTheHomeValidOnTheLogDate)
{
    Scan s;
    // A single home, valid from 2015-01-01, at 50° N 8° E.
    s.app.HomeCount = 1;
    s.app.HomeSince = {QStringLiteral("2015-01-01")};
    s.app.HomeLatitude = {50.0};
    s.app.HomeLongitude = {8.0};
    s.app.HomeTZ = {0};
    s.settings.Settings_Set_String(0, QStringLiteral("DistanceUnit"), QStringLiteral("kilometres"));
    // The first log is from 2014, before any home, so it gets -1. The second is from 2015 and gets
    // a distance.
    s.run(myFinds("<wpt lat=\"51\" lon=\"8\">\n<name>GC1</name>\n" + findLog("1", "2014-06-01T00:00:00Z")
                  + findLog("2", "2015-06-01T00:00:00Z") + "</wpt>\n"));
    ASSERT_EQ(s.data.CountFounds, 2u);
    EXPECT_EQ(s.data.ArrayFoundDistance[0], -1.0);
    // The cache is one degree of latitude north of home, about 111.3 km.
    EXPECT_NEAR(s.data.ArrayFoundDistance[1], 111.3, 0.1);
    EXPECT_TRUE(s.data.DistanceInKilometres);

    // In miles, and the finds say so whatever the setting says later.
    Scan miles;
    // The miles run copies the same home, so only the unit changes.
    miles.app = s.app;
    miles.settings.Settings_Set_String(0, QStringLiteral("DistanceUnit"), QStringLiteral("miles"));
    miles.run(myFinds("<wpt lat=\"51\" lon=\"8\">\n<name>GC1</name>\n" + findLog("2", "2015-06-01T00:00:00Z")
                      + "</wpt>\n"));
    ASSERT_EQ(miles.data.CountFounds, 1u);
    // The same degree is about 69.2 miles. The finds record that they are in miles.
    EXPECT_NEAR(miles.data.ArrayFoundDistance[0], 69.2, 0.1);
    EXPECT_FALSE(miles.data.DistanceInKilometres);
}

// Checks that caches and archived caches are counted per waypoint, while the archived flag is
// stored on each find.
TEST(ImportScanner, ArchivedCachesAndWaypointsAreCounted)
{
    const QByteArray archived = "<groundspeak:cache id=\"1\" available=\"False\" archived=\"True\">\n";
    const QByteArray active = "<groundspeak:cache id=\"1\" available=\"True\" archived=\"False\">\n";
    Scan s;
    s.run(myFinds("<wpt lat=\"1\" lon=\"2\">\n<name>GC1</name>\n" + archived + findLog("1", "2012-01-01T00:00:00Z")
                  + findLog("2", "2012-01-02T00:00:00Z") + "</wpt>\n<wpt lat=\"1\" lon=\"2\">\n<name>GC2</name>\n"
                  + active + findLog("3", "2012-01-03T00:00:00Z") + "</wpt>\n<wpt lat=\"1\" lon=\"2\">\n"
                  + archived + "</wpt>\n"));
    // The third waypoint has neither name nor logs, yet it counts as a cache and, being archived,
    // as an archived one. So 3 caches, 2 of them archived.
    EXPECT_EQ(s.data.CountCaches, 3u);
    EXPECT_EQ(s.data.CountArchived, 2u);
    ASSERT_EQ(s.data.CountFounds, 3u);
    // Both finds of GC1 take its archived flag. GC2's find does not.
    EXPECT_TRUE(s.data.ArrayFoundArchived[0]);
    EXPECT_TRUE(s.data.ArrayFoundArchived[1]);
    EXPECT_FALSE(s.data.ArrayFoundArchived[2]);
}

// Checks how log dates and times are read: some bad forms are replaced silently, while impossible
// or implausible dates are replaced and reported.
TEST(ImportScanner, LogDatesAndTimesAreCheckedByForm)
{
    struct Case {
        const char* stamp;
        const char* date;
        const char* time;
        bool reported;
    };
    // A lowercase "t" and fractional seconds are accepted. A bad date form is replaced without a
    // message, while a well-formed but impossible or implausible date is replaced with one. A bad
    // time becomes 00:00:00 and leaves the date alone.
    const Case cases[] = {
        {"2017-04-16T19:05:00Z", "2017-04-16", "19:05:00", false},
        {"2017-04-16T19:05:00", "2017-04-16", "19:05:00", false},
        {"2017-04-16t07:05:09.123Z", "2017-04-16", "07:05:09", false},
        {"2017-04-16T25:05:00Z", "2017-04-16", "00:00:00", false}, // no such hour
        {"2017-04-16T", "2017-04-16", "00:00:00", false},
        {"2017-4-16T19:05:00Z", "2015-01-01", "00:00:00", false},  // malformed: silently replaced
        {"2017/04/16T19:05:00Z", "2015-01-01", "19:05:00", false}, // the time itself is fine
        {"1999-12-31T19:05:00Z", "2015-01-01", "19:05:00", true},  // implausible: reported
        {"2025-01-01T19:05:00Z", "2015-01-01", "19:05:00", true},  // after today's year
        {"2017-02-29T19:05:00Z", "2015-01-01", "19:05:00", true},  // no such day
    };
    for (const Case& c : cases) {
        Scan s;
        s.run(myFinds("<wpt lat=\"1\" lon=\"2\">\n<name>GC1</name>\n" + findLog("1", c.stamp) + "</wpt>\n"));
        ASSERT_EQ(s.data.CountFounds, 1u) << c.stamp;
        EXPECT_EQ(s.data.ArrayFoundDate[0], QString::fromLatin1(c.date)) << c.stamp;
        EXPECT_EQ(s.data.ArrayFoundTime[0], QString::fromLatin1(c.time)) << c.stamp;
        EXPECT_EQ(s.prompt.messages.size(), c.reported ? 1 : 0) << c.stamp;
    }
}
