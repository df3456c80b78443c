// Sections 10 and 12: the countries with finds on the world and Europe maps.

#include "analysis/passes.h"
#include "sections/countrymaps.h"
#include "sections_testing.h"

using namespace Sections;

namespace {

void addCountries(SectionFixture& f, std::initializer_list<std::pair<const char*, int>> countries)
{
    int day = 1;
    for (const auto& [country, count] : countries) {
        for (int i = 0; i < count; ++i)
            f.add({.date = QDate(2023, 1, day++).toString(Qt::ISODate), .country = QString::fromUtf8(country)});
    }
}

// Six finds in Germany (one of them a virtual cache), four in Hong Kong, three in
// Serbia, two in Montenegro and one in Gibraltar.
void addEurope(SectionFixture& f)
{
    addCountries(f, {{"Germany", 5}, {"Hong Kong", 4}, {"Serbia", 3}, {"Montenegro", 2}, {"Gibraltar", 1}});
    f.add({.date = QStringLiteral("2023-02-01"), .type = 7, .country = QStringLiteral("Germany")});
    f.analyse(QDate(2024, 3, 5));
}

QString writeMap(SectionFixture& f, void (*section)(PageContext&))
{
    Analysis::Calc_Countries(f.data, f.settings());
    return f.write(section);
}

} // namespace

TEST(SectionCountryMaps, GoldenWorldWithDefaults)
{
    SectionFixture f;
    addEurope(f);
    EXPECT_SECTION(writeMap(f, &Section10_CountryWorld), "map_world.html");
}

TEST(SectionCountryMaps, GoldenEuropeCountsOnlyPluralAndVirtualNote)
{
    SectionFixture f;
    addEurope(f);
    Settings& s = f.settings();
    s.Settings_Set_Boolean(0, QStringLiteral("UnitPlural"), true);
    s.Settings_Set_Boolean(13, QStringLiteral("IncludeVirtual"), false);
    s.Settings_Set_Boolean(12, QStringLiteral("ShowCountryNames"), false);
    EXPECT_SECTION(writeMap(f, &Section12_CountryEurope), "map_europe.html");
}

TEST(SectionCountryMaps, OneCountryNoCountryAndNoList)
{
    SectionFixture f;
    addCountries(f, {{"Germany", 2}});
    f.analyse(QDate(2024, 3, 5));
    Settings& s = f.settings();
    s.Settings_Set_Boolean(0, QStringLiteral("UnitPlural"), true);
    const QString world = writeMap(f, &Section10_CountryWorld);
    // The world sentence has no plural twin; the singular one carries its own figures.
    EXPECT_TRUE(world.contains(QStringLiteral("<i>Fizzy Bear has successfully searched in <b>1</b> country (0.44%).</i>")));
    EXPECT_TRUE(world.contains(QStringLiteral("visited=DE'")));

    for (const char* key : {"ShowFlags", "ShowCountryNames", "ShowCountFinds"})
        s.Settings_Set_Boolean(12, QString::fromLatin1(key), false);
    f.language.Add_DefaultString(QStringLiteral("Sec50Footer1PL"), QStringLiteral("#NICKNAME# plural"));
    f.data.CountVirtuals = 3;
    s.Settings_Set_Boolean(13, QStringLiteral("IncludeVirtual"), true);
    const QString europe = writeMap(f, &Section12_CountryEurope);
    EXPECT_TRUE(europe.contains(QStringLiteral("</i><br />\r\n<hr />\r\n<i>Map generated")));
    EXPECT_FALSE(europe.contains(QStringLiteral("virtual")));
    EXPECT_TRUE(europe.contains(QStringLiteral("<i>Fizzy Bear plural</i><br />")));
}

TEST(SectionCountryMaps, EmptyTableAndFindsWithoutCountry)
{
    SectionFixture f;
    const QString empty = writeMap(f, &Section10_CountryWorld);
    EXPECT_TRUE(empty.contains(QStringLiteral("worldmap?visited=' alt=")));
    EXPECT_TRUE(empty.contains(QStringLiteral("<b>0</b> countries (0.00%)")));
    EXPECT_TRUE(empty.contains(QStringLiteral("<i>\r\n</i><br /><hr />\r\n")));

    SectionFixture g;
    addCountries(g, {{"", 2}, {"Germany", 3}});
    g.analyse(QDate(2024, 3, 5));
    g.settings().Settings_Set_Boolean(10, QStringLiteral("ShowFlags"), false);
    const QString html = writeMap(g, &Section10_CountryWorld);
    // Only counts shown for the row without a name; nothing on the map for it.
    EXPECT_TRUE(html.contains(QStringLiteral("<span style='white-space: nowrap;'>Germany:3,</span> "
                                             "<span style='white-space: nowrap;'>2</span></i><br /><hr />")));
    EXPECT_TRUE(html.contains(QStringLiteral("visited=DE'")));
}
