// The state maps of section 22 and the region codes behind them.

#include "sections/regioncodes.h"
#include "sections/specialcountries.h"
#include "sections/statemaps.h"
#include "sections_testing.h"

#include "model/tools.h"
#include "settings/settings.h"

using namespace Sections;

namespace {

StateList rowsOf(const QString& country, std::initializer_list<std::pair<const char*, int>> rows,
                 qsizetype noStateIndex = -1)
{
    StateList r;
    r.country = country;
    for (const auto& [name, count] : rows) {
        r.names << QString::fromUtf8(name);
        r.counts << count;
    }
    r.noStateIndex = noStateIndex;
    return r;
}

// The map query of a script map: what follows "?" in the object's address.
QString mapQuery(const QString& html)
{
    return capturesOf(html, QStringLiteral("<object data='[^?]*\\?([^']*)'")).value(0);
}

// The code string of a visited-regions map.
QString visited(const QString& html)
{
    return capturesOf(html, QStringLiteral("\\?visited=([^']*)'")).value(0);
}

// The count line below a map.
QString countLine(const QString& html)
{
    return capturesOf(html, QStringLiteral("\r\n<i>([^<]*(?:<b>[^<]*</b>[^<]*)*)</i><br />\r\n")).value(0);
}

// The state list below a map, without its italics.
QString stateList(const QString& html)
{
    return capturesOf(html, QStringLiteral("<br />\r\n<i>(.*)</i></td></tr>\r\n$")).value(0);
}

QString flagItem(const SectionFixture& f, const QString& folder, const QString& code, const QString& rest)
{
    return QStringLiteral("<span style='white-space: nowrap;'><img src='") + f.page.DomainPrefix() + folder + code
        + QStringLiteral(".gif' vspace='1' width='20' height='12' align='top' alt='") + code + QStringLiteral("'/>&nbsp;")
        + rest;
}

struct StateMapFixture : SectionFixture {
    QString credit;
    QString draw(QString (*drawer)(PageContext&, const StateList&), const StateList& rows)
    {
        return write([&](PageContext& p) { credit = drawer(p, rows); });
    }
};

} // namespace

// --- Region codes.

