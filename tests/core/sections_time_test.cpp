// Sections 2 (finds by year), 3 (finds by month) and 4 (milestones).

#include "sections/milestones.h"
#include "sections/textstatistics.h"
#include "sections/timesections.h"
#include "sections_testing.h"

#include <QLocale>

using namespace Sections;

namespace {

// Tests sections 2 (finds per year), 3 (finds per month) and 4 (milestones), and checks that
// sections 2, 3 and 15 share one day count. Each test either adds finds through the fixture and
// runs analyse(today), or writes counters such as CountFoundsYear and DateToday straight into
// f.data. It then writes a section to HTML and checks the result against a golden file, regex
// captures or the panel values. Settings are keyed by section number and may change between writes
// on one fixture. Fields set after analyse stand as written, so a test can move today or the
// maxima alone.
QString date(const char* text)
{
    return QString::fromLatin1(text);
}

// Finds from 2000 to 2027 with today in 2027: the year range runs past 2025, older
// years fall out of the year chart, and there are empty years between.
void addSpan(SectionFixture& f)
{
    // The first of ten finds, starting in 2000. The year chart keeps two ten-year blocks ending
    // with today's year, 2008-2017 and 2018-2027. That leaves 2000 and 2003 out. The name already
    // holds an entity, so the golden file shows how it is escaped.
    f.add({.date = date("2000-05-03"), .name = QStringLiteral("Tom &amp; Jerry"), .latitude = 48.5, .longitude = 9.25});
    // addOn adds the given count of finds on one date, as the milestone rows show: 250 finds give
    // a row 250.
    f.addOn(date("2000-08-12"), 2, {.type = 1, .container = 3});
    f.addOn(date("2003-02-14"), 3, {.country = QStringLiteral("Austria")});
    f.addOn(date("2010-07-01"), 4, {.type = 5, .container = 3, .difficulty = 6, .terrain = 6});
    f.add({.date = date("2010-07-02"), .type = 3, .container = 7, .difficulty = 2, .terrain = 2});
    f.addOn(date("2026-01-10"), 5, {.country = QStringLiteral("France"), .latitude = 47.0, .longitude = 2.0});
    f.addOn(date("2026-03-07"), 2, {.type = 4, .container = 5, .terrain = 9});
    f.addOn(date("2027-06-01"), 3, {.container = 1, .country = QStringLiteral("Austria")});
    // Markup and quotes in the name and a quote and "<" in the code, so the golden files show how
    // names and link codes are escaped. Two finds on 14 June give the last caching day before
    // today.
    f.add({.date = date("2027-06-14"), .type = 1, .name = QStringLiteral("<b>Bold</b> \"quoted\""),
           .code = QStringLiteral("GC'9<")});
    f.add({.date = date("2027-06-14"), .name = QStringLiteral("J&uuml;rgen's cache")});
    f.analyse(QDate(2027, 6, 15));
}

void addSingle(SectionFixture& f)
{
    // One find in the southern and western hemispheres, with log id 0. Today lies 14 days later,
    // across 29 February 2024.
    f.add({.date = date("2024-02-20"), .container = 0, .logId = 0, .latitude = -33.5, .longitude = -70.75});
    f.analyse(QDate(2024, 3, 5));
}

} // namespace

// --- Section 2: finds by year.

TEST(SectionFoundsYear, GoldenAcrossTheCurrentYear)
{
    SectionFixture f;
    addSpan(f);
    EXPECT_SECTION(f.write(&Section02_FoundsYear), "year_span.html");
}

TEST(SectionFoundsYear, GoldenSingleFindWithDayBarsAndImages)
{
    SectionFixture f;
    addSingle(f);
    // Day bars in place of day numbers, and no note, for the image-bar variant of the golden file.
    f.settings().Settings_Set_Boolean(2, QStringLiteral("DaysAsGraph"), true);
    f.settings().Settings_Set_Boolean(2, QStringLiteral("ShowNote"), false);
    f.useImageBars();
    EXPECT_SECTION(f.write(&Section02_FoundsYear), "year_single.html");
}

