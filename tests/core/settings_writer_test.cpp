#include "model/editorrules.h"
#include "settings_testing.h"

#include <QLocale>
#include <QRegularExpression>

#include <clocale>

namespace {

QString iniPath(const QTemporaryDir& dir)
{
    return dir.filePath(QStringLiteral("CacheLedger.ini"));
}

// A state with every kind of list, the texts and numbers that a careless writer breaks.
void fillEveryList(StartUp& s)
{
    AppState& a = s.app;
    Settings& st = s.settings;
    st.Settings_Set_String(16, u"Text"_qs, u"Line one\r\nLine two"_qs);
    st.Settings_Set_String(25, u"Text"_qs, u"a$$:_$$b"_qs);
    st.Settings_Set_Integer(9, u"ListEntrys"_qs, -70000);
    st.Settings_Set_Boolean(19, u"Enabled"_qs, true);
    st.Settings_Set_String(0, u"OwnDomainPrefix"_qs, u"https://example.org/img/"_qs);

    a.Home_Append(u"2001-05-01"_qs, 50.123456789, 8.987654321, -5);
    a.Home_Append(u"2010-10-10"_qs, 0.00001, -0.00001, 14);
    a.Home_Append(u"2015-01-01"_qs, -33.8688197, 151.2092955, -12);

    a.SpecialCacheListEnabled[0] = true;
    a.SpecialCache_AppendEntry(0, 12, u"first to find, at night, in rain"_qs);
    a.SpecialCache_AppendEntry(0, 40, QString());
    a.SpecialCache_AppendList(u"Trip to the\nsea"_qs);
    a.SpecialCacheListEnabled[1] = true;
    a.SpecialCache_AppendEntry(1, 0, u"comment with\r\nline break"_qs);
    a.SpecialCache_AppendEntry(1, 99999, u" padded "_qs);
    a.SpecialCache_AppendList(QString());
    a.SpecialCache_AppendEntry(2, 7, u"ünïcödé ✓"_qs);

    a.SpecialMaps_AddEntry(u"Alps"_qs, true, 47.123456789012, 11.5, u"satellite"_qs, 16, 9, 640, 384);
    a.SpecialMaps_AddEntry(u"Line\nbreak"_qs, false, -0.00001, 179.99999999, u"terrain"_qs, 4, 0, 128, 128);

    a.SpecialCountries_AddEntry(u"Germany"_qs, true, false);
    a.SpecialCountries_AddEntry(u"United States"_qs, false, true);

    a.SpecialColorProfile[0][1][0] = u"101010"_qs;
    a.SpecialColorProfile_AddProfile(u"Night"_qs);
    a.SpecialColorProfile_AddEntry(9, true, u"abcdef"_qs);
    a.SpecialColorProfile_AddProfile(u"Night"_qs);
}

void expectSameState(const StartUp& x, const StartUp& y)
{
    for (int n = 0; n <= 39; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(x.settings.section(n).entries(), y.settings.section(n).entries());
    }
    const AppState& a = x.app;
    const AppState& b = y.app;
    ASSERT_EQ(a.HomeCount, b.HomeCount);
    for (int i = 0; i < a.HomeCount; ++i) {
        EXPECT_EQ(a.HomeSince[i], b.HomeSince[i]);
        EXPECT_EQ(a.HomeLatitude[i], b.HomeLatitude[i]);
        EXPECT_EQ(a.HomeLongitude[i], b.HomeLongitude[i]);
        EXPECT_EQ(a.HomeTZ[i], b.HomeTZ[i]);
    }
    ASSERT_EQ(a.SpecialCacheListCount, b.SpecialCacheListCount);
    for (qint64 l = 0; l < a.SpecialCacheListCount; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(a.SpecialCacheListName[l], b.SpecialCacheListName[l]);
        EXPECT_EQ(a.SpecialCacheListEnabled[l], b.SpecialCacheListEnabled[l]);
        ASSERT_EQ(a.SpecialCacheCount[l], b.SpecialCacheCount[l]);
        for (qint64 k = 0; k < a.SpecialCacheCount[l]; ++k) {
            EXPECT_EQ(a.SpecialCacheIndex[l][k], b.SpecialCacheIndex[l][k]);
            EXPECT_EQ(a.SpecialCacheText[l][k], b.SpecialCacheText[l][k]);
        }
    }
    EXPECT_EQ(a.SpecialCacheMaxCount, b.SpecialCacheMaxCount);
    ASSERT_EQ(a.SpecialMapCount, b.SpecialMapCount);
    for (qint64 m = 0; m < a.SpecialMapCount; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(a.SpecialMapName[m], b.SpecialMapName[m]);
        EXPECT_EQ(a.SpecialMapEnabled[m], b.SpecialMapEnabled[m]);
        EXPECT_EQ(a.SpecialMapLat[m], b.SpecialMapLat[m]);
        EXPECT_EQ(a.SpecialMapLon[m], b.SpecialMapLon[m]);
        EXPECT_EQ(a.SpecialMapType[m], b.SpecialMapType[m]);
        EXPECT_EQ(a.SpecialMapZoom[m], b.SpecialMapZoom[m]);
        EXPECT_EQ(a.SpecialMapGrid[m], b.SpecialMapGrid[m]);
        EXPECT_EQ(a.SpecialMapWidth[m], b.SpecialMapWidth[m]);
        EXPECT_EQ(a.SpecialMapHeight[m], b.SpecialMapHeight[m]);
    }
    ASSERT_EQ(a.SpecialCountryCount, b.SpecialCountryCount);
    for (qint64 c = 0; c < a.SpecialCountryCount; ++c) {
        EXPECT_EQ(a.SpecialCountryName[c], b.SpecialCountryName[c]);
        EXPECT_EQ(a.SpecialCountryList[c], b.SpecialCountryList[c]);
        EXPECT_EQ(a.SpecialCountryMap[c], b.SpecialCountryMap[c]);
    }
    ASSERT_EQ(a.SpecialColorProfileCount, b.SpecialColorProfileCount);
    for (int p = 0; p < a.SpecialColorProfileCount; ++p) {
        EXPECT_EQ(a.SpecialColorProfileName[p], b.SpecialColorProfileName[p]);
        EXPECT_EQ(a.SpecialColorProfile[p], b.SpecialColorProfile[p]);
    }
}

// Writes the state and reads it back into a fresh start.
void roundTrip(StartUp& original, StartUp& reread, const QTemporaryDir& dir)
{
    original.settings.Settings_File = iniPath(dir);
    original.settings.Settings_Flag_OK = true;
    QString error;
    ASSERT_TRUE(original.settings.Settings_File_Export(original.app, &error)) << error.toStdString();
    ScriptedPrompt prompt;
    reread.settings.Settings_File = iniPath(dir);
    reread.settings.Settings_File_Import(reread.app, prompt);
    EXPECT_TRUE(prompt.messages.isEmpty());
    EXPECT_TRUE(reread.settings.Settings_Flag_OK);
}

} // namespace

