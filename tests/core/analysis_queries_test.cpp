/*
 * Checks the find queries of the analysis on small hand-built StatisticsData sets: the geographic
 * centre with its antimeridian handling and section switches, the country name list and
 * per-country counts, the list filter with its reset, activity test and per-find decision, and the
 * rep-digit test. Each test builds its finds with the fixture's addFind, which appends one find
 * and raises CountFounds, so a find's index is the order in which it was added. The section number
 * passed to a query picks the settings section whose virtual and locationless switches apply.
 */
#include "analysis/findqueries.h"
#include "analysis_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Analysis;
using namespace AnalysisFixture;

namespace {

// Builds one find per position, all with the same date and no other fields set, so a centre case
// varies only latitude and longitude.
StatisticsData at(std::initializer_list<std::pair<double, double>> positions)
{
    StatisticsData data;
    for (const auto& [lat, lon] : positions)
        addFind(data, {.date = "2015-01-01", .latitude = lat, .longitude = lon});
    return data;
}

} // namespace

TEST(AnalysisCenter, MeanPositionAndTheAntimeridian)
{
    const Settings settings;
    // Each case lists its finds in order along with the centre expected from them; the order
    // matters because the expected longitude depends on which side of the antimeridian the first
    // find lies.
    const struct {
        const char* name;
        std::initializer_list<std::pair<double, double>> finds;
        double latitude;
        double longitude;
    } cases[] = {
        {"plain mean", {{48.0, 11.0}, {50.0, 13.0}}, 49.0, 12.0},
        {"179 then -179", {{0.0, 179.0}, {0.0, -179.0}}, 0.0, 180.0},
        {"170 then -170", {{0.0, 170.0}, {0.0, -170.0}}, 0.0, 180.0},
        {"-170 then 170", {{0.0, -170.0}, {0.0, 170.0}}, 0.0, -180.0},
        {"three across the meridian", {{10.0, 178.0}, {20.0, -178.0}, {30.0, -176.0}}, 20.0, -178.666666666666667},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected values fit a mean taken after moving each later longitude by 360 to lie
        // near the first: 179 and -179 become 179 and 181, mean 180; -170 and 170 become -170 and
        // -190, mean -180; 178, -178 and -176 become 178, 182 and 184, mean 181.33, reported as
        // -178.67.
        const auto center = Get_Geographic_Center(at(c.finds), settings, 15, QString());
        ASSERT_TRUE(center.has_value());
        EXPECT_DOUBLE_EQ(center->latitude, c.latitude);
        // Longitude gets a tolerance because the three-find case ends in a repeating fraction.
        EXPECT_NEAR(center->longitude, c.longitude, 1e-9);
    }
}

