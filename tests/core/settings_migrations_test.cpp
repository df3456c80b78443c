#include "settings_testing.h"

#include "model/colorprofiles.h"

namespace {

// All five, in the order the reader runs them.
void migrateAll(StartUp& s, Prompt& prompt)
{
    s.settings.Settings_Transform_1_5(s.app);
    s.settings.Settings_Transform_1_6(s.app);
    s.settings.Settings_Transform_1_7(s.app);
    s.settings.Settings_Transform_1_8(s.app);
    s.settings.Settings_Transform_1_9(s.app, prompt);
}

// The whole state as the writer sees it.
QByteArray snapshot(StartUp& s)
{
    QTemporaryDir dir;
    s.settings.Settings_File = dir.filePath(u"snapshot.ini"_qs);
    s.settings.Settings_Flag_OK = true;
    EXPECT_TRUE(s.settings.Settings_File_Export(s.app));
    return readBytes(s.settings.Settings_File);
}

// An old file's leftovers for every migration.
void oldLayout(StartUp& s)
{
    Settings& st = s.settings;
    st.Settings_Set_String(19, u"MapType"_qs, u"hybrid"_qs);
    st.Settings_Set_String(19, u"CenterLatitude"_qs, u"47.25"_qs);
    st.Settings_Set_String(19, u"CenterLongitude"_qs, u"-11.125"_qs);
    st.Settings_Set_String(19, u"ZoomLevel"_qs, u"9"_qs);
    st.Settings_Set_String(19, u"DetailLevel"_qs, u"13"_qs);
    st.Settings_Set_String(11, u"Enabled"_qs, u"NO"_qs);
    st.Settings_Set_String(11, u"ShowFlags"_qs, u"NO"_qs);
    st.Settings_Set_String(11, u"Position"_qs, u"11"_qs);
    st.Settings_Set_String(20, u"Enabled"_qs, u"YES"_qs);
    st.Settings_Set_String(0, u"Disable_FinderCheck"_qs, u"YES"_qs);
    st.Settings_Set_String(15, u"ShowNearest"_qs, u"NO"_qs);
    st.Settings_Set_String(25, u"Name"_qs, u"Free_Section"_qs);
    st.Settings_Set_String(0, u"ColorTextHeader"_qs, u"123456"_qs);
    st.Settings_Set_String(0, u"ColorBackground"_qs, u"abcdef"_qs);
    s.app.SpecialColorProfile[1][10][0] = u"1"_qs;
}

} // namespace

TEST(SettingsMigrations, CurrentLayoutPassesThrough)
{
    StartUp s;
    s.settings.Settings_Set_String(25, u"Name"_qs, u"Renamed"_qs);
    StartUp reference;
    ScriptedPrompt prompt;
    migrateAll(s, prompt);
    EXPECT_TRUE(prompt.messages.isEmpty());
    EXPECT_EQ(s.settings.Settings_Get_String(25, u"Name"_qs), u"Free_Section01"_qs);
    EXPECT_EQ(snapshot(s), snapshot(reference));
}

TEST(SettingsMigrations, SecondRunChangesNothing)
{
    StartUp s;
    oldLayout(s);
    ScriptedPrompt prompt;
    migrateAll(s, prompt);
    EXPECT_EQ(prompt.messages.size(), 1);
    const QByteArray once = snapshot(s);
    migrateAll(s, prompt);
    EXPECT_EQ(prompt.messages.size(), 1);
    EXPECT_EQ(snapshot(s), once);
}

