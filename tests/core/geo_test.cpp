/*
 * Checks the geographic helpers against fixed cases: the distance between two positions in the
 * unit the settings name, the text of a decimal degree as hemisphere, degrees and minutes, the
 * parsing of such text back into degrees, and the choice of the home position valid on a date.
 * Each test builds its own inputs through withUnit or homes, so no test depends on another.
 * Distances are compared with EXPECT_DOUBLE_EQ, so the rounded results must match to within a few
 * units in the last place.
 */
#include "model/homes.h"
#include "model/tools.h"

#include "settings/settings.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>

namespace {

// Stores the unit text as given, with no trimming or case folding, so each case tests exactly the
// text a user could have typed.
Settings withUnit(const QString& unit)
{
    Settings settings;
    settings.Settings_Set_String(0, QStringLiteral("DistanceUnit"), unit);
    return settings;
}

} // namespace

TEST(GeoDistance, UnitsAndRounding)
{
    // Only "kilometres", in any letter case, selects kilometres here; "km", an empty text and
    // "miles" all expect 290.593, which is 467.664 divided by about 1.609.
    struct Case { const char* unit; double lat1, lon1, lat2, lon2; double expected; };
    const Case cases[] = {
        {"kilometres", 52, 13, 48, 11, 467.664},
        {"KILOMETRES", 52, 13, 48, 11, 467.664},
        {"miles", 52, 13, 48, 11, 290.593},
        {"km", 52, 13, 48, 11, 290.593},
        {"", 52, 13, 48, 11, 290.593},
        // Identical positions are nudged apart and never measure 0.
        {"kilometres", 0, 0, 0, 0, 0.002},
        {"miles", 0, 0, 0, 0, 0.001},
        {"kilometres", 50, 8, 50, 8, 0.001},
    };
    // Each case gets fresh settings, and the failure message prints the unit and both positions so
    // the failing row can be found.
    for (const auto& c : cases) {
        const Settings settings = withUnit(QString::fromLatin1(c.unit));
        EXPECT_DOUBLE_EQ(Tools::CalcDistance(settings, c.lat1, c.lon1, c.lat2, c.lon2), c.expected)
            << c.unit << " " << c.lat1 << "," << c.lon1 << " " << c.lat2 << "," << c.lon2;
    }
}

TEST(GeoDistance, OnlyTheEqualCoordinateOfTheSecondPositionIsNudged)
{
    const Settings km = withUnit(QStringLiteral("kilometres"));
    // The first two checks show what the nudge is: with equal latitudes, 50,8 to 50,9 measures
    // exactly as 50,8 to 50.00001,9, and with equal longitudes the second longitude moves by
    // 0.00001 instead.
    EXPECT_DOUBLE_EQ(Tools::CalcDistance(km, 50, 8, 50, 9), Tools::CalcDistance(km, 50, 8, 50.00001, 9));
    EXPECT_DOUBLE_EQ(Tools::CalcDistance(km, 50, 8, 51, 8), Tools::CalcDistance(km, 50, 8, 51, 8.00001));
    // Distinct coordinates are left alone: 0.00001 degrees of latitude is about 1.1 m.
    EXPECT_DOUBLE_EQ(Tools::CalcDistance(km, 0, 0, 0.5, 0), Tools::CalcDistance(km, 0, 0, 0.5, 0.00001));
    // A negative angle keeps its sign, so -90 degrees gives minus half of pi.
    EXPECT_DOUBLE_EQ(Tools::Radians(180.0), 3.141592653589793);
    EXPECT_DOUBLE_EQ(Tools::Radians(-90.0), -3.141592653589793 / 2);
}

