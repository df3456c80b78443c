/*
 * Checks the analysis steps on small hand-built find lists, first one or two steps at a time and
 * then all together through AnalyzeStatistics. Finds come from the fixture's addFind and
 * addFindsOn. The calendar tests run CountFindsPerDate, WalkCalendar and CountDaysTotal in that
 * order, each building on what the one before filled in. Sorting, owner ranking, oldest and newest
 * cache, virtual counting and the first-to-find scan are checked on their own. Calendar years are
 * indexed from 2000, so (15, 3, 2) is 2015-03-02, and weekday slots run from 1 for Monday to 7 for
 * Sunday.
 */
#include "analysis/analyzer.h"
#include "analysis/findqueries.h"
#include "analysis_fixture.h"

#include <gtest/gtest.h>

using namespace Analysis;
using namespace AnalysisFixture;

namespace {

// An empty text gives an invalid QDate; the walk cases use it for a file without a date and for a
// pause that never happened.
QDate d(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// One find per date, with every other field at the fixture's defaults.
StatisticsData findsOn(std::initializer_list<const char*> dates)
{
    StatisticsData data;
    for (const char* date : dates)
        addFind(data, {.date = QString::fromLatin1(date)});
    return data;
}

} // namespace

TEST(AnalysisCounts, PerDateAndWeekday)
{
    // The two 2015-03-02 finds share one cell; 1999-12-31 lies before the calendar's first year,
    // 2000.
    StatisticsData data =
        findsOn({"2015-03-01", "2015-03-02", "2015-03-02", "1999-12-31", "2031-06-03", "2027-01-02"});
    // Today 2026-02-01 caps the calendar at 2027, so 2027-01-02 gets a cell while 2031-06-03 gets
    // only its weekday count.
    CountFindsPerDate(data, d("2026-02-01"));
    EXPECT_EQ(data.ArrayDateCount(15, 3, 1), 1u);
    EXPECT_EQ(data.ArrayDateCount(15, 3, 2), 2u);
    EXPECT_EQ(data.ArrayWeekdayCount[7], 1u);          // Sunday
    EXPECT_EQ(data.ArrayWeekdayCount[1], 2u);          // Monday
    EXPECT_EQ(data.ArrayWeekdayCount[5], 1u);          // 1999-12-31, a Friday: no calendar cell, still a weekday
    EXPECT_EQ(data.ArrayWeekdayCount[2], 1u);          // 2031-06-03, a Tuesday
    EXPECT_EQ(data.ArrayWeekdayCount[6], 1u);          // 2027-01-02, a Saturday
    // Slot 0 belongs to no weekday and stays 0.
    EXPECT_EQ(data.ArrayWeekdayCount[0], 0u);
    // The calendar reaches the latest year of the data, but no further than the year
    // after today: a later date is no real find's and gets no calendar cell.
    EXPECT_EQ(data.Years.lastYear, 2027);
    EXPECT_EQ(data.ArrayDateCount(27, 1, 2), 1u);
    // countOn answers 0 for a date beyond the last calendar year.
    EXPECT_EQ(data.ArrayDateCount.countOn(data.Years, d("2031-06-03")), 0u);
    // Counting again on the same import counts nothing twice.
    CountFindsPerDate(data, d("2026-02-01"));
    EXPECT_EQ(data.ArrayDateCount(15, 3, 2), 2u);
    EXPECT_EQ(data.ArrayWeekdayCount[1], 2u);
}

TEST(AnalysisCounts, CalendarReachesTheCurrentYearAndKeepsPlacedCounts)
{
    StatisticsData data = findsOn({"2015-03-01"});
    // A placed count set by hand in year 2010 must survive the calendar growing.
    data.ArrayDatePlaced(10, 5, 5) = 3;
    // Today in 2034 stretches the calendar past the data's only year, 2015.
    CountFindsPerDate(data, d("2034-01-15"));
    EXPECT_EQ(data.Years.lastYear, 2034);
    // The years 2000 through 2034 make 35 year rows.
    EXPECT_EQ(data.ArrayDatePlaced.years(), 35);
    EXPECT_EQ(data.ArrayDatePlaced(10, 5, 5), 3u);
}

namespace {

// One walk case: the finds, file date and today going in, and every value the two steps should
// leave, with dates as ISO text and an empty text for none.
struct WalkCase {
    const char* name;
    std::vector<const char*> finds;
    const char* fileDate; // "" for a file without a date
    const char* today;
    // Number of distinct days with finds.
    quint32 days;
    // Longest unbroken run of find days, starting at runStart; bestPause and pauseStart give the
    // same for days without finds.
    quint32 bestRun;
    const char* runStart;
    quint32 bestPause;
    const char* pauseStart;
    // Length of the stretch that ends the walk, starting at lastStart; lastWasRun tells whether it
    // is a run or a pause.
    quint32 lastActivity;
    const char* lastStart;
    bool lastWasRun;
    // Dates of the first and last counted find.
    const char* first;
    const char* last;
};

} // namespace

TEST(AnalysisCalendarWalk, RunsPausesAndActivity)
{
    // Traced for the first case: finds on 03-01, 03-02 and 03-04 with the file dated 03-06 give 3
    // days, a run of 2 from 03-01, a pause of 1 on 03-03 and a closing pause of 2 from 03-05. In
    // the equal-runs case the runs of 3 from 01-01 and 01-10 tie, as do the pauses of 6 from 01-04
    // and 01-15, and the earlier one wins both. A file dated 2040 does not carry the walk past
    // today 2026-12-31, so the run of the last two days stays the last activity.
    const WalkCase cases[] = {
        {"run, pause and a pause in progress", {"2015-03-01", "2015-03-02", "2015-03-04"}, "2015-03-06", "2020-01-01",
         3, 2, "2015-03-01", 1, "2015-03-03", 2, "2015-03-05", false, "2015-03-01", "2015-03-04"},
        {"one find on the file date", {"2015-03-04"}, "2015-03-04", "2020-01-01",
         1, 1, "2015-03-04", 0, "", 1, "2015-03-04", true, "2015-03-04", "2015-03-04"},
        {"run across a month end", {"2015-02-28", "2015-03-01"}, "2015-03-01", "2020-01-01",
         2, 2, "2015-02-28", 0, "", 2, "2015-02-28", true, "2015-02-28", "2015-03-01"},
        {"leap day without finds breaks a run", {"2016-02-28", "2016-03-01"}, "2016-03-01", "2020-01-01",
         2, 1, "2016-02-28", 1, "2016-02-29", 1, "2016-03-01", true, "2016-02-28", "2016-03-01"},
        {"leap day with finds", {"2016-02-28", "2016-02-29", "2016-03-01"}, "2016-03-02", "2020-01-01",
         3, 3, "2016-02-28", 0, "", 1, "2016-03-02", false, "2016-02-28", "2016-03-01"},
        {"run across a year end beyond 2025", {"2025-12-31", "2026-01-01"}, "2026-01-01", "2026-01-05",
         2, 2, "2025-12-31", 0, "", 2, "2025-12-31", true, "2025-12-31", "2026-01-01"},
        {"two equal runs: the first wins", {"2015-01-01", "2015-01-02", "2015-01-03", "2015-01-10", "2015-01-11",
                                            "2015-01-12", "2015-01-14"}, "2015-01-20", "2020-01-01",
         7, 3, "2015-01-01", 6, "2015-01-04", 6, "2015-01-15", false, "2015-01-01", "2015-01-14"},
        {"finds after the file date are left out", {"2015-03-04", "2015-03-05"}, "2015-03-04", "2020-01-01",
         1, 1, "2015-03-04", 0, "", 1, "2015-03-04", true, "2015-03-04", "2015-03-04"},
        {"file without a date ends today", {"2015-03-04"}, "", "2015-03-07",
         1, 1, "2015-03-04", 0, "", 3, "2015-03-05", false, "2015-03-04", "2015-03-04"},
        {"file date beyond the calendar", {"2026-12-30", "2026-12-31"}, "2040-01-01", "2026-12-31",
         2, 2, "2026-12-30", 0, "", 2, "2026-12-30", true, "2026-12-30", "2026-12-31"},
    };
    // Each case starts from fresh data, so no case sees another case's finds.
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        StatisticsData data;
        for (const char* date : c.finds)
            addFind(data, {.date = QString::fromLatin1(date)});
        data.DateGPXFile = d(c.fileDate);
        // The walk needs the per-date counts, so CountFindsPerDate runs first with the same today.
        CountFindsPerDate(data, d(c.today));
        WalkCalendar(data, d(c.today));
        EXPECT_EQ(data.CountDays, c.days);
        EXPECT_EQ(data.CountBestCacheRun, c.bestRun);
        EXPECT_EQ(data.DateCacheRunStart, d(c.runStart));
        EXPECT_EQ(data.CountBestCachePause, c.bestPause);
        EXPECT_EQ(data.DateCachePauseStart, d(c.pauseStart));
        EXPECT_EQ(data.LastActivityDays, c.lastActivity);
        EXPECT_EQ(data.DateLastActivityStart, d(c.lastStart));
        EXPECT_EQ(data.LastActivityWasRun, c.lastWasRun);
        EXPECT_EQ(data.DateFirstFound, d(c.first));
        EXPECT_EQ(data.DateLastFound, d(c.last));
    }
}

