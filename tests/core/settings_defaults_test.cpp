#include "settings_testing.h"

#include <QSet>

TEST(SectionDefaults, SampleValuesAndKinds)
{
    StartUp s;
    const Settings& st = s.settings;
    EXPECT_EQ(st.section(0).value(u"UpdateCheck"_qs), u"YES"_qs);
    EXPECT_EQ(st.section(0).value(u"ProxyPort"_qs), u"8080"_qs);
    EXPECT_EQ(st.section(4).value(u"Spacing"_qs), u"100"_qs);
    EXPECT_EQ(st.section(18).value(u"LimitEntrys"_qs), u"5"_qs);
    EXPECT_EQ(st.section(9).value(u"ListEntrys"_qs), u"10"_qs);
    EXPECT_EQ(st.section(6).value(u"SeperateFirst"_qs), u"NO"_qs);
    EXPECT_EQ(st.section(0).value(u"ProxyAuthentification"_qs), u"NO"_qs);
    EXPECT_EQ(st.section(0).value(u"DateFormat"_qs), u"DD. MMMM YYYY"_qs);
    EXPECT_EQ(st.section(0).value(u"ColorProfile"_qs), u"Default_01"_qs);
    EXPECT_EQ(st.section(22).value(u"CalcCenterType"_qs), u"EXTRA"_qs);
    EXPECT_EQ(st.section(16).value(u"Text"_qs), u""_qs);
    EXPECT_FALSE(st.section(16).value(u"Text"_qs).isNull());

    // Section 18 has no switch of its own; 11 and 20 are retired and empty.
    EXPECT_FALSE(st.hasKey(18, u"Enabled"_qs));
    EXPECT_FALSE(st.Settings_Get_Boolean(18, u"Enabled"_qs));
    EXPECT_EQ(st.section(11).size(), 0);
    EXPECT_EQ(st.section(20).size(), 0);
}

TEST(SectionDefaults, KeyCountsAndOrder)
{
    StartUp s;
    const struct {
        int section;
        int keys;
        const char16_t* name;
    } cases[] = {
        {0, 38, nullptr}, {1, 4, u"StatsHeading"}, {4, 25, u"Milestones"}, {5, 2, u"Weekday_Container"},
        {15, 39, u"Text_Statistics"}, {18, 13, u"Special_Caches"}, {19, 6, u"Map_Special"},
        {22, 13, u"Special_Countries"}, {24, 6, u"3_Years_Graphics"}, {27, 6, u"CacheAttributes"},
        {33, 5, u"Free_FileInclude01"}, {39, 8, u"HardestCaches_Found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        const auto& e = s.settings.section(c.section).entries();
        EXPECT_EQ(e.size(), c.keys);
        if (c.name) {
            EXPECT_EQ(e[0].first, u"Name"_qs);
            EXPECT_EQ(e[0].second, QString::fromUtf16(c.name));
            if (c.section != 18) {
                EXPECT_EQ(e[1].first, u"Enabled"_qs);
            }
        }
    }
    const auto& s4 = s.settings.section(4).entries();
    EXPECT_EQ(s4[8].first, u"Enabled_MSOverall"_qs);
    EXPECT_EQ(s4[8].second, u"YES"_qs);
    EXPECT_EQ(s4[23].first, u"Enabled_MSProjectAPE"_qs);
    EXPECT_EQ(s4[24].first, u"IncludeRepDigits"_qs);
    const auto& s15 = s.settings.section(15).entries();
    EXPECT_EQ(s15[10].first, u"Enabled_TotalCount"_qs);
    EXPECT_EQ(s15[38].first, u"Enabled_Archived01"_qs);
    for (int i = 10; i < 39; ++i)
        EXPECT_EQ(s15[i].second, u"YES"_qs) << s15[i].first.toStdString();
}

TEST(SectionDefaults, SwitchesAreStoredAsYesOrNo)
{
    StartUp s;
    // Every default is YES, NO, a number, or a text of the table; never "1" or "0"
    // for a switch. The integer keys are the only ones holding digits alone.
    const QSet<QString> integerKeys{u"YearLimit"_qs, u"Spacing"_qs, u"IconSize"_qs, u"ListEntrys"_qs,
                                    u"LastCheckedCache"_qs, u"LimitEntrys"_qs, u"LimitOwnEntrys"_qs};
    for (int n = 0; n <= 39; ++n) {
        for (const auto& [key, value] : s.settings.section(n).entries()) {
            if (value == u"0"_qs || value == u"1"_qs) {
                EXPECT_TRUE(integerKeys.contains(key)) << n << " " << key.toStdString();
            }
        }
    }
}

TEST(SectionDefaults, AttributeChoice)
{
    StartUp s;
    const QString on = s.settings.Settings_Get_String(27, u"AttributesOn"_qs);
    ASSERT_EQ(on.size(), 66);
    QList<int> chosen;
    for (int i = 0; i < on.size(); ++i) {
        if (on[i] == u'X')
            chosen << i;
        else
            EXPECT_EQ(on[i], u'-');
    }
    const QList<int> expected{2, 3, 4, 6, 7, 8, 9, 10, 11, 13, 16, 17, 18, 19, 20, 21, 22, 38, 39, 43,
                              44, 46, 47, 48, 49, 50, 51, 53, 54, 55, 56, 60, 61, 63, 64, 65};
    EXPECT_EQ(chosen, expected);
}

TEST(SectionDefaults, SpecialCacheListZero)
{
    StartUp s;
    EXPECT_EQ(s.app.SpecialCacheListCount, 1);
    EXPECT_EQ(s.app.SpecialCacheListName[0], u"FTF"_qs);
    EXPECT_FALSE(s.app.SpecialCacheListEnabled[0]);
    EXPECT_EQ(s.app.SpecialCacheCount[0], 0);
    EXPECT_EQ(s.app.SpecialCacheMaxCount, 0);

    // Running the section-18 defaults again cuts the lists back to list 0, emptied,
    // and leaves a key that the defaults do not know alone.
    s.app.SpecialCache_AppendList(u"Trip"_qs);
    s.app.SpecialCache_AppendEntry(0, 7, u"x"_qs);
    s.settings.Settings_Set_String(18, u"Extra"_qs, u"kept"_qs);
    s.settings.Settings_Set_Integer(18, u"LimitEntrys"_qs, 9);
    s.app.Section_Init(s.settings, 18);
    EXPECT_EQ(s.app.SpecialCacheListCount, 1);
    EXPECT_EQ(s.app.SpecialCacheCount[0], 0);
    EXPECT_EQ(s.settings.Settings_Get_Integer(18, u"LimitEntrys"_qs), 5);
    EXPECT_EQ(s.settings.Settings_Get_String(18, u"Extra"_qs), u"kept"_qs);

    // Numbers outside 0..39 and the retired sections write nothing.
    Settings other;
    AppState app;
    for (int n : {11, 20, 40, 255})
        app.Section_Init(other, n);
    for (int n = 0; n <= 39; ++n)
        EXPECT_EQ(other.section(n).size(), 0);
}
