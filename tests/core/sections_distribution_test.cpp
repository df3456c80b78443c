// Sections 5 (weekday and container) and 6 (cache types).

#include "sections/distributionsections.h"
#include "sections_testing.h"

using namespace Sections;

namespace {

// Eleven finds over one week of January 2024 (1 January is a Monday): two weekdays
// tie for the best count, Wednesday has none, two finds have no container, and two
// cache types tie for the second place.
void addWeek(SectionFixture& f)
{
    struct Entry {
        const char* date;
        quint8 type;
        quint8 container;
    };
    const Entry entries[] = {
        {"2024-01-01", 0, 1}, {"2024-01-01", 0, 2}, {"2024-01-01", 1, 2}, {"2024-01-02", 5, 0},
        {"2024-01-04", 0, 2}, {"2024-01-04", 16, 3}, {"2024-01-04", 0, 7}, {"2024-01-05", 5, 2},
        {"2024-01-06", 3, 5}, {"2024-01-06", 0, 1}, {"2024-01-07", 1, 0},
    };
    for (const Entry& e : entries)
        f.add({.date = QString::fromLatin1(e.date), .type = e.type, .container = e.container});
    f.analyse(QDate(2024, 1, 10));
}

void addSingle(SectionFixture& f)
{
    f.add({.date = QStringLiteral("2024-02-20"), .type = 4, .container = 3, .difficulty = 5, .terrain = 7});
    f.analyse(QDate(2024, 3, 5));
}

QStringList barTitles(const QString& html)
{
    return capturesOf(html, QStringLiteral("<div title='([^']*)'"));
}

// The names in the type rows, in order.
QStringList typeNames(const QString& html)
{
    return capturesOf(html, QStringLiteral("<tr><td style='background: #\\w+; color: #\\w+;(?: font-weight: bold;)?'>([^<]*)</td>"));
}

} // namespace

// --- Section 5.

TEST(SectionWeekdayContainer, Golden)
{
    SectionFixture f;
    addWeek(f);
    EXPECT_SECTION(f.write(&Section05_WeekdayContainer), "weekday_container.html");
    EXPECT_EQ(f.data.CountBestWeekday, 3u);
    EXPECT_EQ(f.data.CountBestContainer, 4u);
}

TEST(SectionWeekdayContainer, GoldenSingleFindWithImageBars)
{
    SectionFixture f;
    addSingle(f);
    f.useImageBars();
    EXPECT_SECTION(f.write(&Section05_WeekdayContainer), "weekday_container_single.html");
}

TEST(SectionWeekdayContainer, OneFindEachDay)
{
    SectionFixture f;
    for (int day = 1; day <= 7; ++day)
        f.add({.date = QDate(2024, 1, day).toString(Qt::ISODate), .container = quint8(day == 7 ? 3 : 1)});
    f.analyse(QDate(2024, 1, 10));
    const QString html = f.write(&Section05_WeekdayContainer);
    const QString weekdays = html.left(html.indexOf(QStringLiteral("finds_per_container")));
    EXPECT_EQ(weekdays.count(QStringLiteral("; font-weight: bold; text-align: center;'>")), 14);
    EXPECT_EQ(barWidths(weekdays), QStringList(7, QStringLiteral("150")));
    EXPECT_EQ(barTitles(weekdays), QStringList(7, QStringLiteral("14.3")));
    EXPECT_TRUE(html.contains(
        QStringLiteral("<i>Weekday to weekend = <b>5</b> (71.4%) to <b>2</b> (28.6%)</i></td></tr>\r\n")));
    // Containers: Micro 6, Regular 1, the rest 0; the largest fills the bar column.
    EXPECT_EQ(barWidths(html.mid(weekdays.size())), QStringList({"150", "0", "25", "0", "0", "0", "0"}));
    EXPECT_EQ(barTitles(html.mid(weekdays.size())), QStringList({"85.7", "0", "14.3", "0", "0", "0", "0"}));
    EXPECT_TRUE(html.contains(QStringLiteral("<i>Normal to other = <b>7</b> (100%) to <b>0</b> (0.00%)\r\n</i></td></tr></table>")));
}