TEST(SectionFoundsYear, BlocksFollowTheFirstFindAndToday)
{
    // Each ten-year block ends on today's year plus a multiple of ten. Blocks are added until the
    // first find's year is covered. For example, 2008 with today in 2025 gives 2016-2025 and
    // 2006-2015, and 2006 and 2007 stay as empty labels.
    const struct {
        int firstYear, lastYear, todayYear;
        QStringList titles;
        int emptyLabels; // labels before the first find's year
    } cases[] = {
        {2019, 2025, 2025, {QStringLiteral("2016 - 2025")}, 3},
        {2008, 2025, 2025, {QStringLiteral("2006 - 2015"), QStringLiteral("2016 - 2025")}, 2},
        {2000, 2017, 2017, {QStringLiteral("1998 - 2007"), QStringLiteral("2008 - 2017")}, 2},
        // A user who stopped caching: the range still ends with today's year.
        {2012, 2014, 2019, {QStringLiteral("2010 - 2019")}, 2},
        // Years after the calendar's last year read as empty, never out of bounds.
        {2030, 2030, 2031, {QStringLiteral("2022 - 2031")}, 8},
    };
    for (const auto& c : cases) {
        SectionFixture f;
        f.add({.date = QDate(c.firstYear, 3, 1).toString(Qt::ISODate)});
        f.add({.date = QDate(c.lastYear, 3, 1).toString(Qt::ISODate)});
        // The counters end with the last find's year (or the present one); today may lie beyond.
        f.analyse(QDate(c.lastYear, 6, 1));
        // Set after analyse, so the counters end with the last find's year while the blocks follow
        // a later today.
        f.data.DateToday = QDate(c.todayYear, 6, 1);
        const QString html = f.write(&Section02_FoundsYear);
        EXPECT_EQ(capturesOf(html, QStringLiteral("colspan='12'><b>([^<]*)</b>")), c.titles) << c.firstYear;
        EXPECT_EQ(html.count(QStringLiteral("<td>&nbsp;</td>\r\n")), c.emptyLabels) << c.firstYear;
        // One table per block but a single closing break at the end of the section.
        EXPECT_EQ(html.count(QStringLiteral("<table align='center'")), c.titles.size());
        EXPECT_EQ(html.count(QStringLiteral("</table><br /><br />")), 1);
    }
}

TEST(SectionFoundsYear, FindsBeforeTheChartCountNowhere)
{
    SectionFixture f;
    // 2003 lies before the two blocks 2006-2015 and 2016-2025. Its seven finds show in neither
    // panel.
    f.addOn(date("2003-05-01"), 7);
    f.addOn(date("2010-05-01"), 2);
    f.addOn(date("2025-05-01"), 3);
    f.analyse(QDate(2025, 6, 1));
    const QStringList values = panelValues(f.write(&Section02_FoundsYear));
    // Two panels of seven values each. Index 0 is the first panel's find count and index 7 is the
    // second's.
    ASSERT_EQ(values.size(), 14);
    EXPECT_EQ(values[0], QStringLiteral("2")); // 2006 - 2015
    EXPECT_EQ(values[7], QStringLiteral("3")); // 2016 - 2025
}

TEST(SectionFoundsYear, AveragesOverTheWholeSpan)
{
    // Traced through the first case: 1000 / 300 = 3.3 per caching day and 1000 / 651 = 1.5 per
    // day. That gives 1000 × 7 / 651 = 10.8 per week, 1000 × 365 / 12 / 651 = 46.7 per month and
    // 1000 × 365 / 651 = 560.7 per year. A zero day total gives "-" for the four rates over days.
    const struct {
        QDate first, last, today;
        quint32 daysTotal;
        quint32 finds, days;
        QStringList values;
    } cases[] = {
        // 10 April 2015 to 20 January 2017: 651 days.
        {QDate(2015, 4, 10), QDate(2016, 12, 1), QDate(2017, 1, 20), 651, 1000, 300,
         {QStringLiteral("1000"), QStringLiteral("300"), QStringLiteral("3.3"), QStringLiteral("1.5"),
          QStringLiteral("10.8"), QStringLiteral("46.7"), QStringLiteral("560.7")}},
        // One find a week ago.
        {QDate(2024, 3, 1), QDate(2024, 3, 1), QDate(2024, 3, 8), 7, 1, 1,
         {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0.1"), QStringLiteral("1"),
          QStringLiteral("4.3"), QStringLiteral("52.1")}},
        // The first find made today: no span to average over.
        {QDate(2024, 3, 8), QDate(2024, 3, 8), QDate(2024, 3, 8), 0, 4, 1,
         {QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("-"), QStringLiteral("-"),
          QStringLiteral("-"), QStringLiteral("-")}},
    };
    for (const auto& c : cases) {
        SectionFixture f;
        f.data.DateFirstFound = c.first;
        f.data.DateLastFound = c.last;
        f.data.DateToday = c.today;
        f.data.CountDaysTotal = c.daysTotal;
        // The counters are indexed by years since kFirstCalendarYear, the same indexing that
        // BarHeights writes as 16 for 2016.
        const int year = c.last.year() - kFirstCalendarYear;
        f.data.CountFoundsYear(year) = c.finds;
        f.data.CountDaysYear(year) = c.days;
        // The single year holds the maximum, so its bar is drawn at full height.
        f.data.MaxFoundsYear = c.finds;
        EXPECT_EQ(panelValues(f.write(&Section02_FoundsYear)), c.values) << c.first.toString().toStdString();
    }
}

