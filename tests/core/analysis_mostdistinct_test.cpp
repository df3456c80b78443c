#include "analysis/analyzer.h"
#include "analysis/mostdistinct.h"
#include "analysis_fixture.h"

#include <gtest/gtest.h>

using namespace Analysis;
using namespace AnalysisFixture;

namespace {

QDate d(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

void counted(StatisticsData& data)
{
    CountFindsPerDate(data, QDate(2026, 1, 1));
}

std::array<bool, kCacheTypeCount> typesOf(std::initializer_list<int> codes)
{
    std::array<bool, kCacheTypeCount> flags{};
    for (int code : codes)
        flags[size_t(code)] = true;
    return flags;
}

} // namespace

TEST(AnalysisMostDistinct, NoFinds)
{
    StatisticsData data;
    counted(data);
    Settings settings;
    data.CountMostCacheTypes = 5;
    data.DateMostCountries = d("2011-11-11");
    EXPECT_EQ(Calc_MostCacheTypes(data), typesOf({}));
    EXPECT_EQ(data.CountMostCacheTypes, 0u);
    EXPECT_EQ(Calc_MostCountries(data, settings), QVector<QString>({QString()}));
    EXPECT_EQ(data.CountMostCountries, 0u);
    EXPECT_EQ(data.DateMostCountries, d("2011-11-11"));
    EXPECT_EQ(Calc_MostStates(data, settings), QVector<QString>({QString()}));
}

TEST(AnalysisMostDistinct, TypesTieRuleAndPruning)
{
    const struct {
        const char* name;
        std::vector<std::pair<const char*, int>> finds; // date, type
        quint32 count;
        const char* date;
        std::array<bool, kCacheTypeCount> types;
    } cases[] = {
        {"a single find", {{"2015-03-01", 3}}, 1, "2015-03-01", typesOf({3})},
        // Both days reach 3 types; the later has more finds than 3 and is examined.
        {"later day with more finds wins the tie",
         {{"2015-03-01", 2}, {"2015-03-01", 3}, {"2015-03-01", 5}, {"2015-03-09", 2}, {"2015-03-09", 6},
          {"2015-03-09", 8}, {"2015-03-09", 8}},
         3, "2015-03-09", typesOf({2, 6, 8})},
        // The later day has exactly 3 finds: never examined, the earlier day stays.
        {"later day with as many finds as types is passed over",
         {{"2015-03-01", 2}, {"2015-03-01", 3}, {"2015-03-01", 5}, {"2015-03-09", 2}, {"2015-03-09", 6},
          {"2015-03-09", 8}},
         3, "2015-03-01", typesOf({2, 3, 5})},
        {"virtual types count here", {{"2016-02-29", 7}, {"2016-02-29", 8}}, 2, "2016-02-29", typesOf({7, 8})},
        {"a find beyond 2025", {{"2026-01-02", 4}}, 1, "2026-01-02", typesOf({4})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StatisticsData data;
        for (const auto& [date, type] : c.finds)
            addFind(data, {.date = QString::fromLatin1(date), .type = quint8(type)});
        counted(data);
        EXPECT_EQ(Calc_MostCacheTypes(data), c.types);
        EXPECT_EQ(data.CountMostCacheTypes, c.count);
        EXPECT_EQ(data.DateMostCacheTypes, d(c.date));
    }
}

TEST(AnalysisMostDistinct, CountriesAndStates)
{
    Settings settings;
    setSwitches(settings, 15, false, true);
    StatisticsData data;
    // Day 1: two countries (one empty) among three finds, in order of first appearance.
    addFind(data, {.date = "2015-05-01", .country = "Germany", .state = "Bayern"});
    addFind(data, {.date = "2015-05-01", .country = "", .state = "Bayern"});
    addFind(data, {.date = "2015-05-01", .country = "GERMANY", .state = "Tirol"});
    // Day 2, across a month end: two countries again with three finds: it wins the tie.
    addFind(data, {.date = "2015-05-31", .country = "Austria", .state = "Tirol"});
    addFind(data, {.date = "2015-06-01", .country = "Italy", .state = "Tirol"});
    addFind(data, {.date = "2015-05-31", .country = "Italy", .state = "Tirol"});
    addFind(data, {.date = "2015-05-31", .country = "Austria", .state = "Tirol"});
    // A virtual find the section leaves out: a third country that does not count.
    addFind(data, {.date = "2015-05-31", .country = "Spain", .state = "Madrid", .type = kVirtual});
    counted(data);
    EXPECT_EQ(Calc_MostCountries(data, settings), QVector<QString>({"Austria", "Italy"}));
    EXPECT_EQ(data.CountMostCountries, 2u);
    EXPECT_EQ(data.DateMostCountries, d("2015-05-31"));
    EXPECT_EQ(Calc_MostStates(data, settings), QVector<QString>({"Bayern", "Tirol"}));
    EXPECT_EQ(data.CountMostStates, 2u);
    EXPECT_EQ(data.DateMostStates, d("2015-05-01"));

    // With virtual finds included Spain makes the 31st the day of three countries.
    setSwitches(settings, 15, true, true);
    EXPECT_EQ(Calc_MostCountries(data, settings), QVector<QString>({"Austria", "Italy", "Spain"}));
    EXPECT_EQ(data.CountMostCountries, 3u);
}

TEST(AnalysisMostDistinct, AllFindsFilteredOut)
{
    Settings settings;
    setSwitches(settings, 15, false, true);
    StatisticsData data;
    addFind(data, {.date = "2015-05-01", .country = "Germany", .type = kVirtual});
    addFind(data, {.date = "2015-05-03", .country = "Austria", .type = kVirtual});
    counted(data);
    // Every day with finds is examined while the best is 0: the date is the last one.
    EXPECT_EQ(Calc_MostCountries(data, settings), QVector<QString>());
    EXPECT_EQ(data.CountMostCountries, 0u);
    EXPECT_EQ(data.DateMostCountries, d("2015-05-03"));
    EXPECT_EQ(Calc_MostCacheTypes(data), typesOf({7}));
    EXPECT_EQ(data.CountMostCacheTypes, 1u);
}

// The grouping by day made once per analysis serves every walk; finds added after it
// are not missed, because the walk then groups them itself.
TEST(AnalysisMostDistinct, GroupingOfTheAnalysisIsReusedOnlyWhileItFits)
{
    StatisticsData data;
    addFind(data, {.date = "2015-05-01", .type = 0});
    addFind(data, {.date = "2015-05-02", .type = 2});
    addFind(data, {.date = "2015-05-01", .type = 3});
    counted(data);
    GroupFindsByDay(data);
    EXPECT_EQ(data.DayFindsOf, 3);
    EXPECT_EQ(Calc_MostCacheTypes(data), typesOf({0, 3}));

    addFind(data, {.date = "2015-05-02", .type = 5});
    addFind(data, {.date = "2015-05-02", .type = 6});
    counted(data);
    EXPECT_EQ(Calc_MostCacheTypes(data), typesOf({2, 5, 6}));
    EXPECT_EQ(data.CountMostCacheTypes, 3u);
}
