// Section 22: the finds per state and the state map part of the chosen countries,
// and the grouping of a country's finds by state.

#include "analysis/findqueries.h"
#include "sections/specialcountries.h"
#include "sections_testing.h"

using namespace Sections;

namespace {

struct StateFind {
    const char* country;
    const char* state;
    quint8 type = 0;
    double latitude = 50.0;
    double longitude = 10.0;
};

void addStates(SectionFixture& f, std::initializer_list<StateFind> finds)
{
    int day = 1;
    for (const StateFind& s : finds) {
        f.add({.date = QDate(2024, 1, day++).toString(Qt::ISODate), .type = s.type,
               .country = QString::fromUtf8(s.country), .latitude = s.latitude, .longitude = s.longitude});
        f.data.ArrayFoundState.set(f.data.CountFounds - 1, QString::fromUtf8(s.state));
    }
    f.analyse(QDate(2024, 3, 1));
}

// Six finds in Germany over two states and none (one of them a virtual far away),
// one in Austria; Germany has both parts switched on.
void addGermany(SectionFixture& f)
{
    addStates(f, {{"Germany", "Bayern"},
                  {"Germany", ""},
                  {"Germany", "Hessen", 7, 60.0, 20.0},
                  {"Germany", "Bayern"},
                  {"Germany", "BAYERN"},
                  {"Germany", "Hessen"},
                  {"Austria", "Tirol"}});
    f.app().SpecialCountries_AddEntry(QStringLiteral("Austria"), false, false);
    f.app().SpecialCountries_AddEntry(QStringLiteral("Germany"), true, true);
}

QString writeCountry(SectionFixture& f, const QString& country)
{
    return f.write([&country](PageContext& page) { Section22_SpecialCountries(page, country); });
}

} // namespace

TEST(SectionSpecialCountries, GoldenListThenMapWithDefaults)
{
    SectionFixture f;
    addGermany(f);
    EXPECT_SECTION(writeCountry(f, QStringLiteral("Germany")), "specialcountry_germany.html");
}

TEST(SectionSpecialCountries, GoldenMapFirstCountOrderNotesAndNoFlags)
{
    SectionFixture f;
    addGermany(f);
    Settings& s = f.settings();
    s.Settings_Set_Boolean(22, QStringLiteral("ShowMapFirst"), true);
    s.Settings_Set_Boolean(22, QStringLiteral("ShowFlags"), false);
    s.Settings_Set_Boolean(22, QStringLiteral("ShowMissingStates"), false);
    s.Settings_Set_Boolean(22, QStringLiteral("IncludeVirtual"), false);
    s.Settings_Set_String(22, QStringLiteral("SortOrder"), QStringLiteral("count"));
    s.Settings_Set_Boolean(22, QStringLiteral("CalcMapCenter"), true);
    s.Settings_Set_String(22, QStringLiteral("CalcCenterType"), QStringLiteral("list"));
    EXPECT_SECTION(writeCountry(f, QStringLiteral("Germany")), "specialcountry_options.html");
}

TEST(SectionSpecialCountries, SwitchedOffOrUnknownCountriesWriteNothing)
{
    SectionFixture f;
    addGermany(f);
    f.add({.date = QStringLiteral("2024-02-01"), .country = QStringLiteral("France")});
    EXPECT_EQ(writeCountry(f, QStringLiteral("Austria")), QString());
    // A country that the special-country list does not hold counts as switched off.
    EXPECT_EQ(writeCountry(f, QStringLiteral("France")), QString());
}