// Mend: sections 2, 3 and 15 divide by one day count, the real days from the first
// find to today, leap days included; the years of section 3 share it out, each
// counting its days after the first find up to today.
TEST(SectionFoundsYear, OneRealDayCountInSectionsTwoThreeAndFifteen)
{
    const struct {
        const char* first;
        const char* second;
        QDate today;
        const char* total;    // section 15, row 1
        const char* average;  // section 15, row 2
        QStringList year;     // section 2's panel
        QStringList months;   // section 3's panels, the newest year first
    } cases[] = {
        // 30 December 2023 to 1 March 2024 over 29 February: 62 days, 1 of them in 2023
        // and 61 in 2024. The count without the leap day but with both ends gave 63 for
        // section 2 (11.6 per year) and 2 days for 2023 (0.5, 3.5 and 15.2).
        {"2023-12-30", "2024-02-29", QDate(2024, 3, 1),
         "<b>2</b> found on <b>2</b> caching days with <b>62</b> days total (3.23% caching days).",
         "<b>1</b> finds per caching day, <b>0.03</b> per day, <b>0.23</b> per week and <b>0.98</b> per month.",
         {"2", "2", "1", "0", "0.2", "1", "11.8"},
         {"1", "1", "1", "0", "0.1", "0.5", "1", "1", "1", "1", "7", "30.4"}},
        // Within one year the plain difference: 1 to 8 March, 7 days.
        {"2023-03-01", "2023-03-05", QDate(2023, 3, 8),
         "<b>2</b> found on <b>2</b> caching days with <b>7</b> days total (28.6% caching days).",
         "<b>1</b> finds per caching day, <b>0.29</b> per day, <b>2</b> per week and <b>8.69</b> per month.",
         {"2", "2", "1", "0.3", "2", "8.7", "104.3"},
         {"2", "2", "1", "0.3", "2", "8.7"}},
    };
    for (const auto& c : cases) {
        SectionFixture f;
        f.add({.date = QLatin1String(c.first)});
        f.add({.date = QLatin1String(c.second)});
        f.analyse(c.today);
        const QString text = f.write(&Section15_TextStatistic);
        // Finds the caption, then the first "'>&nbsp;" with its line break after it, which is 10
        // characters long. The value runs from there to the end of the row.
        const auto row = [&text](const char* caption) {
            const qsizetype at = text.indexOf(QLatin1String(caption));
            const qsizetype start = text.indexOf(QStringLiteral("'>&nbsp;\r\n"), at) + 10;
            return text.mid(start, text.indexOf(QStringLiteral("</td></tr>"), start) - start).toStdString();
        };
        EXPECT_EQ(row("Count of all caches found:"), c.total) << c.first;
        EXPECT_EQ(row("Average overall:"), c.average) << c.first;
        EXPECT_EQ(panelValues(f.write(&Section02_FoundsYear)), c.year) << c.first;
        EXPECT_EQ(panelValues(f.write(&Section03_FoundsMonth)), c.months) << c.first;
    }
}

TEST(SectionFoundsYear, BarHeights)
{
    SectionFixture f;
    f.settings().Settings_Set_Boolean(2, QStringLiteral("DaysAsGraph"), true);
    f.data.DateFirstFound = QDate(2016, 1, 1);
    f.data.DateLastFound = QDate(2025, 1, 1);
    f.data.DateToday = QDate(2025, 1, 1);
    // Years 2016 to 2021. Find bars are scaled to MaxFoundsYear, so 1 / 232 rounds to 0 px and 3 /
    // 232 to 1 px. Day bars reach 40 px for a full year, so 183 days give 20 px, 4 days give 0 px
    // and 5 days give 1 px.
    const quint32 finds[] = {145, 232, 1, 2, 3, 232};
    const quint32 days[] = {183, 365, 1, 4, 5, 366};
    for (int i = 0; i < 6; ++i) {
        f.data.CountFoundsYear(16 + i) = finds[i];
        f.data.CountDaysYear(16 + i) = days[i];
    }
    f.data.MaxFoundsYear = 232;
    const QString html = f.write(&Section02_FoundsYear);
    // 100 / 232 is formed first: 145 x it lies just below 62.5.
    EXPECT_EQ(capturesOf(html, QStringLiteral("; height: (\\d+)px;'>&nbsp;</div>")),
              QStringList({"62", "100", "0", "1", "1", "100"}));
    EXPECT_EQ(capturesOf(html, QStringLiteral("height: (\\d+)px;'>\\d+</div>")),
              QStringList({"20", "40", "0", "0", "1", "40"}));
    // Both years at the best count take the first bar colour.
    EXPECT_EQ(html.count(QStringLiteral("<div title='232' style='background: #") + f.page.Get_Color(u"B_BarFirst")), 2);

    // With the maximum lowered to 3, the years with 1, 2 and 3 finds get 33, 67 and 100 px. The
    // single-digit title in the pattern leaves out the years with 145 and 232.
    f.data.MaxFoundsYear = 3;
    EXPECT_EQ(capturesOf(f.write(&Section02_FoundsYear),
                         QStringLiteral("title='\\d' style='background: #\\w+; height: (\\d+)px;'>&nbsp;")),
              QStringList({"33", "67", "100"}));
}