TEST(GeoDistance, NearlyIdenticalPositionsGiveZeroNotNaN)
{
    // Positions a tenth of a micro-degree apart, where rounding pushes the cosine
    // sum just above 1.
    struct Case { double lat1, lon1, lat2, lon2; };
    // These pairs differ in every coordinate, so unlike the identical positions above, which
    // measure at least 0.001, they must come out as exactly zero.
    const Case cases[] = {
        {-64.00560302153791, 69.40551765898428, -64.00560301153791, 69.40551775898427},
        {-54.985616994412254, -157.00943104328493, -54.98561699431225, -157.00943104318495},
        {-85.48833615021393, -0.9141321958044273, -85.48833614921392, -0.9141321957044273},
        {-0.3049929974896486, -9.10651256564924, -0.3049928974896486, -9.106512555649239},
    };
    for (const char* unit : {"kilometres", "miles"}) {
        const Settings settings = withUnit(QString::fromLatin1(unit));
        for (const auto& c : cases) {
            // The result is checked for NaN first, so a NaN is reported as NaN and not only as a
            // mismatch with 0.
            const double d = Tools::CalcDistance(settings, c.lat1, c.lon1, c.lat2, c.lon2);
            EXPECT_FALSE(std::isnan(d)) << c.lat1;
            EXPECT_DOUBLE_EQ(d, 0.0) << c.lat1;
        }
    }
}