TEST(SettingsWriter, RoundTripReproducesEveryList)
{
    QTemporaryDir dir;
    StartUp original;
    fillEveryList(original);
    StartUp reread;
    roundTrip(original, reread, dir);
    expectSameState(original, reread);
    EXPECT_EQ(reread.settings.Settings_Get_String(16, u"Text"_qs), u"Line one\r\nLine two"_qs);
    EXPECT_EQ(reread.app.SpecialCacheText[1][0], u"comment with\r\nline break"_qs);
    EXPECT_EQ(reread.app.SpecialMapName[1], u"Line\nbreak"_qs);
    EXPECT_EQ(reread.app.HomeLatitude[0], 50.123456789);
    EXPECT_EQ(reread.app.HomeLatitude[1], 0.00001);

    // A line break in a name never splits a line of the file.
    const QString text = QString::fromUtf8(readBytes(iniPath(dir)));
    EXPECT_TRUE(text.contains(u"\r\n[SPECIALCACHE:Trip to the$$10$$sea]\r\n"_qs));
    EXPECT_TRUE(text.contains(u"\r\nStatHomeLocation: 2010-10-10, 0.00001, -0.00001, 14\r\n"_qs));
    EXPECT_TRUE(text.contains(u"\r\nStatHomeLocation: 2001-05-01, 50.123456789, 8.987654321, -5\r\n"_qs));
    const QRegularExpression exponent(u"^(Lat|Lon|StatHomeLocation): [^\\r]*\\d[eE]"_qs,
                                      QRegularExpression::MultilineOption);
    EXPECT_FALSE(text.contains(exponent));

    // Writing the re-read state gives the same bytes: nothing drifts from run to run.
    QTemporaryDir second;
    StartUp third;
    roundTrip(reread, third, second);
    EXPECT_EQ(readBytes(iniPath(dir)), readBytes(iniPath(second)));
}

