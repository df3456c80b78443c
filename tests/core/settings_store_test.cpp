#include "settings/settings.h"

#include <gtest/gtest.h>

TEST(SettingsStore, TypedValuesAndCaseInsensitiveKeys)
{
    Settings s;
    s.Settings_Set_Boolean(0, u"UnitPlural"_qs, true);
    EXPECT_TRUE(s.Settings_Get_Boolean(0, u"unitplural"_qs));
    s.section(0).insert(u"Flag"_qs, u"1"_qs);
    EXPECT_TRUE(s.Settings_Get_Boolean(0, u"FLAG"_qs));
    EXPECT_FALSE(s.Settings_Get_Boolean(0, u"Missing"_qs));
    s.Settings_Set_Integer(9, u"ListEntrys"_qs, -70000);
    EXPECT_EQ(s.Settings_Get_Integer(9, u"listentrys"_qs), -70000);
    s.Settings_Set_String(1, u"Text"_qs, u"  a\r\nb  "_qs);
    EXPECT_EQ(s.section(1).value(u"text"_qs), u"a$$13$$$$10$$b"_qs);
    EXPECT_EQ(s.Settings_Get_String(1, u"TEXT"_qs), u"a\r\nb"_qs);
    s.section(25).insert(u"Free"_qs, u"x$$:_$$y"_qs);
    EXPECT_EQ(s.Settings_Get_String(25, u"Free"_qs), u"x: y"_qs);
    EXPECT_TRUE(s.Settings_Get_String(2, u"none"_qs).isEmpty());
}

TEST(SettingsStore, KeysKeepFirstSpellingAndOrder)
{
    Settings s;
    s.Settings_Set_String(3, u"Beta"_qs, u"1"_qs);
    s.Settings_Set_String(3, u"Alpha"_qs, u"2"_qs);
    s.Settings_Set_String(3, u"BETA"_qs, u"3"_qs);
    const auto& e = s.section(3).entries();
    ASSERT_EQ(e.size(), 2);
    EXPECT_EQ(e[0].first, u"Beta"_qs);
    EXPECT_EQ(e[0].second, u"3"_qs);
    EXPECT_TRUE(s.removeKey(3, u"beta"_qs));
    EXPECT_EQ(s.Settings_Get_String(3, u"Alpha"_qs), u"2"_qs);
    EXPECT_FALSE(s.hasKey(3, u"Beta"_qs));
}

TEST(SettingsStore, SectionsOutsideTheStore)
{
    Settings s;
    s.Settings_Set_String(40, u"Key"_qs, u"lost"_qs);
    s.Settings_Set_Boolean(-1, u"Key"_qs, true);
    EXPECT_EQ(s.Settings_Get_String(40, u"Key"_qs), QString());
    EXPECT_FALSE(s.Settings_Get_Boolean(-1, u"Key"_qs));
    EXPECT_EQ(s.Settings_Get_Integer(200, u"Key"_qs), 0);
    for (int n = 0; n <= 39; ++n)
        EXPECT_EQ(s.section(n).size(), 0);
}

TEST(SettingsStore, LineSplitAndRemoval)
{
    const struct {
        const char16_t* line;
        const char16_t* key;
        const char16_t* value;
    } cases[] = {
        {u"ListEntrys: 100", u"ListEntrys", u"100"},
        {u"[HOMES]", u"[HOMES]", u""},
        {u"Text: : x", u"Text", u": x"},
        {u"Text: a: b", u"Text", u"a: b"},
        {u"Key: ", u"Key", u""},
        {u"Lat:5", u"Lat:5", u""},
        {u"", u"", u""},
    };
    for (const auto& c : cases) {
        const QString line = QString::fromUtf16(c.line);
        EXPECT_EQ(Settings::Settings_File_Get_Tag(line), QString::fromUtf16(c.key)) << line.toStdString();
        EXPECT_EQ(Settings::Settings_File_Get_Value(line), QString::fromUtf16(c.value)) << line.toStdString();
    }
    Settings s;
    s.Settings_Set_Integer(3, u"N"_qs, -42);
    EXPECT_EQ(s.section(3).value(u"N"_qs), u"-42"_qs);
    s.section(3).insert(u"F"_qs, u"-7.9"_qs);
    EXPECT_EQ(s.Settings_Get_Integer(3, u"F"_qs), -7);
    s.section(3).insert(u"B"_qs, u"01"_qs);
    EXPECT_FALSE(s.Settings_Get_Boolean(3, u"B"_qs));
    s.Setting_Remove_Old(3, u"Missing"_qs);
    s.Setting_Remove_Old(3, u"n"_qs);
    EXPECT_EQ(s.section(3).size(), 2);
}
