// The rules behind the list editors of the main window: home dates and coordinates,
// user-map rows and sizes, and the list operations on the parallel arrays.

#include "model/editorrules.h"
#include "model/tools.h"
#include "settings_testing.h"

using namespace Editors;

TEST(HomeDate, AcceptAndRejectTable)
{
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"2017-04-16", true},  {"16.04.2017", true},  {"1900-01-01", true},  {"2050-12-31", true},
        {"31.12.2050", true},  {"2017-02-31", true},  {"2016-02-31", true},  {"2017-4-16", false},
        {"16.4.2017", false},  {"2017/04/16", false}, {"16-04-2017", false}, {"1899-12-31", false},
        {"2051-01-01", false}, {"2017-00-10", false}, {"2017-13-01", false}, {"2017-01-00", false},
        {"2017-01-32", false}, {"2016-1-01", false},  {"ab-cd-efgh", false}, {"2e03-01-01", false},
        {"", false},           {" 2017-04-1", false}, {"+017-04-16", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HomeDate_Valid(QString::fromUtf8(c.text)), c.valid);
    }
}

TEST(HomeDate, StoredFormAndRecentNote)
{
    EXPECT_EQ(HomeDate_Stored(u"31.12.1999"_qs), u"1999-12-31"_qs);
    EXPECT_EQ(HomeDate_Stored(u"2017-04-16"_qs), u"2017-04-16"_qs);
    EXPECT_EQ(HomeDate_Stored(QString()), u"1900-01-01"_qs);
    EXPECT_EQ(HomeDate_Stored(u"16.04.2017"_qs), HomeDate_Stored(u"2017-04-16"_qs));

    const QDateTime today(QDate(2017, 4, 16), QTime(13, 30));
    for (const char* recent : {"2017-04-16", "2017-04-03", "2020-01-01", "16.04.2017"})
        EXPECT_TRUE(HomeDate_IsRecent(QString::fromLatin1(recent), today)) << recent;
    for (const char* old : {"2017-04-01", "2000-01-01", "", "2017-4-16"})
        EXPECT_FALSE(HomeDate_IsRecent(QString::fromLatin1(old), today)) << old;
    // A day beyond its month counts as the month's last day.
    EXPECT_TRUE(HomeDate_IsRecent(u"2017-04-31"_qs, today));
}

TEST(HomeEntry, DateAndBothCoordinatesDecide)
{
    struct Case {
        const char* date;
        const char* lat;
        const char* lon;
        int homes;
        bool valid;
    } cases[] = {
        {"2017-04-16", "52.5", "13.4", 1, true},
        {"", "52.5", "13.4", 0, true},         // the first home needs no date
        {"", "52.5", "13.4", 1, false},        // a later one does
        {"2017-04-16", "", "13.4", 1, false},  // no latitude
        {"2017-04-16", "52.5", "", 1, false},  // no longitude
        {"2017-13-01", "52.5", "13.4", 1, false},
        {"2017-04-16", "90", "179.9", 1, true},
        {"2017-04-16", "90.5", "13", 1, false},
        {"2017-04-16", "52", "180.5", 1, false},
        {"2017-04-16", "95", "95", 1, false},  // 95 is a longitude, not a latitude
        {"2017-04-16", "N 51 30", "E 7 30", 1, true},
        {"2017-04-16", "S 33\u00b0 52.5", "151", 1, true},
        {"2017-04-16", "N 51 60", "E 7 61", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " | " + c.lat + " | " + c.lon);
        EXPECT_EQ(HomeEntry_Valid(QString::fromUtf8(c.date), QString::fromUtf8(c.lat), QString::fromUtf8(c.lon),
                                  c.homes),
                  c.valid);
    }
}

