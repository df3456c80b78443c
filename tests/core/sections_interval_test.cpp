// Section 36: the shortest time for N consecutive finds.

#include "sections/intervalsection.h"
#include "sections_testing.h"

using namespace Sections;

namespace {

// Twelve finds: three on 1 January 2020, four on the 5th, three on the 6th and two
// on 1 February. Ten finds in a row take at least 5 days (1 to 6 January); the
// later runs of ten reach into February (31 days). Twenty finds are not reached.
void addTwelve(SectionFixture& f)
{
    f.addOn(QStringLiteral("2020-01-01"), 3);
    f.addOn(QStringLiteral("2020-01-05"), 4);
    f.addOn(QStringLiteral("2020-01-06"), 3);
    f.addOn(QStringLiteral("2020-02-01"), 2);
    f.analyse(QDate(2024, 3, 5));
}

// The count cells of the rows, in order.
QStringList rowCounts(const QString& html)
{
    return capturesOf(html, QStringLiteral("width='100'><b>(\\d+)</b></td>"));
}

} // namespace

TEST(SectionShortestInterval, GoldenReachedRowsOnly)
{
    SectionFixture f;
    addTwelve(f);
    EXPECT_SECTION(f.write(&Section36_ShortestInterval), "interval_twelve.html");
}

TEST(SectionShortestInterval, RowsNotReachedShowDashesWhenNotHidden)
{
    SectionFixture f;
    addTwelve(f);
    f.settings().Settings_Set_Boolean(36, QStringLiteral("HideEmpty"), false);
    f.settings().Settings_Set_String(0, QStringLiteral("DateFormat"), QStringLiteral("YYYY-MM-DD"));
    const QString html = f.write(&Section36_ShortestInterval);
    EXPECT_EQ(rowCounts(html), QStringList({"10", "20", "25", "50", "75", "100", "200", "250", "500", "750",
                                            "1000", "2000", "2500", "5000", "7500", "10000"}));
    EXPECT_TRUE(html.contains(QStringLiteral("align='center'>5</td>\r\n")));
    EXPECT_TRUE(html.contains(QStringLiteral("align='center'>2020-01-01</td>\r\n")));
    EXPECT_TRUE(html.contains(QStringLiteral("align='center'>2020-01-06</td></tr>\r\n")));
    EXPECT_EQ(html.count(QStringLiteral("align='center'> - </td>")), 15 * 3);
}

TEST(SectionShortestInterval, NoFindsHeadRowAlone)
{
    SectionFixture f;
    const QString html = f.write(&Section36_ShortestInterval);
    EXPECT_TRUE(rowCounts(html).isEmpty());
    EXPECT_TRUE(html.endsWith(QStringLiteral("Date to</td></tr>\r\n</table><br /><br />\r\n")));
}

TEST(SectionShortestInterval, WholeFileAndOneDayRuns)
{
    // Ten finds on one day: 0 days, the same date twice; the count equal to the
    // number of finds is reached.
    SectionFixture f;
    f.addOn(QStringLiteral("2019-06-30"), 10);
    f.analyse(QDate(2024, 3, 5));
    const QString html = f.write(&Section36_ShortestInterval);
    EXPECT_EQ(rowCounts(html), QStringList({"10"}));
    EXPECT_EQ(html.count(QStringLiteral("align='center'>30. Jun. 2019</td>")), 2);
    EXPECT_TRUE(html.contains(QStringLiteral("align='center'>0</td>\r\n")));
}