// A country is looked up in the list ignoring letter case; of two entries of one
// name the last one holds.
TEST(SectionSpecialCountries, LaterEntryOfOneNameHolds)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, bool>> entries; // name, "Show list"
        bool listed;
    };
    const Case cases[] = {
        {"one entry in another case", {{"AUSTRIA", true}}, true},
        {"switched off by a later entry", {{"AUSTRIA", true}, {"austria", false}}, false},
        {"switched on by a later entry", {{"austria", false}, {"Austria", true}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionFixture f;
        addStates(f, {{"Austria", "Tirol"}});
        for (const auto& [name, list] : c.entries)
            f.app().SpecialCountries_AddEntry(QString::fromLatin1(name), list, false);
        const QString html = writeCountry(f, QStringLiteral("Austria"));
        EXPECT_EQ(html.contains(QStringLiteral("multisection_countries_list")), c.listed) << html.toStdString();
    }
}

TEST(SectionSpecialCountries, OnePartAloneAndCountryWithoutStates)
{
    SectionFixture f;
    addGermany(f);
    f.app().SpecialCountryList[0] = true; // Austria: the list only
    // Letter case does not matter for the list entry nor for the finds.
    const QString austria = writeCountry(f, QStringLiteral("AUSTRIA"));
    EXPECT_TRUE(austria.contains(QStringLiteral("multisection_countries_list")));
    EXPECT_FALSE(austria.contains(QStringLiteral("multisection_countries_map")));
    EXPECT_TRUE(austria.contains(QStringLiteral("alt='ti'/>&nbsp;Tirol</td>")));

    // Every find without a state: one row, the no-state text, highlighted.
    SectionFixture g;
    addStates(g, {{"Italy", ""}, {"Italy", ""}});
    g.app().SpecialCountries_AddEntry(QStringLiteral("Italy"), true, false);
    const QString italy = writeCountry(g, QStringLiteral("Italy"));
    EXPECT_TRUE(italy.contains(QStringLiteral("font-weight: bold; white-space: nowrap;'><i>-not specified-</i></td>")));
    EXPECT_TRUE(italy.contains(QStringLiteral("<div title='100' style='background: #40e040; width:430px;'>")));
}

TEST(SectionSpecialCountries, CentreOfNoAdmittedFindIsLeftOut)
{
    SectionFixture f;
    addStates(f, {{"Italy", "Lazio", 7}});
    f.app().SpecialCountries_AddEntry(QStringLiteral("Italy"), true, true);
    Settings& s = f.settings();
    s.Settings_Set_Boolean(22, QStringLiteral("IncludeVirtual"), false);
    s.Settings_Set_Boolean(22, QStringLiteral("CalcMapCenter"), true);
    s.Settings_Set_String(22, QStringLiteral("CalcCenterType"), QStringLiteral("LIST+MAP"));
    const QString html = writeCountry(f, QStringLiteral("Italy"));
    EXPECT_FALSE(html.contains(QStringLiteral("centroid")));
    EXPECT_FALSE(html.contains(QStringLiteral("nan")));
    // No rows; the notes still carry the virtual note in both parts.
    EXPECT_EQ(html.count(QStringLiteral("<i>Note: <b>1</b> virtual cache")), 2);
    EXPECT_FALSE(html.contains(QStringLiteral("white-space: nowrap;")));
}

TEST(SectionSpecialCountries, StatesOfACountry)
{
    SectionFixture f;
    addStates(f, {{"Germany", "Bayern"},
                  {"Austria", "Tirol"},
                  {"Germany", ""},
                  {"Germany", "Hessen", 8},
                  {"GERMANY", "BAYERN"},
                  {"Germany", "Hessen", 7}});
    const Analysis::CountryFinds byCountry(f.data);
    const QVector<quint32>& germany = byCountry.of(QStringLiteral("germany"));
    EXPECT_EQ(germany, QVector<quint32>({0, 2, 3, 4, 5}));
    EXPECT_TRUE(byCountry.of(QStringLiteral("France")).isEmpty());

    struct Case {
        bool includeVirtual;
        bool includeLocationless;
        QStringList names;
        QVector<int> counts;
    };
    const Case cases[] = {
        {true, true, {"Bayern", "", "Hessen"}, {2, 1, 2}},
        {false, true, {"Bayern", "", "Hessen"}, {2, 1, 1}},
        {true, false, {"Bayern", "", "Hessen"}, {2, 1, 1}},
        {false, false, {"Bayern", ""}, {2, 1}},
    };
    for (const Case& c : cases) {
        const StateGroups groups = Get_States_ListForCountry(f.data, germany, c.includeVirtual, c.includeLocationless);
        EXPECT_EQ(QStringList(groups.names.begin(), groups.names.end()), c.names) << c.includeVirtual << c.includeLocationless;
        EXPECT_EQ(groups.counts, c.counts) << c.includeVirtual << c.includeLocationless;
    }
    const StateGroups none = Get_States_ListForCountry(f.data, byCountry.of(QStringLiteral("Spain")), true, true);
    EXPECT_TRUE(none.names.isEmpty());
}

TEST(SectionSpecialCountries, MoreStatesThanAByteCounts)
{
    SectionFixture f;
    for (int s = 0; s < 300; ++s) {
        f.add({.date = QStringLiteral("2024-01-02"), .country = QStringLiteral("Utopia")});
        f.data.ArrayFoundState.set(f.data.CountFounds - 1, QStringLiteral("State ") + QString::number(1000 + s));
    }
    f.add({.date = QStringLiteral("2024-01-02"), .country = QStringLiteral("Utopia")});
    f.data.ArrayFoundState.set(f.data.CountFounds - 1, QStringLiteral("State 1299"));
    f.analyse(QDate(2024, 3, 1));
    f.app().SpecialCountries_AddEntry(QStringLiteral("Utopia"), true, false);
    const QString html = writeCountry(f, QStringLiteral("Utopia"));
    // Every one of the 300 states has its row; the last one, with two finds, is the best.
    EXPECT_EQ(html.count(QStringLiteral("white-space: nowrap;'>State ")), 300);
    EXPECT_TRUE(html.contains(QStringLiteral("font-weight: bold; white-space: nowrap;'>State 1299</td>")));
}
