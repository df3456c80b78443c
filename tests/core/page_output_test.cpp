/*
 * Tests PageContext's low-level output and text helpers: writing lines into the shared
 * StatisticBuffer, section title bars, language lookup with placeholder filling, the plural lookup
 * and the alignment setting. Output is read back through pageLines, which fails any line not
 * ending in CR LF.
 */
#include "page_testing.h"

TEST(PageOutput, LinesEndInCrLfAndTextAppendsWithoutOne)
{
    PageFixture f;
    f.page.Statistic_AddLine(u"");
    // An empty line still adds CR LF.
    EXPECT_EQ(f.buffer(), QStringLiteral("\r\n"));
    f.page.Statistic_AddText(u"a");
    f.page.Statistic_AddLine(u"b");
    // AddText adds no line end, so "a" followed by the line "b" forms the single line "ab".
    EXPECT_EQ(f.buffer(), QStringLiteral("\r\nab\r\n"));
    // Written as given: no conversion, no trimming.
    f.page.Statistic_AddLine(u" <b>&auml; ");
    EXPECT_EQ(pageLines(f.buffer()).last(), QStringLiteral(" <b>&auml; "));
}

TEST(PageOutput, SectionTitleBar)
{
    PageFixture f;
    f.page.Statistic_SectionHeader(QStringLiteral("header_personal"), QStringLiteral("Finds"), 750);
    // Markup characters in the first argument and an empty second text. The golden page holds the
    // exact bars for widths 750 and 80.
    f.page.Statistic_SectionHeader(QStringLiteral("a'<"), QString(), 80);
    EXPECT_PAGE(f.buffer(), QStringLiteral("title_bars.html"));
}

TEST(PageOutput, TitleBarFollowsTheActiveProfile)
{
    PageFixture f;
    f.app().SpecialColorProfileSelected = 1; // "Default_02"
    f.page.Statistic_SectionHeader(QStringLiteral("x"), QStringLiteral("y"), 750);
    const QStringList lines = pageLines(f.buffer());
    // One title bar writes three lines. The colours of the selected profile appear in the first
    // two.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].contains(QLatin1String("background: #632910; color: #ffffff;")));
    EXPECT_TRUE(lines[1].contains(QLatin1String("style='color: #ffffff;'>y</a>")));
}

TEST(PageTextLookup, MissingKeyGivesTheMissingText)
{
    PageFixture f;
    f.page.LanguageQuery(QStringLiteral("NoSuchKey"));
    // A missing key leaves this error text in the buffer.
    EXPECT_EQ(f.page.LanguageBuffer(), QStringLiteral("ERROR: Language string not found"));
    f.page.LanguageReplace({{QStringLiteral("DATE"), QStringLiteral("x")}});
    // The error text has no placeholders, so filling changes nothing.
    EXPECT_EQ(f.page.LanguageBuffer(), QStringLiteral("ERROR: Language string not found"));
}

TEST(PageTextLookup, PlaceholdersAreFilledInOnePass)
{
    PageFixture f;
    struct Case {
        const char16_t* text;
        PagePlaceholders values;
        const char16_t* expected;
    };
    const Case cases[] = {
        // every occurrence, letter case of the placeholder ignored
        {u"#COUNTFOUND# of #countfound#", {{u"COUNTFOUND"_qs, u"7"_qs}}, u"7 of 7"},
        {u"on #date#", {{u"DATE"_qs, u"today"_qs}}, u"on today"},
        // an unknown name stays, an empty value removes the placeholder
        {u"#A##B#", {{u"B"_qs, u""_qs}}, u"#A#"},
        // an inserted value is never searched again, not even for a later name
        {u"#NICKNAME# has #COUNTFOUND#", {{u"NICKNAME"_qs, u"#COUNTFOUND#"_qs}, {u"COUNTFOUND"_qs, u"3"_qs}},
         u"#COUNTFOUND# has 3"},
        {u"#DATE#", {{u"DATE"_qs, u"#DATE#"_qs}}, u"#DATE#"},
    };
    for (const Case& c : cases) {
        // The buffer is set directly, without a lookup, so only the filling is tested.
        f.data.LanguageBuffer = QString::fromUtf16(c.text);
        f.page.LanguageReplace(c.values);
        EXPECT_EQ(f.page.LanguageBuffer(), QString::fromUtf16(c.expected)) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(PageTextLookup, PluralTwinFollowsTheSetting)
{
    PageFixture f;
    f.page.LanguageQueryPlural(QStringLiteral("HeaderMain"));
    // With UnitPlural off by default, the singular text "has" is chosen.
    EXPECT_TRUE(f.page.LanguageBuffer().startsWith(QLatin1String("#NICKNAME# has a total of")));
    f.settings().Settings_Set_Boolean(0, QStringLiteral("UnitPlural"), true);
    f.page.LanguageQueryPlural(QStringLiteral("HeaderMain"));
    EXPECT_TRUE(f.page.LanguageBuffer().startsWith(QLatin1String("#NICKNAME# have a total of")));
}

TEST(PageSettings, AlignmentIsOneOfItsValues)
{
    PageFixture f;
    // Stored values are matched without regard to letter case and written in lower case. An empty,
    // unknown or injected value gives "center".
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"left", u"left"},   {u"Right", u"right"}, {u"center", u"center"},
        {u"", u"center"},     {u"justify", u"center"}, {u"left'><script>", u"center"},
    };
    for (const auto& [stored, written] : cases) {
        f.settings().Settings_Set_String(0, QStringLiteral("Align"), QString::fromUtf16(stored));
        EXPECT_EQ(f.page.alignment(), QString::fromUtf16(written));
    }
}
