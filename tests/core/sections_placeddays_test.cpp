// Section 31: the finds by calendar day of their cache's placement.

#include "sections/placeddays.h"
#include "sections_testing.h"

#include "page/dispatcher.h"

using namespace Sections;

namespace {

// Five finds, today 10 March 2026, whose caches were placed on 3 May 2005 and 3 May
// 2012 (one cell of 2), 29 February 2008, 31 December this year, and in 1999, which
// no counter holds. Three calendar days out of 366: 0.82%.
void addPlaced(SectionFixture& f)
{
    const char* placed[] = {"2005-05-03", "2012-05-03", "2008-02-29", "2026-12-31", "1999-01-01"};
    f.addOn(QStringLiteral("2026-03-01"), int(std::size(placed)));
    f.analyse(QDate(2026, 3, 10));
    for (const char* date : placed)
        f.data.ArrayDatePlaced.count(f.data.Years, QDate::fromString(QLatin1String(date), Qt::ISODate));
}

} // namespace

TEST(SectionPlacedDays, GoldenGradient)
{
    // Gradient of 250 steps: the cell of 2 at the end, the cells of 1 at step 125.
    SectionFixture f;
    addPlaced(f);
    EXPECT_SECTION(f.write(&Section31_MatrixDaysPlacedDM), "placeddays_gradient.html");
}

TEST(SectionPlacedDays, GoldenTotalsWithBarColours)
{
    // Bar colours: 2 is the largest (first), 1 is at least a tenth of five finds
    // (second). May and day 3 have the largest totals (2); the grand total is 4.
    SectionFixture f;
    addPlaced(f);
    f.settings().Settings_Set_Boolean(31, QStringLiteral("ColorGradient"), false);
    EXPECT_SECTION(f.write(&Section31_MatrixDaysPlacedDM_WT), "placeddays_totals.html");
}

TEST(SectionPlacedDays, FooterAndDispatch)
{
    SectionFixture f;
    addPlaced(f);
    f.settings().Settings_Set_Boolean(31, QStringLiteral("Enabled"), true);
    f.page.sectionOrder = {31};
    f.app().StatisticBuffer.clear();
    Page::Statistic_AddSections(f.page);
    EXPECT_EQ(f.buffer(), f.write(&Section31_MatrixDaysPlacedDM));
    EXPECT_TRUE(f.buffer().contains(QStringLiteral(
        "<i>Fizzy Bear has found <b>3</b> out of <b>366</b> possible calendar day combinations (<b>0.82%</b>).</i>")));

    f.settings().Settings_Set_Boolean(31, QStringLiteral("ShowTotals"), true);
    f.settings().Settings_Set_Boolean(0, QStringLiteral("UnitPlural"), true);
    f.app().StatisticBuffer.clear();
    Page::Statistic_AddSections(f.page);
    EXPECT_EQ(f.buffer(), f.write(&Section31_MatrixDaysPlacedDM_WT));
    EXPECT_TRUE(f.buffer().contains(QStringLiteral("<i>Fizzy Bear have found <b>3</b>")));
    EXPECT_TRUE(f.buffer().contains(QStringLiteral("colspan='33'")));
}