TEST(AnalysisCalendarWalk, MonthAndYearTalliesAndBestDay)
{
    StatisticsData data;
    // Finds on four days across a year end; 2015-07-01 comes after the file date 2015-06-15.
    addFindsOn(data, "2014-12-31", 2);
    addFindsOn(data, "2015-01-05", 4);
    addFindsOn(data, "2015-01-06", 1);
    addFindsOn(data, "2015-02-10", 4);
    addFindsOn(data, "2015-07-01", 9); // after the file date
    data.DateGPXFile = d("2015-06-15");
    CountFindsPerDate(data, d("2026-01-01"));
    WalkCalendar(data, d("2026-01-01"));
    // Month cells are indexed as (year - 2000, month).
    EXPECT_EQ(data.CountFoundsMonth(14, 12), 2u);
    EXPECT_EQ(data.CountFoundsMonth(15, 1), 5u);
    EXPECT_EQ(data.CountDaysMonth(15, 1), 2u);
    EXPECT_EQ(data.CountFoundsMonth(15, 2), 4u);
    // The nine finds after the file date count in no month, year or day tally.
    EXPECT_EQ(data.CountFoundsMonth(15, 7), 0u);
    EXPECT_EQ(data.CountFoundsYear(14), 2u);
    // 4 + 1 + 4 finds on 3 days make up 2015.
    EXPECT_EQ(data.CountFoundsYear(15), 9u);
    EXPECT_EQ(data.CountDaysYear(15), 3u);
    // January's 5 is the best month of 2015 and of all months, and 2015's 9 is the best year.
    EXPECT_EQ(data.MaxFoundsMonth(15), 5u);
    EXPECT_EQ(data.MaxFoundsAllMonth, 5u);
    EXPECT_EQ(data.MaxFoundsYear, 9u);
    // Two days with four finds: the earlier one is the best day.
    EXPECT_EQ(data.CountBestDay, 4u);
    EXPECT_EQ(data.DateBestCacheDay, d("2015-01-05"));
    // The year-end pause 2015-01-01..04 (4 days) ends with a find; the longer pause
    // 2015-01-07..02-09 (34 days) is the best.
    EXPECT_EQ(data.CountBestCachePause, 34u);
    EXPECT_EQ(data.DateCachePauseStart, d("2015-01-07"));
}

