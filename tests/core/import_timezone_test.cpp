#include "analysis/analyzer.h"
#include "import/gpxscanner.h"
#include "import/importreset.h"
#include "import/timezone.h"
#include "import_test_support.h"
#include "model/appstate.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Import;

namespace {

struct Home {
    const char* since;
    qint64 tz;
};

void setHomes(AppState& app, std::initializer_list<Home> homes)
{
    app.HomeCount = 0;
    app.HomeSince = {QString()};
    app.HomeLatitude = {0.0};
    app.HomeLongitude = {0.0};
    app.HomeTZ = {0};
    for (const Home& h : homes)
        app.Home_Append(QString::fromLatin1(h.since), 50.0, 8.0, h.tz);
}

void setFinds(StatisticsData& data, std::initializer_list<std::pair<const char*, const char*>> finds)
{
    data.CountFounds = 0;
    data.ArrayFoundDate.clear();
    data.ArrayFoundTime.clear();
    data.ArrayFoundCacheDate.clear();
    for (const auto& [date, time] : finds) {
        data.ArrayFoundDate.append(QString::fromLatin1(date));
        data.ArrayFoundTime.append(QString::fromLatin1(time));
        data.ArrayFoundCacheDate.append(QStringLiteral("2010-05-05"));
        ++data.CountFounds;
    }
}

} // namespace

TEST(ImportTimeZone, LogTimesMoveIntoTheHomesTimeZone)
{
    struct Case {
        const char* date;
        const char* time;
        qint64 tz;
        const char* newDate;
        const char* newTime;
    };
    const Case cases[] = {
        {"2015-06-01", "23:30:15", 2, "2015-06-02", "01:30:15"},
        {"2015-03-01", "00:10:00", -3, "2015-02-28", "21:10:00"},
        {"2016-03-01", "00:10:00", -3, "2016-02-29", "21:10:00"}, // leap year
        {"2015-06-01", "21:59:59", 2, "2015-06-01", "23:59:59"},
        {"2015-06-01", "22:00:00", 2, "2015-06-02", "00:00:00"},
        {"2014-12-31", "23:00:00", 1, "2015-01-01", "00:00:00"}, // New Year
        {"2015-01-01", "00:30:00", -1, "2014-12-31", "23:30:00"},
        {"2015-06-01", "05:07:08", 0, "2015-06-01", "05:07:08"},  // offset 0: unchanged
        {"2015-06-01", "10:00:00", 14, "2015-06-02", "00:00:00"}, // the ends of the pop-up's range
        {"2015-06-01", "11:00:00", -12, "2015-05-31", "23:00:00"},
        // Offsets no time zone has count as 0, however large.
        {"2015-06-01", "10:00:00", 15, "2015-06-01", "10:00:00"},
        {"2015-06-01", "10:00:00", -13, "2015-06-01", "10:00:00"},
        {"2015-06-01", "10:00:00", 5000000000, "2015-06-01", "10:00:00"},
        {"2015-06-01", "10:00:00", 10000000000000, "2015-06-01", "10:00:00"},
        {"2015-06-01", "10:00:00", std::numeric_limits<qint64>::max(), "2015-06-01", "10:00:00"},
        {"2015-06-01", "10:00:00", std::numeric_limits<qint64>::min(), "2015-06-01", "10:00:00"},
        {"2000-01-01", "00:30:00", -3, "2000-01-01", "00:30:00"}, // nothing before 2000
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.time + " " + std::to_string(c.tz));
        StatisticsData data;
        AppState app;
        setHomes(app, {{"2000-01-01", c.tz}});
        setFinds(data, {{c.date, c.time}});
        GPX_CorrectLogDates(data, app);
        EXPECT_EQ(data.ArrayFoundDate[0], QString::fromLatin1(c.newDate));
        EXPECT_EQ(data.ArrayFoundTime[0], QString::fromLatin1(c.newTime));
    }
}

TEST(ImportTimeZone, TheHomeValidOnTheUnshiftedDateDecides)
{
    StatisticsData data;
    AppState app;
    // Entered out of order: the choice does not depend on the list order.
    setHomes(app, {{"2015-01-01", -5}, {"2010-01-01", 1}});
    setFinds(data, {{"2014-12-31", "12:00:00"}, {"2015-01-01", "02:00:00"}, {"2009-12-31", "23:30:00"}});
    GPX_CorrectLogDates(data, app);
    EXPECT_EQ(data.ArrayFoundDate[0], QStringLiteral("2014-12-31"));
    EXPECT_EQ(data.ArrayFoundTime[0], QStringLiteral("13:00:00"));
    EXPECT_EQ(data.ArrayFoundDate[1], QStringLiteral("2014-12-31"));
    EXPECT_EQ(data.ArrayFoundTime[1], QStringLiteral("21:00:00"));
    // Before the first home: unchanged.
    EXPECT_EQ(data.ArrayFoundDate[2], QStringLiteral("2009-12-31"));
    EXPECT_EQ(data.ArrayFoundTime[2], QStringLiteral("23:30:00"));

    StatisticsData noHome;
    AppState empty;
    setFinds(noHome, {{"2014-12-31", "23:00:00"}});
    GPX_CorrectLogDates(noHome, empty);
    EXPECT_EQ(noHome.ArrayFoundDate[0], QStringLiteral("2014-12-31"));
    EXPECT_EQ(noHome.ArrayFoundTime[0], QStringLiteral("23:00:00"));
}

