// Sections 23 (finds by calendar day) and 26 (finds by month of placement).

#include "sections/calendarsections.h"
#include "sections/common.h"
#include "sections/daymatrix.h"
#include "sections_testing.h"

#include "page/dispatcher.h"
#include "settings/settings.h"

using namespace Sections;

namespace {

// Six finds on three calendar days, today being 10 March 2026: three on 29 February
// (two leap years), two on 15 January (2025 and this year), one on 31 December.
void addCalendarDays(SectionFixture& f)
{
    f.addOn(QStringLiteral("2020-02-29"), 1);
    f.addOn(QStringLiteral("2024-02-29"), 2);
    f.addOn(QStringLiteral("2025-01-15"), 1);
    f.addOn(QStringLiteral("2026-01-15"), 1);
    f.addOn(QStringLiteral("2019-12-31"), 1);
    f.analyse(QDate(2026, 3, 10));
}

// The counts written into the cells of one month row of a day matrix, "-" for a dash
// cell and "" for an empty one.
QStringList monthRowCells(const QString& html, const QString& month)
{
    const qsizetype at = html.indexOf(QStringLiteral("align='center'>") + month + QStringLiteral("</td>"));
    const qsizetype end = html.indexOf(QStringLiteral("</tr>"), at);
    return capturesOf(html.mid(at, end - at), QStringLiteral("width='22' align='center'>(?:<i>)?([^<]*)<"))
        .replaceInStrings(QStringLiteral("&nbsp;"), QString());
}

QString footerOf(const QString& html)
{
    return capturesOf(html, QStringLiteral("<i>([^<]*(?:<b>[^<]*</b>[^<]*)*)</i><br />")).value(0);
}

// Eight finds whose caches were placed in April and May 2000, March 2010 and in
// February and July of this year (2026, today in March).
void addPlacedMonths(SectionFixture& f)
{
    const char* placed[] = {"2000-04-20", "2000-05-03", "2000-05-03", "2010-03-01", "2010-03-15",
                            "2010-03-31", "2026-02-10", "2026-07-01"};
    f.addOn(QStringLiteral("2026-03-01"), int(std::size(placed)));
    f.analyse(QDate(2026, 3, 10));
    for (const char* date : placed)
        f.data.ArrayDatePlaced.count(f.data.Years, QDate::fromString(QLatin1String(date), Qt::ISODate));
}

// The cells of a year row of section 26, as above.
QStringList yearRowCells(const QString& html, int year)
{
    const qsizetype at = html.indexOf(QStringLiteral("align='center'>") + numberText(year, 0) + QStringLiteral("</td>"));
    if (at < 0)
        return {};
    const qsizetype end = html.indexOf(QStringLiteral("</tr>"), at);
    return capturesOf(html.mid(at, end - at), QStringLiteral("width='(?:57|52|60)' align='center'>(?:<i>)?([^<]*)<"))
        .replaceInStrings(QStringLiteral("&nbsp;"), QString());
}

} // namespace

// --- The matrix alone.

TEST(DayMatrix, ImpossibleDaysAreTheSixNonDates)
{
    int impossible = 0;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) {
            const bool isDate = QDate(2024, m, d).isValid();
            EXPECT_EQ(isImpossibleDay(m, d), !isDate) << m << "-" << d;
            impossible += isImpossibleDay(m, d) ? 1 : 0;
        }
    }
    EXPECT_EQ(impossible, 6);
}

TEST(DayMatrix, SumsEveryYearOfTheCounter)
{
    SectionFixture f;
    addCalendarDays(f);
    const DayMatrixCounts counts = sumDaysOverYears(f.data.ArrayDateCount);
    EXPECT_EQ(counts.cell[2][29], 3);
    // This year's find is counted as well as last year's.
    EXPECT_EQ(counts.cell[1][15], 2);
    EXPECT_EQ(counts.cell[12][31], 1);
}

// --- Section 23.

