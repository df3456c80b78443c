// Section 27: finds by cache attribute.

#include "sections/attributesection.h"
#include "sections_testing.h"

#include "page/dispatcher.h"

using namespace Sections;

namespace {

// States of attribute `index` on the finds from..to-1.
void setState(SectionFixture& f, int index, int from, int to, qint8 state)
{
    f.data.ArrayFoundAttributes.resize(f.data.CountFounds);
    for (int k = from; k < to; ++k)
        f.data.ArrayFoundAttributes[k][size_t(index)] = state;
}

void choose(SectionFixture& f, std::initializer_list<int> indexes)
{
    f.data.ArrayFoundAttributesOn.fill(false);
    for (const int i : indexes)
        f.data.ArrayFoundAttributesOn[size_t(i)] = true;
}

// 300 finds. Dogs (0): 50 yes (the largest yes tally), 10 no; Climbing Gear (2): 40
// no (the largest no tally); Recommended for Kids (5): 1 yes; Thorns (38): chosen, on
// no find. Bars of 320 px per side: 10 of 40 no is 80 px and 3.3%; 50 yes is 320 px
// and 16.7%; 1 of 50 yes is Round(6.4) = 6 px and 0.3%.
void addTallies(SectionFixture& f)
{
    f.addOn(QStringLiteral("2020-01-01"), 300);
    f.analyse(QDate(2024, 3, 5));
    setState(f, 0, 0, 50, 1);
    setState(f, 0, 50, 60, -1);
    setState(f, 2, 0, 40, -1);
    setState(f, 5, 299, 300, 1);
    choose(f, {0, 2, 5, 38});
}

QString titleOf(const QString& html)
{
    return capturesOf(html, QStringLiteral("<a name='finds_per_attributes' style='color: #\\w+;'>([^<]*)</a>")).value(0);
}

// The attribute numbers of the rows, in order.
QStringList rowAttributes(const QString& html)
{
    return capturesOf(html, QStringLiteral("align='top' alt='(\\d+)'"));
}

} // namespace

TEST(SectionAttributes, GoldenBothSides)
{
    SectionFixture f;
    addTallies(f);
    EXPECT_SECTION(f.write(&Section27_CacheAttributes), "attributes_both_sides.html");
}

TEST(SectionAttributes, GoldenYesSideOnlyWithImageBarsAndLargeIcons)
{
    // The yes side alone doubles its scale: 640, 0 and Round(12.8) = 13 px.
    SectionFixture f;
    addTallies(f);
    f.useImageBars();
    f.settings().Settings_Set_Boolean(27, QStringLiteral("HideNegative"), true);
    f.settings().Settings_Set_Integer(27, QStringLiteral("IconSize"), 2);
    EXPECT_SECTION(f.write(&Section27_CacheAttributes), "attributes_yes_side.html");
}

TEST(SectionAttributes, TitleCountsTheChosenAttributes)
{
    struct Case {
        QString chosen;
        std::string title;
    };
    QString all(66, u'X');
    all[15] = u'-';
    QString allButOne = all;
    allButOne[65] = u'-';
    const Case cases[] = {
        {all, "Finds by cache attribute"},
        {allButOne, "Finds by cache attribute (64 of 65 selected)"},
        {QString(66, u'X'), "Finds by cache attribute (66 of 65 selected)"},
        {QString(66, u'-'), "Finds by cache attribute (0 of 65 selected)"},
        {QStringLiteral("xX"), "Finds by cache attribute (1 of 65 selected)"},
    };
    for (const Case& c : cases) {
        SectionFixture f;
        addTallies(f);
        f.settings().Settings_Set_String(27, QStringLiteral("AttributesOn"), c.chosen);
        AttributesOnFromSettings(f.settings(), f.data);
        EXPECT_EQ(titleOf(f.write(&Section27_CacheAttributes)).toStdString(), c.title) << c.chosen.toStdString();
    }
}

TEST(SectionAttributes, DefaultChoice)
{
    SectionFixture f;
    AttributesOnFromSettings(f.settings(), f.data);
    QList<int> chosen;
    for (int i = 0; i < kAttributeSlots; ++i) {
        if (f.data.ArrayFoundAttributesOn[size_t(i)])
            chosen << i;
    }
    EXPECT_EQ(chosen, QList<int>({2, 3, 4, 6, 7, 8, 9, 10, 11, 13, 16, 17, 18, 19, 20, 21, 22, 38, 39, 43, 44,
                                  46, 47, 48, 49, 50, 51, 53, 54, 55, 56, 60, 61, 63, 64, 65}));
}

