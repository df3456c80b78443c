/*
 * Checks the fixed lookup tables that Init_Countries, Init_States and Init_MapPreset write into a
 * StatisticsData. It covers the row counts and sample rows of the world and Europe country tables,
 * name lookups against them, the US state rows and the map preset strings. tablesReady runs all
 * three initializers on fresh data, and each test reads its own copy. Lookups also run on data no
 * initializer has touched, where they return empty results.
 */
#include "analysis/geotables.h"

#include <gtest/gtest.h>

using namespace Analysis;

namespace {

StatisticsData tablesReady()
{
    // Fresh data per call, so no test sees changes another test made.
    StatisticsData data;
    Init_Countries(data);
    Init_States(data);
    Init_MapPreset(data);
    return data;
}

} // namespace

TEST(GeoTables, CountryTablesHaveTheirRows)
{
    const StatisticsData data = tablesReady();
    // Asserting the sizes first keeps the row reads below within range.
    ASSERT_EQ(data.CountryWorldShort.size(), 230);
    ASSERT_EQ(data.CountryWorldLong.size(), 230);
    ASSERT_EQ(data.CountryEuropeShort.size(), 58);
    ASSERT_EQ(data.CountryEuropeLong.size(), 58);
    // Each row names the code table and the name table it belongs to, so world and Europe rows
    // share one loop. The same name can sit on two rows, as "Congo" does at 62 and 63.
    struct Row { const QVector<QString>* codes; const QVector<QString>* names; int row; const char* code; const char* name; };
    const Row rows[] = {
        {&data.CountryWorldShort, &data.CountryWorldLong, 0, "ca", "Canada"},
        {&data.CountryWorldShort, &data.CountryWorldLong, 62, "cg", "Congo"},
        {&data.CountryWorldShort, &data.CountryWorldLong, 63, "cd", "Congo"},
        {&data.CountryWorldShort, &data.CountryWorldLong, 106, "-ax", "Aland Islands"},
        {&data.CountryWorldShort, &data.CountryWorldLong, 140, "md", "Moldovia"},
        {&data.CountryWorldShort, &data.CountryWorldLong, 157, "uk", "United Kingdom"},
        {&data.CountryWorldShort, &data.CountryWorldLong, 229, "ws", "Samoa"},
        {&data.CountryEuropeShort, &data.CountryEuropeLong, 0, "AL", "Albania"},
        {&data.CountryEuropeShort, &data.CountryEuropeLong, 24, "GE", "Germany"},
        {&data.CountryEuropeShort, &data.CountryEuropeLong, 23, "GG", "Georgia"},
        {&data.CountryEuropeShort, &data.CountryEuropeLong, 57, "ENSCWANI", "United Kingdom"},
    };
    for (const Row& r : rows) {
        // The trace puts the row's name into any failure message.
        SCOPED_TRACE(r.name);
        EXPECT_EQ((*r.codes)[r.row], QString::fromUtf8(r.code));
        EXPECT_EQ((*r.names)[r.row], QString::fromUtf8(r.name));
    }
    // World codes are two letters, or "-" and two letters for flags without a map region.
    int dashed = 0;
    for (const QString& code : data.CountryWorldShort) {
        // A world code is two letters, or three letters when it starts with "-".
        EXPECT_TRUE(code.size() == 2 || (code.size() == 3 && code.startsWith(u'-'))) << code.toStdString();
        dashed += code.startsWith(u'-') ? 1 : 0;
    }
    // Exactly seven world rows carry a dashed code.
    EXPECT_EQ(dashed, 7);
}