TEST(SectionDayMatrix, GoldenBarColours)
{
    SectionFixture f;
    addCalendarDays(f);
    f.settings().Settings_Set_Boolean(23, QStringLiteral("ColorGradient"), false);
    EXPECT_SECTION(f.write(&Section23_MatrixDaysCached), "daymatrix_bars.html");
}

TEST(SectionDayMatrix, GoldenGradientWithTotals)
{
    SectionFixture f;
    addCalendarDays(f);
    EXPECT_SECTION(f.write(&Section23_MatrixDaysCached_WT), "daymatrix_totals.html");
}

TEST(SectionDayMatrix, CellsTotalsAndFooter)
{
    SectionFixture f;
    addCalendarDays(f);
    const QString html = f.write(&Section23_MatrixDaysCached_WT);

    QStringList feb = monthRowCells(html, QStringLiteral("Feb"));
    ASSERT_EQ(feb.size(), 32); // 31 days and the month total
    EXPECT_EQ(feb[28], QStringLiteral("3"));
    EXPECT_EQ(feb[29], QStringLiteral("-"));
    EXPECT_EQ(feb[30], QStringLiteral("-"));
    EXPECT_EQ(feb[31], QStringLiteral("3"));
    QStringList jan = monthRowCells(html, QStringLiteral("Jan"));
    EXPECT_EQ(jan[14], QStringLiteral("2"));
    EXPECT_EQ(jan[31], QStringLiteral("2"));

    // Gradient positions 83, 167 and 250 of the counts 1, 2 and 3 (largest 3).
    const TableColors colors(f.page);
    const MatrixColors rule(colors, true, 3, 6);
    const QString dec = PageContext::Calc_Gradient(f.page.Get_Color(u"B_GradientStart"),
                                                   f.page.Get_Color(u"B_GradientEnd"), 250, 83);
    EXPECT_EQ(rule.of(1).back, dec);
    EXPECT_EQ(rule.of(2).back, PageContext::Calc_Gradient(f.page.Get_Color(u"B_GradientStart"),
                                                         f.page.Get_Color(u"B_GradientEnd"), 250, 167));
    EXPECT_EQ(rule.of(3).back, f.page.Get_Color(u"B_GradientEnd").toLower());

    // The totals row: day 15 holds 2, day 29 the largest 3 (marked), day 31 1; grand total 6.
    const qsizetype totals = html.lastIndexOf(QStringLiteral("<tr><td style='background: #"));
    const QString totalsRow = html.mid(totals, html.indexOf(QStringLiteral("</tr>"), totals) - totals);
    const QStringList dayTotals = capturesOf(totalsRow, QStringLiteral("<i>([^<]*)</i>"));
    ASSERT_EQ(dayTotals.size(), 31);
    EXPECT_EQ(dayTotals[14], QStringLiteral("2"));
    EXPECT_EQ(dayTotals[28], QStringLiteral("3"));
    EXPECT_EQ(dayTotals[30], QStringLiteral("1"));
    EXPECT_EQ(totalsRow.count(QStringLiteral("font-weight: bold; background: #")), 1);
    EXPECT_TRUE(totalsRow.contains(QStringLiteral("font-weight: bold;' align='center'>6</td>")));

    EXPECT_EQ(footerOf(html).toStdString(),
              "Fizzy Bear has found <b>3</b> out of <b>366</b> possible calendar day combinations (<b>0.82%</b>).");
}

TEST(SectionDayMatrix, NoFinds)
{
    SectionFixture f;
    f.analyse(QDate(2026, 3, 10));
    const QString html = f.write(&Section23_MatrixDaysCached_WT);
    EXPECT_EQ(html.count(QStringLiteral(">-</td>")), 6);
    EXPECT_EQ(html.count(QStringLiteral(">&nbsp;</td>")), 366 + 3); // the cells, the corner, the total head, the totals row
    // Every total equals its largest (0) and is marked.
    EXPECT_EQ(html.count(QStringLiteral("font-weight: bold; background: #")), 12 + 31);
    EXPECT_TRUE(footerOf(html).contains(QStringLiteral("<b>0</b> out of <b>366</b>")));
    EXPECT_TRUE(footerOf(html).contains(QStringLiteral("<b>0.00%</b>")));
}