TEST(HomeTimeZone, TextAndRow)
{
    EXPECT_EQ(HomeTZ_Text(2), u"+2"_qs);
    EXPECT_EQ(HomeTZ_Text(0), u"0"_qs);
    EXPECT_EQ(HomeTZ_Text(-5), u"-5"_qs);
    EXPECT_EQ(HomeTZ_Row(14), 26);
    EXPECT_EQ(HomeTZ_Row(-12), 0);
    EXPECT_EQ(HomeTZ_Row(0), 12);
    EXPECT_EQ(HomeTZ_Row(99), 26); // only a hand-edited file holds one
}

TEST(Coordinates, StoredValueSurvivesAnUntouchedField)
{
    // Values that a shown text would round, and that an exponent would misread.
    for (double stored : {0.0, 0.00001, -0.00001, 52.123456789, -180.0, 89.9999999}) {
        SCOPED_TRACE(stored);
        const bool latitude = std::fabs(stored) <= 90.0;
        // The list shows degrees and minutes; the field filled from it reads back as
        // the stored value as long as nobody touches it.
        const QString shown = Tools::Conv_DecToDegString(stored, latitude, false);
        FilledCoordinate filled{shown, stored, true};
        double value = -1.0;
        ASSERT_TRUE(Coordinate_Read(filled, shown, latitude, value));
        EXPECT_EQ(value, stored);
        // The plain number text never has an exponent and reads back exactly.
        const QString plain = Coordinate_PlainText(stored);
        EXPECT_FALSE(plain.contains(u'e')) << plain.toStdString();
        ASSERT_TRUE(Coordinate_Read(FilledCoordinate{}, plain, latitude, value));
        EXPECT_EQ(value, stored);
    }
    // An edited field counts as typed: 52.123456789 shown as N 52° 07.407 and then
    // edited stores what the text says.
    FilledCoordinate filled{u"N 52\u00b0 07.407"_qs, 52.123456789, true};
    double value = 0.0;
    ASSERT_TRUE(Coordinate_Read(filled, u"N 52\u00b0 07.408"_qs, true, value));
    EXPECT_NEAR(value, 52.0 + 7.408 / 60.0, 1e-12);
    EXPECT_FALSE(Coordinate_Read(filled, u"N 95"_qs, true, value));
    EXPECT_EQ(Coordinate_PlainText(0.00001), u"0.00001"_qs);
    EXPECT_EQ(Coordinate_PlainText(-180.0), u"-180"_qs);
}

TEST(Homes, RemoveKeepsTheFourArraysTogether)
{
    AppState app;
    app.Home_Append(u"2001-01-01"_qs, 1.0, 10.0, 1);
    app.Home_Append(u"2002-02-02"_qs, 2.0, 20.0, 2);
    app.Home_Append(u"2003-03-03"_qs, 3.0, 30.0, 3);
    Home_Remove(app, 1);
    ASSERT_EQ(app.HomeCount, 2);
    EXPECT_EQ(app.HomeSince[1], u"2003-03-03"_qs);
    EXPECT_EQ(app.HomeLatitude[1], 3.0);
    EXPECT_EQ(app.HomeLongitude[1], 30.0);
    EXPECT_EQ(app.HomeTZ[1], 3);
    EXPECT_EQ(app.HomeSince[0], u"2001-01-01"_qs);
    Home_Remove(app, 1);
    Home_Remove(app, 0);
    EXPECT_EQ(app.HomeCount, 0);
    Home_Remove(app, 0); // nothing left to remove
    EXPECT_EQ(app.HomeCount, 0);
    // More than 255 homes: the count is a plain number.
    for (int i = 0; i < 300; ++i)
        app.Home_Append(u"2001-01-01"_qs, 0.0, 0.0, 0);
    EXPECT_EQ(app.HomeCount, 300);
}

