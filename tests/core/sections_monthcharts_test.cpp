// Section 24: the monthly charts of the last three years.

#include "sections/monthcharts.h"
#include "sections_testing.h"

#include "model/cacheledger.h"
#include "page/dispatcher.h"
#include "settings/settings.h"

using namespace Sections;

namespace {

// Today is 10 March 2026. Three traditionals in March 2026 (3, 4 and 5 points;
// difficulty 1.5, 2, 2; terrain 2, 2, 2.5), a 5/5 multi in July 2025 (50 points), a
// 1/1 virtual on the leap day 2024 (0.5 points) and one find before the charts.
void addChartFinds(SectionFixture& f)
{
    f.add({.date = QStringLiteral("2026-03-05"), .type = 0, .difficulty = 3, .terrain = 4});
    f.add({.date = QStringLiteral("2026-03-06"), .type = 0, .difficulty = 4, .terrain = 4});
    f.add({.date = QStringLiteral("2026-03-07"), .type = 0, .difficulty = 4, .terrain = 5});
    f.add({.date = QStringLiteral("2025-07-14"), .type = 1, .difficulty = 10, .terrain = 10});
    f.add({.date = QStringLiteral("2024-02-29"), .type = 7, .difficulty = 2, .terrain = 2});
    f.add({.date = QStringLiteral("2023-12-31"), .type = 0, .difficulty = 2, .terrain = 2});
    f.analyse(QDate(2026, 3, 10));
}

// The value texts and bar heights of the bars of a chart, in month order.
QStringList barsOf(const QString& chart)
{
    return capturesOf(chart, QStringLiteral("<div title='([^']*' style='background: #\\w+; height: \\d+)px;'>"))
        .replaceInStrings(QRegularExpression(QStringLiteral("' style='background: #\\w+; height: ")), QStringLiteral(":"));
}

// The charts of a page of section 24, one text each.
QStringList chartsOf(const QString& html)
{
    QStringList charts = html.split(QStringLiteral("</table><br /><br />\r\n"));
    charts.removeLast();
    return charts;
}

} // namespace

TEST(SectionMonthCharts, GoldenAllFourCharts)
{
    SectionFixture f;
    addChartFinds(f);
    EXPECT_SECTION(f.write(&Section24_3YearGraphics), "monthcharts.html");
}

TEST(SectionMonthCharts, ValuesAndHeights)
{
    SectionFixture f;
    addChartFinds(f);
    const QStringList charts = chartsOf(f.write(&Section24_3YearGraphics));
    ASSERT_EQ(charts.size(), 4);
    // Feb 2024, Jul 2025, Mar 2026. Points: 0.5 rounds to 1, scale 100 / 50.
    EXPECT_EQ(barsOf(charts[0]), QStringList({"1:2", "50:100", "12:24"}));
    EXPECT_EQ(barsOf(charts[1]), QStringList({"1:2", "50:100", "4:8"}));
    // Ratings at 20 px per unit: 1.8333 shows 1.8, 2.1667 shows 2.2, 5.0 shows 5.
    EXPECT_EQ(barsOf(charts[2]), QStringList({"1:20", "5:100", "1.8:36"}));
    EXPECT_EQ(barsOf(charts[3]), QStringList({"1:20", "5:100", "2.2:44"}));
    for (const QString& chart : charts) {
        EXPECT_EQ(chart.count(QStringLiteral("<td style='width: 20px")), 36);
        EXPECT_EQ(capturesOf(chart, QStringLiteral("height: 14px;'>(\\d+)</td>")),
                  QStringList({"2024", "2025", "2026"}));
        EXPECT_EQ(chart.count(QStringLiteral("<td>Jan</td>")), 3);
        // Only the best month takes the first bar colour.
        EXPECT_EQ(chart.count(QStringLiteral("background: #") + f.page.Get_Color(u"B_BarFirst")), 1);
    }
    EXPECT_FALSE(charts[1].contains(QStringLiteral("<td>&nbsp;</td>")));
    EXPECT_EQ(charts[2].count(QStringLiteral("<td>&nbsp;</td>")), 2);
}