TEST(SectionDayMatrix, BarColoursByShareOfAllFinds)
{
    // 30 finds: 3 on one day reaches a tenth, 2 does not; 5 is the largest.
    SectionFixture f;
    f.addOn(QStringLiteral("2023-05-01"), 5);
    f.addOn(QStringLiteral("2023-05-02"), 3);
    f.addOn(QStringLiteral("2023-05-03"), 2);
    for (int d = 1; d <= 20; ++d)
        f.addOn(QDate(2023, 7, d).toString(Qt::ISODate), 1);
    f.analyse(QDate(2026, 3, 10));
    const TableColors colors(f.page);
    const MatrixColors rule(colors, false, 5, f.data.CountFounds);
    EXPECT_EQ(rule.of(5).back, f.page.Get_Color(u"B_BarFirst"));
    EXPECT_EQ(rule.of(3).back, f.page.Get_Color(u"B_BarSecond"));
    EXPECT_EQ(rule.of(3).text, f.page.Get_Color(u"T_BarSecond"));
    EXPECT_EQ(rule.of(2).back, f.page.Get_Color(u"B_BarDefault"));
    EXPECT_EQ(rule.of(2).text, f.page.Get_Color(u"T_BarDefault"));
}

TEST(SectionDayMatrix, PluralFooter)
{
    SectionFixture f;
    addCalendarDays(f);
    f.settings().Settings_Set_Boolean(0, QStringLiteral("UnitPlural"), true);
    EXPECT_TRUE(footerOf(f.write(&Section23_MatrixDaysCached)).startsWith(QStringLiteral("Fizzy Bear have found")));
}

// A language whose month list is short gives empty labels to the missing months
// instead of reading past the list.
TEST(SectionDayMatrix, ShortMonthListGivesEmptyLabels)
{
    SectionFixture f;
    addCalendarDays(f);
    f.language.Add_DefaultString(QStringLiteral("Sec10MonthList"), QStringLiteral("<td>Jan</td><td>Feb</td><td>"));
    const QString html = f.write(&Section23_MatrixDaysCached);
    const QStringList labels = capturesOf(html, QStringLiteral("width='68' align='center'>([^<]*)</td>"));
    ASSERT_EQ(labels.size(), 12);
    EXPECT_EQ(labels[0], QStringLiteral("Jan"));
    EXPECT_EQ(labels[1], QStringLiteral("Feb"));
    for (int m = 2; m < 12; ++m)
        EXPECT_EQ(labels[m], QString()) << m;

    EXPECT_EQ(monthLabel(QStringLiteral("<td>Jan</td>"), 0), QString());
    EXPECT_EQ(monthLabel(QStringLiteral("<td>Jan</td>"), 13), QString());
}

// The dispatcher picks the variant by "ShowTotals".
TEST(SectionDayMatrix, DispatcherChoosesTheVariant)
{
    SectionFixture f;
    addCalendarDays(f);
    f.page.sectionOrder = {23};
    f.write(&Page::Statistic_AddSections);
    EXPECT_TRUE(f.buffer().contains(QStringLiteral("colspan='32'")));
    f.settings().Settings_Set_Boolean(23, QStringLiteral("ShowTotals"), true);
    f.write(&Page::Statistic_AddSections);
    EXPECT_TRUE(f.buffer().contains(QStringLiteral("colspan='33'")));
}

// --- Section 26.

TEST(SectionPlacedMatrix, GoldenBarColours)
{
    SectionFixture f;
    addPlacedMonths(f);
    f.settings().Settings_Set_Boolean(26, QStringLiteral("ColorGradient"), false);
    EXPECT_SECTION(f.write(&Section26_MatrixDaysPlaced), "placedmatrix_bars.html");
}