TEST(AnalysisCalendarWalk, FileDateBefore2000LeavesEverythingEmpty)
{
    StatisticsData data = findsOn({"2015-03-04"});
    // A file dated before 2000 leaves the walk no day inside the calendar.
    data.DateGPXFile = d("1999-05-01");
    CountFindsPerDate(data, d("2026-01-01"));
    WalkCalendar(data, d("2026-01-01"));
    EXPECT_EQ(data.CountDays, 0u);
    EXPECT_EQ(data.LastActivityDays, 0u);
    EXPECT_EQ(data.MaxFoundsYear, 0u);
    // 2050-01-01 and 1900-01-01 are the starting values of first and last find, which remain when
    // no find is counted.
    EXPECT_EQ(data.DateFirstFound, d("2050-01-01"));
    EXPECT_EQ(data.DateLastFound, d("1900-01-01"));
}

TEST(AnalysisDaysTotal, RealDaysFromTheFirstCachingDay)
{
    // Counts the days from the first find to today, without the first day itself. For 2000-01-01
    // to 2026-01-01 that is 26 years of 365 days plus the 7 leap days 2000, 2004 … 2024, which
    // makes 9497.
    const struct { const char* first; const char* today; quint32 expected; } cases[] = {
        {"2015-03-10", "2015-03-12", 2},
        {"2014-12-31", "2015-01-01", 1},
        {"2012-12-31", "2013-01-02", 2},
        {"2016-02-28", "2016-03-01", 2},   // over a leap day
        {"2015-02-28", "2015-03-01", 1},
        {"2000-01-01", "2026-01-01", 9497},
        {"2015-03-12", "2015-03-12", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        StatisticsData data = findsOn({c.first});
        data.DateGPXFile = d(c.today);
        CountFindsPerDate(data, d(c.today));
        WalkCalendar(data, d(c.today));
        CountDaysTotal(data, d(c.today));
        EXPECT_EQ(data.CountDaysTotal, c.expected);
    }
    // With no finds there is no first day, and the total stays 0.
    StatisticsData none;
    none.DateGPXFile = d("2015-01-01");
    CountFindsPerDate(none, d("2015-01-01"));
    WalkCalendar(none, d("2015-01-01"));
    CountDaysTotal(none, d("2015-01-01"));
    EXPECT_EQ(none.CountDaysTotal, 0u);
}

TEST(AnalysisSort, AllFindArraysFollowTheSortKey)
{
    StatisticsData data;
    addFind(data, {.date = "2015-03-02", .country = "C", .latitude = 3, .logId = 5});
    addFind(data, {.date = "2015-03-01", .country = "A", .latitude = 1, .logId = 900});
    // Logged late and shifted to the next day: keeps its place by the file date.
    addFind(data, {.date = "2015-03-02", .country = "B", .latitude = 2, .logId = 20, .sortDate = "2015-03-01"});
    addFind(data, {.date = "2015-03-02", .country = "D", .latitude = 4, .logId = 5});
    // Attributes are sized and marked by hand to show that SortFinds leaves them in file order.
    data.ArrayFoundAttributes.resize(4);
    data.ArrayFoundAttributes[0].fill(0);
    data.ArrayFoundAttributes[0][3] = 1;
    SortFinds(data);
    const QStringList countries = {"B", "A", "C", "D"};
    // Log 20 < log 900 on 2015-03-01; equal keys (log 5 twice) keep the file order.
    EXPECT_EQ(data.ArrayFoundCountry.toList(), QVector<QString>({"B", "A", "C", "D"}));
    EXPECT_EQ(data.ArrayFoundLatitude, QVector<double>({2, 1, 3, 4}));
    EXPECT_EQ(data.ArrayFoundLogID.toList(), QVector<QString>({"20", "900", "5", "5"}));
    // The shown date stays the real one, while the sort key carries the shifted date.
    EXPECT_EQ(data.ArrayFoundDate[0], QStringLiteral("2015-03-02"));
    EXPECT_TRUE(data.ArrayFoundSortID[0].startsWith(u"2015-03-01:"));
    EXPECT_EQ(data.ArrayFoundAttributes[0][3], 1); // attributes keep the file order
    EXPECT_EQ(data.CountFounds, 4u);
}

TEST(AnalysisSort, KeysOfAnyFormOrderIgnoringCaseAndKeepFileOrderOfEqualKeys)
{
    // The keys are written straight into ArrayFoundSortID and each log ID is the find's file
    // position, so the log IDs after sorting spell the order. In the first case a:9 and A:9
    // compare equal without case and keep file order; B:1, b:10 and b:2 then follow character by
    // character, so 10 sorts before 2. Letters outside ASCII sort after z.
    const struct { const char* name; std::vector<const char*> keys; std::vector<int> order; } cases[] = {
        {"short ASCII", {"b:2", "B:1", "a:9", "A:9", "b:10"}, {2, 3, 1, 4, 0}},
        {"beyond 32 characters", {"2015-01-01:0000000000000000000000000009", "2015-01-01:00000000000000000000000000010",
                                  "2014-12-31:1"}, {2, 1, 0}},
        {"letters outside ASCII", {"\u00c4b", "\u00e4a", "z", "\u00c4a"}, {2, 1, 3, 0}},
        {"several cycles and places that stay", {"d", "c", "b", "a", "e", "g", "f"}, {3, 2, 1, 0, 4, 6, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StatisticsData data;
        for (size_t i = 0; i < c.keys.size(); ++i) {
            addFind(data, {.date = "2015-01-01", .logId = qint64(i)});
            data.ArrayFoundSortID.set(qsizetype(i), QString::fromUtf8(c.keys[i]));
        }
        SortFinds(data);
        QVector<QString> expected;
        // order lists original positions, turned into the log-ID texts that SortFinds moves along.
        for (int from : c.order)
            expected.append(QString::number(from));
        EXPECT_EQ(data.ArrayFoundLogID.toList(), expected);
    }
}

TEST(AnalysisOwners, RankedByFindsKeepingNamesAndIds)
{
    StatisticsData data;
    data.CountOwners = 4;
    data.ArrayOwnersName = {"A", "B", "C", "D"};
    data.ArrayOwnersID = {"1", "2", "3", "4"};
    // Two owners tie at 40; B, earlier in the list, stays ahead of D.
    data.ArrayOwnersCount = {12, 40, 3, 40};
    RankOwners(data);
    EXPECT_EQ(data.ArrayOwnersCount, QVector<qint64>({40, 40, 12, 3}));
    EXPECT_EQ(data.ArrayOwnersName, QVector<QString>({"B", "D", "A", "C"}));
    EXPECT_EQ(data.ArrayOwnersID, QVector<QString>({"2", "4", "1", "3"}));
    EXPECT_EQ(data.CountBestOwner, 40u);

    StatisticsData none;
    // A leftover best count is reset to 0 when there are no owners.
    none.CountBestOwner = 7;
    RankOwners(none);
    EXPECT_EQ(none.CountBestOwner, 0u);
}

TEST(AnalysisOldestNewest, PlacedDatesWithTiesFilterAndFutureEvents)
{
    Settings settings;
    // The false here leaves virtual finds out; the later call with true takes them in.
    setSwitches(settings, 15, false, true);
    StatisticsData data;
    addFind(data, {.date = "2015-01-01", .cacheDate = "2003-04-04"});                        // 0
    addFind(data, {.date = "2015-01-01", .cacheDate = "1998-12-31"});                        // 1: before 1999
    addFind(data, {.date = "2015-01-01", .type = kVirtual, .cacheDate = "2001-01-01"});      // 2: filtered
    addFind(data, {.date = "2015-01-01", .cacheDate = "2003-04-04"});                        // 3: tie with 0
    addFind(data, {.date = "2015-01-01", .cacheDate = "2014-06-06"});                        // 4
    addFind(data, {.date = "2015-01-01", .type = kEvent, .cacheDate = "2015-02-01"});        // 5: event after today
    addFind(data, {.date = "2015-01-01", .cacheDate = "2014-06-06"});                        // 6: tie with 4
    // Find 1 is placed before 1999 and skipped, and find 2 is left out as virtual. Ties keep the
    // lower index (0 over 3, 4 over 6), and the event dated after today 2015-01-10 is not yet the
    // newest.
    FindOldestNewestCache(data, settings, d("2015-01-10"));
    EXPECT_EQ(data.CacheOldest, 0u);
    EXPECT_EQ(data.DateOldestCache, d("2003-04-04"));
    EXPECT_EQ(data.CacheNewest, 4u);
    EXPECT_EQ(data.DateNewestCache, d("2014-06-06"));
    // On the event's own day it counts.
    FindOldestNewestCache(data, settings, d("2015-02-01"));
    EXPECT_EQ(data.CacheNewest, 5u);
    // With virtual finds included the virtual one is the oldest.
    setSwitches(settings, 15, true, true);
    FindOldestNewestCache(data, settings, d("2015-02-01"));
    EXPECT_EQ(data.CacheOldest, 2u);

    StatisticsData none;
    FindOldestNewestCache(none, settings, d("2015-02-01"));
    // The same starting values as for first and last find remain when there is nothing to compare.
    EXPECT_EQ(none.DateOldestCache, d("2050-01-01"));
    EXPECT_EQ(none.DateNewestCache, d("1900-01-01"));
}

TEST(AnalysisVirtuals, CountedWhateverTheSettings)
{
    StatisticsData data;
    addFind(data, {.date = "2015-01-01", .type = kVirtual});
    // Counted are the virtual type and the traditional find in container 5; the locationless find
    // in container 5 and the plain find are not.
    addFind(data, {.date = "2015-01-01", .type = kTraditional, .container = 5});   // virtual container
    addFind(data, {.date = "2015-01-01", .type = kLocationless, .container = 5}); // locationless, not virtual
    addFind(data, {.date = "2015-01-01"});
    CountVirtualFinds(data);
    EXPECT_EQ(data.CountVirtuals, 2u);
}

namespace {

AppState withFtfList(Settings& settings)
{
    AppState app;
    // Section 18 is where the scan keeps its LastCheckedCache count.
    app.Section_Init(settings, 18);
    return app;
}

StatisticsData logs(std::initializer_list<const char*> texts)
{
    StatisticsData data;
    for (const char* text : texts)
        addFind(data, {.date = "2015-01-01", .logText = QString::fromUtf8(text)});
    return data;
}

QVector<qint64> ftfEntries(const AppState& app)
{
    // Only the used slots of list 0, as find indices.
    return app.SpecialCacheIndex[0].mid(0, app.SpecialCacheCount[0]);
}

} // namespace

TEST(AnalysisFirstToFind, ScanGoesOnWhereTheLastImportStopped)
{
    Settings settings;
    AppState app = withFtfList(settings);
    const QString key = QStringLiteral("LastCheckedCache");
    // Listed are 0 (", FTF!"), 2 ("Two FTFs") and 4 ("yay ftf"); log 1 starts with FTF and so has
    // no blank before it.
    StatisticsData first = logs({"Thanks, FTF!", "FTF at dawn", "Two FTFs today", "nice", "yay ftf"});
    ScanFirstToFind(first, settings, app);
    // A blank must stand before FTF; letter case is ignored like every text search.
    EXPECT_EQ(ftfEntries(app), QVector<qint64>({0, 2, 4}));
    // The count of finds already scanned: all 5.
    EXPECT_EQ(settings.Settings_Get_Integer(18, key), 5);

    // The same file again: nothing scanned.
    ScanFirstToFind(first, settings, app);
    EXPECT_EQ(ftfEntries(app), QVector<qint64>({0, 2, 4}));

    // A later file: only the new finds are scanned and appended behind the others.
    StatisticsData later = logs({"Thanks, FTF!", "FTF at dawn", "Two FTFs today", "nice", "yay ftf", "no", "the FTF"});
    // Finds 0 to 4 were scanned before, so only 5 and 6 are looked at, and only 6 ("the FTF") is
    // appended.
    ScanFirstToFind(later, settings, app);
    EXPECT_EQ(ftfEntries(app), QVector<qint64>({0, 2, 4, 6}));
    EXPECT_EQ(settings.Settings_Get_Integer(18, key), 7);
    EXPECT_GE(app.SpecialCacheMaxCount, 4);
    // The new entry at slot 3 carries no text.
    EXPECT_TRUE(app.SpecialCacheText[0][3].isEmpty());

    // A smaller file: nothing scanned, the setting stays.
    ScanFirstToFind(logs({"x FTF"}), settings, app);
    EXPECT_EQ(settings.Settings_Get_Integer(18, key), 7);
    EXPECT_EQ(app.SpecialCacheCount[0], 4);

    // Set back to 0 by hand (or negative): the rescan lists no find twice, and only
    // a find that the list lacks (here find 6, taken off) comes in again.
    for (const qint64 stored : {0, -3}) {
        SCOPED_TRACE(stored);
        // Each round first cuts the list to 3, which drops find 6, then stores 0 or a negative
        // count, so the whole file is scanned again.
        app.SpecialCacheCount[0] = 3;
        settings.Settings_Set_Integer(18, key, stored);
        ScanFirstToFind(later, settings, app);
        EXPECT_EQ(ftfEntries(app), QVector<qint64>({0, 2, 4, 6}));
        EXPECT_EQ(settings.Settings_Get_Integer(18, key), 7);
        settings.Settings_Set_Integer(18, key, stored);
        ScanFirstToFind(later, settings, app);
        EXPECT_EQ(ftfEntries(app), QVector<qint64>({0, 2, 4, 6})) << "a second rescan adds nothing";
    }
}

TEST(AnalysisFirstToFind, EntriesAreFoundByFindIndex)
{
    Settings settings;
    AppState app = withFtfList(settings);
    // An empty list finds nothing.
    EXPECT_EQ(Get_IndexOfSpecialCache(app, 0, 0), -1);
    app.SpecialCache_AppendEntry(0, 7, QString());
    app.SpecialCache_AppendEntry(0, 3, QString());
    // Find 7 is appended twice, and the lookup answers the first slot.
    app.SpecialCache_AppendEntry(0, 7, QString());
    EXPECT_EQ(Get_IndexOfSpecialCache(app, 0, 7), 0);
    EXPECT_EQ(Get_IndexOfSpecialCache(app, 0, 3), 1);
    EXPECT_EQ(Get_IndexOfSpecialCache(app, 0, 5), -1);
    // A slot beyond the count in use is never found.
    app.SpecialCacheCount[0] = 1;
    EXPECT_EQ(Get_IndexOfSpecialCache(app, 0, 3), -1);
    // List 4 answers -1 as well.
    EXPECT_EQ(Get_IndexOfSpecialCache(app, 4, 7), -1);
}

TEST(AnalysisWhole, AnalyzeStatisticsOnAnUnsortedImport)
{
    Settings settings;
    AppState app = withFtfList(settings);
    // Virtual finds are included.
    setSwitches(settings, 15, true, true);
    StatisticsData data;
    // The finds come out of order; AnalyzeStatistics sorts first, and every index checked below is
    // a position in the sorted order.
    addFind(data, {.date = "2016-03-01", .cacheDate = "2016-01-01", .logText = "FTF"});
    addFind(data, {.date = "2016-02-29", .cacheDate = "2003-03-03", .logText = "Yes, FTF"});
    addFind(data, {.date = "2016-02-28", .type = kVirtual, .cacheDate = "2010-10-10"});
    addFind(data, {.date = "2016-02-29", .cacheDate = "2004-04-04"});
    data.CountOwners = 2;
    data.ArrayOwnersName = {"a", "b"};
    data.ArrayOwnersID = {"1", "2"};
    data.ArrayOwnersCount = {1, 3};
    data.DateGPXFile = d("2016-03-01");
    AnalyzeStatistics(data, settings, app, d("2016-03-10"));
    EXPECT_EQ(data.ArrayFoundDate.toList(), QVector<QString>({"2016-02-28", "2016-02-29", "2016-02-29", "2016-03-01"}));
    // The days 02-28, 02-29 and 03-01 make one run of 3 over the leap day, and 02-29 is the best
    // day with 2 finds.
    EXPECT_EQ(data.CountDays, 3u);
    EXPECT_EQ(data.CountBestCacheRun, 3u);
    EXPECT_EQ(data.CountBestDay, 2u);
    EXPECT_EQ(data.DateBestCacheDay, d("2016-02-29"));
    // From 2016-02-28 to today 2016-03-10 is 11 days.
    EXPECT_EQ(data.CountDaysTotal, 11u);
    // Sorted position 1 holds the cache placed 2003-03-03, and position 3 the one placed
    // 2016-01-01.
    EXPECT_EQ(data.CacheOldest, 1u);
    EXPECT_EQ(data.CacheNewest, 3u);
    EXPECT_EQ(data.CountVirtuals, 1u);
    EXPECT_EQ(data.CountBestOwner, 3u);
    EXPECT_EQ(data.ArrayWeekdayCount[1], 2u); // 2016-02-29, a Monday
    // List 0 holds positions in the sorted order.
    EXPECT_EQ(ftfEntries(app), QVector<qint64>({1}));
}