TEST(AnalysisCenter, CountryAndSwitches)
{
    Settings settings;
    StatisticsData data;
    addFind(data, {.date = "2015-01-01", .country = "Austria", .latitude = 47.0, .longitude = 13.0});
    addFind(data, {.date = "2015-01-01", .country = "Germany", .latitude = 51.0, .longitude = 10.0});
    // The lowercase country must still match a query for Austria, since the country test ignores
    // case; with no switches the centre is the mean of 47/13 and 48/15.
    addFind(data, {.date = "2015-01-01", .country = "austria", .latitude = 48.0, .longitude = 15.0});
    // The virtual and locationless finds sit at 0/0, so each one that is let in pulls the mean
    // latitude toward zero, as the expected values below show.
    addFind(data, {.date = "2015-01-01", .country = "Austria", .latitude = 0.0, .longitude = 0.0, .type = kVirtual});
    addFind(data, {.date = "2015-01-01", .country = "Austria", .latitude = 0.0, .longitude = 0.0, .type = kLocationless});

    // Keys missing from the section: virtual and locationless finds are left out.
    auto center = Get_Geographic_Center(data, settings, 22, QStringLiteral("Austria"));
    ASSERT_TRUE(center.has_value());
    EXPECT_DOUBLE_EQ(center->latitude, 47.5);
    EXPECT_DOUBLE_EQ(center->longitude, 14.0);

    // setSwitches takes the virtual switch before the locationless one; with virtual on, the
    // virtual find joins the two Austria finds: (47 + 48 + 0) / 3 = 95/3.
    setSwitches(settings, 22, true, false);
    center = Get_Geographic_Center(data, settings, 22, QStringLiteral("Austria"));
    ASSERT_TRUE(center.has_value());
    EXPECT_DOUBLE_EQ(center->latitude, 95.0 / 3.0);

    setSwitches(settings, 22, true, true);
    // An empty country accepts every country, so with both switches on all five finds count: (47 +
    // 51 + 48 + 0 + 0) / 5.
    center = Get_Geographic_Center(data, settings, 22, QString());
    ASSERT_TRUE(center.has_value());
    EXPECT_DOUBLE_EQ(center->latitude, (47.0 + 51.0 + 48.0) / 5.0);

    // Nothing accepted: no centre, never a NaN.
    EXPECT_FALSE(Get_Geographic_Center(data, settings, 22, QStringLiteral("France")).has_value());
    EXPECT_FALSE(Get_Geographic_Center(StatisticsData(), settings, 15, QString()).has_value());
}

