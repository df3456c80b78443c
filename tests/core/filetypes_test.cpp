#include "app/core/filetypes.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

TEST(FileTypes, NamesAndExtensions)
{
    EXPECT_EQ(myFileType::GPX().name, "gpx/xml");
    EXPECT_EQ(myFileType::HTML().name, "text/html");
    EXPECT_EQ(myFileType::ZIP().name, "application/zip");
    EXPECT_EQ(myFileType::ZIP().macType, "ZIP ");
    EXPECT_EQ(myFileType::PREFS().name, "text/prefs");
    EXPECT_EQ(myFileType::PREFS().extensions, ".pref; .ini; .conf");
    EXPECT_EQ(myFileType::ANY().name, "special/any");
    EXPECT_TRUE(myFileType::ANY().extensions.isEmpty());
    // The accessors hand out the one stored object.
    EXPECT_EQ(&myFileType::GPX(), &myFileType::GPX());
}

TEST(FileTypes, DialogFiltersOfferExactlyTheirExtensions)
{
    EXPECT_EQ(myFileType::DialogFilter({&myFileType::GPX(), &myFileType::ZIP()}),
              "gpx/xml;application/zip (*.gpx *.zip)");
    EXPECT_EQ(myFileType::DialogFilter({&myFileType::PREFS()}), "text/prefs (*.pref *.ini *.conf)");
    EXPECT_EQ(myFileType::DialogFilter({&myFileType::HTML()}), "text/html (*.html)");
    EXPECT_EQ(myFileType::DialogFilter({&myFileType::ANY()}), "special/any (*)");
}

TEST(FileTypes, AcceptedFileNames)
{
    struct Case {
        const myFileType::FileType* type;
        const char* file;
        bool accepted;
    };
    const Case cases[] = {
        {&myFileType::GPX(), "finds.gpx", true},
        {&myFileType::GPX(), "FINDS.GPX", true},
        {&myFileType::GPX(), "finds.gpx.zip", false},
        {&myFileType::ZIP(), "finds.gpx.zip", true},
        {&myFileType::PREFS(), "old.pref", true},
        {&myFileType::PREFS(), "CacheLedger.ini", true},
        {&myFileType::PREFS(), "old.conf", true},
        {&myFileType::PREFS(), "old.txt", false},
        {&myFileType::HTML(), "statistic.html", true},
        {&myFileType::HTML(), "statistic.htm", false},
        {&myFileType::ANY(), "include.txt", true},
        {&myFileType::ANY(), "README", true},
        {&myFileType::ANY(), ".hidden", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(c.type->accepts(QString::fromLatin1(c.file)), c.accepted);
    }
}

TEST(FileTypes, SettingsImportDialogUsesTheSettingsType)
{
    EXPECT_EQ(Settings::PrefsFileFilter(), myFileType::DialogFilter({&myFileType::PREFS()}));
}
