// The rows of section 22's country list and the special countries they add.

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
        EXPECT_EQ(s.app.SpecialCountryCount, 3) << "Belgium and the empty country join";
        EXPECT_TRUE(s.app.SpecialCountryList[0]);
        EXPECT_EQ(s.app.SpecialCountryMap[0], domain) << "without a domain the map goes off";
        // A second fill adds nothing.
        Analysis::Fill_SpecialCountryRows(s.app, data, s.settings);
        EXPECT_EQ(s.app.SpecialCountryCount, 3);
    }
    EXPECT_EQ(Analysis::CountryFindsText(7), u"    7"_qs);
    EXPECT_EQ(Analysis::CountryFindsText(65535), u"65535"_qs);
    StartUp s;
    StatisticsData none;
    EXPECT_TRUE(Analysis::Fill_SpecialCountryRows(s.app, none, s.settings).isEmpty());
    EXPECT_EQ(s.app.SpecialCountryCount, 0);
}
