/*
 * Checks the statistics page header and footer, both against golden pages and line by line, using
 * PageFixture's fixed dates and clock. headerLines empties the shared StatisticBuffer before each
 * Statistic_AddHeader call, so repeated calls in one test see only the newest header. Tests change
 * section settings and then regenerate, and each case sets every switch it relies on, so no case
 * inherits state from the one before. The footer tests drive the reported generation time through
 * GenerationStart, GenerationReadIn and clockNow.
 */
#include "page/headerfooter.h"
#include "page_testing.h"

namespace {

QStringList headerLines(PageFixture& f)
{
    // Statistic_AddHeader appends to the buffer. Without this clear, a second call in the same
    // test would return the old header's lines followed by the new ones.
    f.app().StatisticBuffer.clear();
    Page::Statistic_AddHeader(f.page);
    return pageLines(f.buffer());
}

} // namespace

TEST(PageHeader, Default)
{
    PageFixture f;
    f.addFinds();
    Page::Statistic_AddHeader(f.page);
    EXPECT_PAGE(f.buffer(), QStringLiteral("header_default.html"));
}

TEST(PageHeader, HeadlineSwitches)
{
    PageFixture f;
    f.addFinds();
    const QStringList full = headerLines(f);
    ASSERT_EQ(full.size(), 12);
    const QStringList frame = full.mid(0, 9);
    const QString sentence = full[9];
    const QString points = full[10];

    struct Case {
        bool enabled, finds, points;
        QStringList block;
    };
    // Each row sets section 1's Enabled, ShowFinds and ShowPoints, and expects the frame followed
    // by the row's block. A disabled headline drops the whole block even with both switches on,
    // and with both switches off only a "<br />" is left.
    const Case cases[] = {
        {true, false, true, {points, u"<br />"_qs}},
        {true, true, false, {sentence, u"<br />"_qs}},
        {true, false, false, {u"<br />"_qs}},
        {false, true, true, {}},
    };
    for (const Case& c : cases) {
        f.settings().Settings_Set_Boolean(1, QStringLiteral("Enabled"), c.enabled);
        f.settings().Settings_Set_Boolean(1, QStringLiteral("ShowFinds"), c.finds);
        f.settings().Settings_Set_Boolean(1, QStringLiteral("ShowPoints"), c.points);
        EXPECT_EQ(headerLines(f), frame + c.block);
    }
}

TEST(PageHeader, StatisticsHeaderStandsBeforeTheOuterTable)
{
    PageFixture f;
    f.addFinds();
    f.settings().Settings_Set_Boolean(28, QStringLiteral("Enabled"), true);
    // Only section 28 has text. Every other section gets nullopt.
    f.page.textAreaText = [](int section) -> std::optional<QString> {
        if (section == 28)
            return QStringLiteral("<h1>Welcome</h1>");
        return std::nullopt;
    };
    const QStringList lines = headerLines(f);
    ASSERT_GE(lines.size(), 10);
    EXPECT_TRUE(lines[6].startsWith(QLatin1String("<span style='display: none'>")));
    // The text area's markup is written raw, between the hidden span and the outer table.
    EXPECT_EQ(lines[7], QStringLiteral("<h1>Welcome</h1>"));
    EXPECT_EQ(lines[8], QStringLiteral("<br />"));
    EXPECT_TRUE(lines[9].startsWith(QLatin1String("<table width='100%'")));
}