TEST(GeoTables, CountryLookups)
{
    // Untouched data gives an empty world code and a Europe index of -1 rather than a failure.
    StatisticsData empty;
    EXPECT_EQ(GetCountryWorldCode(empty, QStringLiteral("Germany")), QString());
    EXPECT_EQ(Get_IndexOfEurope(empty, QStringLiteral("Germany")), -1);

    const StatisticsData data = tablesReady();
    // world is the expected world code, "" when no world row has that name. europe is the expected
    // index into the Europe tables, or -1. The two tables are searched independently, so "Moldova"
    // matches only in Europe and "Moldovia" only in the world table.
    const struct { const char* name; const char* world; qint64 europe; } cases[] = {
        {"Germany", "de", 24},
        {"United Kingdom", "uk", 57},
        {"Hong Kong", "-hk", -1},
        {"Congo", "cg", -1},       // the first of the two rows of that name
        {"Moldova", "", 36},       // the world row is named "Moldovia"
        {"Moldovia", "md", -1},
        {"England", "", 19},
        {"Albania", "al", 0},
        {"Aland Islands", "-ax", 1},
        {"Gibraltar", "gi", 6},
        {"Canada", "ca", -1},
        {"germany", "de", 24},     // names compare ignoring case
        {"", "", -1},
        {"Atlantis", "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetCountryWorldCode(data, QString::fromUtf8(c.name)), QString::fromUtf8(c.world));
        EXPECT_EQ(Get_IndexOfEurope(data, QString::fromUtf8(c.name)), c.europe);
    }
    // Europe codes can also be dashed or a bare "-": Gibraltar's row 6 holds "-gi", and the Aland
    // Islands' row 1 holds "-".
    EXPECT_EQ(data.CountryEuropeShort[6], QStringLiteral("-gi"));
    EXPECT_EQ(data.CountryEuropeShort[1], QStringLiteral("-"));
}

TEST(GeoTables, UsStatesFillRowsOneToFiftyOne)
{
    StatisticsData data = tablesReady();
    // The expectations below run after a second call, so they also show that repeating the call
    // leaves the rows as they were.
    Init_States(data); // a repeated call changes nothing
    // Rows 0 and 52 stay empty, because the states fill rows 1 to 51 only.
    EXPECT_TRUE(data.StateUSShort[0].isEmpty());
    EXPECT_TRUE(data.StateUSLong[0].isEmpty());
    EXPECT_TRUE(data.StateUSShort[52].isEmpty());
    EXPECT_TRUE(data.StateUSLong[52].isEmpty());
    const struct { int row; const char* code; const char* name; } rows[] = {
        {1, "al", "Alabama"}, {8, "de", "Delaware"}, {9, "dc", "District of Columbia"},
        {44, "tx", "Texas"}, {51, "wy", "Wyoming"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(data.StateUSShort[size_t(r.row)], QString::fromUtf8(r.code));
        EXPECT_EQ(data.StateUSLong[size_t(r.row)], QString::fromUtf8(r.name));
    }
    for (int row = 1; row <= 51; ++row) {
        EXPECT_EQ(data.StateUSShort[size_t(row)].size(), 2);
        EXPECT_FALSE(data.StateUSLong[size_t(row)].isEmpty());
    }
}

TEST(GeoTables, MapPresets)
{
    StatisticsData data = tablesReady();
    // After the second call the count and the size are still 13, so the list is replaced rather
    // than appended to.
    Init_MapPreset(data); // rebuilt, not grown
    ASSERT_EQ(data.Map_PresetCount, 13u);
    ASSERT_EQ(data.Map_Preset.size(), 13);
    // Fields are split by '@' into a label, a name, two coordinates, an integer, then width and
    // height.
    EXPECT_EQ(data.Map_Preset[0], QStringLiteral("AT - Austria@Austria@47.7@13.6@7@640@384"));
    EXPECT_EQ(data.Map_Preset[10], QStringLiteral("SE - Sweden@Sweden@63.0@16.4@4@192@384"));
    EXPECT_EQ(data.Map_Preset[12], QStringLiteral("US - USA@USA@38@-97@4@640@384"));
    EXPECT_EQ(data.Map_Preset[9].split(u'@')[0], QStringLiteral("PT - Portugal"));
    // Coordinate fields may carry a sign, as "-4.4" here and "-97" in the US preset.
    EXPECT_EQ(data.Map_Preset[11].split(u'@')[3], QStringLiteral("-4.4"));
    for (const QString& preset : data.Map_Preset) {
        const QStringList fields = preset.split(u'@');
        ASSERT_EQ(fields.size(), 7) << preset.toStdString();
        const int width = fields[5].toInt();
        const int height = fields[6].toInt();
        // Every preset's width and height is a multiple of 32 between 192 and 640.
        EXPECT_EQ(width % 32, 0);
        EXPECT_EQ(height % 32, 0);
        EXPECT_TRUE(width >= 192 && width <= 640 && height >= 192 && height <= 640);
    }
}