// --- Section 3: finds by month.

TEST(SectionFoundsMonth, GoldenLimitedYearsAcrossTheCurrentYear)
{
    SectionFixture f;
    addSpan(f);
    // At most three year panels, counted back from the newest.
    f.settings().Settings_Set_Integer(3, QStringLiteral("YearLimit"), 3);
    EXPECT_SECTION(f.write(&Section03_FoundsMonth), "month_span.html");
}

TEST(SectionFoundsMonth, GoldenSingleFindWithDayBarsAndImages)
{
    SectionFixture f;
    addSingle(f);
    f.settings().Settings_Set_Boolean(3, QStringLiteral("HideEmpty"), false);
    f.settings().Settings_Set_Boolean(3, QStringLiteral("DaysAsGraph"), true);
    f.useImageBars();
    EXPECT_SECTION(f.write(&Section03_FoundsMonth), "month_single.html");
}

TEST(SectionFoundsMonth, YearLimit)
{
    SectionFixture f;
    for (int year = 2012; year <= 2017; ++year)
        f.add({.date = QDate(year, 5, 1).toString(Qt::ISODate)});
    // The newest panel is the last find's year, 2017, not today's 2019. A limit of 0, a negative
    // limit or one at least the six years of finds lists every year back to 2012.
    f.analyse(QDate(2019, 1, 10));
    const struct {
        qint64 limit;
        int newest, oldest;
    } cases[] = {{3, 2017, 2015}, {1, 2017, 2017}, {10, 2017, 2012}, {0, 2017, 2012}, {11, 2017, 2012}, {-1, 2017, 2012}};
    for (const auto& c : cases) {
        f.settings().Settings_Set_Integer(3, QStringLiteral("YearLimit"), c.limit);
        QStringList expected;
        for (int year = c.newest; year >= c.oldest; --year)
            expected << numberText(year, 0);
        EXPECT_EQ(capturesOf(f.write(&Section03_FoundsMonth), QStringLiteral("colspan='14'><b>(\\d+)</b>")), expected)
            << c.limit;
    }
}

// 28 years from 2000 to 2027. Only five of them, 2000, 2003, 2010, 2026 and 2027, have finds,
// which leaves 23 empty years.
TEST(SectionFoundsMonth, EveryYearFromTwoThousandPastTheCalendarOfOldVersions)
{
    SectionFixture f;
    addSpan(f);
    const QString html = f.write(&Section03_FoundsMonth);
    const QStringList titles = capturesOf(html, QStringLiteral("colspan='14'><b>(\\d+)</b>"));
    ASSERT_EQ(titles.size(), 28);
    EXPECT_EQ(titles.first(), QStringLiteral("2027"));
    EXPECT_EQ(titles.last(), QStringLiteral("2000"));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</tr></table><br />\r\n<br />\r\n")));
    // 23 empty years, each reduced to four lines.
    EXPECT_EQ(html.count(QStringLiteral(">No finds in this year</td>\r\n</tr></table><br />\r\n")), 23);

    // With empty years drawn in full, every one of the 28 panels gets its four-row label cell.
    f.settings().Settings_Set_Boolean(3, QStringLiteral("HideEmpty"), false);
    const QString full = f.write(&Section03_FoundsMonth);
    EXPECT_FALSE(full.contains(QStringLiteral("No finds")));
    EXPECT_EQ(full.count(QStringLiteral("<td  rowspan='4'")), 28);
}

TEST(SectionFoundsMonth, PanelOfEachYear)
{
    SectionFixture f;
    f.data.DateFirstFound = QDate(2015, 3, 10);
    f.data.DateLastFound = QDate(2017, 4, 1);
    f.data.DateToday = QDate(2017, 4, 16);
    const quint32 finds[] = {50, 120, 30};
    const quint32 days[] = {20, 40, 10};
    for (int i = 0; i < 3; ++i) {
        // Each year's finds all fall in April, so each year's best month is April.
        f.data.CountFoundsYear(15 + i) = finds[i];
        f.data.CountDaysYear(15 + i) = days[i];
        f.data.CountFoundsMonth(15 + i, 4) = finds[i];
        f.data.MaxFoundsMonth(15 + i) = finds[i];
    }
    f.data.MaxFoundsAllMonth = 120;
    // 2017 counts 106 days, 2016 counts 365 and 2015 from day 69 counts 297.
    EXPECT_EQ(panelValues(f.write(&Section03_FoundsMonth)),
              QStringList({"30", "10", "3", "0.3", "2", "8.6",
                           "120", "40", "3", "0.3", "2.3", "10",
                           "50", "20", "2.5", "0.2", "1.2", "5.1"}));

    // Everything in the current year: the plain difference of the days of the year.
    f.data.DateFirstFound = QDate(2017, 4, 10);  // day 100
    f.data.DateToday = QDate(2017, 5, 30);        // day 150
    f.settings().Settings_Set_Integer(3, QStringLiteral("YearLimit"), 1);
    EXPECT_EQ(panelValues(f.write(&Section03_FoundsMonth)).mid(3), QStringList({"0.6", "4.2", "18.3"}));

    // An empty year that is drawn in full shows 0 in every row.
    f.settings().Settings_Set_Boolean(3, QStringLiteral("HideEmpty"), false);
    // The year limit of 1 still holds, so only 2018, the year of the moved last find, is drawn. It
    // has no counters set.
    f.data.DateFirstFound = QDate(2015, 3, 10);
    f.data.DateToday = QDate(2018, 1, 5);
    f.data.DateLastFound = QDate(2018, 1, 1);
    EXPECT_EQ(panelValues(f.write(&Section03_FoundsMonth)), QStringList({"0", "0", "0", "0", "0", "0"}));
}

