// The rows of section 22's country list, and which special countries the settings file keeps.

#include "analysis/specialcountries.h"
#include "settings_testing.h"

namespace {

void finds(StatisticsData& data, const QStringList& countries)
{
    const int n = int(countries.size());
    data.forEachFindArray([n](auto& array) { array.resize(n); });
    for (int i = 0; i < n; ++i)
        data.ArrayFoundCountry.set(i, countries[i]);
    data.CountFounds = quint32(n);
}

} // namespace

TEST(SpecialCountries, RowsWithAndWithoutTheOwnDomain)
{
    for (const bool domain : {false, true}) {
        SCOPED_TRACE(domain);
        StartUp s;
        s.settings.Settings_Set_Boolean(0, u"OwnDomainEnabled"_qs, domain);
        s.settings.Settings_Set_String(0, u"OwnDomainPrefix"_qs, u"https://example.org/"_qs);
        s.app.SpecialCountries_AddEntry(u"Germany"_qs, true, true);
        StatisticsData data;
        finds(data, {u"Germany"_qs, u"Belgium"_qs, u"Germany"_qs, QString()});
        const auto rows = Analysis::Fill_SpecialCountryRows(s.app, data, s.settings);
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[0].name, QString());
        EXPECT_EQ(rows[1].name, u"Belgium"_qs);
        EXPECT_EQ(rows[2].name, u"Germany"_qs);
        EXPECT_EQ(rows[2].index, 0);
        EXPECT_EQ(rows[2].finds, 2u);
        EXPECT_TRUE(rows[2].mapOffered);
        EXPECT_FALSE(rows[1].mapOffered);
        EXPECT_EQ(rows[1].index, -1);
        EXPECT_EQ(rows[0].index, -1);
        EXPECT_EQ(s.app.SpecialCountryCount, 1) << "countries never switched on get no entry";
        EXPECT_TRUE(s.app.SpecialCountryList[0]);
        EXPECT_EQ(s.app.SpecialCountryMap[0], domain) << "without a domain the map goes off";
    }
    EXPECT_EQ(Analysis::CountryFindsText(7), u"    7"_qs);
    EXPECT_EQ(Analysis::CountryFindsText(65535), u"65535"_qs);
    StartUp s;
    StatisticsData none;
    EXPECT_TRUE(Analysis::Fill_SpecialCountryRows(s.app, none, s.settings).isEmpty());
    EXPECT_EQ(s.app.SpecialCountryCount, 0);
}

// Every country counted once per fill, in any letter case and under section 22's
// include switches; an entry found by name ignoring case, the last of one name winning.
// The settings file then holds the countries the user switched something on for, and
// no block for any other country of the finds.
TEST(SpecialCountries, RowsCountEachCountryAndTheFileKeepsOnlyConfiguredOnes)
{
    StartUp s;
    s.settings.Settings_Set_Boolean(22, u"IncludeVirtual"_qs, false);
    s.settings.Settings_Set_Boolean(22, u"IncludeLocationless"_qs, true);
    s.app.SpecialCountries_AddEntry(u"FRANCE"_qs, false, false);
    s.app.SpecialCountries_AddEntry(u"france"_qs, true, false);
    s.app.SpecialCountries_AddEntry(u"Korea: South"_qs, false, false);
    StatisticsData data;
    finds(data, {u"France"_qs, u"Peru"_qs, u"france"_qs, u"Korea: South"_qs, u"France"_qs, u"Chad"_qs});
    data.ArrayFoundType[4] = 7; // a virtual find in France, left out
    data.ArrayFoundType[1] = 8; // a locationless find in Peru, counted
    const auto rows = Analysis::Fill_SpecialCountryRows(s.app, data, s.settings);
    const QList<std::tuple<QString, qint64, quint32>> expected{
        {u"Chad"_qs, -1, 1}, {u"France"_qs, 1, 2}, {u"Korea: South"_qs, 2, 1}, {u"Peru"_qs, -1, 1}};
    ASSERT_EQ(rows.size(), expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].name, std::get<0>(expected[i]));
        EXPECT_EQ(rows[i].index, std::get<1>(expected[i]));
        EXPECT_EQ(rows[i].finds, std::get<2>(expected[i]));
    }
    EXPECT_EQ(s.app.SpecialCountryCount, 3);

    QTemporaryDir dir;
    s.settings.Settings_File = dir.filePath(u"CacheLedger.ini"_qs);
    s.settings.Settings_Flag_OK = true;
    ASSERT_TRUE(s.settings.Settings_File_Export(s.app));
    const QByteArray text = readBytes(s.settings.Settings_File);
    EXPECT_EQ(text.count("[SPECIALCOUNTRY:"), 1);
    EXPECT_TRUE(text.contains("\r\n[SPECIALCOUNTRY:france]\r\nShowList: YES\r\nShowMap: NO\r\n"));
}
