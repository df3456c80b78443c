/*
 * Checks that Centroid averages find positions, taken from a StatisticsData by index or passed as
 * latitude and longitude, and handles means across the date line, and that Mercator converts
 * degrees to whole world pixels and back. A centroid is empty when fresh or after Init_Centroid
 * and reports no mean until something is added.
 */
#include "model/centroid.h"
#include "model/mercator.h"

#include "findfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using CacheLedger::Centroid;

namespace {

// Builds a ledger with one find per pair, latitude first.
StatisticsData findsAt(const std::vector<std::pair<double, double>>& positions)
{
    StatisticsData data;
    for (const auto& [lat, lon] : positions) {
        FindEntry f;
        f.latitude = lat;
        f.longitude = lon;
        addFind(data, f);
    }
    return data;
}

} // namespace

TEST(Centroid, MeanPositionAcrossTheDateLine)
{
    struct Case { std::vector<std::pair<double, double>> positions; double lat; double lon; };
    // A later longitude is taken 360 away when that brings it nearer the earlier ones; a mean of
    // exactly ±180 stays, and a mean beyond that range is brought back into it.
    const Case cases[] = {
        {{{10, 7}, {20, 7}}, 15.0, 7.0},
        // The second longitude is taken as 181 / -181; the mean 180 / -180 is kept as it is.
        {{{0, 179}, {0, -179}}, 0.0, 180.0},
        {{{0, -179}, {0, 179}}, 0.0, -180.0},
        // -170 as 190, -175 as 185: 545 / 3 = 181.67, brought to -178.33.
        {{{0, 170}, {0, -170}, {0, -175}}, 0.0, 545.0 / 3.0 - 360.0},
        {{{-33.5, 151.2}}, -33.5, 151.2},
    };
    for (const Case& c : cases) {
        const StatisticsData data = findsAt(c.positions);
        Centroid centroid;
        centroid.Init_Centroid();
        for (quint32 i = 0; i < data.CountFounds; ++i)
            centroid.Add_Centroid(data, i);
        const auto mean = centroid.Get_Centroid();
        ASSERT_TRUE(mean.has_value());
        EXPECT_DOUBLE_EQ((*mean)[0], c.lat);
        EXPECT_NEAR((*mean)[1], c.lon, 1e-12);
    }
}

TEST(Centroid, NothingAddedGivesNoPositionInsteadOfNaN)
{
    Centroid centroid;
    EXPECT_TRUE(centroid.isEmpty());
    EXPECT_FALSE(centroid.Get_Centroid().has_value());

    // A reset after use empties it again; an index beyond the finds adds nothing.
    const StatisticsData data = findsAt({{10, 20}});
    centroid.Add_Centroid(data, 0);
    EXPECT_EQ(centroid.count(), 1u);
    centroid.Init_Centroid();
    centroid.Add_Centroid(data, 1);
    EXPECT_TRUE(centroid.isEmpty());
    EXPECT_FALSE(centroid.Get_Centroid().has_value());
}

TEST(Centroid, ReadingTheMeanTwiceGivesTheSameMean)
{
    const StatisticsData data = findsAt({{10, 20}, {30, 40}});
    Centroid centroid;
    centroid.Add_Centroid(data, 0);
    centroid.Add_Centroid(data, 1);
    const auto first = centroid.Get_Centroid();
    // Reading the mean leaves the sums intact, so a second read matches the first: (10 + 30) / 2
    // and (20 + 40) / 2.
    const auto second = centroid.Get_Centroid();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);
    EXPECT_DOUBLE_EQ((*first)[0], 20.0);
    EXPECT_DOUBLE_EQ((*first)[1], 30.0);
}

TEST(Centroid, CountsBeyondSixteenBits)
{
    Centroid centroid;
    // Alternating latitudes 20 and 10 at longitude 5 must average to 15 and 5 over a count past
    // 65535.
    for (int i = 0; i < 70000; ++i)
        centroid.Add_Centroid(i % 2 ? 10.0 : 20.0, 5.0);
    EXPECT_EQ(centroid.count(), 70000u);
    const auto mean = centroid.Get_Centroid();
    ASSERT_TRUE(mean);
    EXPECT_NEAR((*mean)[0], 15.0, 1e-9);
    EXPECT_NEAR((*mean)[1], 5.0, 1e-9);
}

TEST(Mercator, KnownPixels)
{
    using namespace Mercator;
    // The centre of the world plane, 0°, lies at half the pixel value of 180°, and -180° lies at
    // 0.
    EXPECT_EQ(LToX(0), 268435456.0);
    EXPECT_EQ(LToY(0), 268435456.0);
    EXPECT_EQ(LToX(180), 536870912.0);
    EXPECT_EQ(LToX(-180), 0.0);
    EXPECT_EQ(XToL(268435456.0), 0.0);
    // The 0.4 pixel is rounded away before converting, so the result is exactly 0°.
    EXPECT_EQ(XToL(268435456.4), 0.0); // brought to a whole pixel first
    EXPECT_EQ(YToL(268435456.0), 0.0);
    // Whole pixels, south grows downwards.
    const double y = LToY(50.0);
    EXPECT_EQ(y, std::round(y));
    EXPECT_LT(y, LToY(0));
    EXPECT_GT(LToY(-50.0), LToY(0));
    EXPECT_NEAR(YToL(LToY(50.0)), 50.0, 1e-6);
    EXPECT_NEAR(XToL(LToX(-123.456)), -123.456, 1e-6);
    // Beyond about 85.05 degrees the plane ends; at the pole no finite value results.
    EXPECT_LT(LToY(85.1), 0.0);
    EXPECT_GT(LToY(85.0), 0.0);
    EXPECT_FALSE(std::isfinite(LToY(90.0)));
}