TEST(SectionFoundsMonth, BarColoursAndHeights)
{
    SectionFixture f;
    f.settings().Settings_Set_Boolean(3, QStringLiteral("DaysAsGraph"), true);
    f.data.DateFirstFound = QDate(2016, 1, 1);
    f.data.DateLastFound = QDate(2017, 12, 1);
    f.data.DateToday = QDate(2018, 1, 1);
    // 2017: the overall best month (3, twice) beside 1 and 2; 2016: its own best (2, twice) and 1.
    const quint32 y2017[] = {1, 2, 3, 3};
    const quint32 y2016[] = {2, 2, 1};
    // Day bars reach 40 px for 31 days: 12 days give 15.5, shown as 15, and 16 days give 20.6,
    // shown as 21.
    const quint32 days[] = {1, 12, 16, 31};
    for (int m = 0; m < 4; ++m) {
        f.data.CountFoundsMonth(17, m + 1) = y2017[m];
        f.data.CountDaysMonth(17, m + 1) = days[m];
    }
    for (int m = 0; m < 3; ++m)
        f.data.CountFoundsMonth(16, m + 1) = y2016[m];
    f.data.CountFoundsYear(17) = 9;
    f.data.CountFoundsYear(16) = 5;
    f.data.MaxFoundsMonth(17) = 3;
    f.data.MaxFoundsMonth(16) = 2;
    f.data.MaxFoundsAllMonth = 3;
    const QString html = f.write(&Section03_FoundsMonth);
    const QString first = f.page.Get_Color(u"B_BarFirst");
    const QString second = f.page.Get_Color(u"B_BarSecond");
    const QString other = f.page.Get_Color(u"B_BarDefault");
    EXPECT_EQ(capturesOf(html, QStringLiteral("style='background: #(\\w+); height: \\d+px;'>&nbsp;")),
              QStringList({other, other, first, first, second, second, other}));
    EXPECT_EQ(capturesOf(html, QStringLiteral("; height: (\\d+)px;'>&nbsp;")),
              QStringList({"33", "67", "100", "100", "67", "67", "33"}));
    EXPECT_EQ(capturesOf(html, QStringLiteral("height: (\\d+)px;'>\\d+</div>")), QStringList({"1", "15", "21", "40"}));
}

TEST(SectionFoundsMonth, NothingBeforeTwoThousand)
{
    SectionFixture f;
    // A last find before 2000 leaves no year to draw and no output at all.
    f.data.DateLastFound = QDate(1900, 1, 1);
    EXPECT_EQ(f.write(&Section03_FoundsMonth), QString());
}

// --- Section 4: milestones.

namespace {

// Switches on the section 4 tables of single cache types by their settings keys.
void enableTypeTables(SectionFixture& f, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        f.settings().Settings_Set_Boolean(4, QLatin1String(key), true);
}

// The bold milestone number of each row. Per-type tables add the number among all finds in
// brackets.
QStringList rowNumbers(const QString& html)
{
    return capturesOf(html, QStringLiteral("text-align: center;'>\r\n<b>([^<]*)</b></td>"));
}

// The milestone numbers named in the predictions below the table.
QStringList targets(const QString& html)
{
    return capturesOf(html, QStringLiteral("milestone <b>'(\\d+)'</b>"));
}

} // namespace

TEST(SectionMilestones, GoldenOverallAndPerTypeTables)
{
    SectionFixture f;
    addSpan(f);
    Settings& s = f.settings();
    s.Settings_Set_Integer(4, QStringLiteral("Spacing"), 10);
    s.Settings_Set_Boolean(4, QStringLiteral("IncludeRepDigits"), true);
    s.Settings_Set_Boolean(4, QStringLiteral("IncludeLast"), true);
    s.Settings_Set_Boolean(4, QStringLiteral("ShowIcons"), true);
    s.Settings_Set_Boolean(4, QStringLiteral("ShowFlags"), true);
    s.Settings_Set_Boolean(4, QStringLiteral("ShowCentroid"), true);
    // Webcam has no finds: title, heading and the prediction cell without values.
    enableTypeTables(f, {"Enabled_MSTraditional", "Enabled_MSMulti", "Enabled_MSWebcam"});
    EXPECT_SECTION(f.write(&Section04_Milestones), "milestones_span.html");
}