TEST(RegionCodes, TablesByCountry)
{
    StatisticsData data;
    Analysis::Init_States(data);
    const struct {
        QString (*code)(const QString&);
        const char* name;
        const char* expected;
    } cases[] = {
        {&Get_World66_CACode, "Quebec", "qu"},
        {&Get_World66_CACode, "Yukon Territory", "yu"},
        {&Get_World66_CACode, "Alberta", "al"},
        {&Get_World66_CACode, "Yukon", ""},
        {&Get_World66_CACode, "Newfoundland", ""},
        {&Get_WorldCL_DECode, "Berlin", "b"},
        {&Get_WorldCL_DECode, "Nordrhein-Westfalen", "nrw"},
        {&Get_WorldCL_DECode, "Th&uuml;ringen", "th"},
        {&Get_WorldCL_DECode, "Baden-W\u00fcrttemberg", ""},
        {&Get_WorldCL_SECode, "Sk&#229;ne", "sk"},
        {&Get_WorldCL_SECode, "&Ouml;sterg&ouml;tland", "og"},
        {&Get_WorldCL_FRCode, "&#206;le-de-France", "il"},
        {&Get_WorldCL_FRCode, "Rh&#244;ne-Alpes", "ra"},
        {&Get_WorldCL_ATCode, "Nieder&ouml;sterreich", "no"},
        {&Get_WorldCL_CZCode, "Hlavni mesto Praha", "pr"},
        {&Get_WorldCL_CZCode, "Vysocina", "vy"},
        {&Get_WorldCL_NLCode, "Zuid-Holland", "zh"},
        {&Get_WorldCL_NLCode, "<i>-not specified-</i>", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.code(QString::fromUtf8(c.name)), QLatin1String(c.expected)) << c.name;
    for (auto code : {&Get_World66_CACode, &Get_WorldCL_DECode, &Get_WorldCL_SECode, &Get_WorldCL_FRCode,
                      &Get_WorldCL_ATCode, &Get_WorldCL_CZCode, &Get_WorldCL_NLCode})
        EXPECT_EQ(code(QString()), QString());

    EXPECT_EQ(Get_World66_USCode(data, QStringLiteral("New York")), QStringLiteral("ny"));
    EXPECT_EQ(Get_World66_USCode(data, QStringLiteral("District of Columbia")), QStringLiteral("dc"));
    EXPECT_EQ(Get_World66_USCode(data, QString()), QString());
    EXPECT_EQ(Get_World66_USCode(data, QStringLiteral("Puerto Rico")), QString());
}

// State names with letters outside ASCII match in the form the import stores them,
// Provence-Alpes-Côte d'Azur among them; its older table spelling still matches.
TEST(RegionCodes, NamesAsTheImportStoresThem)
{
    const struct {
        QString (*code)(const QString&);
        const char* name;
        const char* expected;
    } cases[] = {
        {&Get_WorldCL_DECode, "Baden-W\u00fcrttemberg", "bw"},
        {&Get_WorldCL_DECode, "Th\u00fcringen", "th"},
        {&Get_WorldCL_SECode, "Sk\u00e5ne", "sk"},
        {&Get_WorldCL_SECode, "\u00d6rebro", "ob"},
        {&Get_WorldCL_SECode, "V\u00e4stra G\u00f6taland", "vg"},
        {&Get_WorldCL_FRCode, "Franche-Comt\u00e9", "fc"},
        {&Get_WorldCL_FRCode, "\u00cele-de-France", "il"},
        {&Get_WorldCL_FRCode, "Midi-Pyr\u00e9n\u00e9es", "mp"},
        {&Get_WorldCL_FRCode, "Provence-Alpes-C\u00f4te d'Azur", "pa"},
        {&Get_WorldCL_FRCode, "Rh\u00f4ne-Alpes", "ra"},
        {&Get_WorldCL_ATCode, "K\u00e4rnten", "ka"},
        {&Get_WorldCL_ATCode, "Ober\u00f6sterreich", "oo"},
    };
    for (const auto& c : cases) {
        const QString stored = Tools::Conv_StringToHTML(QString::fromUtf8(c.name), true);
        EXPECT_EQ(c.code(stored), QLatin1String(c.expected)) << stored.toStdString();
    }
    EXPECT_EQ(Get_WorldCL_FRCode(QStringLiteral("Provence-Alpes-C&#195;te d'Azur")), QStringLiteral("pa"));
}

// --- Maps drawn on the image server.

TEST(StateMapScript, GoldenGermany)
{
    StateMapFixture f;
    const QString html =
        f.draw(&Section22_DrawStateMap_DE, rowsOf(QStringLiteral("Germany"), {{"Bayern", 10}, {"Berlin", 5}, {"Hessen", 2}}));
    EXPECT_SECTION(html, "statemap_germany.html");
    EXPECT_EQ(mapQuery(html), QStringLiteral("s=BY-B-HE&p=100-50-20"));
    EXPECT_EQ(countLine(html).toStdString(),
              "Fizzy Bear successfully searched in <b>3</b> (federal) states in this country  (18.8%).");
    f.page.LanguageQuery(QStringLiteral("Copy_Map_DE"));
    EXPECT_EQ(f.credit, QStringLiteral("<i>") + f.page.LanguageBuffer() + QStringLiteral("</i>"));
}

TEST(StateMapScript, QueriesAndCountLines)
{
    const QString noState = QStringLiteral("<i>-not specified-</i>");
    StateMapFixture f;

    // The row without a state sets the scale but is neither on the map nor a state.
    StateList rows = rowsOf(QStringLiteral("Germany"), {{"", 12}, {"Bayern", 6}, {"Hessen", 3}}, 0);
    rows.names[0] = noState;
    QString html = f.draw(&Section22_DrawStateMap_DE, rows);
    EXPECT_EQ(mapQuery(html), QStringLiteral("s=BY-HE&p=50-25"));
    EXPECT_TRUE(countLine(html).contains(QStringLiteral("<b>2</b>")));
    EXPECT_TRUE(stateList(html).startsWith(QStringLiteral("<span style='white-space: nowrap;'>") + noState
                                           + QStringLiteral(":12,</span> ")));

    // A name the table does not know: off the map, listed without a flag, counted.
    html = f.draw(&Section22_DrawStateMap_DE, rowsOf(QStringLiteral("Germany"), {{"Bayern", 8}, {"Atlantis", 4}}));
    EXPECT_EQ(mapQuery(html), QStringLiteral("s=BY&p=100"));
    EXPECT_TRUE(countLine(html).contains(QStringLiteral("<b>2</b>")));
    EXPECT_EQ(stateList(html), flagItem(f, QStringLiteral("stateflags/de/20x12/"), QStringLiteral("by"),
                                        QStringLiteral("Bayern:8,</span> "))
                                   + QStringLiteral("<span style='white-space: nowrap;'>Atlantis:4</span>"));

    // One state: the singular line; a share of Germany's 16 and of Sweden's 21.
    html = f.draw(&Section22_DrawStateMap_DE, rowsOf(QStringLiteral("Germany"), {{"Berlin", 3}}));
    EXPECT_EQ(mapQuery(html), QStringLiteral("s=B&p=100"));
    EXPECT_EQ(countLine(html).toStdString(),
              "Fizzy Bear successfully searched in <b>1</b> (federal) state in this country (6.25%).");
    html = f.draw(&Section22_DrawStateMap_SE, rowsOf(QStringLiteral("Sweden"), {{"Gotland", 3}}));
    EXPECT_TRUE(countLine(html).endsWith(QStringLiteral("(4.76%).")));

    // Counts 1 and 3: 33 and 100.
    html = f.draw(&Section22_DrawStateMap_DE, rowsOf(QStringLiteral("Germany"), {{"Bremen", 1}, {"Hamburg", 3}}));
    EXPECT_EQ(mapQuery(html), QStringLiteral("s=HB-HH&p=33-100"));

    // No rows at all.
    html = f.draw(&Section22_DrawStateMap_NL, rowsOf(QStringLiteral("Netherlands"), {}));
    EXPECT_EQ(mapQuery(html), QStringLiteral("s=&p="));
    EXPECT_TRUE(countLine(html).contains(QStringLiteral("<b>0</b>")));
    EXPECT_TRUE(countLine(html).endsWith(QStringLiteral("(0.00%).")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("<i></i></td></tr>\r\n")));

    f.settings().Settings_Set_Boolean(22, QStringLiteral("MapColorPercent"), false);
    html = f.draw(&Section22_DrawStateMap_DE,
                  rowsOf(QStringLiteral("Germany"), {{"Bayern", 10}, {"Berlin", 5}, {"Hessen", 2}}));
    EXPECT_EQ(mapQuery(html), QStringLiteral("s=BY-B-HE"));

    f.settings().Settings_Set_Boolean(0, QStringLiteral("UnitPlural"), true);
    f.language.Add_DefaultString(QStringLiteral("Sec55Footer2PL"), QStringLiteral("#NICKNAME# plural #COUNT#"));
    html = f.draw(&Section22_DrawStateMap_DE, rowsOf(QStringLiteral("Germany"), {{"Bayern", 1}, {"Berlin", 1}}));
    EXPECT_EQ(countLine(html), QStringLiteral("Fizzy Bear plural 2"));
}

TEST(StateMapScript, MembersDifferOnlyInTheirConstants)
{
    StateMapFixture f;
    const struct {
        QString (*drawer)(PageContext&, const StateList&);
        const char* country;
        const char* state;
        const char* object;
        const char* percent;
        const char* creditKey;
    } members[] = {
        {&Section22_DrawStateMap_SE, "Sweden", "Gotland", "maps/sweden.php?s=GL&p=100' type='image/svg+xml' width='260' height='560'>", "(4.76%)", "Copy_Map_SE"},
        {&Section22_DrawStateMap_FR, "France", "Corse", "maps/france.php?s=CO&p=100' type='image/svg+xml' width='588' height='550'>", "(4.55%)", "Copy_Map_SE"},
        {&Section22_DrawStateMap_AT, "Austria", "Tirol", "maps/austria.php?s=TI&p=100' type='image/svg+xml' width='628' height='350'>", "(11.1%)", nullptr},
        {&Section22_DrawStateMap_CZ, "Czech Republic", "Vysocina", "maps/czech.php?s=VY&p=100' type='image/svg+xml' width='640' height='366'>", "(7.14%)", nullptr},
        {&Section22_DrawStateMap_NL, "Netherlands", "Utrecht", "maps/netherlands.php?s=UT&p=100' type='image/svg+xml' width='414' height='480'>", "(8.33%)", nullptr},
    };
    for (const auto& m : members) {
        const QString html = f.draw(m.drawer, rowsOf(QLatin1String(m.country), {{m.state, 2}}));
        EXPECT_TRUE(html.contains(QStringLiteral("<object data='") + f.page.DomainPrefix() + QLatin1String(m.object)))
            << m.country;
        EXPECT_TRUE(countLine(html).contains(QLatin1String(m.percent))) << m.country;
        if (m.creditKey) {
            f.page.LanguageQuery(QLatin1String(m.creditKey));
            EXPECT_EQ(f.credit, QStringLiteral("<i>") + f.page.LanguageBuffer() + QStringLiteral("</i>"));
        } else {
            EXPECT_EQ(f.credit, QString()) << m.country;
        }
    }
    // Austria's names follow their flags without a space.
    const QString html = f.draw(&Section22_DrawStateMap_AT, rowsOf(QStringLiteral("Austria"), {{"Wien", 4}}));
    EXPECT_TRUE(stateList(html).endsWith(QStringLiteral("alt='wi'/>Wien:4</span>")));
}

TEST(StateMapScript, ListAndFlagSwitches)
{
    StateMapFixture f;
    const StateList rows = rowsOf(QStringLiteral("Germany"), {{"Bayern", 10}, {"Hessen", 2}});
    f.settings().Settings_Set_Boolean(22, QStringLiteral("ShowFlags"), false);
    QString html = f.draw(&Section22_DrawStateMap_DE, rows);
    EXPECT_EQ(stateList(html), QStringLiteral("<span style='white-space: nowrap;'>Bayern:10,</span> "
                                              "<span style='white-space: nowrap;'>Hessen:2</span>"));
    f.settings().Settings_Set_Boolean(22, QStringLiteral("ShowStatesBelowMap"), false);
    html = f.draw(&Section22_DrawStateMap_DE, rows);
    EXPECT_TRUE(html.endsWith(QStringLiteral("(12.5%).</i><br />\r\n</td></tr>\r\n")));
}

// --- Centre line, in both families.

TEST(StateMapCentre, OnlyWithMapTypesAndQualifyingFinds)
{
    StateMapFixture f;
    f.add({.date = QStringLiteral("2024-05-01"), .latitude = 51.0, .longitude = 10.0});
    f.add({.date = QStringLiteral("2024-05-02"), .latitude = 52.0, .longitude = 11.0});
    f.add({.date = QStringLiteral("2024-05-03"), .type = 7, .country = QStringLiteral("United States"),
           .latitude = 40.0, .longitude = -100.0});
    f.analyse(QDate(2026, 3, 10));
    const QVector<quint32> germanFinds{0, 1};
    const QVector<quint32> americanFinds{2};
    StateList germany = rowsOf(QStringLiteral("Germany"), {{"Bayern", 2}});
    germany.finds = &germanFinds;
    StateList states = rowsOf(QStringLiteral("United States"), {{"Kansas", 1}});
    states.finds = &americanFinds;
    f.settings().Settings_Set_Boolean(22, QStringLiteral("CalcMapCenter"), true);

    for (const char* type : {"EXTRA", "LIST"}) {
        f.settings().Settings_Set_String(22, QStringLiteral("CalcCenterType"), QLatin1String(type));
        EXPECT_FALSE(f.draw(&Section22_DrawStateMap_DE, germany).contains(QStringLiteral("centroid"))) << type;
    }
    for (const char* type : {"MAP", "LIST+MAP"}) {
        f.settings().Settings_Set_String(22, QStringLiteral("CalcCenterType"), QLatin1String(type));
        const QString html = f.draw(&Section22_DrawStateMap_DE, germany);
        EXPECT_TRUE(html.contains(QStringLiteral("text-align: center;'>\r\n<i>Cache centroid: Lat: <b>N 51&deg; 30.000</b>, "
                                                 "Lon: <b>E 10&deg; 30.000</b>")))
            << type;
    }

    // The only US find is a virtual one, which section 22 leaves out: no centre, no line.
    f.settings().Settings_Set_Boolean(22, QStringLiteral("IncludeVirtual"), false);
    const QString html = f.draw(&Section22_DrawStateMap_US, states);
    EXPECT_FALSE(html.contains(QStringLiteral("centroid")));
    EXPECT_FALSE(html.contains(QStringLiteral("nan")));
    EXPECT_TRUE(html.contains(QStringLiteral("text-align: center;'>\r\n<i>Fizzy Bear successfully")));
}

// --- Maps of the visited-regions service.

TEST(StateMapService, GoldenUnitedStates)
{
    StateMapFixture f;
    Analysis::Init_States(f.data);
    StateList rows = rowsOf(QStringLiteral("United States"), {{"Texas", 3}, {"", 2}}, 1);
    rows.names[1] = QStringLiteral("<i>-not specified-</i>");
    const QString html = f.draw(&Section22_DrawStateMap_US, rows);
    EXPECT_SECTION(html, "statemap_unitedstates.html");
    EXPECT_EQ(visited(html), QStringLiteral("TX"));
    EXPECT_EQ(countLine(html).toStdString(),
              "Fizzy Bear successfully searched in <b>1</b> (federal) state in this country (1.96%).");
    f.page.LanguageQuery(QStringLiteral("Copy_Map_World66"));
    EXPECT_EQ(f.credit, QStringLiteral("<i>") + f.page.LanguageBuffer() + QStringLiteral("</i>"));
}

TEST(StateMapService, CodeStringsAndShares)
{
    StateMapFixture f;
    Analysis::Init_States(f.data);
    EXPECT_EQ(visited(f.draw(&Section22_DrawStateMap_US,
                             rowsOf(QStringLiteral("United States"), {{"Texas", 1}, {"Alaska", 1}}))),
              QStringLiteral("TXAK"));
    EXPECT_EQ(visited(f.draw(&Section22_DrawStateMap_US,
                             rowsOf(QStringLiteral("United States"), {{"Alaska", 1}, {"Texas", 1}}))),
              QStringLiteral("AKTX"));
    // No known state: the service gets "XX" for the US, nothing for Canada.
    EXPECT_EQ(visited(f.draw(&Section22_DrawStateMap_US, rowsOf(QStringLiteral("United States"), {{"Atlantis", 1}}))),
              QStringLiteral("XX"));
    const QString canada = f.draw(&Section22_DrawStateMap_CA, rowsOf(QStringLiteral("Canada"), {{"Yukon", 1}}));
    EXPECT_TRUE(canada.contains(QLatin1String(
        "/myworld66/visitedCanadianStates/countrymap?visited=' alt='Map of provinces in Canada cached in' />")));

    const QString three = f.draw(&Section22_DrawStateMap_US,
                                 rowsOf(QStringLiteral("United States"), {{"Ohio", 1}, {"Iowa", 2}, {"Utah", 3}}));
    EXPECT_TRUE(countLine(three).contains(QStringLiteral("<b>3</b>")));
    EXPECT_TRUE(countLine(three).endsWith(QStringLiteral("(5.88%).")));
    const QString one = f.draw(&Section22_DrawStateMap_CA, rowsOf(QStringLiteral("Canada"), {{"Quebec", 4}}));
    EXPECT_EQ(visited(one), QStringLiteral("QU"));
    EXPECT_TRUE(countLine(one).endsWith(QStringLiteral("(7.69%).")));
    EXPECT_EQ(stateList(one), flagItem(f, QStringLiteral("stateflags/ca/20x12/"), QStringLiteral("qu"),
                                       QStringLiteral("Quebec:4</span>")));

    // All 51 US regions: 100%.
    StateList all;
    for (int i = 1; i <= 51; ++i) {
        all.names << f.data.StateUSLong[size_t(i)];
        all.counts << 1;
    }
    EXPECT_TRUE(countLine(f.draw(&Section22_DrawStateMap_US, all)).endsWith(QStringLiteral("(100%).")));
}

// --- Section 22 draws the map of every country that has one.

TEST(StateMapSeam, EveryCountryHasItsDrawer)
{
    const struct {
        const char* country;
        QString (*drawer)(PageContext&, const StateList&);
        const char* folder;
    } countries[] = {
        {"Germany", &Section22_DrawStateMap_DE, "stateflags/de/20x12/"},
        {"Sweden", &Section22_DrawStateMap_SE, "stateflags/se/20x12/"},
        {"France", &Section22_DrawStateMap_FR, "stateflags/fr/20x12/"},
        {"Austria", &Section22_DrawStateMap_AT, "stateflags/at/20x12/"},
        {"Czech Republic", &Section22_DrawStateMap_CZ, "stateflags/cz/20x12/"},
        {"Netherlands", &Section22_DrawStateMap_NL, "stateflags/nl/20x12/"},
        {"United States", &Section22_DrawStateMap_US, "stateflags/us/20x12/"},
        {"Canada", &Section22_DrawStateMap_CA, "stateflags/ca/20x12/"},
    };
    for (const auto& c : countries) {
        const StateMapCountry* entry = StateMapOf(QString::fromLatin1(c.country).toUpper());
        ASSERT_NE(entry, nullptr) << c.country;
        EXPECT_EQ(entry->drawMap, c.drawer) << c.country;
        EXPECT_EQ(QString::fromUtf16(entry->flagFolder), QLatin1String(c.folder));
    }
    EXPECT_EQ(StateMapOf(QStringLiteral("Italy")), nullptr);
}

TEST(StateMapSeam, SectionTwentyTwoDrawsTheUnitedStates)
{
    SectionFixture f;
    Analysis::Init_States(f.data);
    for (const char* state : {"Texas", "Alaska", "Texas"}) {
        f.add({.date = QStringLiteral("2024-05-01"), .country = QStringLiteral("United States")});
        f.data.ArrayFoundState.set(f.data.CountFounds - 1, QString(QLatin1String(state)));
    }
    f.analyse(QDate(2026, 3, 10));
    f.app().SpecialCountries_AddEntry(QStringLiteral("United States"), false, true);
    f.page.LanguageQuery(QStringLiteral("Copy_Map_World66"));
    const QString credit = f.page.LanguageBuffer();
    const QString html = f.write([](PageContext& page) { Section22_SpecialCountries(page, QStringLiteral("United States")); });
    // Alphabetical rows: Alaska, Texas.
    EXPECT_EQ(visited(html), QStringLiteral("AKTX"));
    EXPECT_TRUE(html.contains(QStringLiteral("<hr /><i>") + credit + QStringLiteral("</i></td></tr>")));
}