TEST(UserMapRows, PopUpRowsAndStoredValues)
{
    EXPECT_EQ(MapType_Row(u"roadmap"_qs), 1);
    EXPECT_EQ(MapType_Row(u"satellite"_qs), 2);
    EXPECT_EQ(MapType_Row(u"hybrid"_qs), 3);
    EXPECT_EQ(MapType_Row(u"terrain"_qs), 0);
    EXPECT_EQ(MapType_Row(u"moon"_qs), 0);
    for (int row = -1; row <= 3; ++row)
        EXPECT_EQ(MapType_Row(MapType_Code(row)), std::max(row, 0));

    EXPECT_EQ(MapZoom_Row(0), 0);
    EXPECT_EQ(MapZoom_Row(1), 0);
    EXPECT_EQ(MapZoom_Row(21), 20);
    EXPECT_EQ(MapZoom_Row(25), 20);

    EXPECT_EQ(MapGrid_Row(4), 0);
    EXPECT_EQ(MapGrid_Row(8), 1);
    EXPECT_EQ(MapGrid_Row(16), 2);
    EXPECT_EQ(MapGrid_Row(12), 3);
    EXPECT_EQ(MapGrid_Value(-1), 4);
    EXPECT_EQ(MapGrid_Value(1), 8);
    EXPECT_EQ(MapGrid_Value(3), 32);
    EXPECT_EQ(MapGrid_Text(16), u"16 x 16"_qs);

    // The size table: the rows from "256" up store what they show, the rows below and
    // no row (an empty text) store 256.
    struct Size {
        const char* text;
        qint64 stored;
    } sizes[] = {{"128", 256}, {"160", 256}, {"192", 256}, {"224", 256}, {"256", 256},
                 {"288", 288}, {"512", 512}, {"640", 640}, {"", 256},    {"700", 640}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.text);
        EXPECT_EQ(MapSize_FromText(QString::fromLatin1(s.text)), s.stored);
    }
    // The row a stored size selects; a settings file may hold sizes down to 128.
    struct Row {
        qint64 pixels;
        int row;
    } rows[] = {{128, 0}, {160, 1}, {192, 2}, {256, 4}, {512, 12}, {640, 16}, {100, 0}, {700, 16}};
    for (const Row& r : rows)
        EXPECT_EQ(MapSize_Row(r.pixels), r.row) << r.pixels;
}

TEST(UserMaps, DeletingBMovesCAndDDownWithTheirSwitches)
{
    AppState app;
    const bool on[] = {true, true, false, true};
    const char* names[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i)
        app.SpecialMaps_AddEntry(QString::fromLatin1(names[i]), on[i], i, -i, MapType_Code(i), 4 << (i % 4), i + 1,
                                 128 + 32 * i, 640 - 32 * i);
    SpecialMaps_Remove(app, 1);
    ASSERT_EQ(app.SpecialMapCount, 3);
    EXPECT_EQ(app.SpecialMapName[0], u"A"_qs);
    EXPECT_EQ(app.SpecialMapName[1], u"C"_qs);
    EXPECT_FALSE(app.SpecialMapEnabled[1]);
    EXPECT_EQ(app.SpecialMapType[1], u"satellite"_qs);
    EXPECT_EQ(app.SpecialMapZoom[1], 3);
    EXPECT_EQ(app.SpecialMapWidth[1], 192);
    EXPECT_EQ(app.SpecialMapName[2], u"D"_qs);
    EXPECT_TRUE(app.SpecialMapEnabled[2]);
    EXPECT_EQ(app.SpecialMapLat[2], 3.0);
    // The last map goes without moving anything.
    SpecialMaps_Remove(app, 2);
    EXPECT_EQ(app.SpecialMapCount, 2);
    EXPECT_EQ(app.SpecialMapName[1], u"C"_qs);
}

TEST(UserMaps, PresetFields)
{
    const MapPreset p = MapPreset_Parse(u"SE - Sweden@Sweden@63.0@16.4@4@192@384"_qs);
    EXPECT_EQ(p.label, u"SE - Sweden"_qs);
    EXPECT_EQ(p.name, u"Sweden"_qs);
    EXPECT_EQ(p.latitude, u"63.0"_qs);
    EXPECT_EQ(p.longitude, u"16.4"_qs);
    EXPECT_EQ(p.zoom, 4);
    EXPECT_EQ(p.width, 192);
    EXPECT_EQ(p.height, 384);
}