TEST(PageHeader, HeadlineTextsAndSettingsInMarkup)
{
    PageFixture f;
    f.addFinds();
    // UnitPlural turns "has" into "have" in the finds sentence.
    f.settings().Settings_Set_Boolean(0, QStringLiteral("UnitPlural"), true);
    f.settings().Settings_Set_String(0, QStringLiteral("DateFormat"), QStringLiteral("YYYY-MM-DD"));
    // The injected value is not one of the alignment values, so the table line below falls back to
    // align='center'.
    f.settings().Settings_Set_String(0, QStringLiteral("Align"), QStringLiteral("left' onmouseover='x"));
    // A nickname from the file: markup is neutralised, kept entities are not escaped
    // again, and a placeholder in it is not filled.
    f.app().GCNickname = QStringLiteral("<b>Tom</b> &amp; #COUNTFOUND# J\u00fcrgen");
    const QStringList lines = headerLines(f);
    EXPECT_EQ(lines[6], QStringLiteral("<span style='display: none'>Statistics generated on 2024-03-05</span>"));
    EXPECT_EQ(lines[7], QStringLiteral("<table width='100%' border='0' cellpadding='0' cellspacing='1'><tr><td align='center'>"));
    // The date shown is 2018-02-01, the earliest of the three find dates, although it sits second
    // in the array. The counts 3 and 3 come from CountFounds and CountCaches.
    EXPECT_EQ(lines[9], QStringLiteral("<span style='font-size: 14px; font-weight: bold;'>&lt;b&gt;Tom&lt;/b&gt; &amp; "
                                       "#COUNTFOUND# J\u00fcrgen have a total of 3 finds at 3 different geocaches since "
                                       "2018-02-01</span><br />"));
}

TEST(PageFooter, WithIconCredits)
{
    PageFixture f;
    f.data.GenerationStart = 1000000.0;
    f.data.GenerationReadIn = 200000.0;
    f.clockNow = 1040000.0; // 0.04 s after the start, 0.2 s reading: 2.4 tenths
    // Only section 18 shows icons, and it is not even enabled: both credit lines.
    f.settings().Settings_Set_Boolean(18, QStringLiteral("ShowIcons"), true);
    f.settings().Settings_Set_Boolean(18, QStringLiteral("Enabled"), false);
    Page::Statistic_AddFooter(f.page);
    EXPECT_PAGE(f.buffer(), QStringLiteral("footer_icons.html"));
    // The footer stores the clock reading it used in GenerationFinish.
    EXPECT_EQ(f.data.GenerationFinish, 1040000.0);
}

TEST(PageFooter, TimesFormatsAndCredits)
{
    PageFixture f;
    f.settings().Settings_Set_String(0, QStringLiteral("DateFormat"), QStringLiteral("YYYY-MM-DD"));
    // With icons off and flags on in these sections, the footer has no icon credit lines, which is
    // why exactly three lines are expected below.
    for (const int section : {4, 6, 15, 18}) {
        f.settings().Settings_Set_Boolean(section, QStringLiteral("ShowIcons"), false);
        f.settings().Settings_Set_Boolean(section, QStringLiteral("ShowFlags"), true);
    }
    // Elapsed values are microseconds, shown with one decimal. For example, 12345678 gives 12.3
    // and 150000 gives 0.2.
    const std::pair<double, const char*> times[] = {
        {0.0, " in 0.0 seconds"}, {12345678.0, " in 12.3 seconds"}, {150000.0, " in 0.2 seconds"}, {1000000.0, " in 1.0 seconds"}};
    for (const auto& [elapsed, text] : times) {
        f.app().StatisticBuffer.clear();
        f.data.GenerationStart = 5000.0;
        f.data.GenerationReadIn = 0.0;
        // GenerationReadIn is 0, so the reported time is the elapsed value alone.
        f.clockNow = 5000.0 + elapsed;
        Page::Statistic_AddFooter(f.page);
        const QStringList lines = pageLines(f.buffer());
        ASSERT_EQ(lines.size(), 3);
        // Both dates come from the fixture, today and the data file date, in the chosen format.
        EXPECT_TRUE(lines[0].contains(QLatin1String("on 2024-03-05 with data from 2024-03-01 ")));
        EXPECT_TRUE(lines[0].contains(QLatin1String(text))) << lines[0].toStdString();
        EXPECT_EQ(lines[1], QStringLiteral("<br /><span style='font-size: 10px;'>Date format used: <b>YYYY-MM-DD</b>.</span>"));
        EXPECT_EQ(lines[2], QStringLiteral("</div></td></tr></table>"));
    }
}