TEST(SectionMilestones, GoldenSingleFindWithoutLogLink)
{
    // The default locale changes number and date texts. It is reset to C right after writing, so
    // no other test sees it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SectionFixture f;
    addSingle(f);
    f.settings().Settings_Set_Boolean(4, QStringLiteral("IncludeLast"), true);
    f.settings().Settings_Set_Boolean(0, QStringLiteral("UnitPlural"), true);
    f.settings().Settings_Set_String(0, QStringLiteral("DateFormat"), QStringLiteral("YYYY-MM-DD"));
    const QString html = f.write(&Section04_Milestones);
    QLocale::setDefault(QLocale::c());
    EXPECT_SECTION(html, "milestones_single.html");
}

TEST(SectionMilestones, RowsAndTargets)
{
    const struct {
        int finds;
        qint64 spacing;
        bool includeLast;
        QStringList rows;
        QStringList targets;
    } cases[] = {
        {250, 100, true, {"1", "100", "200", "250"}, {"300", "500"}},
        {250, 100, false, {"1", "100", "200"}, {"300", "500"}},
        {300, 100, true, {"1", "100", "200", "300"}, {"400", "500"}},
        {450, 100, false, {"1", "100", "200", "300", "400"}, {"500", "1000"}},
        {1000, 500, false, {"1", "500", "1000"}, {"1500", "2000"}},
        {3, 100, true, {"1", "3"}, {"100", "500"}},
        {3, 100, false, {"1"}, {"100", "500"}},
        {1, 100, true, {"1"}, {"100", "500"}},
        // A hand-edited spacing of 0: every find from the fifth on, and a target of 0.
        {6, 0, false, {"1", "5", "6"}, {"0", "500"}},
    };
    for (const auto& c : cases) {
        SectionFixture f;
        f.addOn(date("2020-01-01"), c.finds);
        f.analyse(QDate(2021, 1, 1));
        f.settings().Settings_Set_Integer(4, QStringLiteral("Spacing"), c.spacing);
        f.settings().Settings_Set_Boolean(4, QStringLiteral("IncludeLast"), c.includeLast);
        const QString html = f.write(&Section04_Milestones);
        EXPECT_EQ(rowNumbers(html), c.rows) << c.finds << " " << c.spacing;
        EXPECT_EQ(targets(html), c.targets) << c.finds << " " << c.spacing;
    }
}

TEST(SectionMilestones, RepeatedDigits)
{
    SectionFixture f;
    // All 230 finds have one type. Repeated digits up to 222 join the multiples of 100, and 230 is
    // left out because IncludeLast is off.
    f.addOn(date("2020-01-01"), 230, {.type = 5});
    f.analyse(QDate(2021, 1, 1));
    f.settings().Settings_Set_Boolean(4, QStringLiteral("IncludeRepDigits"), true);
    EXPECT_EQ(rowNumbers(f.write(&Section04_Milestones)),
              QStringList({"1", "11", "22", "33", "44", "55", "66", "77", "88", "99", "100", "111", "200", "222"}));

    // The type's own numbers, with the number among all finds in brackets.
    f.settings().Settings_Set_Boolean(4, QStringLiteral("Enabled_MSOverall"), false);
    // Every find has this type, so its own number equals its number among all finds.
    enableTypeTables(f, {"Enabled_MSMystery"});
    const QStringList rows = rowNumbers(f.write(&Section04_Milestones));
    ASSERT_EQ(rows.size(), 14);
    EXPECT_EQ(rows[1], QStringLiteral("11 (11)"));
    EXPECT_EQ(rows.last(), QStringLiteral("222 (222)"));
}

TEST(SectionMilestones, PredictionArithmetic)
{
    SectionFixture f;
    // Traced: five finds in the 10 days to 11 January make 2 days per find, and five more finds
    // reach 10 by 21 January. Two caching days for five finds make 2.5 finds per caching day, so
    // 495 missing finds need 990 days and 198 caching days.
    f.addOn(date("2024-01-01"), 3);
    f.addOn(date("2024-01-05"), 2);
    f.analyse(QDate(2024, 1, 11));
    f.settings().Settings_Set_Integer(4, QStringLiteral("Spacing"), 10);
    QString html = f.write(&Section04_Milestones);
    // Ten days for five finds: two days per find still missing.
    EXPECT_TRUE(html.contains(
        QStringLiteral("<i>Fizzy Bear  should reach the milestone <b>'10'</b> on <b>21. Jan. 2024</b>. This is equal "
                       "to <b>10</b> days or <b>2 caching days</b>*</i><br />\r\n")));
    EXPECT_TRUE(html.contains(QStringLiteral("<i>The milestone <b>'500'</b> should be reached on <b>27. Sep. 2026</b>. "
                                             "This is equal to <b>990</b> days or <b>198 caching days</b>*</i><br />\r\n")));

    // No span yet: both dates are today, the caching days still grow.
    f.data.DateToday = QDate(2024, 1, 1);
    html = f.write(&Section04_Milestones);
    EXPECT_TRUE(html.contains(QStringLiteral("on <b>01. Jan. 2024</b>. This is equal to <b>0</b> days or <b>2 caching days</b>")));
    EXPECT_TRUE(html.contains(QStringLiteral("on <b>01. Jan. 2024</b>. This is equal to <b>0</b> days or <b>198 caching days</b>")));
}

