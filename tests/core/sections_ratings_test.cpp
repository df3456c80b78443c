// Sections 7 (difficulty and terrain tables) and 8 (difficulty/terrain matrix).

#include "sections/distributionsections.h"
#include "sections/monthcharts.h"
#include "sections/ratingsection.h"
#include "sections_testing.h"

using namespace Sections;

namespace {

// Ten finds: five of difficulty 1, two of 1.5, three of 2; terrain 2 for four of
// them and 3.5 for six.
void addTen(SectionFixture& f)
{
    const quint8 difficulties[] = {2, 2, 2, 2, 2, 3, 3, 4, 4, 4};
    for (int i = 0; i < 10; ++i)
        f.add({.date = QStringLiteral("2024-01-0") + QString::number(1 + i % 9), .difficulty = difficulties[i],
               .terrain = quint8(i < 4 ? 4 : 7)});
    f.analyse(QDate(2024, 2, 1));
}

QStringList boldCounts(const QString& html)
{
    return capturesOf(html, QStringLiteral("font-weight: bold; text-align: center;'>(\\d+)</td>"));
}

} // namespace

// Worked out by hand: difficulty scale 5 (bars 150, 60, 90), average 14 / 10 = 1.4;
// terrain scale 6 (bars 100 and 150), average (8 + 21) / 10 = 2.9.
TEST(SectionDiffTerr, GoldenTenFinds)
{
    SectionFixture f;
    addTen(f);
    const QString html = f.write(&Section07_DiffTerr);
    EXPECT_EQ(barWidths(html), QStringList({"150", "60", "90", "0", "0", "0", "0", "0", "0",
                                            "0", "0", "100", "0", "0", "150", "0", "0", "0"}));
    EXPECT_EQ(capturesOf(html, QStringLiteral("<div title='([\\d.]+)'")),
              QStringList({"50", "20", "30", "0", "0", "0", "0", "0", "0", "0", "0", "40", "0", "0", "60", "0", "0", "0"}));
    EXPECT_TRUE(html.contains(QStringLiteral("<i>Average difficulty: <b>1.4</b></i></td></tr>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<i>Average terrain: <b>2.9</b></i></td></tr>")));
    EXPECT_EQ(f.data.CountBestDifficulty, 5u);
    EXPECT_EQ(f.data.CountBestTerrain, 6u);
    EXPECT_SECTION(html, "diffterr_ten.html");
}

TEST(SectionDiffTerr, TiesAreAllHighlightedAndImageBarsUseThePrefix)
{
    SectionFixture f;
    f.add({.date = QStringLiteral("2024-01-01"), .difficulty = 2, .terrain = 2});
    f.add({.date = QStringLiteral("2024-01-02"), .difficulty = 10, .terrain = 10});
    f.analyse(QDate(2024, 2, 1));
    f.useImageBars();
    const QString html = f.write(&Section07_DiffTerr);
    // Label and count of the ratings 1 and 5 in both tables.
    EXPECT_EQ(boldCounts(html), QStringList({"1", "1", "5", "1", "1", "1", "5", "1"}));
    EXPECT_EQ(html.count(QStringLiteral("bars/h_15.php?c=") + f.page.Get_Color(u"B_BarFirst") + QStringLiteral("' alt='50' width='150' height='15' />")), 4);
    EXPECT_TRUE(html.contains(QStringLiteral("Average difficulty: <b>3</b>")));
}

// Mend: the averages divide by the finds the tables count, not by all finds; the
// shares stay shares of all finds.
TEST(SectionDiffTerr, AveragesLeaveOutTheFindsTheMatrixLeavesOut)
{
    SectionFixture f;
    f.add({.date = QStringLiteral("2024-01-01"), .difficulty = 4, .terrain = 4});
    f.add({.date = QStringLiteral("2024-01-02"), .difficulty = 8, .terrain = 8});
    f.add({.date = QStringLiteral("2024-01-03"), .type = 7, .difficulty = 10, .terrain = 10}); // virtual
    f.settings().Settings_Set_Boolean(8, QStringLiteral("IncludeVirtual"), false);
    f.analyse(QDate(2024, 2, 1));
    const QString html = f.write(&Section07_DiffTerr);
    EXPECT_TRUE(html.contains(QStringLiteral("Average difficulty: <b>3</b>"))) << "(2 + 4) / 2, not 6 / 3";
    EXPECT_TRUE(html.contains(QStringLiteral("Average terrain: <b>3</b>")));
    EXPECT_EQ(capturesOf(html, QStringLiteral("font-weight: bold; text-align: center;'>([\\d.]+)</td>\\r\\n<td style='background: #d0d0e0; color: #000000;'>")),
              QStringList({"33.3", "33.3", "33.3", "33.3"}));

    // Nothing counted at all: no average rather than a division by zero.
    SectionFixture none;
    none.add({.date = QStringLiteral("2024-01-03"), .type = 7});
    none.settings().Settings_Set_Boolean(8, QStringLiteral("IncludeVirtual"), false);
    none.analyse(QDate(2024, 2, 1));
    const QString empty = none.write(&Section07_DiffTerr);
    EXPECT_TRUE(empty.contains(QStringLiteral("Average difficulty: <b>-</b>")));
    EXPECT_EQ(boldCounts(empty), QStringList());
}