TEST(SectionWeekdayContainer, ScaleAndUnknownContainers)
{
    SectionFixture f;
    f.addOn(QStringLiteral("2024-01-01"), 5, {.container = 0});
    f.addOn(QStringLiteral("2024-01-02"), 3, {.container = 0});
    f.analyse(QDate(2024, 1, 10));
    const QString html = f.write(&Section05_WeekdayContainer);
    // Counts 5 and 3: 150 and 90 pixels.
    EXPECT_EQ(barWidths(html).mid(0, 3), QStringList({"150", "90", "0"}));
    // No container given at all: no best row, no bar, both sums 0 and the note counts every find.
    EXPECT_EQ(f.data.CountBestContainer, 1u);
    EXPECT_EQ(barWidths(html).mid(7), QStringList(7, QStringLiteral("0")));
    EXPECT_TRUE(html.contains(QStringLiteral("<i>Normal to other = <b>0</b> (0.00%) to <b>0</b> (0.00%)\r\n"
                                             "<br />Finds with unknown container type: 8\r\n</i></td></tr></table>\r\n")));
    EXPECT_EQ(html.mid(html.indexOf(QStringLiteral("finds_per_container"))).count(QStringLiteral("font-weight: bold;")), 0);
}

TEST(SectionWeekdayContainer, ShortListOfNames)
{
    SectionFixture f;
    addSingle(f);
    f.language.Add_DefaultString(QStringLiteral("Sec20DayList"), QStringLiteral("Mo, Di"));
    EXPECT_EQ(typeNames(f.write(&Section05_WeekdayContainer)).mid(0, 7),
              QStringList({"Mo", " Di", "", "", "", "", ""}));
}

// --- Section 6.

TEST(SectionCacheType, GoldenSortedWithPointsAndLargeIcons)
{
    SectionFixture f;
    addWeek(f);
    f.settings().Settings_Set_Boolean(6, QStringLiteral("ShowIcons"), true);
    f.settings().Settings_Set_Integer(6, QStringLiteral("IconSize"), 1);
    EXPECT_SECTION(f.write(&Section06_CacheType), "cachetype_sorted.html");
}

TEST(SectionCacheType, GoldenSeparatedAllTypesImageBars)
{
    SectionFixture f;
    addWeek(f);
    Settings& s = f.settings();
    s.Settings_Set_Boolean(6, QStringLiteral("SeperateFirst"), true);
    s.Settings_Set_Boolean(6, QStringLiteral("HideEmpty"), false);
    s.Settings_Set_Boolean(6, QStringLiteral("ShowCLCP"), false);
    s.Settings_Set_Boolean(6, QStringLiteral("ShowIcons"), true);
    f.useImageBars();
    EXPECT_SECTION(f.write(&Section06_CacheType), "cachetype_separated.html");
}

TEST(SectionCacheType, GoldenSingleFind)
{
    SectionFixture f;
    addSingle(f);
    EXPECT_SECTION(f.write(&Section06_CacheType), "cachetype_single.html");
}

TEST(SectionCacheType, WidthsSharesAndTitles)
{
    SectionFixture f;
    f.addOn(QStringLiteral("2024-01-01"), 64, {.type = 0});
    f.addOn(QStringLiteral("2024-01-01"), 30, {.type = 1});
    f.addOn(QStringLiteral("2024-01-01"), 19, {.type = 5});
    f.addOn(QStringLiteral("2024-01-01"), 7, {.type = 7});
    f.analyse(QDate(2024, 1, 10));
    f.settings().Settings_Set_Boolean(6, QStringLiteral("ShowCLCP"), false);
    const QString html = f.write(&Section06_CacheType);
    EXPECT_EQ(typeNames(html), QStringList({"Traditional", "Multi", "Mystery", "Virtual"}));
    EXPECT_EQ(barWidths(html), QStringList({"500", "234", "148", "55"}));
    EXPECT_EQ(barTitles(html), QStringList({"53.3", "25", "15.8", "5.8"}));
    EXPECT_EQ(capturesOf(html, QStringLiteral("text-align: center;'>([^<]*)</td>")),
              QStringList({"64", "53.3", "30", "25.0", "19", "15.8", "7", "5.83"}));
    EXPECT_TRUE(html.contains(QStringLiteral("<td width='500' style='background: #")));
}

TEST(SectionCacheType, TieOrderIsStableAndTheImportArraysStay)
{
    SectionFixture f;
    f.addOn(QStringLiteral("2024-01-01"), 2, {.type = 16});
    f.addOn(QStringLiteral("2024-01-01"), 2, {.type = 3});
    f.addOn(QStringLiteral("2024-01-01"), 2, {.type = 9});
    f.addOn(QStringLiteral("2024-01-01"), 1, {.type = 0});
    f.analyse(QDate(2024, 1, 10));
    const auto counts = f.data.ArrayTypeCount;
    const auto codes = f.data.ArrayTypeIndex;
    const QString first = f.write(&Section06_CacheType);
    EXPECT_EQ(typeNames(first), QStringList({"Event", "MegaEvent", "Lab", "Traditional"}));
    EXPECT_EQ(f.write(&Section06_CacheType), first);
    EXPECT_EQ(f.data.ArrayTypeCount, counts);
    EXPECT_EQ(f.data.ArrayTypeIndex, codes);

    // By type code, all types shown.
    f.settings().Settings_Set_Boolean(6, QStringLiteral("SortEntry"), false);
    f.settings().Settings_Set_Boolean(6, QStringLiteral("HideEmpty"), false);
    const QStringList names = typeNames(f.write(&Section06_CacheType));
    ASSERT_EQ(names.size(), 17);
    EXPECT_EQ(names.first(), QStringLiteral("Traditional"));
    EXPECT_EQ(names[3], QStringLiteral("Event"));
    EXPECT_EQ(names.last(), QStringLiteral("Lab"));
}

