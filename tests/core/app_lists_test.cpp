/*
 * Checks the list tables held in AppState: colour profiles, special countries, maps, cache lists
 * and home positions. Each table is a set of parallel arrays plus a count, and each grows through
 * an add or append method that places the entry at the new index. The tests check that the arrays
 * stay sized to the count, that entries land where expected, and that guarded cases leave the
 * tables alone.
 */
#include "model/appstate.h"

#include <gtest/gtest.h>

TEST(ColorProfiles, BuiltInPalettes)
{
    AppState app;
    // A fresh AppState has no colour profiles until Colors_Init adds the two built-in ones; index
    // 0 is then both selected and used for import.
    EXPECT_EQ(app.SpecialColorProfileCount, 0);
    app.Colors_Init();
    EXPECT_EQ(app.SpecialColorProfileCount, 2);
    EXPECT_EQ(app.SpecialColorProfileName[0], u"Default_01"_qs);
    EXPECT_EQ(app.SpecialColorProfileName[1], u"Default_02"_qs);
    EXPECT_EQ(app.SpecialColorProfileSelected, 0);
    EXPECT_EQ(app.SpecialColorProfileImport, 0);
    // A profile is indexed first by entry and then by one of two values per entry; the spot checks
    // compare both built-ins with fixed strings.
    const auto& d1 = app.SpecialColorProfile[0];
    const auto& d2 = app.SpecialColorProfile[1];
    EXPECT_EQ(d1[0][0], u"e0ffe0"_qs);
    EXPECT_EQ(d1[0][1], u"000000"_qs);
    EXPECT_EQ(d1[4][0], u"4040e0"_qs);
    EXPECT_EQ(d1[9][0], u"cccccc"_qs);
    EXPECT_EQ(d1[12][0], u"c80000"_qs);
    EXPECT_EQ(d2[1][0], u"632910"_qs); // the title background differs from the text colours
    EXPECT_EQ(d2[1][1], u"ffffff"_qs);
    EXPECT_EQ(d2[2][1], u"632900"_qs);
    EXPECT_EQ(d2[6][0], u"4e7794"_qs);
    EXPECT_EQ(d2[11][0], u"6d9db8"_qs);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(app.SpecialColorProfile[p][10][0], u"0"_qs);
        for (int e = 10; e <= 12; ++e)
            EXPECT_TRUE(app.SpecialColorProfile[p][e][1].isEmpty());
    }
}

TEST(ColorProfiles, AddEntryAndAddProfile)
{
    AppState app;
    app.Colors_Init();
    // Profile 1 is edited before the add to show that the new profile takes the fixed palette from
    // builtInColorPalette(1), not profile 1's edited state.
    app.SpecialColorProfile[1][3][0] = u"123456"_qs; // the user changed profile 1
    app.SpecialColorProfile_AddProfile(u"Night"_qs);
    // Adding raises the count to 3, points SpecialColorProfileImport at the new index 2 and grows
    // the name and profile arrays to match.
    EXPECT_EQ(app.SpecialColorProfileCount, 3);
    EXPECT_EQ(app.SpecialColorProfileImport, 2);
    EXPECT_EQ(app.SpecialColorProfileName.size(), 3);
    EXPECT_EQ(app.SpecialColorProfile.size(), 3);
    EXPECT_EQ(app.SpecialColorProfile[2], builtInColorPalette(1)); // fixed palette, not a copy
    // AddEntry writes into the profile just added, index 2: true sets the entry's second value and
    // false its first. The text is stored as given, with its hash sign and capitals, and profile 1
    // is left untouched.
    app.SpecialColorProfile_AddEntry(4, true, u"abcdef"_qs);
    app.SpecialColorProfile_AddEntry(4, false, u"#E0FFE0"_qs);
    EXPECT_EQ(app.SpecialColorProfile[2][4][1], u"abcdef"_qs);
    EXPECT_EQ(app.SpecialColorProfile[2][4][0], u"#E0FFE0"_qs);
    EXPECT_EQ(app.SpecialColorProfile[1][4][0], u"6d9db8"_qs);
    // An empty name is accepted like any other and still adds a profile.
    app.SpecialColorProfile_AddProfile(QString());
    EXPECT_EQ(app.SpecialColorProfileName[3], QString());
    EXPECT_EQ(app.SpecialColorProfileCount, 4);
}