namespace {

// Seven finds on four combinations: (1,1) three times, (1,2) once, (2,2) twice, (5,5) once.
void addMatrix(SectionFixture& f)
{
    const std::pair<quint8, quint8> ratings[] = {{2, 2}, {2, 2}, {2, 2}, {2, 4}, {4, 4}, {4, 4}, {10, 10}};
    int day = 1;
    for (const auto& [d, t] : ratings)
        f.add({.date = QStringLiteral("2024-01-0") + QString::number(day++), .difficulty = d, .terrain = t});
    f.analyse(QDate(2024, 2, 1));
}

} // namespace

// By hand: 4 of 81 combinations = 4.94%; best cell 3; row totals 4, 0, 2, ..., 1 (best 4);
// column totals 3, 3, 1 (both 3 best); grand total 7; with 7 finds every cell of
// 1 or more reaches the tenth (0.7) and takes the second colours.
TEST(SectionMatrix, GoldenBarColours)
{
    SectionFixture f;
    addMatrix(f);
    f.settings().Settings_Set_Boolean(8, QStringLiteral("ColorGradient"), false);
    const QString html = f.write(&Section08_DiffTerrMatrix);
    EXPECT_TRUE(html.contains(QStringLiteral("<i>Fizzy Bear has found <b>4</b> out of <b>81</b> possible D/T "
                                             "combinations (<b>4.94%</b>).</i><br />")));
    EXPECT_EQ(capturesOf(html, QStringLiteral("<i>(\\d+)</i></td>")),
              QStringList({"4", "0", "2", "0", "0", "0", "0", "0", "1", "3", "0", "3", "0", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(html.count(QStringLiteral("; background: #") + f.page.Get_Color(u"B_BarSecond")), 3);
    EXPECT_TRUE(html.contains(QStringLiteral("font-weight: bold;' align='center'>7</td></tr>")));
    EXPECT_FALSE(html.contains(QStringLiteral("Note:")));
    EXPECT_SECTION(html, "matrix_bars.html");
}

TEST(SectionMatrix, GradientPositionsPluralAndVirtualNote)
{
    SectionFixture f;
    addMatrix(f);
    f.settings().Settings_Set_Boolean(0, QStringLiteral("UnitPlural"), true);
    f.settings().Settings_Set_Boolean(8, QStringLiteral("IncludeVirtual"), false);
    f.calculate();
    const QString html = f.write(&Section08_DiffTerrMatrix);
    // Positions Round(n x 250 / 3): 250, 83, 167.
    const auto cell = [&](quint16 position) {
        return QStringLiteral("<td style='background: #")
            + PageContext::Calc_Gradient(f.page.Get_Color(u"B_GradientStart"), f.page.Get_Color(u"B_GradientEnd"), 250, position)
            + QStringLiteral("; color: #")
            + PageContext::Calc_Gradient(f.page.Get_Color(u"T_GradientStart"), f.page.Get_Color(u"T_GradientEnd"), 250, position)
            + QStringLiteral(";' width='60' align='center'>");
    };
    EXPECT_TRUE(html.contains(cell(250) + QStringLiteral("3</td>")));
    EXPECT_TRUE(html.contains(cell(83) + QStringLiteral("1</td>")));
    EXPECT_TRUE(html.contains(cell(167) + QStringLiteral("2</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("Fizzy Bear have found")));
    EXPECT_TRUE(html.contains(QStringLiteral("<i>Note: The <b>0</b> virtual caches are not included in the above calculation.</i><br />\r\n</td></tr></table><br /><br />")));
}

TEST(SectionMatrix, EmptyMatrixIsComplete)
{
    SectionFixture f;
    f.add({.date = QStringLiteral("2024-01-03"), .type = 7});
    f.settings().Settings_Set_Boolean(8, QStringLiteral("IncludeVirtual"), false);
    f.analyse(QDate(2024, 2, 1));
    const QString html = f.write(&Section08_DiffTerrMatrix);
    EXPECT_EQ(html.count(QStringLiteral("width='60' align='center'>&nbsp;</td>")), 81);
    EXPECT_FALSE(html.contains(QStringLiteral("background: #") + f.page.Get_Color(u"B_BarSecond")));
    EXPECT_TRUE(html.contains(QStringLiteral("found <b>0</b> out of <b>81</b> possible D/T combinations (<b>0.00%</b>)")));
    EXPECT_TRUE(html.contains(QStringLiteral("Note: <b>1</b> virtual cache is not included")));
}

// Mend: a find whose difficulty or terrain could not be read (stored as 0: no number,
// or outside 1 to 5, such as a terrain of 6) counts once, in the table of the rating
// it has, and in nothing that needs the other one: the matrix, the rating classes of
// section 21 and the averages. Beside it one find of difficulty and terrain 2.
TEST(SectionDiffTerr, FindWithoutAReadableRatingCountsOnce)
{
    const struct {
        quint8 difficulty, terrain; // of the second find, rating x 2
        QStringList tables;         // section 7: rating:count:share of each row with finds
        const char* averages;       // section 7: difficulty and terrain
    } cases[] = {
        {0, 4, {"2:1:50.0", "2:2:100"}, "2 2"},
        {4, 0, {"2:2:100", "2:1:50.0"}, "2 2"},
        {0, 0, {"2:1:50.0", "2:1:50.0"}, "2 2"},
    };
    const QRegularExpression row(QStringLiteral(">([^<>]+)</td>\\r\\n<td style='background: #d0d0e0; color: #000000;[^']*'>"
                                                "(\\d+)</td>\\r\\n<td style='background: #d0d0e0; color: #000000;[^']*'>([\\d.]+)</td>"));
    const auto rowsWithFinds = [&row](const QString& html) {
        QStringList rows;
        for (const auto& m : row.globalMatch(html))
            if (m.captured(2) != u"0")
                rows << m.captured(1).trimmed() + u':' + m.captured(2) + u':' + m.captured(3);
        return rows;
    };
    for (const auto& c : cases) {
        SectionFixture f;
        f.add({.date = QStringLiteral("2024-01-02"), .difficulty = 4, .terrain = 4});
        f.add({.date = QStringLiteral("2024-01-03"), .difficulty = c.difficulty, .terrain = c.terrain});
        f.analyse(QDate(2024, 2, 1));
        const std::string trace = std::to_string(c.difficulty) + "/" + std::to_string(c.terrain);

        const QString tables = f.write(&Section07_DiffTerr);
        EXPECT_EQ(rowsWithFinds(tables), c.tables) << trace;
        EXPECT_EQ(capturesOf(tables, QStringLiteral("<i>Average \\w+: <b>([\\d.-]+)</b>")).join(u' '),
                  QLatin1String(c.averages)) << trace;

        // The matrix holds the first find alone: one cell, its row and column, the total.
        const QString matrix = f.write(&Section08_DiffTerrMatrix);
        EXPECT_EQ(capturesOf(matrix, QStringLiteral("<i>(\\d+)</i></td>")),
                  QStringList({"0", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "0"}))
            << trace;
        EXPECT_TRUE(matrix.contains(QStringLiteral("font-weight: bold;' align='center'>1</td></tr>"))) << trace;
        EXPECT_TRUE(matrix.contains(QStringLiteral("has found <b>1</b> out of <b>81</b>"))) << trace;

        // Section 21: the first find alone, "Normal", one of two finds.
        EXPECT_EQ(rowsWithFinds(f.write(&Section21_CacheRatingDT)), QStringList({"Normal:1:50.0"})) << trace;

        // Section 24: January's mean difficulty and terrain are those of the first find.
        for (auto chart : {&Section24_DifficultyAvg, &Section24_TerrainAvg})
            EXPECT_EQ(capturesOf(f.write(chart), QStringLiteral("<div title='([^']*)'")), QStringList({"2"})) << trace;
    }
}

// A find without a readable difficulty or terrain has no points: it takes no part in
// the points of its cache type or in section 24's average points, as it takes none in
// the averages of the ratings. Beside it one traditional of 2/2 (4 points) in January;
// a readable 4/2 (8 points) shows the average of both finds.
TEST(SectionDiffTerr, FindWithoutAReadableRatingHasNoPoints)
{
    const struct {
        quint8 difficulty, terrain; // of the second find, rating x 2
        const char* typePoints;     // section 6: clCP of the traditionals
        const char* monthPoints;    // section 24: January's total
        const char* averagePoints;  // section 24: January's average
    } cases[] = {
        {0, 4, "4", "4", "4"},
        {4, 0, "4", "4", "4"},
        {0, 0, "4", "4", "4"},
        {8, 4, "12", "12", "6"},
    };
    for (const auto& c : cases) {
        SectionFixture f;
        f.add({.date = QStringLiteral("2024-01-02"), .difficulty = 4, .terrain = 4});
        f.add({.date = QStringLiteral("2024-01-03"), .difficulty = c.difficulty, .terrain = c.terrain});
        f.analyse(QDate(2024, 2, 1));
        const std::string trace = std::to_string(c.difficulty) + "/" + std::to_string(c.terrain);

        const QString types = f.write(&Section06_CacheType);
        EXPECT_EQ(capturesOf(types, QStringLiteral("; text-align: center;'>(\\d+)</td>\r\n<td style='background: #\\w+; color: #\\w+;'>"))
                      .value(0),
                  QLatin1String(c.typePoints)) << trace;
        const auto bars = [&f](void (*chart)(PageContext&)) {
            return capturesOf(f.write(chart), QStringLiteral("<div title='([^']*)'"));
        };
        EXPECT_EQ(bars(&Section24_PointsTotal), QStringList({QLatin1String(c.monthPoints)})) << trace;
        EXPECT_EQ(bars(&Section24_PointsAvg), QStringList({QLatin1String(c.averagePoints)})) << trace;
    }
}