TEST(SectionCacheType, SeparatedFirstRows)
{
    const struct {
        int traditional, multi, mystery;
        QStringList widths;  // Traditional, Others, then the breakdown
        QStringList titles;
        bool traditionalLeads;
    } cases[] = {
        {120, 50, 30, {"500", "333", "500", "300"}, {"60", "40", "25", "15"}, true},
        // Equal counts: the others lead.
        {40, 25, 15, {"500", "500", "500", "300"}, {"50", "50", "31.3", "18.8"}, false},
        // A Traditional count above every other type leaves the breakdown scale alone.
        {900, 40, 0, {"500", "22", "500"}, {"95.7", "4.3", "4.3"}, true},
    };
    for (const auto& c : cases) {
        SectionFixture f;
        f.addOn(QStringLiteral("2024-01-01"), c.traditional, {.type = 0});
        f.addOn(QStringLiteral("2024-01-01"), c.multi, {.type = 1});
        f.addOn(QStringLiteral("2024-01-01"), c.mystery, {.type = 5});
        f.analyse(QDate(2024, 1, 10));
        f.settings().Settings_Set_Boolean(6, QStringLiteral("SeperateFirst"), true);
        const QString html = f.write(&Section06_CacheType);
        EXPECT_EQ(barWidths(html), c.widths) << c.traditional;
        EXPECT_EQ(barTitles(html), c.titles) << c.traditional;
        EXPECT_EQ(typeNames(html).mid(0, 2), QStringList({"Traditional", "Other types"}));
        const QString bold = QStringLiteral("; font-weight: bold;'>");
        EXPECT_EQ(html.contains(bold + QStringLiteral("Traditional</td>")), c.traditionalLeads);
        EXPECT_EQ(html.contains(bold + QStringLiteral("Other types</td>")), !c.traditionalLeads);
        EXPECT_TRUE(html.contains(QStringLiteral("<tr><td colspan='5' style='background: #")));
        // The breakdown's best type is bold in its own table.
        EXPECT_TRUE(html.contains(bold + QStringLiteral("Multi</td>")));
    }
}

TEST(SectionCacheType, TraditionalOnlyInSeparatedMode)
{
    SectionFixture f;
    f.addOn(QStringLiteral("2024-01-01"), 3, {.type = 0});
    f.analyse(QDate(2024, 1, 10));
    f.settings().Settings_Set_Boolean(6, QStringLiteral("SeperateFirst"), true);
    const QString html = f.write(&Section06_CacheType);
    EXPECT_EQ(barWidths(html), QStringList({"500", "0"}));
    EXPECT_TRUE(html.endsWith(QStringLiteral("Breakdown of the other cachetypes</span>\r\n</td></tr>\r\n</table>\r\n<br /><br />\r\n")));
}

TEST(SectionCacheType, PointsAreNotCutAt16Bits)
{
    SectionFixture f;
    // Project APE at 5/5 counts 100 points a find.
    f.addOn(QStringLiteral("2024-01-01"), 700, {.type = 14, .difficulty = 10, .terrain = 10});
    f.addOn(QStringLiteral("2024-01-01"), 1, {.type = 0, .difficulty = 2, .terrain = 2});
    f.analyse(QDate(2024, 1, 10));
    QString html = f.write(&Section06_CacheType);
    EXPECT_EQ(capturesOf(html, QStringLiteral("; text-align: center;'>(\\d+)</td>\r\n<td style='background: #\\w+; color: #\\w+;'>")),
              QStringList({"70000", "1"}));
    f.settings().Settings_Set_Boolean(6, QStringLiteral("SeperateFirst"), true);
    html = f.write(&Section06_CacheType);
    EXPECT_EQ(capturesOf(html, QStringLiteral("; text-align: center;'>(\\d+)</td>\r\n<td style='background: #\\w+; color: #\\w+;'>")),
              QStringList({"1", "70000", "70000"}));
}