TEST(GeoDegrees, DecimalToDegreeText)
{
    // Minutes are the fraction of a degree times 60 with three decimals: -122.41942 leaves
    // 0.41942, times 60 is 25.1652, shown as 25.165; 89.999999 gives 59.99994, shown as 59.999 and
    // not rounded up to 60. A negative value picks S or W, -0.0 still gives N, and page mode
    // writes &deg; for the degree sign.
    struct Case { double value; bool latitude; bool page; const char16_t* text; };
    const Case cases[] = {
        {52.5, true, false, u"N 52\u00b0 30.000"},
        {52.5, true, true, u"N 52&deg; 30.000"},
        {-122.41942, false, false, u"W 122\u00b0 25.165"},
        {0.0, true, false, u"N 0\u00b0 00.000"},
        {-0.0, true, false, u"N 0\u00b0 00.000"},
        {0.0, false, false, u"E 0\u00b0 00.000"},
        {-0.5, true, false, u"S 0\u00b0 30.000"},
        {5.0125, true, false, u"N 5\u00b0 00.750"},
        {89.999999, true, false, u"N 89\u00b0 59.999"},
        {13.5, false, true, u"E 13&deg; 30.000"},
        // Whole thousandths of a minute a few units in the last place below their value
        // show that thousandth; 8.1 x 60 alone would truncate to 05.999.
        {8.1, true, false, u"N 8\u00b0 06.000"},
        {48.0 + 8.5 / 60.0, true, false, u"N 48\u00b0 08.500"},
        {11.575, false, true, u"E 11&deg; 34.500"},
        {-11.575, false, false, u"W 11\u00b0 34.500"},
        {std::nextafter(49.0, 0.0), true, false, u"N 49\u00b0 00.000"},
        // Further below, the truncation stands.
        {48.0 + 8.5 / 60.0 - 1e-9, true, false, u"N 48\u00b0 08.499"},
        {52.508333, true, false, u"N 52\u00b0 30.499"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tools::Conv_DecToDegString(c.value, c.latitude, c.page).toStdString(),
                  QString::fromUtf16(c.text).toStdString())
            << c.value;
}

// Every minute text typed into a coordinate field comes back unchanged, and a value a
// billionth of a degree below it shows the thousandth before.
TEST(GeoDegrees, TypedMinutesComeBackAsTyped)
{
    // Degrees 0, 8, 48 and 89 are tried as latitudes and 11 and 179 as longitudes, near zero and
    // near the top of each range.
    const struct {
        int degrees;
        bool latitude;
    } cases[] = {{0, true}, {8, true}, {48, true}, {89, true}, {11, false}, {179, false}};
    // Failures are collected instead of asserted one by one, since the loops make 360000 checks,
    // and only the count and the first five are printed.
    QStringList wrong;
    for (const auto& c : cases) {
        const QString prefix = (c.latitude ? QStringLiteral("N ") : QStringLiteral("E ")) + QString::number(c.degrees)
            + QStringLiteral("\u00b0 ");
        QString before;
        // m counts thousandths of a minute, 0 to 59999: m = 8500 gives minutes 8 and thousandths
        // 500, typed as 08.500 with both parts zero-padded.
        for (int m = 0; m < 60000; ++m) {
            const QString typed = prefix + QStringLiteral("%1.%2").arg(m / 1000, 2, 10, QLatin1Char('0'))
                                               .arg(m % 1000, 3, 10, QLatin1Char('0'));
            double value = 0.0;
            // A refused text is recorded and skips the display checks, since there is no parsed
            // value to show.
            if (!Tools::Check_Position(typed, c.latitude, value)) {
                wrong << typed + QStringLiteral(" refused");
                continue;
            }
            if (Tools::Conv_DecToDegString(value, c.latitude, false) != typed)
                wrong << typed + QStringLiteral(" shows ") + Tools::Conv_DecToDegString(value, c.latitude, false);
            // 1e-9 degrees is 6e-8 minutes, far less than a thousandth, so the display must fall
            // back to exactly the previous text; m = 0 has no previous text and is skipped.
            if (m > 0 && Tools::Conv_DecToDegString(value - 1e-9, c.latitude, false) != before)
                wrong << typed + QStringLiteral(" less 1e-9 shows ")
                        + Tools::Conv_DecToDegString(value - 1e-9, c.latitude, false);
            before = typed;
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " wrong, first: " << wrong.mid(0, 5).join(u"; ").toStdString();
}

TEST(GeoPosition, CheckPosition)
{
    // Named flags for the latitude argument show which range applies: 95 is refused as a latitude
    // but accepted as a longitude.
    constexpr bool kLat = true;
    constexpr bool kLon = false;
    struct Case { const char16_t* text; bool latitude; bool accepted; double value; };
    // Accepted forms include a hemisphere letter in either case, a degree sign or a space between
    // degrees and minutes, and a signed decimal with surrounding spaces. Minutes of exactly 60
    // carry into the degrees, so N 52 60 is 53, while 61 or a negative minute is refused, as is a
    // number with no leading digit.
    const Case cases[] = {
        {u"N 52\u00b0 30.5", kLat, true, 52.0 + 30.5 / 60.0},
        {u"s52 30", kLat, true, -52.5},
        {u"52\u00b030", kLat, true, 52.5},
        {u"-8.25", kLat, true, -8.25},
        {u"  +8.25  ", kLat, true, 8.25},
        {u"95", kLat, false, 0},
        {u"95", kLon, true, 95},
        {u"N 52 60", kLat, true, 53},
        {u"N 52 61", kLat, false, 0},
        {u"N 52 -1", kLat, false, 0},
        {u"52 30 S", kLat, true, 52.5},
        {u"", kLat, false, 0},
        {u"   ", kLat, false, 0},
        {u"+", kLat, false, 0},
        {u".5", kLat, false, 0},
        {u"\u00b052", kLat, false, 0},
        {u"X 52", kLat, false, 0},
        {u"N 90", kLat, true, 90},
        {u"S 90 0", kLat, true, -90},
        {u"W 8 15", kLon, true, -8.25},
        {u"E 180", kLon, true, 180},
        {u"w 180\u00b0 0", kLon, true, -180},
        {u"181", kLon, false, 0},
    };
    for (const auto& c : cases) {
        // Starting at -1.0 shows that the call writes the result even on refusal: every refused
        // case expects 0.
        double result = -1.0;
        const bool ok = Tools::Check_Position(QString::fromUtf16(c.text), c.latitude, result);
        const std::string label = QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(ok, c.accepted) << label;
        // A tolerance is used because 52 + 30.5 / 60 need not come out bit-identical by another
        // order of operations.
        EXPECT_NEAR(result, c.value, 1e-12) << label;
    }
}

TEST(GeoPosition, MinutesCannotCarryAValuePastTheLimit)
{
    struct Case { const char16_t* text; bool latitude; };
    // Each text starts within the range in whole degrees but adds minutes past 90 or 180, or has
    // minutes above 60; every one must be refused with result 0.
    const Case cases[] = {
        {u"N 90 30", true},        {u"S 90\u00b0 0.5", true}, {u"90.5", true},
        {u"E 180 30", false},      {u"W 180\u00b0 0.1", false}, {u"180.5", false},
        {u"N 89 61", true},
    };
    for (const auto& c : cases) {
        double result = -1.0;
        EXPECT_FALSE(Tools::Check_Position(QString::fromUtf16(c.text), c.latitude, result))
            << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(result, 0.0);
    }
    double result = 0.0;
    // 89 degrees and 60 minutes reach exactly 90 and are accepted, so the limit holds for the sum
    // and not only for the degrees.
    EXPECT_TRUE(Tools::Check_Position(QStringLiteral("N 89 60"), true, result));
    EXPECT_DOUBLE_EQ(result, 90.0);
}

namespace {

// Builds an app state whose HomeCount is the number of dates given, with the latitude, longitude
// and time-zone arrays sized to the since-dates.
AppState homes(const QList<QString>& since)
{
    AppState app;
    app.HomeCount = static_cast<int>(since.size());
    // An empty list still yields one since-date, an empty text, while HomeCount stays 0, so the
    // arrays are never empty and the count alone says that no home exists.
    app.HomeSince = since.isEmpty() ? QVector<QString>{QString()} : QVector<QString>(since);
    app.HomeLatitude.resize(app.HomeSince.size());
    app.HomeLongitude.resize(app.HomeSince.size());
    app.HomeTZ.resize(app.HomeSince.size());
    return app;
}

} // namespace

TEST(GeoHome, ValidOnDateInSortedList)
{
    const AppState app = homes({"2010-01-01", "2014-06-01", "2014-06-01"});
    struct Case { const char* date; int index; };
    // Indices 1 and 2 share 2014-06-01, and dates from then on return 2: of equal since-dates the
    // later index is chosen. A date before the first since-date returns -1.
    const Case cases[] = {
        {"2009-12-31", -1}, {"2010-01-01", 0}, {"2014-05-31", 0},
        {"2014-06-01", 2},  {"2020-01-01", 2}, {"2031-07-04", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get_HomeForDate(app, QString::fromLatin1(c.date)), c.index) << c.date;
    // No homes gives -1 even though the since array holds one empty entry, because HomeCount is 0.
    EXPECT_EQ(Get_HomeForDate(homes({}), QStringLiteral("2020-01-01")), -1);
}

TEST(GeoHome, OrderOfTheListDoesNotMatter)
{
    // Entered out of order: the latest since-date on or before the date wins.
    const AppState app = homes({"2014-06-01", "2010-01-01", "2018-03-15", "2014-06-01", "2012-02-02"});
    struct Case { const char* date; int index; };
    // Equal since-dates sit at indices 0 and 3 here, and 3 is returned, again the later index.
    const Case cases[] = {
        {"2009-12-31", -1}, {"2010-01-01", 1}, {"2012-02-01", 1}, {"2012-02-02", 4},
        {"2014-05-31", 4},  {"2014-06-01", 3}, {"2018-03-14", 3}, {"2018-03-15", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get_HomeForDate(app, QString::fromLatin1(c.date)), c.index) << c.date;
}

TEST(GeoHome, EmptySinceAndCountBelowArraySize)
{
    // An empty since-date is valid from the beginning of time.
    const AppState app = homes({"2015-01-01", ""});
    // The empty since-date at index 1 covers 2001; from 2015-01-01 on, index 0 has the later
    // since-date and wins.
    EXPECT_EQ(Get_HomeForDate(app, QStringLiteral("2001-01-01")), 1);
    EXPECT_EQ(Get_HomeForDate(app, QStringLiteral("2015-01-01")), 0);

    // Entries at and beyond the count belong to no home position.
    AppState shorter = homes({"2010-01-01", "2012-01-01", "2014-01-01"});
    shorter.HomeCount = 2;
    // Index 2, valid from 2014-01-01, lies at the count of 2, so 2020-01-01 resolves to index 1.
    EXPECT_EQ(Get_HomeForDate(shorter, QStringLiteral("2020-01-01")), 1);
}
