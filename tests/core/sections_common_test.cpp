// The number forms every section shares, and the sections in the page's order.

#include "page/dispatcher.h"
#include "sections/common.h"
#include "sections/distributionsections.h"
#include "sections/listsections.h"
#include "sections/milestones.h"
#include "sections_testing.h"

using namespace Sections;

TEST(SectionNumbers, ShortestFormsAndNoValue)
{
    const struct {
        double value;
        const char* text;
    } tenths[] = {
        {57.0, "57"}, {0.0, "0"}, {2.34, "2.3"}, {0.05, "0.1"}, {0.25, "0.3"}, {-0.04, "0"},
        {-2.25, "-2.3"}, {1234567.89, "1234567.9"}, {3.0e9, "3000000000"},
    };
    for (const auto& c : tenths)
        EXPECT_EQ(tenthsText(c.value), QLatin1String(c.text)) << c.value;

    EXPECT_EQ(averageText(0.0, 0.0), QStringLiteral("0"));
    EXPECT_EQ(averageText(3.0, 0.0), QStringLiteral("-"));
    EXPECT_EQ(averageText(3.0, -2.0), QStringLiteral("-"));
    EXPECT_EQ(averageText(7.0, 3.0), QStringLiteral("2.3"));
    EXPECT_EQ(percentTitle(1, 0), QStringLiteral("0"));
    EXPECT_EQ(percentTitle(7, 120), QStringLiteral("5.8"));
    EXPECT_EQ(percentTitle(120, 120), QStringLiteral("100"));
    EXPECT_EQ(listField(QStringLiteral("a,b, c"), 3), QStringLiteral(" c"));
    EXPECT_EQ(listField(QStringLiteral("a,b"), 7), QString());
}

TEST(SectionNumbers, MilestoneTargets)
{
    const struct {
        qint64 count, spacing, target, next500;
    } cases[] = {
        {1234, 100, 1300, 1500}, {1300, 100, 1400, 1500}, {1450, 100, 1500, 2000}, {1500, 100, 1600, 2000},
        {1000, 500, 1500, 2000}, {37, 100, 100, 500}, {480, 100, 500, 1000}, {6, 0, 0, 500},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spacingTarget(c.count, c.spacing), c.target) << c.count;
        EXPECT_EQ(fiveHundredTarget(c.count, c.target), c.next500) << c.count;
    }
}

TEST(SectionDispatch, SectionsFollowTheUsersOrder)
{
    SectionFixture f;
    f.addOn(QStringLiteral("2024-01-01"), 3);
    f.analyse(QDate(2024, 2, 1));
    f.page.sectionOrder = {6, 4, 2, 5, 3};
    f.settings().Settings_Set_Boolean(3, QStringLiteral("Enabled"), false);
    f.app().StatisticBuffer.clear();
    Page::Statistic_AddSections(f.page);
    const QString& html = f.buffer();
    const QStringList anchors = capturesOf(html, QStringLiteral("<a name='(finds_[a-z_]+|milestones)'"));
    EXPECT_EQ(anchors, QStringList({"finds_per_cachetype", "milestones", "finds_per_year", "finds_per_weekday",
                                    "finds_per_container"}));
    EXPECT_FALSE(html.contains(QStringLiteral("skipped")));
}

TEST(SectionForms, TableOpeningsFooterRowsAndNotes)
{
    SectionFixture f;
    const TableColors colors(f.page);
    EXPECT_EQ(tableOpening(750, true),
              "<table width='750' border='0' cellpadding='0' cellspacing='1' style='text-align: left;'><tr>");
    EXPECT_EQ(tableOpening(375, false),
              "<table width='375' border='0' cellpadding='0' cellspacing='1' style='text-align: left;'>");
    EXPECT_EQ(footerOpening(colors, 12), "<tr><td colspan='12' style='font-size: 12px; background: #d0d0e0; "
                                         "color: #000000; text-align: center;'>");
    EXPECT_EQ(footerOpening(colors, 0),
              "<tr><td style='font-size: 12px; background: #d0d0e0; color: #000000; text-align: center;'>");
    EXPECT_EQ(noteLine(QStringLiteral("x")), "<i>x</i><br />");
    EXPECT_EQ(closingLine(), "</td></tr></table><br /><br />");
    EXPECT_EQ(colors.gradientBack(250, 0), f.page.Get_Color(u"B_GradientStart"));
    EXPECT_EQ(colors.gradientText(250, 250), f.page.Get_Color(u"T_GradientEnd"));
}