TEST(SectionMilestones, TimeLagCountsCalendarDays)
{
    SectionFixture f;
    // Thirty finds give the rows 1, 10, 20 and 30. Only the last three show a lag: 0, 30 and 0
    // days. Counting elapsed hours across the clock change would come out one hour short of 30
    // days.
    f.addOn(date("2024-03-01"), 10);
    f.addOn(date("2024-03-31"), 10); // across the change to summer time
    f.addOn(date("2024-03-31"), 10);
    f.analyse(QDate(2024, 4, 1));
    f.settings().Settings_Set_Integer(4, QStringLiteral("Spacing"), 10);
    EXPECT_EQ(capturesOf(f.write(&Section04_Milestones), QStringLiteral("'>(\\S+) days</td>")),
              QStringList({"0", "30", "0"}));
}

TEST(SectionMilestones, PerTypeTableOfTwoFinds)
{
    SectionFixture f;
    f.addOn(date("2024-01-01"), 4);
    // The two finds of type 2 are the 5th and 6th overall. They lie on either side of the date
    // line, so their centre is 180° rather than 0°.
    f.add({.date = date("2024-01-03"), .type = 2, .latitude = 10.0, .longitude = 179.0});
    f.add({.date = date("2024-01-07"), .type = 2, .latitude = 20.0, .longitude = -179.0});
    f.analyse(QDate(2024, 2, 1));
    Settings& s = f.settings();
    s.Settings_Set_Boolean(4, QStringLiteral("Enabled_MSOverall"), false);
    s.Settings_Set_Boolean(4, QStringLiteral("IncludeLast"), true);
    s.Settings_Set_Boolean(4, QStringLiteral("ShowCentroid"), true);
    enableTypeTables(f, {"Enabled_MSLetterbox"});
    const QString html = f.write(&Section04_Milestones);
    EXPECT_EQ(html.count(QStringLiteral("<a name='milestones'")), 1);
    EXPECT_TRUE(html.contains(QStringLiteral(">Milestones:&nbsp;Letterbox</a>")));
    EXPECT_EQ(rowNumbers(html), QStringList({"1 (5)", "2 (6)"}));
    EXPECT_TRUE(html.contains(QStringLiteral(">4 days</td>")));
    // The centre of the two listed finds, across the date line.
    EXPECT_TRUE(html.contains(QStringLiteral("Lat: <b>N 15&deg; 00.000</b>, Lon: <b>E 180&deg; 00.000</b>")));
}

TEST(SectionMilestones, TypeWithoutFindsShowsItsHeadingAndPredictionCell)
{
    SectionFixture f;
    f.addOn(date("2024-01-01"), 3);
    f.analyse(QDate(2024, 2, 1));
    f.settings().Settings_Set_Boolean(4, QStringLiteral("Enabled_MSOverall"), false);
    f.settings().Settings_Set_Boolean(4, QStringLiteral("ShowCentroid"), true);
    f.settings().Settings_Set_Boolean(4, QStringLiteral("IncludeLast"), true);
    // Neither type has a find, so each table shows only its heading, column row and predictions
    // with "-". No rate is computed from zero finds.
    enableTypeTables(f, {"Enabled_MSLocationless", "Enabled_MSProjectAPE"});
    const QString html = f.write(&Section04_Milestones);
    EXPECT_EQ(html.count(QStringLiteral("<a name='milestones'")), 2);
    EXPECT_TRUE(html.contains(QStringLiteral(">Milestones:&nbsp;Locationless</a>")));
    EXPECT_EQ(html.count(QStringLiteral(">Milestones:&nbsp;")), 2);
    EXPECT_EQ(html.count(QStringLiteral("&nbsp;Name&nbsp;</b></td></tr>")), 2);
    EXPECT_TRUE(rowNumbers(html).isEmpty());
    // Spacing 100: the targets 100 and 500, nothing to take a pace from.
    EXPECT_EQ(html.count(QStringLiteral("<i>Fizzy Bear  should reach the milestone <b>'100'</b> on <b>-</b>. This is "
                                        "equal to <b>-</b> days or <b>- caching days</b>*</i><br />")),
              2);
    EXPECT_EQ(html.count(QStringLiteral("<b>'500'</b> should be reached on <b>-</b>")), 2);
    EXPECT_FALSE(html.contains(QStringLiteral("Lat:"))) << "no centre without a row";
    // These are the texts that dividing by a zero count, or turning such a result into an int,
    // would print.
    for (const char* bad : {"nan", "inf", "-2147483648"})
        EXPECT_FALSE(html.contains(QLatin1String(bad), Qt::CaseInsensitive)) << bad;
}

