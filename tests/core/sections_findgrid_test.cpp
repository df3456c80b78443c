// Sections 35 and 38: every find as a cache-type icon or a country flag.

#include "sections/findgrids.h"
#include "sections_testing.h"

using namespace Sections;

namespace {

// Three finds: a traditional 1.5/2 (3 points) and a Project APE 5/5 (100 points) on
// 1 March 2021, a virtual 1/1 (0.5 points) on 2 March, in Germany, Hong Kong (off
// the world map, code "-hk") and an unnamed country.
void addThree(SectionFixture& f)
{
    // Ratings are given in half steps, so difficulty 3 and terrain 4 show as 1.5/2 in the tooltips
    // checked further down.
    f.add({.date = QStringLiteral("2021-03-01"), .type = 0, .difficulty = 3, .terrain = 4});
    f.add({.date = QStringLiteral("2021-03-01"), .type = 14, .country = QStringLiteral("Hong Kong"),
           .difficulty = 10, .terrain = 10});
    f.add({.date = QStringLiteral("2021-03-02"), .type = 7, .country = QString(), .difficulty = 2, .terrain = 2});
    // The finds must all be added before analyse; settings changed afterwards still reach the next
    // write, as the later tests show.
    f.analyse(QDate(2024, 3, 5));
}

// The find cells of a grid (they carry a link), in order.
QStringList findCells(const QString& html)
{
    // A find cell is 15 or 16 wide and holds a link; the capture runs from the cell to the end of
    // its line.
    return capturesOf(html, QStringLiteral("(<td style='[^']*' width='1[56]' align='center'><a [^\\r]*)\\r\\n"));
}

// Filler cells pad the last row and hold only a non-breaking space.
QStringList fillerCells(const QString& html)
{
    return capturesOf(html, QStringLiteral("(<td [^\\r]*>&nbsp;</td>)\\r\\n"));
}

// Row labels give the range of finds in a row, such as "1-40".
QStringList rowLabels(const QString& html)
{
    return capturesOf(html, QStringLiteral("width='100'><b>([\\d-]+)</b></td>"));
}

// The frame of each framed find cell: right and left side.
QStringList frames(const QString& html)
{
    // CSS border-style takes top, right, bottom and left, so the capture also holds the bottom
    // side between the two named sides, with the top always solid.
    return capturesOf(html, QStringLiteral("border-style:solid (\\w+ solid \\w+); font-size"));
}

} // namespace

TEST(SectionFindGrid, GoldenTypeIconsWithPointsAndDayFrames)
{
    SectionFixture f;
    addThree(f);
    // ConcatDays turns on the day frames; without it, no framed cell is written.
    f.settings().Settings_Set_Boolean(35, QStringLiteral("ConcatDays"), true);
    EXPECT_SECTION(f.write(&Section35_CacheTypeList), "typegrid_three.html");
}

TEST(SectionFindGrid, GoldenFlagsPlain)
{
    SectionFixture f;
    addThree(f);
    // With ShowPoints off, no cell is coloured by points; every cell gets the neutral background
    // (d0d0e0, see the points test).
    f.settings().Settings_Set_Boolean(38, QStringLiteral("ShowPoints"), false);
    EXPECT_SECTION(f.write(&Section38_CacheCountryList), "flaggrid_three.html");
}

TEST(SectionFindGrid, NoFindsNoRow)
{
    // Counted as signed numbers: no row and no filler when there is no find.
    for (const auto& generator : {&Section35_CacheTypeList, &Section38_CacheCountryList}) {
        SectionFixture f;
        const QString html = f.write(generator);
        EXPECT_TRUE(rowLabels(html).isEmpty());
        EXPECT_TRUE(fillerCells(html).isEmpty());
        // Even with no finds, the head row and the table are still closed.
        EXPECT_TRUE(html.endsWith(QStringLiteral("</td></tr>\r\n</table><br /><br />\r\n")));
        EXPECT_EQ(pageLines(html).size(), 3 + 1 + 2 + 1);
    }
}

TEST(SectionFindGrid, RowsOfFortyWithFillers)
{
    struct Case {
        int finds;
        QStringList labels;
        qsizetype fillers;
    };
    // Forty finds fill one row exactly with no filler; 41 open a second row labelled "41-80" with
    // one find and 80 - 41 = 39 fillers; 45 leave 35.
    for (const Case& c : {Case{40, {"1-40"}, 0}, Case{41, {"1-40", "41-80"}, 39}, Case{45, {"1-40", "41-80"}, 35}}) {
        SectionFixture f;
        f.addOn(QStringLiteral("2022-05-05"), c.finds);
        f.analyse(QDate(2024, 3, 5));
        const QString html = f.write(&Section35_CacheTypeList);
        EXPECT_EQ(rowLabels(html), c.labels) << c.finds;
        EXPECT_EQ(findCells(html).size(), c.finds);
        EXPECT_EQ(fillerCells(html).size(), c.fillers);
        // There is one row end more than there are labelled rows.
        EXPECT_EQ(html.count(QStringLiteral("</tr>\r\n")), 1 + c.labels.size());
    }
}

