#include "model/shortestinterval.h"

#include "model/statisticsdata.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QDate>
#include <QString>

namespace {

StatisticsData findsOn(const QVector<QString>& dates)
{
    StatisticsData data;
    data.ArrayFoundDate.clear();
    for (const QString& date : dates)
        data.ArrayFoundDate.append(date);
    data.CountFounds = static_cast<quint32>(dates.size());
    return data;
}

Settings dateFormat(const QString& format)
{
    Settings settings;
    settings.Settings_Set_String(0, QStringLiteral("DateFormat"), format);
    return settings;
}

// days -1: not reached.
struct Expected {
    quint32 n;
    qint64 days;
    const char* start;
    const char* end;
};

void expectIntervals(const StatisticsData& data, const Settings& settings, std::initializer_list<Expected> cases)
{
    for (const auto& c : cases) {
        const auto r = CacheLedger::Get_ShortestInterval(data, settings, c.n);
        EXPECT_EQ(r.Reached, c.days >= 0) << "n=" << c.n;
        EXPECT_EQ(r.Days, std::max<qint64>(c.days, 0)) << "n=" << c.n;
        EXPECT_EQ(r.Start.toStdString(), c.start) << "n=" << c.n;
        EXPECT_EQ(r.End.toStdString(), c.end) << "n=" << c.n;
    }
}

} // namespace

TEST(ShortestInterval, SlidingWindowsOverSortedFinds)
{
    const StatisticsData data = findsOn({"2015-05-01", "2015-05-01", "2015-05-02", "2015-05-04"});
    expectIntervals(data, dateFormat(QStringLiteral("YYYY-MM-DD")), {
        {1, 0, "2015-05-01", "2015-05-01"},
        {2, 0, "2015-05-01", "2015-05-01"},
        {3, 1, "2015-05-01", "2015-05-02"},
        {4, 3, "2015-05-01", "2015-05-04"},
        {5, -1, "", ""},
        {0, -1, "", ""},
    });
}

TEST(ShortestInterval, NoFinds)
{
    const StatisticsData data;
    expectIntervals(data, dateFormat(QStringLiteral("YYYY-MM-DD")), {
        {1, -1, "", ""}, {10, -1, "", ""}, {10000, -1, "", ""},
    });
}

TEST(ShortestInterval, EarliestOfEqualRunsWins)
{
    const StatisticsData data = findsOn({"2015-01-01", "2015-01-02", "2015-01-05", "2015-01-06", "2015-01-07"});
    expectIntervals(data, dateFormat(QStringLiteral("YYYY-MM-DD")), {
        {2, 1, "2015-01-01", "2015-01-02"},
        {3, 2, "2015-01-05", "2015-01-07"},
    });
}

TEST(ShortestInterval, DateFormatChangesOnlyTheTexts)
{
    const StatisticsData data = findsOn({"2015-05-01", "2015-05-01", "2015-05-02", "2015-05-04"});
    expectIntervals(data, dateFormat(QStringLiteral("DD. MMMM YYYY")), {
        {3, 1, "01. May 2015", "02. May 2015"},
    });
    expectIntervals(data, dateFormat(QStringLiteral("MM/DD/YYYY")), {
        {3, 1, "05/01/2015", "05/02/2015"},
    });
}

TEST(ShortestInterval, RunsOfDecadesAreReached)
{
    // No length of run means "not reached": a shortest run of exactly 9999 days (the
    // oldest finds reach it in 2027) and runs of decades are reported.
    const StatisticsData data = findsOn({"2000-01-01", "2027-05-18", "2060-01-01"});
    const auto days = [](int y, int m, int d) { return QDate(2000, 1, 1).daysTo(QDate(y, m, d)); };
    ASSERT_EQ(days(2027, 5, 18), 9999);
    expectIntervals(data, dateFormat(QStringLiteral("YYYY-MM-DD")), {
        {2, 9999, "2000-01-01", "2027-05-18"},
        {3, days(2060, 1, 1), "2000-01-01", "2060-01-01"},
    });
}

TEST(ShortestInterval, ManyCountsAtOnceMatchOneByOne)
{
    const StatisticsData data = findsOn({"2015-01-01", "2015-01-02", "2015-01-05", "2015-01-06", "2015-01-07"});
    const Settings settings = dateFormat(QStringLiteral("YYYY-MM-DD"));
    const QVector<quint32> counts{0, 1, 2, 3, 5, 6};
    const auto all = CacheLedger::Get_ShortestIntervals(data, settings, counts);
    ASSERT_EQ(all.size(), counts.size());
    for (qsizetype i = 0; i < counts.size(); ++i) {
        const auto one = CacheLedger::Get_ShortestInterval(data, settings, counts[i]);
        EXPECT_EQ(all[i].Reached, one.Reached);
        EXPECT_EQ(all[i].Days, one.Days);
        EXPECT_EQ(all[i].Start, one.Start);
        EXPECT_EQ(all[i].End, one.End);
    }
}

TEST(ShortestInterval, RunsThatGoBackInTimeAreIgnored)
{
    // The time-zone shift can leave a date one day before its predecessor.
    const StatisticsData data = findsOn({"2016-03-10", "2016-03-09", "2016-03-20", "2016-03-22"});
    expectIntervals(data, dateFormat(QStringLiteral("YYYY-MM-DD")), {
        {2, 2, "2016-03-20", "2016-03-22"},
        {4, 12, "2016-03-10", "2016-03-22"},
    });
    const StatisticsData backwards = findsOn({"2016-03-10", "2016-03-09"});
    expectIntervals(backwards, dateFormat(QStringLiteral("YYYY-MM-DD")), {
        {2, -1, "", ""},
    });
}

TEST(ShortestInterval, MoreThan65535Finds)
{
    // One find a day for 69,000 days, then ten finds a day: the shortest run of ten
    // starts beyond index 65,535, and the whole list spans more than 65,535 days.
    const QDate first(2000, 1, 1);
    QVector<QString> dates;
    for (int i = 0; i < 70000; ++i) {
        const int day = i < 69000 ? i : 69000 + (i - 69000) / 10;
        dates.append(first.addDays(day).toString(Qt::ISODate));
    }
    const StatisticsData data = findsOn(dates);
    const QString cluster = first.addDays(69000).toString(Qt::ISODate);
    const QString last = first.addDays(69099).toString(Qt::ISODate);
    const std::string c = cluster.toStdString();
    const std::string l = last.toStdString();
    expectIntervals(data, dateFormat(QStringLiteral("YYYY-MM-DD")), {
        {10, 0, c.c_str(), c.c_str()},
        {70000, 69099, "2000-01-01", l.c_str()},
        {70001, -1, "", ""},
    });
}