TEST(SettingsMigrations, OldMapBecomesUserMap)
{
    StartUp s;
    oldLayout(s);
    s.settings.Settings_Set_String(19, u"Other"_qs, u"stays"_qs);
    s.settings.Settings_Transform_1_5(s.app);
    const AppState& a = s.app;
    ASSERT_EQ(a.SpecialMapCount, 1);
    EXPECT_EQ(a.SpecialMapType[0], u"hybrid"_qs);
    EXPECT_EQ(a.SpecialMapLat[0], 47.25);
    EXPECT_EQ(a.SpecialMapLon[0], -11.125);
    EXPECT_EQ(a.SpecialMapZoom[0], 9);
    EXPECT_EQ(a.SpecialMapName[0], QString());
    EXPECT_FALSE(a.SpecialMapEnabled[0]);
    // Kept within the limits of every map the reader makes: never 0 x 0 or a grid of 0.
    EXPECT_EQ(a.SpecialMapGrid[0], 12);
    EXPECT_EQ(a.SpecialMapWidth[0], 512);
    EXPECT_EQ(a.SpecialMapHeight[0], 512);
    for (const char16_t* key : {u"MapType", u"CenterLatitude", u"CenterLongitude", u"ZoomLevel", u"DetailLevel"})
        EXPECT_FALSE(s.settings.hasKey(19, QString::fromUtf16(key)));
    EXPECT_EQ(s.settings.Settings_Get_String(19, u"Other"_qs), u"stays"_qs);
    EXPECT_TRUE(s.settings.hasKey(19, u"Enabled"_qs));
}

TEST(SettingsMigrations, OldMapPartsAndLimits)
{
    const struct {
        const char16_t* key;
        const char16_t* value;
        QString type;
        double lat;
        int zoom;
        int grid;
    } cases[] = {
        {u"ZoomLevel", u"7", QString(), 0.0, 7, 8},
        {u"ZoomLevel", u"300", QString(), 0.0, 44, 8},
        {u"CenterLatitude", u"north", QString(), 0.0, 0, 8},
        {u"CenterLatitude", u"-12.5e1", QString(), -125.0, 0, 8},
        {u"DetailLevel", u"0", QString(), 0.0, 0, 4},
        {u"DetailLevel", u"100", QString(), 0.0, 0, 32},
        {u"MapType", u"roadmap", u"roadmap"_qs, 0.0, 0, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.key).toStdString() + "=" + QString::fromUtf16(c.value).toStdString());
        StartUp s;
        s.settings.Settings_Set_String(19, QString::fromUtf16(c.key), QString::fromUtf16(c.value));
        s.settings.Settings_Transform_1_5(s.app);
        ASSERT_EQ(s.app.SpecialMapCount, 1);
        EXPECT_EQ(s.app.SpecialMapType[0], c.type);
        EXPECT_EQ(s.app.SpecialMapLat[0], c.lat);
        EXPECT_EQ(s.app.SpecialMapZoom[0], c.zoom);
        EXPECT_EQ(s.app.SpecialMapGrid[0], c.grid);
        EXPECT_EQ(s.app.SpecialMapWidth[0], 512);
    }
}

TEST(SettingsMigrations, OldMapAfterTwoMapBlocks)
{
    QTemporaryDir dir;
    ReadResult r;
    readSettingsText(r, dir,
                     u"[SECTION:19]\r\nMapType: roadmap\r\nCenterLatitude: 1\r\nCenterLongitude: 2\r\n"
                     "ZoomLevel: 3\r\nDetailLevel: 16\r\n"
                     "[SPECIALMAP:A]\r\n[SPECIALMAP:B]\r\nWidth: 256\r\n"_qs);
    const AppState& a = r.state.app;
    ASSERT_EQ(a.SpecialMapCount, 3);
    EXPECT_EQ(a.SpecialMapName[1], u"B"_qs);
    EXPECT_EQ(a.SpecialMapWidth[1], 256);
    EXPECT_EQ(a.SpecialMapType[2], u"roadmap"_qs);
    EXPECT_EQ(a.SpecialMapGrid[2], 16);
    EXPECT_EQ(a.SpecialMapZoom[2], 3);
    for (const auto size : {a.SpecialMapName.size(), a.SpecialMapEnabled.size(), a.SpecialMapLat.size(),
                            a.SpecialMapLon.size(), a.SpecialMapType.size(), a.SpecialMapZoom.size(),
                            a.SpecialMapGrid.size(), a.SpecialMapWidth.size(), a.SpecialMapHeight.size()})
        EXPECT_EQ(size, 3);
}