TEST(SectionAttributes, NothingChosenLeavesTheFrame)
{
    SectionFixture f;
    addTallies(f);
    choose(f, {});
    const QStringList lines = pageLines(f.write(&Section27_CacheAttributes));
    // Title bar 3, two table openings, legend 5, closing 3.
    EXPECT_EQ(lines.size(), 3 + 2 + 5 + 3);
    EXPECT_EQ(lines[10].toStdString(), "</table></td></tr>");
}

TEST(SectionAttributes, UnnamedAttributeSetsTheScaleButHasNoRow)
{
    // Attribute 15 chosen by a hand-edited file: its 100 yes finds become the largest
    // yes tally, so Dogs' 50 yes is half the bar and no longer leads.
    SectionFixture f;
    addTallies(f);
    setState(f, 15, 100, 200, 1);
    choose(f, {0, 15});
    const QString html = f.write(&Section27_CacheAttributes);
    EXPECT_EQ(rowAttributes(html), QStringList({"0"}));
    EXPECT_EQ(barWidths(html), QStringList({"320", "160"}));
    EXPECT_FALSE(html.contains(QStringLiteral("font-weight: bold; text-align: center;'>50<")));
}

TEST(SectionAttributes, EmptyRowsWithoutTalliesHaveNoWidth)
{
    // No find, or no find with the attribute: both largest tallies are 0. With
    // "HideEmpty" off every chosen row shows width 0 on both sides, led in bold.
    for (const int finds : {0, 3}) {
        SectionFixture f;
        f.addOn(QStringLiteral("2020-01-01"), finds);
        f.data.ArrayFoundAttributes.resize(finds);
        choose(f, {0, 1});
        EXPECT_TRUE(rowAttributes(f.write(&Section27_CacheAttributes)).isEmpty());

        f.settings().Settings_Set_Boolean(27, QStringLiteral("HideEmpty"), false);
        const QString html = f.write(&Section27_CacheAttributes);
        EXPECT_EQ(rowAttributes(html), QStringList({"0", "1"}));
        EXPECT_EQ(barWidths(html), QStringList(4, QStringLiteral("0")));
        EXPECT_EQ(capturesOf(html, QStringLiteral("<div title='([^']*)'")), QStringList(4, QStringLiteral("0")));
        EXPECT_EQ(html.count(QStringLiteral("; font-weight: bold; text-align: center;'>0</td>")), 4);
        EXPECT_FALSE(html.contains(QStringLiteral("nan")) || html.contains(QStringLiteral("inf")));
    }
}

TEST(SectionAttributes, OneSidedTallyStillGetsItsRow)
{
    // Thorns only ever negated: a full row, its yes side 0 wide; the whole of the
    // finds gives 100.
    SectionFixture f;
    f.addOn(QStringLiteral("2020-01-01"), 4);
    setState(f, 38, 0, 4, -1);
    choose(f, {38});
    const QString html = f.write(&Section27_CacheAttributes);
    EXPECT_EQ(rowAttributes(html), QStringList({"38"}));
    EXPECT_EQ(capturesOf(html, QStringLiteral("<div title='([^']*)'")), QStringList({"100", "0"}));
    EXPECT_TRUE(html.contains(QStringLiteral("title='Thorns: Not present'>")));
    EXPECT_TRUE(html.contains(QStringLiteral("title='Thorns: Present'>")));
}

TEST(SectionAttributes, OnlyFilesWithAttributesShowTheSection)
{
    SectionFixture f;
    addTallies(f);
    f.settings().Settings_Set_Boolean(27, QStringLiteral("Enabled"), true);
    f.page.sectionOrder = {27};
    f.data.GPX_FileVersion = QStringLiteral("1.0");
    f.app().StatisticBuffer.clear();
    Page::Statistic_AddSections(f.page);
    EXPECT_TRUE(f.buffer().isEmpty());

    f.data.GPX_FileVersion = QStringLiteral("1.0.1");
    f.app().StatisticBuffer.clear();
    Page::Statistic_AddSections(f.page);
    EXPECT_EQ(f.buffer(), f.write(&Section27_CacheAttributes));
}
