// The colour profile editor's rules without a window: the palette of a new
// profile, the reset to a built-in palette, refused names and the bar-type row.

#include "model/colorprofiles.h"
#include "page/images.h"

#include "settings_testing.h"

#include <gtest/gtest.h>

TEST(ColorProfileRules, NewProfileHasDefault01WithWhiteBarTextAndTheRestOfDefault02)
{
    AppState app;
    app.Colors_Init();
    app.SpecialColorProfile[0][5][1] = u"abcdef"_qs; // the user's changes to a built-in do not leak in
    EXPECT_EQ(ColorProfiles::addProfile(app, u"Night"_qs), 2);
    ASSERT_EQ(app.SpecialColorProfileCount, 3);
    EXPECT_EQ(app.SpecialColorProfileName[2], u"Night"_qs);
    const char* expected[13][2] = {
        {"e0ffe0", "000000"}, {"606090", "ffffff"}, {"a0a0c0", "000000"}, {"d0d0e0", "000000"},
        {"4040e0", "ffffff"}, {"40e040", "ffffff"}, {"e0e040", "ffffff"}, {"00c800", "ffffff"},
        {"c80000", "ffffff"}, {"cccccc", "632900"}, {"0", ""},           {"6d9db8", ""},
        {"1f3e5d", ""},
    };
    for (int e = 0; e < 13; ++e)
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(app.SpecialColorProfile[2][e][k], QString::fromLatin1(expected[e][k])) << e << "/" << k;
}

TEST(ColorProfileRules, ResetWritesDefault02OnProfile1AndDefault01ElsewhereKeepingTheBarType)
{
    AppState app;
    app.Colors_Init();
    app.SpecialColorProfile_AddProfile(u"Mine"_qs); // starts from "Default_02"
    for (int p = 0; p < 3; ++p)
        for (int e = 0; e < kColorElements; ++e)
            app.SpecialColorProfile[p][e] = {u"123456"_qs, u"654321"_qs};
    const struct {
        int profile;
        int palette;
    } cases[] = {{0, 0}, {1, 1}, {2, 0}};
    for (const auto& c : cases) {
        ColorProfiles::resetColors(app, c.profile);
        const ColorPalette& want = builtInColorPalette(c.palette);
        const ColorPalette& got = app.SpecialColorProfile[c.profile];
        for (int e = 0; e <= 9; ++e)
            EXPECT_EQ(got[e], want[e]) << "profile " << c.profile << " element " << e;
        EXPECT_EQ(got[11][0], want[11][0]);
        EXPECT_EQ(got[12][0], want[12][0]);
        EXPECT_EQ(got[10][0], u"123456"_qs) << "the bar type stays";
        EXPECT_EQ(got[11][1], u"654321"_qs) << "the map gradient has no text colour to reset";
    }
    EXPECT_EQ(app.SpecialColorProfile[1][1][0], u"632910"_qs);
    EXPECT_EQ(app.SpecialColorProfile[1][0][1], u"632900"_qs);
    EXPECT_EQ(app.SpecialColorProfile[0][11][0], u"00c800"_qs);
    EXPECT_EQ(app.SpecialColorProfile[0][12][0], u"c80000"_qs);

    const AppState before = app;
    ColorProfiles::resetColors(app, -1);
    ColorProfiles::resetColors(app, 3);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(app.SpecialColorProfile[p], before.SpecialColorProfile[p]);
}

TEST(ColorProfileRules, NamesAreTakenIgnoringLetterCase)
{
    AppState app;
    app.Colors_Init();
    app.SpecialColorProfile_AddProfile(u"Night"_qs);
    for (const char* name : {"Default_01", "default_01", "DEFAULT_02", "night", "Night"})
        EXPECT_TRUE(ColorProfiles::nameTaken(app, QString::fromLatin1(name))) << name;
    for (const char* name : {"Nigh", "Night ", " ", "Default_03"})
        EXPECT_FALSE(ColorProfiles::nameTaken(app, QString::fromLatin1(name))) << name;
}

TEST(ColorProfileRules, BarTypeRowIsTheLeadingNumberLimitedToZeroOrOne)
{
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"0", 0}, {"0.9", 0}, {"-3", 0}, {"bars", 0}, {"1", 1}, {"1.5", 1}, {"7", 1}, {"2", 1},
    };
    for (const auto& [flag, row] : cases)
        EXPECT_EQ(ColorProfiles::barTypeRow(QString::fromLatin1(flag)), row) << flag;
}

TEST(ColorProfileRules, OwnImageDomainNeedsTheSwitchAndAPrefix)
{
    const struct {
        const char* enabled;
        const char* prefix;
        bool usable;
    } cases[] = {
        {"YES", "http://example.com/img/", true},
        {"1", "http://example.com/img/", true},
        {"YES", "   ", false},
        {"YES", "", false},
        {"NO", "http://example.com/img/", false},
    };
    for (const auto& c : cases) {
        StartUp s;
        s.settings.Settings_Set_String(0, u"OwnDomainEnabled"_qs, QString::fromLatin1(c.enabled));
        s.settings.Settings_Set_String(0, u"OwnDomainPrefix"_qs, QString::fromLatin1(c.prefix));
        EXPECT_EQ(Page::OwnDomainUsable(s.settings), c.usable) << c.enabled << " '" << c.prefix << "'";
    }
}