TEST(ColorProfiles, RemoveProfile)
{
    // Builds the two built-ins plus A, B and C at indexes 2 to 4, each marked in entries 0 and 12
    // with its own name so that any shift after a removal can be traced.
    auto fivePalettes = [] {
        AppState app;
        app.Colors_Init();
        for (const char16_t* n : {u"A", u"B", u"C"}) {
            app.SpecialColorProfile_AddProfile(QString::fromUtf16(n));
            app.SpecialColorProfile_AddEntry(0, false, QString::fromUtf16(n));
            app.SpecialColorProfile_AddEntry(12, false, QString::fromUtf16(n) + u"12"_qs);
        }
        app.SpecialColorProfileSelected = 4;
        return app;
    };

    AppState app = fivePalettes();
    // Removing index 2 moves B and C down one place, names and entries together, and leaves the
    // count at 4.
    app.SpecialColorProfile_RemoveProfile(2);
    EXPECT_EQ(app.SpecialColorProfileCount, 4);
    EXPECT_EQ(app.SpecialColorProfileName[2], u"B"_qs);
    EXPECT_EQ(app.SpecialColorProfileName[3], u"C"_qs);
    EXPECT_EQ(app.SpecialColorProfile[2][0][0], u"B"_qs);
    EXPECT_EQ(app.SpecialColorProfile[3][12][0], u"C12"_qs);
    EXPECT_EQ(app.SpecialColorProfileSelected, 4);
    // Adding after a removal sizes both arrays to exactly the new count.
    app.SpecialColorProfile_AddProfile(u"D"_qs);
    EXPECT_EQ(app.SpecialColorProfileName.size(), 5);
    EXPECT_EQ(app.SpecialColorProfile.size(), 5);
    EXPECT_EQ(app.SpecialColorProfileName[4], u"D"_qs);
    EXPECT_EQ(app.SpecialColorProfile[4], builtInColorPalette(1));

    AppState last = fivePalettes();
    // Removing the last profile only shortens the list; B stays at index 3.
    last.SpecialColorProfile_RemoveProfile(4);
    EXPECT_EQ(last.SpecialColorProfileCount, 4);
    EXPECT_EQ(last.SpecialColorProfileName[3], u"B"_qs);

    // The built-ins and indexes beyond the list are never removed.
    AppState guarded = fivePalettes();
    // Index 1 is a built-in and index 5 lies past the last profile (count 5), so neither call
    // changes anything.
    guarded.SpecialColorProfile_RemoveProfile(1);
    guarded.SpecialColorProfile_RemoveProfile(5);
    EXPECT_EQ(guarded.SpecialColorProfileCount, 5);
}

TEST(SpecialCountries, AddAndFindLast)
{
    AppState app;
    EXPECT_EQ(app.SpecialCountries_GetIndex(u"Germany"_qs), -1);
    // AddEntry returns the new index and accepts a duplicate name; the checks below show that the
    // second argument sets SpecialCountryList and the third SpecialCountryMap.
    EXPECT_EQ(app.SpecialCountries_AddEntry(u"Germany"_qs, true, false), 0);
    EXPECT_EQ(app.SpecialCountries_AddEntry(u"Austria"_qs, false, true), 1);
    EXPECT_EQ(app.SpecialCountries_AddEntry(u"Germany"_qs, false, false), 2);
    // GetIndex ignores case and returns the last match, so the second Germany at index 2 hides the
    // first.
    EXPECT_EQ(app.SpecialCountries_GetIndex(u"germany"_qs), 2);
    EXPECT_EQ(app.SpecialCountries_GetIndex(u"Austria"_qs), 1);
    EXPECT_EQ(app.SpecialCountryName.size(), 3);
    EXPECT_TRUE(app.SpecialCountryMap[1]);
    EXPECT_TRUE(app.SpecialCountryList[0]);
    // Entries at or beyond the count are not part of the list.
    app.SpecialCountryCount = 1;
    EXPECT_EQ(app.SpecialCountries_GetIndex(u"Austria"_qs), -1);
}