TEST(SectionFindGrid, DayFramesFollowTheFindsNotTheRows)
{
    // 41 finds of one day, then one of the next: the block of the day stays open
    // across the row end; the last find stands alone.
    SectionFixture f;
    f.addOn(QStringLiteral("2022-05-05"), 41);
    f.add({.date = QStringLiteral("2022-05-06")});
    f.analyse(QDate(2024, 3, 5));
    f.settings().Settings_Set_Boolean(35, QStringLiteral("ConcatDays"), true);
    const QStringList sides = frames(f.write(&Section35_CacheTypeList));
    ASSERT_EQ(sides.size(), 42);
    // Find 0 opens the day: its right side is open and its bottom and left are solid. Finds up to
    // 39 stay open on both sides, even at the end of row one; find 40 closes the day on the right;
    // find 41 is framed on every side.
    EXPECT_EQ(sides[0], QStringLiteral("none solid solid"));
    EXPECT_EQ(sides[39], QStringLiteral("none solid none"));
    EXPECT_EQ(sides[40], QStringLiteral("solid solid none"));
    EXPECT_EQ(sides[41], QStringLiteral("solid solid solid"));
    EXPECT_EQ(sides.mid(1, 38), QStringList(38, QStringLiteral("none solid none")));
}

TEST(SectionFindGrid, IconNumbersAndTooltips)
{
    SectionFixture f;
    // Type 16 is expected as icon 17 and type 0 as icon 01: the number is the type plus one, in
    // two digits.
    f.add({.date = QStringLiteral("2022-01-01"), .type = 16, .difficulty = 3, .terrain = 4});
    f.add({.date = QStringLiteral("2022-01-02"), .type = 0, .difficulty = 10, .terrain = 9});
    f.analyse(QDate(2024, 3, 5));
    const QString html = f.write(&Section35_CacheTypeList);
    EXPECT_EQ(capturesOf(html, QStringLiteral("16x16/icon(\\d+)\\.png")), QStringList({"17", "01"}));
    // The fixture numbers codes from GC100 in the order the finds are added.
    EXPECT_EQ(capturesOf(html, QStringLiteral("title='([^']*)'")), QStringList({"GC100 (1.5/2)", "GC101 (5/4.5)"}));
}

TEST(SectionFindGrid, PointsColourTheCells)
{
    // 0.5 points: start; 1.75 (a mega-event 1/1): position 1; 100 and more: the end.
    SectionFixture f;
    f.add({.date = QStringLiteral("2022-01-01"), .type = 7, .difficulty = 2, .terrain = 2});
    f.add({.date = QStringLiteral("2022-01-02"), .type = 9, .difficulty = 2, .terrain = 2});
    // The virtual 1/1 is worth 0.5 points, the mega-event 1/1 is worth 1.75, and the Project APE
    // 5/5 is worth 100, the top of the scale.
    f.add({.date = QStringLiteral("2022-01-03"), .type = 14, .difficulty = 10, .terrain = 10});
    f.analyse(QDate(2024, 3, 5));
    const QString html = f.write(&Section35_CacheTypeList);
    const QString backgrounds = QStringLiteral("font-size: 11px; background: #(\\w+); color: #000000; font-weight");
    const QStringList colours = capturesOf(html, backgrounds);
    // The 3 finds and the 37 fillers of the single row of 40 each carry a background; fillers take
    // the start colour.
    ASSERT_EQ(colours.size(), 40);
    // 00c800 to c80000 in 50 steps: 4 red up and 4 green down per step.
    EXPECT_EQ(colours.mid(0, 3), QStringList({"00c800", "04c400", "c80000"}));
    EXPECT_EQ(colours.mid(3), QStringList(37, QStringLiteral("00c800")));

    f.settings().Settings_Set_Boolean(35, QStringLiteral("ShowPoints"), false);
    EXPECT_EQ(capturesOf(f.write(&Section35_CacheTypeList), backgrounds), QStringList(40, QStringLiteral("d0d0e0")));
}

TEST(SectionFindGrid, CodesFromTheFileCannotLeaveTheirAttributes)
{
    SectionFixture f;
    // The code holds a quote, angle brackets and an ampersand, all of which could end an attribute
    // or open a tag.
    f.add({.date = QStringLiteral("2022-01-01"), .code = QStringLiteral("GC1'><b onmouseover=\"x\">&")});
    f.analyse(QDate(2024, 3, 5));
    for (const auto& generator : {&Section35_CacheTypeList, &Section38_CacheCountryList}) {
        const QStringList cells = findCells(f.write(generator));
        ASSERT_EQ(cells.size(), 1);
        const QString& cell = cells[0];
        // In the link, the code is percent-encoded.
        EXPECT_TRUE(cell.contains(QStringLiteral("href ='https://coord.info/GC1%27%3E%3Cb%20onmouseover%3D%22x%22%3E%26'")))
            << cell.toStdString();
        // In the tooltip, the code is escaped as HTML entities.
        EXPECT_TRUE(cell.contains(QStringLiteral(" title='GC1&#39;&#62;&#60;b onmouseover=&quot;x&quot;&#62;&amp; (1.5/2)'")))
            << cell.toStdString();
        EXPECT_FALSE(cell.contains(u'<' + QStringLiteral("b ")));
        // Each apostrophe in the cell must open or close an attribute value, so there are exactly
        // two for each "='".
        EXPECT_EQ(cell.count(u'\''), cell.count(QStringLiteral("='")) * 2);
    }
}

TEST(SectionFindGrid, TerraCachingLinks)
{
    SectionFixture f;
    f.add({.date = QStringLiteral("2022-01-01"), .code = QStringLiteral("TC7X")});
    // The "TC" source switches the links to the TerraCaching site; it is set before analyse.
    f.data.GPX_FileSource = QStringLiteral("TC");
    f.analyse(QDate(2024, 3, 5));
    EXPECT_TRUE(f.write(&Section38_CacheCountryList)
                    .contains(QStringLiteral("<a href ='http://www.terracaching.com/viewcache.cgi?C=TC7X' target='_blank'>")));
}