TEST(SettingsMigrations, RetiredSectionsBecomeSpecialCountries)
{
    StartUp s;
    s.app.SpecialCountries_AddEntry(u"Canada"_qs, true, false);
    s.settings.Settings_Set_String(11, u"Enabled"_qs, u"NO"_qs);
    s.settings.Settings_Set_String(11, u"ShowFlags"_qs, u"NO"_qs);
    s.settings.Settings_Set_String(11, u"IncludeVirtual"_qs, u"NO"_qs);
    s.settings.Settings_Set_String(11, u"Keep"_qs, u"x"_qs);
    s.settings.Settings_Set_String(20, u"Enabled"_qs, u"YES"_qs);
    s.settings.Settings_Set_String(20, u"Name"_qs, u"Map_Canada"_qs);
    s.settings.Settings_Set_String(0, u"Disable_FinderCheck"_qs, u"YES"_qs);
    s.settings.Settings_Set_Boolean(22, u"ShowFlags"_qs, false);
    s.settings.Settings_Set_Boolean(22, u"IncludeVirtual"_qs, false);
    s.settings.Settings_Transform_1_6(s.app);

    const AppState& a = s.app;
    ASSERT_EQ(a.SpecialCountryCount, 2);
    EXPECT_EQ(a.SpecialCountryName[0], u"Canada"_qs); // no second entry
    EXPECT_TRUE(a.SpecialCountryList[0]);
    EXPECT_TRUE(a.SpecialCountryMap[0]);
    EXPECT_EQ(a.SpecialCountryName[1], u"United States"_qs);
    EXPECT_FALSE(a.SpecialCountryList[1]);
    EXPECT_TRUE(a.SpecialCountryMap[1]);
    EXPECT_TRUE(s.settings.Settings_Get_Boolean(22, u"ShowFlags"_qs));
    EXPECT_TRUE(s.settings.Settings_Get_Boolean(22, u"IncludeVirtual"_qs));
    EXPECT_EQ(s.settings.section(11).entries(), (QVector<std::pair<QString, QString>>{{u"Keep"_qs, u"x"_qs}}));
    EXPECT_EQ(s.settings.section(20).size(), 0);
    EXPECT_FALSE(s.settings.hasKey(0, u"Disable_FinderCheck"_qs));
    EXPECT_FALSE(s.settings.Settings_Get_Boolean(0, u"Enable_FinderCheck"_qs));
    EXPECT_FALSE(s.settings.Settings_Get_Boolean(22, u"Enabled"_qs));
}

TEST(SettingsMigrations, ShowNearest)
{
    const struct {
        const char16_t* old;
        const char16_t* now;
    } cases[] = {{u"NO", u"NO"}, {u"YES", u"YES"}, {u"1", u"YES"}, {u"0", u"NO"}};
    for (const auto& c : cases) {
        StartUp s;
        s.settings.Settings_Set_String(15, u"ShowNearest"_qs, QString::fromUtf16(c.old));
        s.settings.Settings_Transform_1_7(s.app);
        EXPECT_EQ(s.settings.section(15).value(u"Enabled_CacheNearest"_qs), QString::fromUtf16(c.now));
        EXPECT_FALSE(s.settings.hasKey(15, u"ShowNearest"_qs));
    }
}

TEST(SettingsMigrations, OldColoursGoIntoProfileZero)
{
    StartUp s;
    const struct {
        const char16_t* key;
        const char16_t* value;
    } old[] = {
        {u"ColorBackground", u"000001"}, {u"ColorText", u"000002"},       {u"ColorTitle", u"000003"},
        {u"ColorTextHeader", u"000004"}, {u"ColorSubTitle", u"000005"},   {u"ColorEntry", u"000006"},
        {u"ColorBarDefault", u"000007"}, {u"ColorBarFirst", u"000008"},   {u"ColorBarSecond", u"000009"},
        {u"ColorGradientStart", u"00000a"}, {u"ColorGradientEnd", u"not a colour"},
    };
    for (const auto& o : old)
        s.settings.Settings_Set_String(0, QString::fromUtf16(o.key), QString::fromUtf16(o.value));
    s.settings.Settings_Transform_1_8(s.app);

    ColorPalette expected = builtInColorPalette(0);
    expected[0] = {u"000001"_qs, u"000002"_qs};
    expected[1] = {u"000003"_qs, u"000004"_qs};
    expected[2][0] = u"000005"_qs;
    expected[3][0] = u"000006"_qs;
    expected[4][0] = u"000007"_qs;
    expected[5][0] = u"000008"_qs;
    expected[6][0] = u"000009"_qs;
    expected[7] = {u"00000a"_qs, u"000004"_qs};
    expected[8] = {u"not a colour"_qs, u"000004"_qs};
    EXPECT_EQ(s.app.SpecialColorProfile[0], expected);
    EXPECT_EQ(s.app.SpecialColorProfile[1], builtInColorPalette(1));
    for (const auto& o : old)
        EXPECT_FALSE(s.settings.hasKey(0, QString::fromUtf16(o.key)));
}

