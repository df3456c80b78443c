#include "analysis/findqueries.h"
#include "analysis_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Analysis;
using namespace AnalysisFixture;

namespace {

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
        const auto center = Get_Geographic_Center(at(c.finds), settings, 15, QString());
        ASSERT_TRUE(center.has_value());
        EXPECT_DOUBLE_EQ(center->latitude, c.latitude);
        EXPECT_NEAR(center->longitude, c.longitude, 1e-9);
    }
}

TEST(AnalysisCenter, CountryAndSwitches)
{
    Settings settings;
    StatisticsData data;
    addFind(data, {.date = "2015-01-01", .country = "Austria", .latitude = 47.0, .longitude = 13.0});
    addFind(data, {.date = "2015-01-01", .country = "Germany", .latitude = 51.0, .longitude = 10.0});
    addFind(data, {.date = "2015-01-01", .country = "austria", .latitude = 48.0, .longitude = 15.0});
    addFind(data, {.date = "2015-01-01", .country = "Austria", .latitude = 0.0, .longitude = 0.0, .type = kVirtual});
    addFind(data, {.date = "2015-01-01", .country = "Austria", .latitude = 0.0, .longitude = 0.0, .type = kLocationless});

    // Keys missing from the section: virtual and locationless finds are left out.
    auto center = Get_Geographic_Center(data, settings, 22, QStringLiteral("Austria"));
    ASSERT_TRUE(center.has_value());
    EXPECT_DOUBLE_EQ(center->latitude, 47.5);
    EXPECT_DOUBLE_EQ(center->longitude, 14.0);

    setSwitches(settings, 22, true, false);
    center = Get_Geographic_Center(data, settings, 22, QStringLiteral("Austria"));
    ASSERT_TRUE(center.has_value());
    EXPECT_DOUBLE_EQ(center->latitude, 95.0 / 3.0);

    setSwitches(settings, 22, true, true);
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
    QVector<QString> list{QString()};
    EXPECT_EQ(Get_Countries_NameList(data, list), 0);
    EXPECT_EQ(list, QVector<QString>({QString()}));
    EXPECT_EQ(Get_Countries_CountFinds(data, QStringLiteral("Germany"), true, true), 0u);

    addFind(data, {.date = "2015-01-01", .country = "Germany"});
    addFind(data, {.date = "2015-01-01", .country = "austria"});
    addFind(data, {.date = "2015-01-01", .country = "Germany", .type = kVirtual});
    addFind(data, {.date = "2015-01-01", .country = ""});
    addFind(data, {.date = "2015-01-01", .country = "Austria", .type = kLocationless});
    addFind(data, {.date = "2015-01-01", .country = "Germany", .container = 5});
    list = {"x", "y", "z", "w", "v"};
    EXPECT_EQ(Get_Countries_NameList(data, list), 3);
    EXPECT_EQ(list, QVector<QString>({"", "austria", "Germany"}));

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
    data.FilterSettings = {1, 2, 1, 1};
    data.FilterCacheName = QStringLiteral("x");
    data.FilterTerrainFrom = 5;
    FilterReset(data);
    EXPECT_EQ(data.FilterSettings, (std::array<quint8, 4>{0, 0, 0, 0}));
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
    for (size_t i = 0; i < 4; ++i) {
        StatisticsData one;
        FilterReset(one);
        one.FilterSettings[i] = 1;
        EXPECT_TRUE(FilterIsActive(one)) << i;
    }
    StatisticsData named;
    FilterReset(named);
    named.FilterCacheName = QStringLiteral(" ");
    EXPECT_TRUE(FilterIsActive(named));
    StatisticsData logged;
    FilterReset(logged);
    logged.FilterLogText = QStringLiteral("FTF");
    EXPECT_TRUE(FilterIsActive(logged));
}

TEST(AnalysisRepDigit, TwoToFiveEqualDigits)
{
    for (qint64 n : {11, 22, 99, 111, 5555, 99999})
        EXPECT_TRUE(IsRepDigit(n)) << n;
    for (qint64 n : {0, 1, 9, 10, 12, 100, 121, 1000, 111111, 999999, -11, -111, 1111111111})
        EXPECT_FALSE(IsRepDigit(n)) << n;
}
