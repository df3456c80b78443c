/*
 * Runs single analysis passes on finds built with the fixture and checks the fields each pass
 * writes. The passes cover the best week and weekend over the per-date calendar, country and state
 * tallies, distances from dated home positions with their nearest and farthest finds, extreme
 * positions and path length, and the difficulty/terrain matrix. A final test checks counts above
 * 65535 through AnalyzeStatistics. Each test sets the section switches the pass reads, adds finds,
 * calls the pass and compares the results. The week pass reads the calendar, so calendarOf counts
 * the finds into it after all of them are added.
 */
#include "analysis/analyzer.h"
#include "analysis/passes.h"
#include "analysis_fixture.h"
#include "model/tools.h"

#include <gtest/gtest.h>

#include <numeric>
#include <utility>
#include <vector>

using namespace Analysis;
using namespace AnalysisFixture;

namespace {

QDate d(const char* text)
{
    // An empty text gives a null QDate, which the cases use as the expected date when no weekend
    // holds a find.
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// Finds per day, counted into the calendar as the analysis does.
StatisticsData calendarOf(const std::vector<std::pair<const char*, int>>& days, int lastYear = 2026)
{
    StatisticsData data;
    // The calendar is reset to end with lastYear before any finds are counted into it.
    data.resetCalendar(lastYear);
    for (const auto& [date, count] : days)
        addFindsOn(data, QString::fromLatin1(date), count);
    // Counting runs once, after every find is added, so finds added later would be missing from
    // the calendar.
    CountFindsPerDate(data, QDate(lastYear, 1, 1));
    return data;
}

} // namespace

TEST(AnalysisBestWeek, WeeksAndWeekends)
{
    // week and weekend are the expected best sums, and weekStart and weekendStart the first day of
    // each. E.g. 2000-01-01 is a Saturday and 2000-01-02 a Sunday. Monday weeks put both finds in
    // the week of 1999-12-27, giving 2. Sunday weeks split them into 1999-12-26 and 2000-01-02
    // with 1 each, and the tie goes to the earlier week. The weekend from Saturday 01-01 holds
    // both finds in either case.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, int>> days;
        bool sunday;
        quint32 week;
        const char* weekStart;
        quint32 weekend;
        const char* weekendStart;
    } cases[] = {
        {"first partial week, Monday weeks", {{"2000-01-01", 1}, {"2000-01-02", 1}}, false, 2, "1999-12-27", 2, "2000-01-01"},
        {"first partial week, Sunday weeks", {{"2000-01-01", 1}, {"2000-01-02", 1}}, true, 1, "1999-12-26", 2, "2000-01-01"},
        {"week across a year end", {{"2014-12-31", 2}, {"2015-01-02", 3}, {"2015-01-05", 4}}, false, 5, "2014-12-29", 0, ""},
        {"week across a year end, Sunday weeks", {{"2014-12-31", 2}, {"2015-01-02", 3}, {"2015-01-05", 4}}, true, 5, "2014-12-28", 0, ""},
        {"equal weeks: the earlier", {{"2015-03-03", 3}, {"2015-03-10", 3}}, false, 3, "2015-03-02", 0, ""},
        {"equal weekends: the earlier", {{"2015-03-07", 2}, {"2015-03-15", 2}}, false, 2, "2015-03-02", 2, "2015-03-07"},
        {"Saturday and Sunday, Monday weeks", {{"2015-03-07", 2}, {"2015-03-08", 2}}, false, 4, "2015-03-02", 4, "2015-03-07"},
        {"Saturday and Sunday, Sunday weeks", {{"2015-03-07", 2}, {"2015-03-08", 2}}, true, 2, "2015-03-01", 4, "2015-03-07"},
        {"leap day", {{"2016-02-29", 6}}, false, 6, "2016-02-29", 0, ""},
        {"Monday's finds open the next week", {{"2015-03-08", 1}, {"2015-03-09", 5}}, false, 5, "2015-03-09", 1, "2015-03-07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StatisticsData data = calendarOf(c.days);
        Settings settings;
        // Section 15's WeeksStartSunday sets the first day of every week.
        settings.Settings_Set_Boolean(15, QStringLiteral("WeeksStartSunday"), c.sunday);
        Calc_BestWeekWeekend(data, settings);
        EXPECT_EQ(data.CountBestWeek, c.week);
        EXPECT_EQ(data.DateBestWeekStart, d(c.weekStart));
        EXPECT_EQ(data.CountBestWeekend, c.weekend);
        EXPECT_EQ(data.DateBestWeekendStart, d(c.weekendStart));
    }
}

TEST(AnalysisBestWeek, WeekAndWeekendOpenAtTheCalendarEndAreClosed)
{
    // 2030-12-28/29 is the last weekend and 2030-12-30/31 the last, partial week.
    StatisticsData data = calendarOf({{"2030-12-28", 1}, {"2030-12-29", 2}, {"2030-12-31", 4}}, 2030);
    // The calendar must end in 2030, so the week and weekend still open on its last day are the
    // ones tested.
    ASSERT_EQ(data.Years.lastYear, 2030);
    Settings settings;
    Calc_BestWeekWeekend(data, settings);
    // 2030-12-30 is a Monday. Its partial week holds the 4 finds of the 31st and beats the full
    // week before it, which holds 1 + 2 = 3. This only works if the open week is closed at the
    // calendar's end.
    EXPECT_EQ(data.CountBestWeek, 4u);
    EXPECT_EQ(data.DateBestWeekStart, d("2030-12-30"));
    EXPECT_EQ(data.CountBestWeekend, 3u);
    EXPECT_EQ(data.DateBestWeekendStart, d("2030-12-28"));
}

TEST(AnalysisBestWeek, NoFindsKeepsTheDates)
{
    StatisticsData data = calendarOf({});
    // The preset values show what the pass resets: the counts drop to 0 while the start dates
    // stay.
    data.CountBestWeek = 9;
    data.DateBestWeekStart = d("2011-01-03");
    Settings settings;
    Calc_BestWeekWeekend(data, settings);
    EXPECT_EQ(data.CountBestWeek, 0u);
    EXPECT_EQ(data.CountBestWeekend, 0u);
    EXPECT_EQ(data.DateBestWeekStart, d("2011-01-03"));
}

TEST(AnalysisTallies, CountriesAndStatesFewestFirst)
{
    Settings settings;
    // Section 13 leaves virtual finds out and keeps locationless ones.
    setSwitches(settings, 13, false, true);
    StatisticsData data;
    for (const char* country : {"Germany", "Austria", "Germany", "", "germany", "", "Belgium"})
        addFind(data, {.date = "2015-01-01", .country = QString::fromUtf8(country), .state = "Bayern"});
    addFind(data, {.date = "2015-01-01", .country = "Italy", .state = "Tirol", .type = kVirtual});
    addFind(data, {.date = "2015-01-01", .country = "Austria", .state = "Tirol"});
    addFind(data, {.date = "2015-01-01", .country = "Italy", .state = "Tirol"});
    Calc_Countries(data, settings);
    // Ties keep their order of first appearance; letter case joins names.
    EXPECT_EQ(data.CountCountries, 5u);
    // The counts are Germany 3 (letter case joined, spelled as first seen), Austria 2, the empty
    // name 2, Belgium 1 and Italy 1. Ascending order, with ties kept by first appearance, puts
    // Belgium before Italy and Austria before "".
    EXPECT_EQ(data.ArrayCountryName, QVector<QString>({"Belgium", "Italy", "Austria", "", "Germany"}));
    EXPECT_EQ(data.ArrayCountryCount, QVector<qint64>({1, 1, 2, 2, 3}));
    Calc_States(data, settings);
    // One state text under two countries is one entry.
    EXPECT_EQ(data.CountStates, 2u);
    EXPECT_EQ(data.ArrayStateName, QVector<QString>({"Tirol", "Bayern"}));
    // Tirol counts the included Austria and Italy finds, and Bayern the seven others.
    EXPECT_EQ(data.ArrayStateCount, QVector<qint64>({2, 7}));

    // With virtual finds included, Italy's virtual find counts.
    setSwitches(settings, 13, true, true);
    Calc_Countries(data, settings);
    // Italy now has 2 and joins the tie at 2, behind Austria and "", which both appeared before
    // it.
    EXPECT_EQ(data.ArrayCountryName, QVector<QString>({"Belgium", "Austria", "", "Italy", "Germany"}));
    EXPECT_EQ(data.ArrayCountryCount, QVector<qint64>({1, 2, 2, 2, 3}));

    // A later generation with fewer names leaves no entry of the earlier one.
    StatisticsData fewer = data;
    // The pass reads only the first CountFounds finds: Germany and Austria, one each, in order of
    // first appearance.
    fewer.CountFounds = 2;
    Calc_Countries(fewer, settings);
    EXPECT_EQ(fewer.CountCountries, 2u);
    // The name list holds exactly two entries, so no entry survives from the five-name run.
    EXPECT_EQ(fewer.ArrayCountryName, QVector<QString>({"Germany", "Austria"}));

    // No finds: the count is 0 and the arrays keep what they held.
    fewer.CountFounds = 0;
    // With no finds, the arrays keep their previous size.
    Calc_Countries(fewer, settings);
    EXPECT_EQ(fewer.CountCountries, 0u);
    EXPECT_EQ(fewer.ArrayCountryName.size(), 2);
}

namespace {

AppState homes(std::initializer_list<std::tuple<const char*, double, double>> list)
{
    // Clearing first drops whatever homes AppState starts with, so only the listed homes exist,
    // and HomeCount matches the list.
    AppState app;
    app.HomeSince.clear();
    app.HomeLatitude.clear();
    app.HomeLongitude.clear();
    for (const auto& [since, lat, lon] : list) {
        app.HomeSince.append(QString::fromLatin1(since));
        app.HomeLatitude.append(lat);
        app.HomeLongitude.append(lon);
    }
    app.HomeCount = int(list.size());
    return app;
}

} // namespace

TEST(AnalysisDistances, EveryFindMeasuredFromItsHome)
{
    Settings settings;
    useKilometres(settings);
    // Section 14 leaves virtual finds out of the nearest, the farthest and the invalid count.
    setSwitches(settings, 14, false, true);
    // A home applies to finds dated on or after its since date, until the next home's date. Find
    // 3, dated on the second home's date, uses that home.
    const AppState app = homes({{"2010-01-01", 50.0, 10.0}, {"2015-06-01", 40.0, -3.0}});
    StatisticsData data;
    addFind(data, {.date = "2009-12-31", .latitude = 50.0, .longitude = 10.5});          // 0: before any home
    addFind(data, {.date = "2012-03-03", .latitude = 50.0, .longitude = 11.0});          // 1
    addFind(data, {.date = "2012-03-04", .latitude = 50.0, .longitude = 9.0});           // 2: same distance as 1
    addFind(data, {.date = "2015-06-01", .latitude = 40.0, .longitude = -3.2});          // 3: second home
    addFind(data, {.date = "2015-07-01", .latitude = 60.0, .longitude = 20.0, .type = kVirtual}); // 4: filtered
    addFind(data, {.date = "2015-07-02", .latitude = 45.0, .longitude = -3.0});          // 5
    addFind(data, {.date = "2009-01-01", .type = kVirtual});                             // 6: filtered, no home
    Calc_CacheDistanceData(data, settings, app);

    // The expected values come from the same Tools::CalcDistance call, so exact equality holds.
    auto from = [&](int home, int find) {
        return Tools::CalcDistance(settings, app.HomeLatitude[home], app.HomeLongitude[home],
                                   data.ArrayFoundLatitude[find], data.ArrayFoundLongitude[find]);
    };
    // Find 0 predates every home and gets -1.
    EXPECT_EQ(data.ArrayFoundDistance[0], -1.0);
    EXPECT_EQ(data.ArrayFoundDistance[1], from(0, 1));
    EXPECT_EQ(data.ArrayFoundDistance[2], data.ArrayFoundDistance[1]);
    EXPECT_EQ(data.ArrayFoundDistance[3], from(1, 3));
    // Finds the section leaves out are measured all the same.
    EXPECT_EQ(data.ArrayFoundDistance[4], from(1, 4));
    EXPECT_EQ(data.ArrayFoundDistance[6], -1.0);
    // Finds 0 and 6 both hold -1, but only find 0 is included, so the invalid count is 1.
    EXPECT_EQ(data.CountDistanceInvalid, 1u);
    // Find 3 lies 0.2° of longitude from the second home, and find 1 lies 0.5° from the first.
    // Find 5 lies 5° of latitude from the second home, about 556.6 km.
    EXPECT_EQ(data.CacheNearest, 3u);
    EXPECT_EQ(data.DistanceNearest, from(1, 3));
    EXPECT_EQ(data.CacheFarest, 5u); // the farther virtual find is left out
    EXPECT_EQ(data.DistanceFarest, from(1, 5));
    EXPECT_NEAR(data.DistanceFarest, 556.6, 0.1);

    // Equal smallest distances: the lower index is the nearest.
    data.ArrayFoundDate.set(3, QStringLiteral("2012-01-01"));
    // Finds 3 and 5 are moved to dates before the second home and to places 1° of longitude from
    // the first home. This gives finds 1, 2, 3 and 5 the same distance.
    data.ArrayFoundLatitude[3] = 50.0;
    data.ArrayFoundLongitude[3] = 9.0;
    data.ArrayFoundLatitude[5] = 50.0;
    data.ArrayFoundLongitude[5] = 11.0;
    data.ArrayFoundDate.set(5, QStringLiteral("2012-01-01"));
    Calc_CacheDistanceData(data, settings, app);
    // With all included distances equal, both the nearest and the farthest keep the lowest index,
    // 1.
    EXPECT_EQ(data.CacheNearest, 1u);
    EXPECT_EQ(data.CacheFarest, 1u);

    // A change of unit reaches the finds the section leaves out as well.
    settings.Settings_Set_String(0, QStringLiteral("DistanceUnit"), QStringLiteral("miles"));
    // Recomputing after the unit change rewrites every stored distance, including the virtual
    // find's.
    Calc_CacheDistanceData(data, settings, app);
    EXPECT_EQ(data.ArrayFoundDistance[4], from(1, 4));
    EXPECT_NEAR(data.ArrayFoundDistance[4] * 1.609344, Tools::CalcDistance(Settings(), 40.0, -3.0, 60.0, 20.0) * 1.609344, 0.01);
}

TEST(AnalysisDistances, NoFindsOrNoHome)
{
    Settings settings;
    useKilometres(settings);
    StatisticsData data;
    data.CacheNearest = 4;
    Calc_CacheDistanceData(data, settings, homes({}));
    // With no finds the start values stay: nearest distance 50000, farthest 0, and CacheNearest
    // keeps its earlier 4.
    EXPECT_EQ(data.DistanceNearest, 50000.0);
    EXPECT_EQ(data.DistanceFarest, 0.0);
    EXPECT_EQ(data.CountDistanceInvalid, 0u);
    EXPECT_EQ(data.CacheNearest, 4u);

    addFind(data, {.date = "2015-01-01"});
    Calc_CacheDistanceData(data, settings, homes({}));
    // A find with no home at all is measured as -1 and counted as invalid.
    EXPECT_EQ(data.ArrayFoundDistance[0], -1.0);
    EXPECT_EQ(data.CountDistanceInvalid, 1u);
    EXPECT_EQ(data.DistanceNearest, 50000.0);
}

TEST(AnalysisDistances, BandsCountLowerBoundInclusive)
{
    Settings settings;
    setSwitches(settings, 14, false, true);
    StatisticsData data;
    for (double distance : {9.999, 10.0, -1.0, 0.0, 5.0}) {
        addFind(data, {.date = "2015-01-01"});
        // The stored distance is overwritten directly, so the band count reads it without any
        // home.
        data.ArrayFoundDistance[qsizetype(data.CountFounds - 1)] = distance;
    }
    // Find 4, at 5.0, becomes virtual and is left out of every band.
    data.ArrayFoundType[4] = kVirtual;
    // Bands include their lower bound and exclude the upper one: 10.0 falls in [10, 20) and not in
    // [0, 10), and -1.0 falls in [-5, 0).
    EXPECT_EQ(GetCountDistanceBetween(data, settings, 0.0, 10.0), 2u);  // 9.999 and 0; 5.0 is virtual
    EXPECT_EQ(GetCountDistanceBetween(data, settings, 10.0, 20.0), 1u);
    EXPECT_EQ(GetCountDistanceBetween(data, settings, -5.0, 0.0), 1u);
}

TEST(AnalysisPositions, ExtremesAndPath)
{
    Settings settings;
    useKilometres(settings);
    // Section 15 leaves virtual finds out of the extremes.
    setSwitches(settings, 15, false, true);
    StatisticsData data;
    addFind(data, {.date = "2015-01-01", .latitude = 10.0, .longitude = 10.0, .type = kVirtual}); // 0: left out
    addFind(data, {.date = "2015-01-02", .latitude = 0.0, .longitude = 0.0});                    // 1
    addFind(data, {.date = "2015-01-03", .latitude = 0.0, .longitude = 1.0});                    // 2
    addFind(data, {.date = "2015-01-04", .latitude = 0.0, .longitude = 1.0});                    // 3: same place
    addFind(data, {.date = "2015-01-05", .latitude = -5.0, .longitude = -179.0});                // 4
    addFind(data, {.date = "2015-01-06", .latitude = 5.0, .longitude = 179.0});                  // 5
    addFind(data, {.date = "2015-01-07", .latitude = 5.0, .longitude = -179.0});                 // 6: ties
    Calc_CachePositionData(data, settings);
    EXPECT_EQ(data.PositionNorth, 5.0);
    // Finds 5 and 6 both reach 5.0 north, and the first to reach a value keeps it. Finds 4 and 6
    // tie at -179 west in the same way.
    EXPECT_EQ(data.CacheMostNorth, 5u);
    EXPECT_EQ(data.PositionSouth, -5.0);
    EXPECT_EQ(data.CacheMostSouth, 4u);
    EXPECT_EQ(data.PositionEast, 179.0);
    EXPECT_EQ(data.CacheMostEast, 5u);
    EXPECT_EQ(data.PositionWest, -179.0);
    EXPECT_EQ(data.CacheMostWest, 4u);
    // The path starts at find 0's position although find 0 itself is left out.
    auto leg = [&](double la1, double lo1, double la2, double lo2) {
        return Tools::CalcDistance(settings, la1, lo1, la2, lo2);
    };
    // The path sums the legs between consecutive finds in index order, starting from find 0's
    // position.
    const double path = leg(10, 10, 0, 0) + leg(0, 0, 0, 1) + leg(0, 1, 0, 1) + leg(0, 1, -5, -179)
        + leg(-5, -179, 5, 179) + leg(5, 179, 5, -179);
    EXPECT_DOUBLE_EQ(data.DistanceCacheToCache, path);
    EXPECT_GT(leg(0, 1, 0, 1), 0.0);

    StatisticsData none;
    Calc_CachePositionData(none, settings);
    // Without finds the start values stay: north -90, south 90, east -180, west 180, and a path of
    // 0.
    EXPECT_EQ(none.PositionNorth, -90.0);
    EXPECT_EQ(none.PositionSouth, 90.0);
    EXPECT_EQ(none.PositionEast, -180.0);
    EXPECT_EQ(none.PositionWest, 180.0);
    EXPECT_EQ(none.DistanceCacheToCache, 0.0);

    // A find on a start value never takes that extreme.
    StatisticsData pole;
    // A find at -90/180 equals the north and west start values. Only a strictly greater extreme
    // replaces them, so those indices keep 7, while south takes find 0 because -90 is below 90.
    addFind(pole, {.date = "2015-01-01", .latitude = -90.0, .longitude = 180.0});
    pole.CacheMostNorth = 7;
    pole.CacheMostWest = 7;
    Calc_CachePositionData(pole, settings);
    EXPECT_EQ(pole.CacheMostNorth, 7u);
    EXPECT_EQ(pole.CacheMostWest, 7u);
    EXPECT_EQ(pole.CacheMostSouth, 0u);
}

TEST(AnalysisMatrix, CellsTotalsAndBest)
{
    Settings settings;
    // Section 8 leaves the virtual 10/10 find out of the matrix.
    setSwitches(settings, 8, false, true);
    StatisticsData data;
    addFind(data, {.date = "2015-01-01", .difficulty = 3, .terrain = 4});
    addFind(data, {.date = "2015-01-01", .difficulty = 3, .terrain = 4});
    addFind(data, {.date = "2015-01-01", .difficulty = 6, .terrain = 9});
    addFind(data, {.date = "2015-01-01", .type = kVirtual, .difficulty = 10, .terrain = 10});
    Calc_DiffTerrMatrix(data, settings);
    const auto& m = data.ArrayDiffTerrCount;
    EXPECT_EQ(m[3][4], 2u);
    EXPECT_EQ(m[6][9], 1u);
    EXPECT_EQ(m[10][10], 0u);
    // Row 0 and column 0 hold totals. m[d][0] counts finds of difficulty code d over all terrains,
    // and m[0][t] counts finds of terrain code t. m[0][0] stays 0.
    EXPECT_EQ(m[3][0], 2u);
    EXPECT_EQ(m[6][0], 1u);
    EXPECT_EQ(m[0][4], 2u);
    EXPECT_EQ(m[0][9], 1u);
    EXPECT_EQ(m[0][0], 0u);
    // The best value is the largest single cell, here m[3][4] with 2.
    EXPECT_EQ(data.CountBestDiffTerrMatrix, 2u);
    quint32 rows = 0, columns = 0;
    for (size_t k = 1; k <= 10; ++k) {
        rows += m[k][0];
        columns += m[0][k];
    }
    EXPECT_EQ(rows, 3u);
    EXPECT_EQ(columns, 3u);
    // With every rating readable, the single distributions are the totals.
    for (size_t k = 0; k <= 10; ++k) {
        EXPECT_EQ(data.ArrayDifficultyCount[k], m[k][0]) << k;
        EXPECT_EQ(data.ArrayTerrainCount[k], m[0][k]) << k;
    }

    // A find with difficulty code 0 (unreadable) has no cell and counts for its terrain alone.
    StatisticsData zero;
    addFind(zero, {.date = "2015-01-01", .difficulty = 0, .terrain = 4});
    Calc_DiffTerrMatrix(zero, settings);
    for (const auto& row : zero.ArrayDiffTerrCount)
        for (quint32 cell : row)
            EXPECT_EQ(cell, 0u);
    EXPECT_EQ(zero.CountBestDiffTerrMatrix, 0u);
    EXPECT_EQ(zero.ArrayTerrainCount[4], 1u);
    EXPECT_EQ(std::accumulate(zero.ArrayDifficultyCount.begin(), zero.ArrayDifficultyCount.end(), 0u), 0u);

    // Nothing counted: every cell 0.
    data.CountFounds = 0;
    Calc_DiffTerrMatrix(data, settings);
    for (const auto& row : data.ArrayDiffTerrCount)
        for (quint32 cell : row)
            EXPECT_EQ(cell, 0u);
    EXPECT_EQ(data.CountBestDiffTerrMatrix, 0u);
}

TEST(AnalysisLargeCounts, MoreThan65535FindsOnOneDay)
{
    StatisticsData data;
    // 70000 finds on one day exceed the 16-bit range, so every count along the way must be wider
    // than that.
    addFindsOn(data, QStringLiteral("2027-07-04"), 70000, {.country = "Germany"});
    addFind(data, {.date = "2027-07-05", .country = "Austria"});
    Settings settings;
    AppState app;
    app.Section_Init(settings, 18);
    // Both the file date and the analysis date are the day after the last find.
    data.DateGPXFile = d("2027-07-06");
    AnalyzeStatistics(data, settings, app, d("2027-07-06"));
    EXPECT_EQ(data.CountBestDay, 70000u);
    EXPECT_EQ(data.CountFoundsYear(27), 70001u);
    EXPECT_EQ(data.MaxFoundsYear, 70001u);
    settings.Settings_Set_Boolean(15, QStringLiteral("WeeksStartSunday"), true);
    Calc_BestWeekWeekend(data, settings);
    // 2027-07-04 is a Sunday, so with Sunday weeks it shares a week with Monday the 5th. The
    // weekend holds only the 70000 finds of the 4th.
    EXPECT_EQ(data.CountBestWeek, 70001u); // Sunday 4th and Monday 5th in one Sunday week
    EXPECT_EQ(data.CountBestWeekend, 70000u);
    Calc_Countries(data, settings);
    // Sorted fewest first, Germany's 70000 comes last, after Austria's 1.
    EXPECT_EQ(data.ArrayCountryCount.constLast(), 70000);
}