namespace {

// Lists 0 "FTF" (finds 1, 2), 1 "One" (10, 11, 12 with comments), 2 "Two" (20).
AppState threeLists()
{
    AppState app;
    app.SpecialCache_AppendList(u"FTF"_qs);
    app.SpecialCache_AppendEntry(0, 1, QString());
    app.SpecialCache_AppendEntry(0, 2, QString());
    app.SpecialCache_AppendList(u"One"_qs);
    app.SpecialCacheListEnabled[1] = true;
    app.SpecialCache_AppendEntry(1, 10, u"x"_qs);
    app.SpecialCache_AppendEntry(1, 11, u"y"_qs);
    app.SpecialCache_AppendEntry(1, 12, u"z"_qs);
    app.SpecialCache_AppendList(u"Two"_qs);
    app.SpecialCache_AppendEntry(2, 20, u"w"_qs);
    return app;
}

} // namespace

TEST(SpecialCacheLists, RemovingAMiddleListMovesTheLaterOnesUp)
{
    AppState app = threeLists();
    SpecialCache_RemoveList(app, 1);
    ASSERT_EQ(app.SpecialCacheListCount, 2);
    EXPECT_EQ(app.SpecialCacheListName[1], u"Two"_qs);
    EXPECT_FALSE(app.SpecialCacheListEnabled[1]);
    ASSERT_EQ(app.SpecialCacheCount[1], 1);
    EXPECT_EQ(app.SpecialCacheIndex[1][0], 20);
    EXPECT_EQ(app.SpecialCacheText[1][0], u"w"_qs);
    EXPECT_EQ(app.SpecialCacheCount[0], 2);
    // The place that fell free and a list added there start empty and off.
    EXPECT_EQ(app.SpecialCacheCount[2], 0);
    const qint64 added = SpecialCache_AddList(app);
    EXPECT_EQ(added, 2);
    EXPECT_EQ(app.SpecialCacheListName[2], u"New special cache list"_qs);
    EXPECT_EQ(app.SpecialCacheCount[2], 0);
    EXPECT_FALSE(app.SpecialCacheListEnabled[2]);
    // List 0 is never removed.
    SpecialCache_RemoveList(app, 0);
    EXPECT_EQ(app.SpecialCacheListCount, 3);
}

TEST(SpecialCacheLists, UntickRetickKeepsTheOtherComments)
{
    AppState app = threeLists();
    ASSERT_TRUE(SpecialCache_RemoveFind(app, 1, 11));
    ASSERT_EQ(app.SpecialCacheCount[1], 2);
    EXPECT_EQ(app.SpecialCacheIndex[1][1], 12);
    EXPECT_EQ(app.SpecialCacheText[1][1], u"z"_qs);
    app.SpecialCache_AppendEntry(1, 11, u"y"_qs);
    EXPECT_EQ(app.SpecialCacheIndex[1][2], 11);
    EXPECT_EQ(app.SpecialCacheText[1][0], u"x"_qs);
    EXPECT_FALSE(SpecialCache_RemoveFind(app, 1, 99));
    EXPECT_FALSE(SpecialCache_SetComment(app, 1, 99, u"lost"_qs));
    // The same find twice: only the first entry is touched.
    app.SpecialCache_AppendEntry(1, 10, u"second"_qs);
    ASSERT_TRUE(SpecialCache_SetComment(app, 1, 10, u"changed"_qs));
    EXPECT_EQ(app.SpecialCacheText[1][0], u"changed"_qs);
    EXPECT_EQ(app.SpecialCacheText[1][3], u"second"_qs);
    ASSERT_TRUE(SpecialCache_RemoveFind(app, 1, 10));
    EXPECT_EQ(app.SpecialCacheIndex[1][2], 10);
    EXPECT_EQ(app.SpecialCacheText[1][2], u"second"_qs);
}