TEST(AnalysisCountries, NameListAndCounts)
{
    StatisticsData data;
    // The list starts with one element to show that an empty data set returns 0 and leaves the
    // list as it was instead of clearing it.
    QVector<QString> list{QString()};
    EXPECT_EQ(Get_Countries_NameList(data, list), 0);
    EXPECT_EQ(list, QVector<QString>({QString()}));
    EXPECT_EQ(Get_Countries_CountFinds(data, QStringLiteral("Germany"), true, true), 0u);

    addFind(data, {.date = "2015-01-01", .country = "Germany"});
    addFind(data, {.date = "2015-01-01", .country = "austria"});
    addFind(data, {.date = "2015-01-01", .country = "Germany", .type = kVirtual});
    addFind(data, {.date = "2015-01-01", .country = ""});
    addFind(data, {.date = "2015-01-01", .country = "Austria", .type = kLocationless});
    // A traditional find with container 5 counts as virtual, as the counts below show: Germany
    // without virtual finds is 1, not 2.
    addFind(data, {.date = "2015-01-01", .country = "Germany", .container = 5});
    list = {"x", "y", "z", "w", "v"};
    // The list is replaced, not appended to: the five old entries become the three distinct names,
    // sorted without regard to case, and each name keeps the spelling of its first find, so
    // "austria" wins over the later "Austria".
    EXPECT_EQ(Get_Countries_NameList(data, list), 3);
    EXPECT_EQ(list, QVector<QString>({"", "austria", "Germany"}));

    // Germany has one plain, one virtual and one container-5 find, so 3 with virtual finds allowed
    // and 1 without; Austria has one plain and one locationless find, so 2 or 1; names match
    // without regard to case, and an empty name counts the one find that has no country.
    const struct { const char* country; bool virt; bool locationless; quint32 count; } cases[] = {
        {"Germany", true, true, 3},
        {"Germany", false, true, 1},
        {"GERMANY", false, false, 1},
        {"Austria", true, true, 2},
        {"Austria", true, false, 1},
        {"", true, true, 1},
        {"France", true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        EXPECT_EQ(Get_Countries_CountFinds(data, QString::fromUtf8(c.country), c.virt, c.locationless), c.count);
    }
}

TEST(AnalysisListFilter, ResetAndActive)
{
    StatisticsData data;
    // Nonzero switches, a name and a moved bound give the reset something to undo in every kind of
    // field.
    data.FilterSettings = {1, 2, 1, 1};
    data.FilterCacheName = QStringLiteral("x");
    data.FilterTerrainFrom = 5;
    FilterReset(data);
    EXPECT_EQ(data.FilterSettings, (std::array<quint8, 4>{0, 0, 0, 0}));
    // Bounds are stored doubled, in half-star steps: 2 is one star and 10 is five, so the reset
    // range covers every rating.
    EXPECT_EQ(data.FilterTerrainFrom, 2);
    EXPECT_EQ(data.FilterTerrainTo, 10);
    EXPECT_EQ(data.FilterDifficultyFrom, 2);
    EXPECT_EQ(data.FilterDifficultyTo, 10);
    EXPECT_TRUE(data.FilterCacheName.isEmpty());
    EXPECT_TRUE(data.FilterLogText.isEmpty());
    EXPECT_FALSE(FilterIsActive(data));

    // Bounds alone never make the filter active.
    data.FilterTerrainFrom = 4;
    data.FilterDifficultyTo = 6;
    EXPECT_FALSE(FilterIsActive(data));
    // Any one of the four switches at value 1 is enough on its own to make the filter active.
    for (size_t i = 0; i < 4; ++i) {
        StatisticsData one;
        FilterReset(one);
        one.FilterSettings[i] = 1;
        EXPECT_TRUE(FilterIsActive(one)) << i;
    }
    StatisticsData named;
    FilterReset(named);
    named.FilterCacheName = QStringLiteral(" ");
    // A single blank counts as a name, so activity depends on the text being empty, not on trimmed
    // text.
    EXPECT_TRUE(FilterIsActive(named));
    StatisticsData logged;
    FilterReset(logged);
    logged.FilterLogText = QStringLiteral("FTF");
    EXPECT_TRUE(FilterIsActive(logged));
}

TEST(AnalysisRepDigit, TwoToFiveEqualDigits)
{
    // Two to five equal digits qualify; a single digit, six or more digits, zero and negative
    // numbers do not.
    for (qint64 n : {11, 22, 99, 111, 5555, 99999})
        EXPECT_TRUE(IsRepDigit(n)) << n;
    for (qint64 n : {0, 1, 9, 10, 12, 100, 121, 1000, 111111, 999999, -11, -111, 1111111111})
        EXPECT_FALSE(IsRepDigit(n)) << n;
}

TEST(AnalysisListFilter, EverySwitchRangeAndTextAgainstFourFinds)
{
    // 0 "Big Cave Hunt" D1.5 T1 active, log with "FTF", in the list
    // 1 "CAVERN"        D2   T5 archived, log "tftc"
    // 2 "Old Mill"      D5   T2 active, no log, in the list
    // 3 "Mill Pond"     D1   T3 archived, log "found it"
    StatisticsData data;
    // Difficulty and terrain are given doubled, as they are stored, so 3 means 1.5 and 10 means 5.
    const struct {
        const char* name;
        quint8 difficulty, terrain;
        bool archived;
        const char* log;
    } finds[] = {{"Big Cave Hunt", 3, 2, false, "Great FTF!"},
                 {"CAVERN", 4, 10, true, "tftc"},
                 {"Old Mill", 10, 4, false, ""},
                 {"Mill Pond", 2, 6, true, "found it"}};
    for (const auto& f : finds) {
        addFind(data, {.date = "2015-01-01", .difficulty = f.difficulty, .terrain = f.terrain,
                       .logText = QString::fromUtf8(f.log)});
        // addFind has already raised CountFounds, so CountFounds - 1 is the find just added, and
        // its name and archived flag are written there.
        const qsizetype i = data.CountFounds - 1;
        data.ArrayFoundName.set(i, QString::fromUtf8(f.name));
        data.ArrayFoundArchived[i] = f.archived;
    }
    // Whether each find is in the current list; it is handed to FilterAccepts per find and matches
    // the listing in the comment above.
    const bool inList[] = {true, false, true, false};

    // Every case sets all seven filter fields so that nothing carries over from the case before.
    // Switch 0 tests the list (1 keeps finds not in it, 2 keeps finds in it), and switch 1 tests
    // the archived state (1 keeps active finds, 2 keeps archived ones). Switches 2 and 3 turn the
    // terrain and difficulty ranges on only at value 1. Any other value, and any range while its
    // switch is off, filters nothing.
    const struct {
        const char* what;
        std::array<quint8, 4> switches;
        quint8 tFrom = 2, tTo = 10, dFrom = 2, dTo = 10;
        const char* name = "";
        const char* log = "";
        const char* shown; // per find, '1' listed
    } cases[] = {
        {"neutral", {0, 0, 0, 0}, 2, 10, 2, 10, "", "", "1111"},
        {"only unselected", {1, 0, 0, 0}, 2, 10, 2, 10, "", "", "0101"},
        {"only selected", {2, 0, 0, 0}, 2, 10, 2, 10, "", "", "1010"},
        {"selection value 3 is no test", {3, 0, 0, 0}, 2, 10, 2, 10, "", "", "1111"},
        {"only active", {0, 1, 0, 0}, 2, 10, 2, 10, "", "", "1010"},
        {"only archived", {0, 2, 0, 0}, 2, 10, 2, 10, "", "", "0101"},
        {"archived value 3 is no test", {0, 3, 0, 0}, 2, 10, 2, 10, "", "", "1111"},
        {"terrain 1 to 1", {0, 0, 1, 0}, 2, 2, 2, 10, "", "", "1000"},
        {"terrain 2 to 5, bounds inclusive", {0, 0, 1, 0}, 4, 10, 2, 10, "", "", "0111"},
        {"terrain from above to", {0, 0, 1, 0}, 6, 4, 2, 10, "", "", "0000"},
        {"terrain switch 2 counts as off", {0, 0, 2, 0}, 2, 2, 2, 10, "", "", "1111"},
        {"terrain range while off", {0, 0, 0, 0}, 2, 2, 2, 10, "", "", "1111"},
        {"difficulty 1.5 to 2", {0, 0, 0, 1}, 2, 10, 3, 4, "", "", "1100"},
        {"difficulty 5 to 5", {0, 0, 0, 1}, 2, 10, 10, 10, "", "", "0010"},
        {"difficulty from above to", {0, 0, 0, 1}, 2, 10, 8, 2, "", "", "0000"},
        {"name, any case", {0, 0, 0, 0}, 2, 10, 2, 10, "cave", "", "1100"},
        {"name in capitals", {0, 0, 0, 0}, 2, 10, 2, 10, "MILL", "", "0011"},
        {"name of a blank", {0, 0, 0, 0}, 2, 10, 2, 10, " ", "", "1011"},
        {"log text, any case", {0, 0, 0, 0}, 2, 10, 2, 10, "", "ftf", "1000"},
        {"everything at once", {2, 1, 1, 1}, 2, 10, 2, 10, "mill", "", "0010"},
    };
    // Worked case "terrain 2 to 5": bounds 4 to 10 keep terrains 10, 4 and 6 and drop find 0 with
    // terrain 2, giving 0111. In "everything at once", finds 0 and 2 are both in the list and
    // active and pass the full ranges, but only "Old Mill" contains "mill", giving 0010.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data.FilterSettings = c.switches;
        data.FilterTerrainFrom = c.tFrom;
        data.FilterTerrainTo = c.tTo;
        data.FilterDifficultyFrom = c.dFrom;
        data.FilterDifficultyTo = c.dTo;
        data.FilterCacheName = QString::fromUtf8(c.name);
        data.FilterLogText = QString::fromUtf8(c.log);
        QString shown;
        for (quint32 i = 0; i < 4; ++i)
            shown += FilterAccepts(data, i, inList[i]) ? u'1' : u'0';
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
    }
    FilterReset(data);
    // With every switch off, index 4, one past the last find, is still rejected.
    EXPECT_FALSE(FilterAccepts(data, 4, false)) << "no such find";
}