TEST(SettingsWriter, RoundTripUnderGermanLocale)
{
    const QLocale savedLocale;
    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The C library locale as well, where the system has it installed.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German"}) {
        if (std::setlocale(LC_ALL, name))
            break;
    }
    QTemporaryDir dir;
    StartUp original;
    fillEveryList(original);
    StartUp reread;
    roundTrip(original, reread, dir);
    expectSameState(original, reread);
    const QByteArray bytes = readBytes(iniPath(dir));
    EXPECT_TRUE(bytes.contains("\r\nLat: 47.123456789012\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nListEntrys: -70000\r\n"));
    EXPECT_FALSE(bytes.contains("-70.000"));
    std::setlocale(LC_ALL, savedC.c_str());
    QLocale::setDefault(savedLocale);
}

TEST(SettingsWriter, GoldenFile)
{
    QTemporaryDir dir;
    StartUp s;
    fillEveryList(s);
    s.app.SpecialCacheIndex[0][1] = -1; // an empty slot is not written
    s.settings.Settings_File = iniPath(dir);
    s.settings.Settings_Flag_OK = true;
    ASSERT_TRUE(s.settings.Settings_File_Export(s.app));
    const QByteArray actual = readBytes(iniPath(dir));
    const QByteArray golden = readBytes(QStringLiteral(CACHELEDGER_FIXTURES "/settings/golden.ini"));
    if (actual != golden) {
        const QString keep = QStringLiteral("golden-actual.ini");
        writeBytes(keep, actual);
        ADD_FAILURE() << "the writer's output differs from the golden file; it is kept in "
                      << keep.toStdString();
    }
}

TEST(SettingsWriter, FormOfBlocks)
{
    QTemporaryDir dir;
    StartUp s;
    s.settings.Settings_File = iniPath(dir);
    s.settings.Settings_Flag_OK = true;
    s.settings.Settings_Set_String(1, u"Empty"_qs, QString());
    s.app.SpecialCache_AppendEntry(0, 3, QString());
    ASSERT_TRUE(s.settings.Settings_File_Export(s.app));
    const QString text = QString::fromUtf8(readBytes(iniPath(dir)));
    EXPECT_TRUE(text.startsWith(u"Version: Cacheledger02\r\n[SECTION:00]\r\nDisable_GPXCheck: NO\r\n"_qs));
    EXPECT_TRUE(text.contains(u"\r\n[SECTION:05]\r\nName: Weekday_Container\r\nEnabled: YES\r\n[SECTION:06]\r\n"_qs));
    EXPECT_FALSE(text.contains(u"[SECTION:11]"_qs));
    EXPECT_FALSE(text.contains(u"[SECTION:20]"_qs));
    EXPECT_TRUE(text.contains(u"\r\nEmpty: \r\n"_qs));
    EXPECT_TRUE(text.contains(u"\r\n[HOMES]\r\n[SPECIALCACHE:FTF]\r\nEnabled: NO\r\nEntry: 3, \r\n[SPECIALCOLOR:Default_01]\r\n"_qs));
    EXPECT_TRUE(text.endsWith(u"GradiendMapEnd_BACK: 1f3e5d\r\n"_qs));
    EXPECT_EQ(text.count(u"\r\n"_qs), text.count(u'\n'));
}

