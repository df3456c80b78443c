#include "page/colors.h"
#include "page_testing.h"

TEST(PageColors, RolesOfTheBuiltInProfile)
{
    StartUp s;
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"B_Default", u"e0ffe0"},         {u"T_Default", u"000000"},
        {u"B_Title", u"606090"},           {u"T_Title", u"ffffff"},
        {u"B_Subtitle", u"a0a0c0"},        {u"T_Subtitle", u"000000"},
        {u"B_Entry", u"d0d0e0"},           {u"T_Entry", u"000000"},
        {u"B_BarDefault", u"4040e0"},      {u"T_BarFirst", u"000000"},
        {u"B_BarSecond", u"e0e040"},       {u"B_GradientStart", u"00c800"},
        {u"T_GradientEnd", u"ffffff"},     {u"B_Mark", u"cccccc"},
        {u"B_MapGradientStart", u"00c800"}, {u"B_MapGradientEnd", u"c80000"},
        // not roles: the text form of a map gradient, the bar style, nothing
        {u"T_MapGradientEnd", u"000000"},  {u"B_BarDefault_TYPE", u"000000"},
        {u"", u"000000"},
    };
    for (const auto& [role, colour] : cases)
        EXPECT_EQ(Page::Get_Color(s.app, QString::fromUtf16(role)), QString::fromUtf16(colour))
            << QString::fromUtf16(role).toStdString();
}

TEST(PageColors, StoredValuesThatAreNoColourFallBackToTheBuiltInOne)
{
    StartUp s;
    s.app.SpecialColorProfile_AddProfile(QStringLiteral("Hand-edited"));
    s.app.SpecialColorProfileSelected = 2;
    s.app.SpecialColorProfile_AddEntry(3, false, QStringLiteral("D0E0F0"));         // upper case: fine
    s.app.SpecialColorProfile_AddEntry(1, false, QStringLiteral("#112233"));        // leading "#"
    s.app.SpecialColorProfile_AddEntry(1, true, QStringLiteral("fff; x:'"));        // markup attempt
    s.app.SpecialColorProfile_AddEntry(0, false, QString());                        // empty
    EXPECT_EQ(Page::Get_Color(s.app, u"B_Entry"), QStringLiteral("D0E0F0"));
    EXPECT_EQ(Page::Get_Color(s.app, u"B_Title"), QStringLiteral("606090"));
    EXPECT_EQ(Page::Get_Color(s.app, u"T_Title"), QStringLiteral("ffffff"));
    EXPECT_EQ(Page::Get_Color(s.app, u"B_Default"), QStringLiteral("e0ffe0"));
    EXPECT_EQ(Page::Get_Color(s.app, u"T_Entry"), QStringLiteral("632900")); // its own "Default_02" value

    // An active index beyond the list uses the first profile.
    s.app.SpecialColorProfileSelected = 9;
    EXPECT_EQ(Page::Get_Color(s.app, u"B_Entry"), QStringLiteral("d0d0e0"));
}

TEST(PageColors, GradientRoundsAndReachesItsEnd)
{
    struct Case {
        const char* start;
        const char* end;
        quint16 steps;
        quint16 position;
        const char* expected;
    };
    const Case cases[] = {
        {"00c800", "c80000", 250, 0, "00c800"},     {"00c800", "c80000", 250, 100, "507800"},
        {"00c800", "c80000", 250, 125, "646400"},   {"00c800", "c80000", 250, 200, "a02800"},
        {"00c800", "c80000", 250, 250, "c80000"},   {"00c800", "c80000", 250, 300, "c80000"},
        {"00c800", "c80000", 250, 65535, "c80000"}, {"00c800", "c80000", 50, 25, "646400"},
        {"00c800", "c80000", 50, 50, "c80000"},     {"00c800", "c80000", 50, 51, "c80000"},
        // rounded, not cut: these are 4d7793 and 6c9cb7 when the fraction is dropped
        {"6d9db8", "1f3e5d", 250, 100, "4e7794"},   {"6d9db8", "1f3e5d", 250, 1, "6d9db8"},
        {"6d9db8", "1f3e5d", 250, 250, "1f3e5d"},   {"6D9DB8", "1F3E5D", 3, 3, "1f3e5d"},
        {"ffffff", "000000", 3, 1, "aaaaaa"},       {"123456", "fedcba", 0, 5, "123456"},
        {"zz0000", "ff0000", 2, 1, "800000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Page::Calc_Gradient(QLatin1String(c.start), QLatin1String(c.end), c.steps, c.position),
                  QLatin1String(c.expected))
            << c.start << " " << c.end << " " << c.steps << " " << c.position;
    }
}

TEST(PageColors, RefreshMakesTheNamedProfileActive)
{
    StartUp s;
    s.app.SpecialColorProfile_AddProfile(QStringLiteral("Night"));
    s.app.SpecialColorProfile_AddProfile(QStringLiteral("Day"));
    s.app.SpecialColorProfileSelected = 1;

    s.settings.Settings_Set_String(0, QStringLiteral("ColorProfile"), QStringLiteral("Night"));
    EXPECT_EQ(Page::Refresh_ColorProfile(s.app, s.settings), 2);
    EXPECT_EQ(s.app.SpecialColorProfileSelected, 2);

    // Two of the same name: the later one.
    s.app.SpecialColorProfile_AddProfile(QStringLiteral("night"));
    EXPECT_EQ(Page::Refresh_ColorProfile(s.app, s.settings), 4);

    // Gone from the list: the first built-in profile; the setting is not touched.
    s.app.SpecialColorProfile_RemoveProfile(4);
    s.app.SpecialColorProfile_RemoveProfile(2);
    EXPECT_EQ(Page::Refresh_ColorProfile(s.app, s.settings), 0);
    EXPECT_EQ(s.settings.Settings_Get_String(0, QStringLiteral("ColorProfile")), QStringLiteral("Night"));
}