TEST(SpecialMaps, AddEntrySizesAndByteFields)
{
    AppState app;
    // AddEntry returns the new index and sizes every map array to the new count.
    EXPECT_EQ(app.SpecialMaps_AddEntry(u"Alps"_qs, true, 47.5, 11.25, u"terrain"_qs, 8, 1, 512, 512), 0);
    EXPECT_EQ(app.SpecialMapName.size(), 1);
    EXPECT_EQ(app.SpecialMapHeight.size(), 1);
    // A zoom of 300 is stored as 255 in the byte-sized field.
    EXPECT_EQ(app.SpecialMaps_AddEntry(QString(), false, 0, 0, u"roadmap"_qs, 300, -1, 100, 200), 1);
    EXPECT_EQ(app.SpecialMapZoom.size(), 2);
    EXPECT_EQ(app.SpecialMapGrid[1], 44);
    EXPECT_EQ(app.SpecialMapZoom[1], 255);
    EXPECT_EQ(app.SpecialMapWidth[1], 100);
    EXPECT_EQ(app.SpecialMapLat[0], 47.5);
    EXPECT_TRUE(app.SpecialMapEnabled[0]);
    // ReDim(4) sizes the arrays to five elements, indexes 0 to 4, gives the new entries empty
    // values and leaves SpecialMapCount as it was.
    app.SpecialMaps_ReDim(4);
    EXPECT_EQ(app.SpecialMapType.size(), 5);
    EXPECT_EQ(app.SpecialMapType[4], QString());
    EXPECT_EQ(app.SpecialMapCount, 2);
}

TEST(SpecialCacheLists, TablesGrowAndKeepEntries)
{
    AppState app;
    app.SpecialCacheListCount = 1; // list 0, as the defaults make it
    app.SpecialCache_AppendEntry(0, 12, u"first"_qs);
    app.SpecialCache_AppendEntry(0, 40, QString());
    // AppendList returns the new list's index, 1, and the new list starts disabled.
    EXPECT_EQ(app.SpecialCache_AppendList(u"Trip"_qs), 1);
    for (int i = 0; i < 5; ++i)
        app.SpecialCache_AppendEntry(1, 100 + i, QString());
    // SpecialCacheMaxCount follows the longest list, here list 1 with 5 entries.
    EXPECT_EQ(app.SpecialCacheMaxCount, 5);
    EXPECT_EQ(app.SpecialCacheCount[0], 2);
    EXPECT_EQ(app.SpecialCacheCount[1], 5);
    EXPECT_EQ(app.SpecialCacheIndex[0][0], 12);
    EXPECT_EQ(app.SpecialCacheText[0][0], u"first"_qs);
    EXPECT_EQ(app.SpecialCacheIndex[0][1], 40);
    EXPECT_EQ(app.SpecialCacheIndex[1][4], 104);
    EXPECT_FALSE(app.SpecialCacheListEnabled[1]);
    // Removing entries leaves the maximum where it was.
    app.SpecialCacheCount[1] = 1;
    EXPECT_EQ(app.SpecialCacheMaxCount, 5);
}

TEST(HomePositions, AppendKeepsArraysParallel)
{
    AppState app;
    // HomeSince holds one element even before any home is added.
    EXPECT_EQ(app.HomeSince.size(), 1);
    // Each append writes the date, position and time zone at index HomeCount and raises the count,
    // so these arrays grow together.
    app.Home_Append(u"2005-03-01"_qs, 50.5, 8.25, -3);
    app.Home_Append(u"2010-01-01"_qs, -33.9, 151.2, 10);
    EXPECT_EQ(app.HomeCount, 2);
    EXPECT_EQ(app.HomeTZ.size(), 2);
    EXPECT_EQ(app.HomeTZ[0], -3);
    EXPECT_EQ(app.HomeLongitude[1], 151.2);
    // A longer array loses its elements beyond the new home.
    app.HomeSince.resize(9);
    app.HomeCount = 1;
    // Append sizes the arrays to HomeCount + 1, so the nine-element HomeSince drops back to two
    // elements.
    app.Home_Append(u"2020-01-01"_qs, 1, 2, 0);
    EXPECT_EQ(app.HomeSince.size(), 2);
    EXPECT_EQ(app.HomeSince[1], u"2020-01-01"_qs);
}