TEST(SettingsWriter, NothingWrittenWithoutPermission)
{
    QTemporaryDir dir;
    const QByteArray old = "Version: Cacheledger02\r\n[SECTION:05]\r\nEnabled: NO\r\n";
    writeBytes(iniPath(dir), old);
    StartUp s;
    s.settings.Settings_File = iniPath(dir);
    QString error;
    EXPECT_TRUE(s.settings.Settings_File_Export(s.app, &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(readBytes(iniPath(dir)), old);
}

TEST(SettingsWriter, FailureIsReportedAndOldFileStays)
{
    QTemporaryDir dir;
    StartUp s;
    s.settings.Settings_Flag_OK = true;
    // The folder of the file is a plain file: nothing can be created there.
    writeBytes(dir.filePath(u"plain"_qs), "x");
    s.settings.Settings_File = dir.filePath(u"plain/CacheLedger.ini"_qs);
    QString error;
    EXPECT_FALSE(s.settings.Settings_File_Export(s.app, &error));
    EXPECT_TRUE(error.startsWith(u"Error 03: Can't write preference file: "_qs)) << error.toStdString();
    EXPECT_TRUE(error.contains(u"plain/CacheLedger.ini"_qs));

    // A successful write replaces an existing, longer file whole.
    QByteArray old = "Version: Cacheledger02\r\n";
    old += QByteArray(200000, 'x');
    writeBytes(iniPath(dir), old);
    s.settings.Settings_File = iniPath(dir);
    ASSERT_TRUE(s.settings.Settings_File_Export(s.app));
    const QByteArray now = readBytes(iniPath(dir));
    EXPECT_FALSE(now.contains("xxxx"));
    EXPECT_TRUE(now.endsWith("GradiendMapEnd_BACK: 1f3e5d\r\n"));
}

// Every name that the editors accept comes back from the file as it was.
TEST(SettingsWriter, NamesWithBracketsAndLineBreaksSurviveAsBlockHeaders)
{
    QTemporaryDir dir;
    StartUp original;
    const QString names[] = {u"a]b"_qs, u"[lead"_qs, u"ends]"_qs, u"[both]"_qs, u"two\nlines"_qs, u"cr\r\nlf"_qs};
    for (const QString& name : names) {
        original.app.SpecialCache_AppendList(name);
        original.app.SpecialMaps_AddEntry(name, true, 1.0, 2.0, u"terrain"_qs, 8, 3, 256, 256);
        original.app.SpecialCountries_AddEntry(name, true, false);
    }
    for (const QString& name : names)
        EXPECT_TRUE(Editors::BlockName_Acceptable(name)) << name.toStdString();
    StartUp reread;
    roundTrip(original, reread, dir);
    expectSameState(original, reread);
    // A colon ends the name in a block header, so the editors refuse one.
    EXPECT_FALSE(Editors::BlockName_Acceptable(u"Trip: day 1"_qs));
}

// A country name from a finds file may hold a colon or one of the file's own escapes:
// in a block header it comes back as it was, for every kind of block, and the file
// written at the next exit is the same (no block added per run). Headers written by
// older versions still read as before.
TEST(SettingsWriter, BlockNamesWithColonsAndEscapesComeBackWhole)
{
    const QString names[] = {u"Korea: South"_qs, u"x$$13$$y"_qs, u"$$10$$"_qs, u"a$"_qs, u"$$"_qs, u"$:"_qs,
                             u":"_qs, u"$$58$$ and $$36$$"_qs, u"cr\r\nlf: $$"_qs, u"$$$"_qs};
    QTemporaryDir dir;
    StartUp original;
    for (const QString& name : names) {
        original.app.SpecialCache_AppendList(name);
        original.app.SpecialMaps_AddEntry(name, true, 1.0, 2.0, u"terrain"_qs, 8, 3, 256, 256);
        original.app.SpecialCountries_AddEntry(name, true, false);
        original.app.SpecialColorProfile_AddProfile(name);
    }
    StartUp reread;
    roundTrip(original, reread, dir);
    expectSameState(original, reread);
    const QByteArray first = readBytes(iniPath(dir));
    EXPECT_TRUE(first.contains("\r\n[SPECIALCOUNTRY:Korea$$58$$ South]\r\n"));
    EXPECT_TRUE(first.contains("\r\n[SPECIALCACHE:a$]\r\n")) << "a lone $ stays as it is";
    QTemporaryDir second;
    StartUp third;
    roundTrip(reread, third, second);
    EXPECT_EQ(readBytes(iniPath(second)), first);

    const struct {
        const char* header;
        const char* name;
    } older[] = {
        {"Korea: South", "Korea"}, {"Trip$$13$$$$10$$2010", "Trip\r\n2010"}, {"a$$$13$$", "a$\r"},
        {"cost $5", "cost $5"}, {"$$12$$", "$$12$$"},
    };
    for (const auto& o : older) {
        SCOPED_TRACE(o.header);
        QTemporaryDir oldDir;
        ReadResult r;
        readSettingsText(r, oldDir, u"[SPECIALCOUNTRY:"_qs + QString::fromUtf8(o.header) + u"]\r\nShowList: YES\r\n"_qs);
        ASSERT_EQ(r.state.app.SpecialCountryCount, 1);
        EXPECT_EQ(r.state.app.SpecialCountryName[0], QString::fromUtf8(o.name));
    }
}