TEST(SectionMilestones, PredictionsCountFromTheTimeOfDay)
{
    SectionFixture f;
    f.addOn(date("2024-01-01"), 3);
    f.addOn(date("2024-01-05"), 2);
    f.analyse(QDate(2024, 1, 11));
    // Analyse set today to midnight; from 18:00 the span is 10.75 days. The resulting 10.75 more
    // days end on 22 January and show as 11 days.
    f.data.MomentToday = QDateTime(QDate(2024, 1, 11), QTime(18, 0));
    f.settings().Settings_Set_Integer(4, QStringLiteral("Spacing"), 10);
    // 10.75 days for five finds: 2.15 days per find, 10.75 more days from 18:00.
    EXPECT_TRUE(f.write(&Section04_Milestones)
                    .contains(QStringLiteral("<b>'10'</b> on <b>22. Jan. 2024</b>. This is equal to <b>11</b> days")));
}

TEST(SectionMilestones, FileTextsAreEscaped)
{
    SectionFixture f;
    // The nickname's markup is escaped, and "#DATE#" in it stays as written.
    f.app().GCNickname = QStringLiteral("<script>#DATE#");
    f.add({.date = date("2024-01-01"), .name = QStringLiteral("Tom &amp; \"Jerry\" <i>"),
           .code = QStringLiteral("GC'1 <x>")});
    f.analyse(QDate(2024, 2, 1));
    const QString html = f.write(&Section04_Milestones);
    EXPECT_TRUE(html.contains(QStringLiteral("<i>&lt;script&gt;#DATE#  should reach")));
    // An entity already in the name keeps its "&amp;" once. Quotes and angle brackets become
    // entities.
    EXPECT_TRUE(html.contains(QStringLiteral("&nbsp;Tom &amp; &quot;Jerry&quot; &#60;i&#62;</td>")));
    // The code is percent-encoded in the link and HTML-escaped in the link text.
    EXPECT_TRUE(html.contains(QStringLiteral("<a href='https://coord.info/GC%271%20%3Cx%3E' target='_blank'>GC&#39;1 &lt;x&gt;</a>")));
}

TEST(SectionMilestones, PerTypeListsTheFindsOfItsTypeOnly)
{
    // Types alternate, so every per-type milestone lies at an index of its own.
    SectionFixture f;
    // Find i has type i % 3. The tenth find of type 0 is overall find 1 + 3 × 9 = 28, and types 1
    // and 2 follow one place later each.
    for (int i = 0; i < 60; ++i)
        f.add({.date = QDate(2020, 1, 1).addDays(i).toString(Qt::ISODate), .type = quint8(i % 3)});
    f.analyse(QDate(2020, 6, 1));
    f.settings().Settings_Set_Integer(4, QStringLiteral("Spacing"), 10);
    f.settings().Settings_Set_Boolean(4, QStringLiteral("Enabled_MSOverall"), false);
    enableTypeTables(f, {"Enabled_MSTraditional", "Enabled_MSMulti", "Enabled_MSLetterbox"});
    EXPECT_EQ(rowNumbers(f.write(&Section04_Milestones)),
              QStringList({"1 (1)", "10 (28)", "20 (58)", "1 (2)", "10 (29)", "20 (59)", "1 (3)", "10 (30)", "20 (60)"}));
}

TEST(SectionFoundsYearAndMonth, FromTwoThousandToThisYear)
{
    // Runs against the real date, so the newest year is always the one the test runs in.
    const QDate today = QDate::currentDate();
    SectionFixture f;
    f.add({.date = date("2000-05-03")});
    f.add({.date = QDate(today.year(), 1, 1).toString(Qt::ISODate)});
    f.analyse(today);
    const QString year = numberText(today.year(), 0);
    const QString years = f.write(&Section02_FoundsYear);
    EXPECT_TRUE(years.contains(QStringLiteral(" - ") + year + QStringLiteral("</b>")));
    EXPECT_TRUE(years.contains(QStringLiteral("<td>") + year + QStringLiteral("</td></tr>")));
    // Index 7 is the second block's find count, the single find on 1 January. The 2000 find lies
    // before both blocks. value() returns an empty string in place of reading past the list.
    EXPECT_EQ(panelValues(years).value(7), QStringLiteral("1"));
    const QStringList months = capturesOf(f.write(&Section03_FoundsMonth), QStringLiteral("colspan='14'><b>(\\d+)</b>"));
    // One month panel for each year from 2000 to this year inclusive.
    EXPECT_EQ(months.size(), today.year() - 1999);
    EXPECT_EQ(months.value(0), year);
    EXPECT_EQ(months.value(months.size() - 1), QStringLiteral("2000"));
}