TEST(SectionPlacedMatrix, GoldenGradientWithTotals)
{
    SectionFixture f;
    addPlacedMonths(f);
    EXPECT_SECTION(f.write(&Section26_MatrixDaysPlaced_WT), "placedmatrix_totals.html");
}

TEST(SectionPlacedMatrix, RowsRunToTodaysYear)
{
    SectionFixture f;
    addPlacedMonths(f);
    const QString html = f.write(&Section26_MatrixDaysPlaced_WT);

    // 2000: April hidden (its cache counts in no row), May holds 2.
    EXPECT_EQ(yearRowCells(html, 2000),
              QStringList({"-", "-", "-", "-", "2", "", "", "", "", "", "", "", "2"}));
    EXPECT_EQ(yearRowCells(html, 2010),
              QStringList({"", "", "3", "", "", "", "", "", "", "", "", "", "3"}));
    // This year: up to March shown, July (a month to come) hidden.
    EXPECT_EQ(yearRowCells(html, 2026),
              QStringList({"", "1", "", "-", "-", "-", "-", "-", "-", "-", "-", "-", "1"}));
    EXPECT_TRUE(yearRowCells(html, 2027).isEmpty());

    // Only 2010 reaches the largest year total 3 (2000 holds 3 with April, shows 2).
    EXPECT_EQ(html.count(QStringLiteral("width='60' align='center'><i>3</i>")), 1);
    const QString marked = QStringLiteral("; font-weight: bold; background: #") + f.page.Get_Color(u"B_BarSecond")
        + QStringLiteral("; color: #") + f.page.Get_Color(u"T_BarSecond") + QStringLiteral(";' width='60' align='center'><i>");
    EXPECT_EQ(capturesOf(html, QRegularExpression::escape(marked) + QStringLiteral("(\\d+)")), QStringList({"3"}));
    // Column totals take in the hidden months: Apr 1, May 2, Mar 3 (marked), Feb 1, Jul 1.
    const qsizetype totals = html.lastIndexOf(QStringLiteral("<tr><td style='background: #"));
    const QString totalsRow = html.mid(totals, html.indexOf(QStringLiteral("</tr>"), totals) - totals);
    EXPECT_EQ(capturesOf(totalsRow, QStringLiteral("<i>([^<]*)</i>")),
              QStringList({"0", "1", "3", "1", "2", "0", "1", "0", "0", "0", "0", "0"}));
    EXPECT_TRUE(totalsRow.contains(QStringLiteral("font-weight: bold;' align='center'>6</td>")));

    EXPECT_EQ(footerOf(html).toStdString(),
              "Fizzy Bear has found <b>3</b> out of <b>311</b> possible cache placement months (<b>0.96%</b>).");
}

// A today past the years the counters hold reads them as empty, never past their end.
TEST(SectionPlacedMatrix, TodayBeyondTheCounters)
{
    SectionFixture f;
    addPlacedMonths(f);
    f.data.DateToday = QDate(2031, 6, 1);
    ASSERT_LT(f.data.Years.lastYear, 2031);
    const QString html = f.write(&Section26_MatrixDaysPlaced_WT);
    EXPECT_EQ(yearRowCells(html, 2031).size(), 13);
    EXPECT_TRUE(footerOf(html).contains(QStringLiteral("<b>374</b>"))); // 12 x 31 + 6 - 4
}

TEST(SectionPlacedMatrix, April2017Holds204Months)
{
    SectionFixture f;
    f.analyse(QDate(2017, 4, 16));
    const QString html = f.write(&Section26_MatrixDaysPlaced);
    EXPECT_TRUE(footerOf(html).contains(QStringLiteral("<b>204</b>")));
    EXPECT_EQ(yearRowCells(html, 2017).mid(3), QStringList({"", "-", "-", "-", "-", "-", "-", "-", "-"}));
}