TEST(SectionMonthCharts, ImageBarsCarryTheSameValues)
{
    SectionFixture f;
    addChartFinds(f);
    f.useImageBars();
    const QString html = f.write(&Section24_DifficultyAvg);
    EXPECT_TRUE(html.contains(QStringLiteral("1.8<br /><img src='") + f.page.DomainPrefix() + QStringLiteral("bars/v_20.php?c=")
                              + f.page.Get_Color(u"B_BarDefault") + QStringLiteral("' alt='1.8' width='20' height='36' /></td>")));
}

// The one pass over the finds gives what the per-month queries give.
TEST(SectionMonthCharts, MonthFiguresMatchThePerMonthQueries)
{
    SectionFixture f;
    addChartFinds(f);
    f.add({.date = QStringLiteral("bad-date")});
    f.add({.date = QStringLiteral("2026-03-08"), .difficulty = 0}); // unreadable: no part in the mean difficulty
    const QVector<CacheLedger::MonthFigures> figures = CacheLedger::Get_MonthFigures(f.data, 2023, 48);
    ASSERT_EQ(figures.size(), 48);
    for (int k = 0; k < 48; ++k) {
        const int year = 2023 + k / 12;
        const int month = k % 12 + 1;
        const CacheLedger::MonthFigures& m = figures[k];
        EXPECT_DOUBLE_EQ(m.points, CacheLedger::Get_clPoints_YearMonth(f.data, year, month)) << year << "-" << month;
        EXPECT_EQ(m.finds, CacheLedger::Get_Count_Finds_YearMonth(f.data, year, month));
        if (m.finds > 0) {
            EXPECT_DOUBLE_EQ(m.difficulty / m.difficultyFinds,
                             CacheLedger::Get_DifficultyAvg_YearMonth(f.data, year, month));
            EXPECT_DOUBLE_EQ(m.terrain / m.terrainFinds, CacheLedger::Get_TerrainAvg_YearMonth(f.data, year, month));
        }
    }
}

TEST(SectionMonthCharts, NothingWithoutAFindSince2000)
{
    SectionFixture f;
    f.analyse(QDate(2026, 3, 10));
    EXPECT_EQ(f.write(&Section24_3YearGraphics), QString());

    SectionFixture old;
    old.add({.date = QStringLiteral("1999-05-01")});
    old.analyse(QDate(2026, 3, 10));
    EXPECT_EQ(old.write(&Section24_3YearGraphics), QString());
}

TEST(SectionMonthCharts, LatestFindIn2000ChartsFrom1998)
{
    SectionFixture f;
    f.add({.date = QStringLiteral("2000-06-01")});
    f.analyse(QDate(2026, 3, 10));
    const QString html = f.write(&Section24_PointsTotal);
    EXPECT_EQ(capturesOf(html, QStringLiteral("height: 14px;'>(\\d+)</td>")), QStringList({"1998", "1999", "2000"}));
    EXPECT_EQ(barsOf(html), QStringList({"3:100"}));
}

TEST(SectionMonthCharts, SwitchesChooseTheCharts)
{
    SectionFixture f;
    addChartFinds(f);
    f.settings().Settings_Set_Boolean(24, QStringLiteral("PointsAvg"), false);
    f.settings().Settings_Set_Boolean(24, QStringLiteral("TerrainAvg"), false);
    const QString html = f.write(&Section24_3YearGraphics);
    EXPECT_EQ(capturesOf(html, QStringLiteral("<a name='finds_per_month' style='color: #\\w+;'>([^<]*)</a>")),
              QStringList({"Total clCachingPoints by month", "Average difficulty by month"}));

    // The dispatcher runs the section only when it is enabled (off by default).
    f.page.sectionOrder = {24};
    EXPECT_EQ(f.write(&Page::Statistic_AddSections), QString());
    f.settings().Settings_Set_Boolean(24, QStringLiteral("Enabled"), true);
    EXPECT_EQ(f.write(&Page::Statistic_AddSections), html);
}