TEST(SettingsMigrations, GraphicalBarsNeedOwnDomain)
{
    const struct {
        bool ownDomain;
        const char16_t* prefix;
        bool reset;
    } cases[] = {
        {false, u"", true},
        {false, u"https://example.org/", true},
        {true, u"", true},
        {true, u"https://example.org/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ownDomain);
        StartUp s;
        s.app.SpecialColorProfile_AddProfile(u"Mine"_qs);
        for (int p : {0, 2})
            s.app.SpecialColorProfile[p][10][0] = u"1"_qs;
        s.app.SpecialColorProfile[1][10][0] = u" 0"_qs; // single-colour bars: left alone
        s.settings.Settings_Set_Boolean(0, u"OwnDomainEnabled"_qs, c.ownDomain);
        s.settings.Settings_Set_String(0, u"OwnDomainPrefix"_qs, QString::fromUtf16(c.prefix));
        ScriptedPrompt prompt;
        s.settings.Settings_Transform_1_9(s.app, prompt);
        const QString expected = c.reset ? u"0"_qs : u"1"_qs;
        EXPECT_EQ(s.app.SpecialColorProfile[0][10][0], expected);
        EXPECT_EQ(s.app.SpecialColorProfile[2][10][0], expected);
        EXPECT_EQ(s.app.SpecialColorProfile[1][10][0], u" 0"_qs);
        if (c.reset) {
            EXPECT_EQ(prompt.messages, QStringList{Settings::LocWarnOwnDomainNeeded()});
            EXPECT_EQ(prompt.icons, QList<Prompt::Icon>{Prompt::Icon::None});
        } else {
            EXPECT_TRUE(prompt.messages.isEmpty());
        }
    }
}

// The start-up reads a stored bar type as the colour editor does: its leading number,
// blanks before it skipped, limited to 0..1 and cut toward zero. A flag that reads as
// graphical bars falls back to "0" without an own image domain; one that reads as
// single-colour bars is left as it stands.
TEST(SettingsMigrations, BarTypeReadAsTheColourEditorReadsIt)
{
    const struct {
        const char16_t* flag;
        bool graphical;
    } cases[] = {
        {u"1", true},   {u" 1", true},  {u"1 ", true}, {u"\t1", true},  {u"2", true}, {u"1.5", true},
        {u"0", false},  {u" 0", false}, {u"", false},  {u"0.9", false}, {u"-3", false}, {u"bars", false},
    };
    for (const auto& c : cases) {
        const QString flag = QString::fromUtf16(c.flag);
        SCOPED_TRACE(("'" + flag + "'").toStdString());
        EXPECT_EQ(ColorProfiles::barTypeRow(flag), c.graphical ? 1 : 0);
        for (bool ownDomain : {false, true}) {
            StartUp s;
            s.app.SpecialColorProfile_AddProfile(u"Mine"_qs);
            s.app.SpecialColorProfile[2][10][0] = flag;
            s.settings.Settings_Set_Boolean(0, u"OwnDomainEnabled"_qs, ownDomain);
            s.settings.Settings_Set_String(0, u"OwnDomainPrefix"_qs, u"https://example.org/"_qs);
            ScriptedPrompt prompt;
            s.settings.Settings_Transform_1_9(s.app, prompt);
            const bool reset = c.graphical && !ownDomain;
            EXPECT_EQ(s.app.SpecialColorProfile[2][10][0], reset ? u"0"_qs : flag) << ownDomain;
            EXPECT_EQ(prompt.messages.size(), reset ? 1 : 0) << ownDomain;
        }
    }
}