// A centred best row, an unaligned plain one and a fixed-length bar, as block and image bars.
TEST(SectionForms, BarRowsTakeAlignmentAndColourFromBest)
{
    SectionFixture f;
    const TableColors colors(f.page);
    BarRow best{.name = QStringLiteral("1.5"), .centred = true, .best = true, .count = 1, .whole = 3, .barWidth = 150};
    f.app().StatisticBuffer.clear();
    writeBarRow(f.page, colors, false, best);
    EXPECT_EQ(pageLines(f.buffer()),
              QStringList({"<tr><td style='background: #a0a0c0; color: #000000; font-weight: bold; text-align: center;'>1.5</td>",
                           "<td style='background: #d0d0e0; color: #000000; font-weight: bold; text-align: center;'>1</td>",
                           "<td style='background: #d0d0e0; color: #000000; font-weight: bold; text-align: center;'>33.3</td>",
                           "<td style='background: #d0d0e0; color: #000000;'>",
                           "<div title='33.3' style='background: #40e040; width:150px;'>&nbsp;</div></td></tr>"}));

    BarRow plain{.name = QStringLiteral("x"), .count = 0, .whole = 3, .fixedBarWidth = QStringLiteral("450")};
    f.app().StatisticBuffer.clear();
    writeBarRow(f.page, colors, true, plain);
    const QStringList lines = pageLines(f.buffer());
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "<tr><td style='background: #a0a0c0; color: #000000;'>x</td>");
    EXPECT_EQ(lines[4], QStringLiteral("<img src='") + f.page.DomainPrefix()
                            + QStringLiteral("bars/h_15.php?c=4040e0' alt='0' width='450' height='15' /></td></tr>"));
}

// One filler writes the nickname: the same escaped text in every footer that names the user.
TEST(SectionForms, NicknameIsWrittenAlikeEverywhere)
{
    SectionFixture f;
    f.add({.date = QStringLiteral("2024-01-01")});
    f.analyse(QDate(2024, 2, 1));
    f.app().GCNickname = QStringLiteral("<b>J&uuml;rgen</b> & Co");
    const QString written = QStringLiteral("&lt;b&gt;J&uuml;rgen&lt;/b&gt; & Co");
    EXPECT_EQ(f.page.nicknameValue(), std::make_pair(QStringLiteral("NICKNAME"), written));
    for (const auto& generator : {&Section08_DiffTerrMatrix, &Section13_CountryList, &Section14_Distance})
        EXPECT_TRUE(f.write(generator).contains(QStringLiteral("<i>") + written + QStringLiteral(" ha")));
}

// The page reads the active profile's bar type as the colour editor and the start-up
// check do, so it never asks for bar images that neither of them shows nor checks.
TEST(SectionForms, BarTypeReadAsTheColourEditorReadsIt)
{
    const struct {
        const char* flag;
        bool images;
    } cases[] = {
        {"1", true}, {" 1", true}, {"2", true}, {"1.5", true},
        {"0", false}, {" 0", false}, {"", false}, {"0.9", false}, {"-3", false}, {"bars", false},
    };
    for (const auto& c : cases) {
        SectionFixture f;
        f.app().SpecialColorProfile[f.app().SpecialColorProfileSelected][10][0] = QLatin1String(c.flag);
        EXPECT_EQ(barsAsImages(f.page), c.images) << "'" << c.flag << "'";
    }
}