TEST(ImportTimeZone, ShiftIntoANewYearWidensTheCalendar)
{
    StatisticsData data;
    AppState app;
    data.DateToday = QDate(2031, 12, 31);
    data.resetCalendar(2031);
    setHomes(app, {{"2000-01-01", 3}});
    setFinds(data, {{"2031-12-31", "22:00:00"}});
    data.ArrayDatePlaced(data.Years.index(2010), 5, 5) = 1;
    GPX_CorrectLogDates(data, app);
    EXPECT_EQ(data.ArrayFoundDate[0], QStringLiteral("2032-01-01"));
    EXPECT_EQ(data.Years.lastYear, 2032);
    EXPECT_TRUE(data.Years.contains(2032));
    // The placed dates counted by the scan are still counted.
    EXPECT_EQ(data.ArrayDatePlaced(data.Years.index(2010), 5, 5), 1u);
}

// However late a date, the calendar reaches the year after today at most.
TEST(ImportTimeZone, CalendarNeverGrowsPastTheYearAfterToday)
{
    StatisticsData data;
    AppState app;
    data.DateToday = QDate(2030, 6, 1);
    data.resetCalendar(2030);
    setHomes(app, {{"2000-01-01", 2}});
    setFinds(data, {{"2030-12-31", "23:00:00"}, {"9999-12-31", "23:00:00"}});
    GPX_CorrectLogDates(data, app);
    EXPECT_EQ(data.ArrayFoundDate[0], QStringLiteral("2031-01-01"));
    EXPECT_EQ(data.Years.lastYear, 2031);

    // The analysis of the same finds leaves the calendar there too.
    Analysis::CountFindsPerDate(data, data.DateToday);
    EXPECT_EQ(data.Years.lastYear, 2031);
    EXPECT_EQ(data.ArrayDateCount.years(), 2031 - 2000 + 1);
    EXPECT_EQ(data.ArrayDateCount(31, 1, 1), 1u);
}

TEST(ImportTimeZone, ImportedLogsAcrossADateChangeAndTheYearEnd)
{
    StatisticsData data;
    AppState app;
    Settings settings;
    RecordingPrompt prompt;
    data.DateToday = QDate(2024, 5, 1);
    setContent(data, readFixture("myfinds_101.gpx"));
    // Entered after the later home; the import puts them in order.
    app.Home_Append(QStringLiteral("2016-01-01"), 48.0, 11.0, -1);
    app.Home_Append(QStringLiteral("2010-01-01"), 50.0, 8.0, 2);
    ClearArraysAndVariables(data, app);
    GPX_ScanContent(data, app, settings, prompt);
    ASSERT_EQ(data.CountFounds, 6u);
    GPX_CorrectLogDates(data, app);
    const char* expected[][2] = {
        {"2015-06-02", "01:30:15"}, // over midnight
        {"2016-02-29", "23:10:00"}, // the later home, back over midnight into a leap day
        {"2015-01-01", "01:00:00"}, // over the year end
        {"2015-01-01", "12:00:00"}, // the replaced date is shifted like any other
        {"2015-01-01", "02:00:00"}, // malformed stamp: midnight, shifted
        {"2015-06-01", "23:59:59"},
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(data.ArrayFoundDate[i], QString::fromLatin1(expected[i][0])) << i;
        EXPECT_EQ(data.ArrayFoundTime[i], QString::fromLatin1(expected[i][1])) << i;
    }
    // The sort key keeps the date of the file.
    EXPECT_EQ(data.ArrayFoundSortID[0], QStringLiteral("2015-06-01:000000000123"));
}

TEST(ImportTimeZone, DatesAreShiftedOncePerImport)
{
    // A generation retried after a failed analysis corrects again; the shift must not add up.
    StatisticsData data;
    AppState app;
    setHomes(app, {{"2000-01-01", 2}});
    setFinds(data, {{"2015-06-01", "23:30:15"}});
    GPX_CorrectLogDates(data, app);
    GPX_CorrectLogDates(data, app);
    EXPECT_EQ(data.ArrayFoundDate[0], QStringLiteral("2015-06-02"));
    EXPECT_EQ(data.ArrayFoundTime[0], QStringLiteral("01:30:15"));

    // The next import shifts its own dates again.
    ClearArraysAndVariables(data, app);
    EXPECT_FALSE(data.LogDatesCorrected);
    setFinds(data, {{"2015-06-01", "23:30:15"}});
    GPX_CorrectLogDates(data, app);
    EXPECT_EQ(data.ArrayFoundDate[0], QStringLiteral("2015-06-02"));
}
