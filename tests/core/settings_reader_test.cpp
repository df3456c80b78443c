/*
 * Tests how Settings_File_Import reads a settings file from a temporary directory into the
 * Settings store and the AppState lists (homes, special-cache lists, maps, countries, colour
 * profiles), and what it asks or reports through ScriptedPrompt. ScriptedPrompt hands out scripted
 * answers and chosen files and records every question, file filter and message, so each test can
 * check the dialogue as well as the data. Most tests go through readSettingsText and a ReadResult.
 * The tests about finding the file build StartUp and ScriptedPrompt by hand, because they need the
 * prompt scripted before the import. The order is always: set Settings_File, import, then export.
 * Settings_Flag_OK, set by the import, decides whether Settings_File_Export writes anything.
 * Several tests compare bytes to show that a rejected or partly read file is left as it was.
 */
#include "settings_testing.h"

#include "model/termination.h"

#include <QDir>

namespace {

// Every test puts the file under this one name in its own temporary directory, so the path the
// import reads and the path the export writes are the same, and no two tests share a file.
QString iniPath(const QTemporaryDir& dir)
{
    return dir.filePath(QStringLiteral("CacheLedger.ini"));
}

} // namespace

// ---- locating and checking the file ---------------------------------------------

TEST(SettingsReader, NoFileAnsweredNo)
{
    QTemporaryDir dir;
    StartUp s;
    ScriptedPrompt prompt;
    // The one answer is "no" to the question whether to copy an older file; the dialogue must then
    // stop without opening a file dialog.
    prompt.answers = {false};
    s.settings.Settings_File = iniPath(dir);
    // A key in section 15 set before the import: if it survives, no migration ran; if a migration
    // ran, it would be gone.
    s.settings.Settings_Set_Boolean(15, u"ShowNearest"_qs, false); // an old key a migration would take
    s.settings.Settings_File_Import(s.app, prompt);
    EXPECT_EQ(prompt.questions, QStringList{Settings::ErrorNoIniFound()});
    EXPECT_TRUE(prompt.filters.isEmpty());
    EXPECT_TRUE(prompt.messages.isEmpty());
    // Declining counts as a successful start, so that the export below is allowed to write.
    EXPECT_TRUE(s.settings.Settings_Flag_OK);
    EXPECT_TRUE(s.settings.hasKey(15, u"ShowNearest"_qs)); // no migration ran
    EXPECT_FALSE(QFile::exists(iniPath(dir)));
    // At exit a new file holds the defaults.
    ASSERT_TRUE(s.settings.Settings_File_Export(s.app));
    // The fresh file begins with the version line and the header of section 00, each ended by CR
    // LF.
    EXPECT_TRUE(readBytes(iniPath(dir)).startsWith("Version: Cacheledger02\r\n[SECTION:00]\r\n"));
}

TEST(SettingsReader, NoFileCopiesAnOlderOne)
{
    QTemporaryDir dir;
    QTemporaryDir older;
    const QString olderFile = older.filePath(u"old.pref"_qs);
    // A file at version 01 is accepted, and its setting must still be read from the copy.
    const QByteArray content = "Version: Cacheledger01\r\n[SECTION:05]\r\nEnabled: NO\r\n";
    writeBytes(olderFile, content);

    StartUp s;
    ScriptedPrompt prompt;
    // Yes to the question, then the file dialog returns this path.
    prompt.answers = {true};
    prompt.files = {olderFile};
    s.settings.Settings_File = iniPath(dir);
    s.settings.Settings_File_Import(s.app, prompt);
    EXPECT_EQ(prompt.filters, QStringList{u"text/prefs (*.pref *.ini *.conf)"_qs});
    EXPECT_TRUE(prompt.messages.isEmpty());
    EXPECT_TRUE(s.settings.Settings_Flag_OK);
    EXPECT_FALSE(s.settings.Settings_Get_Boolean(5, u"Enabled"_qs));
    // The chosen file is copied byte for byte to the settings path before it is read.
    EXPECT_EQ(readBytes(iniPath(dir)), content);
    ASSERT_TRUE(s.settings.Settings_File_Export(s.app));
    EXPECT_EQ(readBytes(olderFile), content); // the chosen file is never written
}

TEST(SettingsReader, NoFileDialogCancelled)
{
    QTemporaryDir dir;
    StartUp s;
    ScriptedPrompt prompt;
    prompt.answers = {true};
    // An empty path is how the scripted dialog reports a cancel; that ends the start-up as OK, and
    // no file appears.
    prompt.files = {QString()};
    s.settings.Settings_File = iniPath(dir);
    s.settings.Settings_File_Import(s.app, prompt);
    EXPECT_TRUE(s.settings.Settings_Flag_OK);
    EXPECT_FALSE(QFile::exists(iniPath(dir)));
}

TEST(SettingsReader, CopiedFileThatIsNoSettingsFile)
{
    QTemporaryDir dir;
    QTemporaryDir older;
    const QString notes = older.filePath(u"notes.ini"_qs);
    writeBytes(notes, "just some text that is long enough\r\n");
    {
        StartUp s;
        ScriptedPrompt prompt;
        prompt.answers = {true};
        prompt.files = {notes};
        s.settings.Settings_File = iniPath(dir);
        s.settings.Settings_File_Import(s.app, prompt);
        // The copy is made before its content is checked, so the rejection comes as a message
        // after the file already sits at the settings path.
        EXPECT_EQ(prompt.messages, QStringList{Settings::ErrorInvalidPref()});
        EXPECT_FALSE(s.settings.Settings_Flag_OK);
        // Export reports success but, because Settings_Flag_OK is false, leaves the rejected file
        // alone.
        EXPECT_TRUE(s.settings.Settings_File_Export(s.app)); // writes nothing
    }
    EXPECT_EQ(readBytes(iniPath(dir)), "just some text that is long enough\r\n");
    // The next start finds the copy and rejects it without asking.
    StartUp s;
    ScriptedPrompt prompt;
    s.settings.Settings_File = iniPath(dir);
    s.settings.Settings_File_Import(s.app, prompt);
    // This time the file exists, so there is no question; the same check rejects it directly.
    EXPECT_TRUE(prompt.questions.isEmpty());
    EXPECT_EQ(prompt.messages, QStringList{Settings::ErrorInvalidPref()});
}

TEST(SettingsReader, RejectedFilesStayUntouched)
{
    const struct {
        QByteArray bytes;
        bool accepted;
    } cases[] = {
        {"Version: Cacheledger02\r\n", false}, // 24 bytes
        {"Version: Cacheledger02\r\n\r\n", true},
        {"version: CACHELEDGER01\r\n\r\n", true},
        {"Version: Cacheledger02 \r\n\r\n", false},
        {"Version: Cacheledger03\r\n\r\n", false},
        {"[SECTION:00]\r\nVersion: Cacheledger02\r\n", false},
        {"Version: Cacheledger02\n[SECTION:05]\nEnabled: NO", true},
        {"\xEF\xBB\xBFVersion: Cacheledger02\r[SECTION:05]\rEnabled: NO\r", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        QTemporaryDir dir;
        writeBytes(iniPath(dir), c.bytes);
        StartUp s;
        ScriptedPrompt prompt;
        s.settings.Settings_File = iniPath(dir);
        s.settings.Settings_Set_Boolean(15, u"ShowNearest"_qs, false);
        s.settings.Settings_File_Import(s.app, prompt);
        EXPECT_EQ(s.settings.Settings_Flag_OK, c.accepted);
        // Migrations run exactly after a complete read.
        EXPECT_EQ(s.settings.hasKey(15, u"ShowNearest"_qs), !c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(prompt.messages.isEmpty());
        } else {
            EXPECT_EQ(prompt.messages, QStringList{Settings::ErrorInvalidPref()});
            ASSERT_TRUE(s.settings.Settings_File_Export(s.app));
            // A rejected file, exported at exit, keeps its exact bytes.
            EXPECT_EQ(readBytes(iniPath(dir)), c.bytes);
        }
        // Only accepted cases contain this line, so the check proves that its value was read.
        if (c.bytes.contains("Enabled: NO")) {
            EXPECT_FALSE(s.settings.Settings_Get_Boolean(5, u"Enabled"_qs));
        }
    }
}

TEST(SettingsReader, UnreadableFile)
{
    QTemporaryDir dir;
    // A directory with the file's name makes the path exist but fail to open, which brings the
    // stream-failure message instead of the no-file question.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"CacheLedger.ini"_qs)); // exists, but no file to read
    StartUp s;
    ScriptedPrompt prompt;
    s.settings.Settings_File = iniPath(dir);
    s.settings.Settings_File_Import(s.app, prompt);
    EXPECT_EQ(prompt.messages, QStringList{Settings::ErrorStreamFailed()});
    EXPECT_FALSE(s.settings.Settings_Flag_OK);
}

// A termination signal during the start-up stops the reading where it is: the file,
// read in part, is never rewritten, also not at exit; and a start-up that ends at the
// question about an older file writes no new one, so that the next start asks again.
TEST(SettingsReader, TerminationStopsTheReadingAndKeepsTheFile)
{
    // Clears the termination request even when an ASSERT leaves the test early, so later tests do
    // not start with a pending request.
    struct ForgetRequest {
        ~ForgetRequest() { Termination::reset(); }
    } forget;
    QTemporaryDir dir;
    ReadResult r;
    // The request is set before reading, so the reader stops at its first check.
    Termination::request();
    readSettingsText(r, dir, u"[SECTION:05]\r\nMarker: read\r\n[SPECIALCACHE:Trip]\r\nEntry: 1\r\n"_qs);
    EXPECT_FALSE(r.state.settings.Settings_Flag_OK);
    EXPECT_FALSE(r.state.settings.hasKey(5, u"Marker"_qs));
    // The count stays at 1, the list present before reading; the full read at the end gives 2 once
    // the Trip block is added.
    EXPECT_EQ(r.state.app.SpecialCacheListCount, 1);
    const QByteArray before = readBytes(iniPath(dir));
    EXPECT_TRUE(r.state.settings.Settings_File_Export(r.state.app));
    // A partly read file must not be overwritten by the export.
    EXPECT_EQ(readBytes(iniPath(dir)), before);

    QTemporaryDir empty;
    ReadResult asked;
    asked.prompt.answers = {false};
    asked.state.settings.Settings_File = iniPath(empty);
    asked.state.settings.Settings_File_Import(asked.state.app, asked.prompt);
    // With the request still pending and no file present, the question is asked once; the flag
    // stays false, so export creates no file and the next start asks again.
    EXPECT_EQ(asked.prompt.questions.size(), 1);
    EXPECT_FALSE(asked.state.settings.Settings_Flag_OK);
    EXPECT_TRUE(asked.state.settings.Settings_File_Export(asked.state.app));
    EXPECT_FALSE(QFile::exists(iniPath(empty)));

    // Without the request the same file is read to its end.
    Termination::reset();
    ReadResult whole;
    whole.state.settings.Settings_File = iniPath(dir);
    whole.state.settings.Settings_File_Import(whole.state.app, whole.prompt);
    EXPECT_TRUE(whole.state.settings.Settings_Flag_OK);
    EXPECT_EQ(whole.state.settings.Settings_Get_String(5, u"Marker"_qs), u"read"_qs);
    // Same file, no request: the Marker value and the Trip list are both read.
    EXPECT_EQ(whole.state.app.SpecialCacheListCount, 2);
}

TEST(SettingsReader, NoFileNameSetDoesNothing)
{
    StartUp s;
    ScriptedPrompt prompt;
    // Settings_File was never set: the import neither asks nor succeeds.
    s.settings.Settings_File_Import(s.app, prompt);
    EXPECT_FALSE(s.settings.Settings_Flag_OK);
    EXPECT_TRUE(prompt.questions.isEmpty());
}

// ---- section blocks ---------------------------------------------------------------

TEST(SettingsReader, SectionHeaders)
{
    QTemporaryDir dir;
    ReadResult r;
    readSettingsText(r, dir,
                     u"Ignored: before any header\r\n"
                     "[SECTION:05]\r\nEnabled: NO\r\n"
                     "[section:06]\r\nEnabled: NO\r\n"
                     "[SECTION:7.9]\r\nEnabled: NO\r\n"
                     "[SECTION:8]\r\nEnabled: NO\r\n"
                     "[SECTION:40]\r\nFrom40: x\r\n"
                     "[SECTION:-1]\r\nFromMinus: x\r\n"
                     "[SECTION:abc]\r\nFromAbc: x\r\n"
                     "[SECTION]\r\nFromBare: x\r\n"
                     "[OTHER]\r\nUpdateCheck: NO\r\n"
                     "[]\r\nUpdateCheck: NO\r\n"
                     "[SECTION:09]\r\nListEntrys: 25\r\n[HOMES] \r\n"_qs);
    const Settings& st = r.state.settings;
    for (int n : {5, 6, 7, 8})
        EXPECT_FALSE(st.Settings_Get_Boolean(n, u"Enabled"_qs)) << n;
    // UpdateCheck stays at its default of true, because the "NO" lines stood under headers that
    // are skipped.
    EXPECT_TRUE(st.Settings_Get_Boolean(0, u"UpdateCheck"_qs));
    EXPECT_FALSE(st.hasKey(0, u"Ignored"_qs));
    // Blocks for sections that do not exist are skipped, not poured into section 0.
    for (const char16_t* key : {u"From40", u"FromMinus", u"FromAbc", u"FromBare"})
        EXPECT_FALSE(st.hasKey(0, QString::fromUtf16(key)));
    // The exact size shows that no key from a skipped block was added to section 0.
    EXPECT_EQ(st.section(0).size(), 38);
    EXPECT_EQ(st.Settings_Get_Integer(9, u"ListEntrys"_qs), 25);
    // "[HOMES] " with a blank at its end is no header but a line of section 9.
    EXPECT_TRUE(st.hasKey(9, u"[HOMES] "_qs));
}

TEST(SettingsReader, SectionLines)
{
    QTemporaryDir dir;
    ReadResult r;
    // Traced splits: a key and its value are split at the first ": ", so "Text: a: b" gives the
    // value "a: b", while "Glued:value" without the blank becomes a whole key. Values are trimmed;
    // the key keeps its trailing blank; a line with no separator becomes a key with an empty
    // value; an empty line gives an empty key.
    readSettingsText(r, dir,
                     u"[SECTION:16]\r\n"
                     "NoSeparator\r\n"
                     "Text: a: b\r\n"
                     "Glued:value\r\n"
                     "Padded:    two words   \r\n"
                     "Key with blanks : v\r\n"
                     "\r\n"
                     "Unknown: kept\r\n"
                     "Enabled: NO\r\n"
                     "[SECTION:16]\r\nEnabled: YES\r\n"_qs);
    const Settings& st = r.state.settings;
    EXPECT_TRUE(st.hasKey(16, u"NoSeparator"_qs));
    EXPECT_EQ(st.section(16).value(u"NoSeparator"_qs), QString());
    EXPECT_EQ(st.Settings_Get_String(16, u"Text"_qs), u"a: b"_qs);
    EXPECT_TRUE(st.hasKey(16, u"Glued:value"_qs));
    EXPECT_EQ(st.section(16).value(u"Padded"_qs), u"two words"_qs);
    EXPECT_EQ(st.section(16).value(u"Key with blanks "_qs), u"v"_qs);
    EXPECT_TRUE(st.hasKey(16, QString()));
    EXPECT_EQ(st.section(16).value(u"Unknown"_qs), u"kept"_qs);
    EXPECT_TRUE(st.Settings_Get_Boolean(16, u"Enabled"_qs)); // the later block wins
    // Reading adds to the defaults of a section; it does not clear them first.
    EXPECT_EQ(st.section(16).value(u"Name"_qs), u"Personal_Header"_qs); // defaults stay
}

// ---- home positions ---------------------------------------------------------------

TEST(SettingsReader, HomeLines)
{
    QTemporaryDir dir;
    ReadResult r;
    // Home lines are split at ", " into a since text, latitude, longitude and an optional offset.
    // The tag matches without regard to letter case, so "stathomelocation" counts; "Other" lines
    // are skipped. Without blanks the whole rest becomes the since text and the numbers read as 0.
    // Each HOMES block adds to the list.
    readSettingsText(r, dir,
                     u"[HOMES]\r\n"
                     "StatHomeLocation: 2005-03-01, 50.5, 8.25\r\n"
                     "StatHomeLocation: 2006-01-01, 1, 2, -3\r\n"
                     "stathomelocation: 2007-01-01, 1, 2, 2.5, 99\r\n"
                     "Other: 2008-01-01, 1, 2\r\n"
                     "\r\n"
                     "StatHomeLocation: 2009-01-01,50.5,8.25\r\n"
                     "[SECTION:01]\r\n"
                     "[HOMES]\r\n"
                     "StatHomeLocation: 2010-01-01, 50,5, 8,25\r\n"
                     "StatHomeLocation: 31.12.2004, 95, -200, -3.7\r\n"
                     // Offsets outside -12..+14 hours are read as 0; the home stays.
                     "StatHomeLocation: 2011-01-01, 1, 2, 14\r\n"
                     "StatHomeLocation: 2012-01-01, 1, 2, -12\r\n"
                     "StatHomeLocation: 2013-01-01, 1, 2, 15\r\n"
                     "StatHomeLocation: 2014-01-01, 1, 2, -13\r\n"
                     "StatHomeLocation: 2015-01-01, 1, 2, 5000000000\r\n"
                     "StatHomeLocation: 2016-01-01, 1, 2, 10000000000000\r\n"
                     "StatHomeLocation: 2017-01-01, 1, 2, 9223372036854775807\r\n"
                     "StatHomeLocation: 2018-01-01, 1, 2, -99999999999999999999\r\n"_qs);
    const AppState& a = r.state.app;
    // 15 home lines minus the "Other" line and the empty line give 14.
    ASSERT_EQ(a.HomeCount, 14);
    const struct {
        const char16_t* since;
        double lat, lon;
        qint64 tz;
    } expected[] = {
        {u"2005-03-01", 50.5, 8.25, 0},      {u"2006-01-01", 1, 2, -3},
        {u"2007-01-01", 1, 2, 2},            {u"2009-01-01,50.5,8.25", 0, 0, 0},
        {u"2010-01-01", 50, 8, 0},           {u"31.12.2004", 95, -200, -3},
        {u"2011-01-01", 1, 2, 14},           {u"2012-01-01", 1, 2, -12},
        {u"2013-01-01", 1, 2, 0},            {u"2014-01-01", 1, 2, 0},
        {u"2015-01-01", 1, 2, 0},            {u"2016-01-01", 1, 2, 0},
        {u"2017-01-01", 1, 2, 0},            {u"2018-01-01", 1, 2, 0},
    };
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.HomeSince[i], QString::fromUtf16(expected[i].since));
        EXPECT_EQ(a.HomeLatitude[i], expected[i].lat);
        EXPECT_EQ(a.HomeLongitude[i], expected[i].lon);
        EXPECT_EQ(a.HomeTZ[i], expected[i].tz);
    }
}

TEST(SettingsReader, NoHomesBlock)
{
    QTemporaryDir dir;
    ReadResult r;
    readSettingsText(r, dir, u"[SECTION:01]\r\nEnabled: YES\r\n"_qs);
    EXPECT_EQ(r.state.app.HomeCount, 0);
    // With no homes the arrays still hold one slot, so the count, not the size, tells how many
    // homes were read.
    EXPECT_EQ(r.state.app.HomeSince.size(), 1);
}

// ---- special-cache lists ------------------------------------------------------------

TEST(SettingsReader, SpecialCacheBlocks)
{
    QTemporaryDir dir;
    ReadResult r;
    // Entries are split at the first ", ", so the text "a, b, c" stays whole. A find already in a
    // list is kept once, with its first text, and ids starting with "GC" are dropped. The header
    // "Trip: 2010" keeps only "Trip" as the name. "Enabled: 1" leaves a list disabled; only YES
    // switches it on.
    readSettingsText(r, dir,
                     u"[SPECIALCACHE:FTF]\r\n"
                     "Entry: 12, first\r\n"
                     "Enabled: YES\r\n"
                     "Entry: 40\r\n"
                     "Entry: 12, another comment\r\n"
                     "Entry: GC12345, cache code\r\n"
                     "Entry: gc999\r\n"
                     "\r\n"
                     "[SPECIALCACHE:Trip: 2010]\r\n"
                     "Entry: 1, a, b, c\r\n"
                     "Entry: 12, again\r\n"
                     "Whatever: 2.9, truncated\r\n"
                     "Entry: -4, negative\r\n"
                     "Entry: x, no number\r\n"
                     "Entry: 5\r\n"
                     "[SPECIALCACHE]\r\n"
                     "Enabled: 1\r\n"_qs);
    const AppState& a = r.state.app;
    ASSERT_EQ(a.SpecialCacheListCount, 3);
    EXPECT_EQ(a.SpecialCacheListName[0], u"FTF"_qs);
    EXPECT_TRUE(a.SpecialCacheListEnabled[0]);
    ASSERT_EQ(a.SpecialCacheCount[0], 2);
    // Of the five FTF entries, only 12 and 40 remain: the second 12 is a duplicate and both GC
    // codes are dropped.
    EXPECT_EQ(a.SpecialCacheIndex[0][0], 12);
    EXPECT_EQ(a.SpecialCacheText[0][0], u"first"_qs);
    EXPECT_EQ(a.SpecialCacheIndex[0][1], 40);
    EXPECT_EQ(a.SpecialCacheText[0][1], QString());

    EXPECT_EQ(a.SpecialCacheListName[1], u"Trip"_qs);
    EXPECT_FALSE(a.SpecialCacheListEnabled[1]);
    // What names no find is dropped: a fraction, a negative number, no number.
    const QList<std::pair<qint64, QString>> list1{{1, u"a, b, c"_qs}, {12, u"again"_qs}, {5, QString()}};
    ASSERT_EQ(a.SpecialCacheCount[1], list1.size());
    for (int k = 0; k < list1.size(); ++k) {
        EXPECT_EQ(a.SpecialCacheIndex[1][k], list1[k].first) << k;
        EXPECT_EQ(a.SpecialCacheText[1][k], list1[k].second) << k;
    }
    EXPECT_EQ(a.SpecialCacheListName[2], QString());
    EXPECT_FALSE(a.SpecialCacheListEnabled[2]);
    EXPECT_EQ(a.SpecialCacheCount[2], 0);
    // The Trip list's three entries make it the longest.
    EXPECT_EQ(a.SpecialCacheMaxCount, 3); // the longest list, entries that name no find left out
}

// A list that the user named "FTF" in some letter case beside the built-in one: only
// the first block of that name is list 0; every other block is a list of its own, with
// its name, switch and entries as written, wherever it stands in the file.
TEST(SettingsReader, OnlyTheFirstFtfBlockIsListZero)
{
    struct List {
        QString name;
        bool enabled;
        QVector<qint64> finds;
    };
    const struct {
        const char* file;
        QList<List> lists;
    } cases[] = {
        {"[SPECIALCACHE:FTF]\r\nEnabled: YES\r\nEntry: 1\r\n[SPECIALCACHE:ftf]\r\nEnabled: NO\r\nEntry: 2\r\n",
         {{u"FTF"_qs, true, {1}}, {u"ftf"_qs, false, {2}}}},
        {"[SPECIALCACHE:FTF]\r\nEntry: 1\r\n[SPECIALCACHE:Trip]\r\nEnabled: YES\r\nEntry: 2\r\n"
         "[SPECIALCACHE:Ftf]\r\nEnabled: NO\r\nEntry: 2\r\nEntry: 3\r\n",
         {{u"FTF"_qs, false, {1}}, {u"Trip"_qs, true, {2}}, {u"Ftf"_qs, false, {2, 3}}}},
        // A file whose first "FTF" block comes after another list still fills list 0.
        {"[SPECIALCACHE:Trip]\r\nEntry: 5\r\n[SPECIALCACHE:fTf]\r\nEnabled: YES\r\nEntry: 7\r\n"
         "[SPECIALCACHE:FTF]\r\nEntry: 8\r\n",
         {{u"FTF"_qs, true, {7}}, {u"Trip"_qs, false, {5}}, {u"FTF"_qs, false, {8}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir dir;
        ReadResult r;
        readSettingsText(r, dir, QString::fromLatin1(c.file));
        // Written and read again, the lists stay as they are.
        ASSERT_TRUE(r.state.settings.Settings_File_Export(r.state.app));
        ReadResult again;
        again.state.settings.Settings_File = r.state.settings.Settings_File;
        again.state.settings.Settings_File_Import(again.state.app, again.prompt);
        for (const AppState* a : {&r.state.app, &again.state.app}) {
            ASSERT_EQ(a->SpecialCacheListCount, c.lists.size());
            for (qsizetype l = 0; l < c.lists.size(); ++l) {
                SCOPED_TRACE(l);
                EXPECT_EQ(a->SpecialCacheListName[l], c.lists[l].name);
                EXPECT_EQ(a->SpecialCacheListEnabled[l], c.lists[l].enabled);
                // Only the first SpecialCacheCount slots are compared, because the vectors may
                // hold a spare slot beyond the count.
                EXPECT_EQ(a->SpecialCacheIndex[l].mid(0, a->SpecialCacheCount[l]), c.lists[l].finds);
            }
        }
    }
}

// Many lists beside a long one: every list keeps only its own entries, and a find
// named twice in the long list is still kept once.
TEST(SettingsReader, SpecialCacheListsHoldOnlyTheirOwnEntries)
{
    QString text = u"[SPECIALCACHE:FTF]\r\n"_qs;
    // 3000 entries of k % 2000: 0 to 1999, then 0 to 999 again as duplicates, which leaves 2000 in
    // list 0.
    for (int k = 0; k < 3000; ++k)
        text += u"Entry: "_qs + QString::number(k % 2000) + u"\r\n"_qs;
    for (int l = 1; l <= 1000; ++l)
        text += u"[SPECIALCACHE:L"_qs + QString::number(l) + u"]\r\nEntry: "_qs + QString::number(l) + u"\r\n"_qs;
    QTemporaryDir dir;
    ReadResult r;
    readSettingsText(r, dir, text);
    const AppState& a = r.state.app;
    ASSERT_EQ(a.SpecialCacheListCount, 1001);
    EXPECT_EQ(a.SpecialCacheCount[0], 2000);
    EXPECT_EQ(a.SpecialCacheIndex[0][1999], 1999);
    EXPECT_EQ(a.SpecialCacheMaxCount, 2000);
    qint64 slotsHeld = 0;
    for (qint64 l = 0; l < a.SpecialCacheListCount; ++l) {
        // Each list holds at most one slot more than its own count. The total bound of 2000 + 1000
        // + 1001 rules out sizing all 1001 lists to the longest list, which would take over two
        // million slots.
        EXPECT_LE(a.SpecialCacheIndex[l].size(), a.SpecialCacheCount[l] + 1) << l;
        EXPECT_EQ(a.SpecialCacheIndex[l].size(), a.SpecialCacheText[l].size()) << l;
        slotsHeld += a.SpecialCacheIndex[l].size();
    }
    EXPECT_LE(slotsHeld, 2000 + 1000 + 1001) << "not lists times the longest list";
    EXPECT_EQ(a.SpecialCacheIndex[1000].mid(0, a.SpecialCacheCount[1000]), QVector<qint64>{1000});
}

TEST(SettingsReader, EmptyLineInSpecialCacheBlockAddsNothing)
{
    QTemporaryDir dir;
    ReadResult r;
    // Both the empty line and the line of blanks add no entry.
    readSettingsText(r, dir, u"[SPECIALCACHE:FTF]\r\nEnabled: YES\r\n\r\n   \r\nEntry: 3\r\n"_qs);
    ASSERT_EQ(r.state.app.SpecialCacheCount[0], 1);
    EXPECT_EQ(r.state.app.SpecialCacheIndex[0][0], 3);
}

// Numbers beyond what a find index can be, negative ones and fractions name no find:
// dropped when read, so that the file written afterwards reads back the same.
TEST(SettingsReader, SpecialCacheEntriesThatNameNoFindAreDroppedOnce)
{
    QTemporaryDir dir;
    ReadResult r;
    // Traced limits: 4294967294 is kept, while 4294967295 and everything above it, int64 max and
    // beyond, -1 and "1e3" are dropped. Blanks around a number, as in " 7 ", are trimmed.
    readSettingsText(r, dir,
                     u"[SPECIALCACHE:FTF]\r\n"
                     "Enabled: YES\r\n"
                     "Entry: 9223372036854775807, int64 max\r\n"
                     "Entry: 99999999999999999999, beyond int64\r\n"
                     "Entry: 9223372036854775808, one more\r\n"
                     "Entry: -1, negative\r\n"
                     "Entry: 4294967295, beyond a find count\r\n"
                     "Entry: 1e3, exponent\r\n"
                     "Entry: 4294967294, largest\r\n"
                     "Entry:  7 , seven\r\n"_qs);
    const AppState& a = r.state.app;
    ASSERT_EQ(a.SpecialCacheCount[0], 2);
    EXPECT_EQ(a.SpecialCacheIndex[0][0], 4294967294);
    EXPECT_EQ(a.SpecialCacheText[0][0], u"largest"_qs);
    EXPECT_EQ(a.SpecialCacheIndex[0][1], 7);
    EXPECT_EQ(a.SpecialCacheText[0][1], u"seven"_qs);

    QString error;
    // Exported, read again and exported once more, the second file must equal the first byte for
    // byte, so no dropped entry comes back.
    ASSERT_TRUE(r.state.settings.Settings_File_Export(a, &error)) << error.toStdString();
    QFile written(r.state.settings.Settings_File);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray first = written.readAll();
    written.close();
    ReadResult again;
    again.state.settings.Settings_File = r.state.settings.Settings_File;
    again.state.settings.Settings_File_Import(again.state.app, again.prompt);
    EXPECT_EQ(again.state.app.SpecialCacheIndex[0].mid(0, 2), a.SpecialCacheIndex[0].mid(0, 2));
    EXPECT_EQ(again.state.app.SpecialCacheCount[0], 2);
    ASSERT_TRUE(again.state.settings.Settings_File_Export(again.state.app, &error));
    // The same QFile is reopened after close to read the second export.
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), first);
}

// ---- user maps and special countries ------------------------------------------------

TEST(SettingsReader, UserMapBlocks)
{
    QTemporaryDir dir;
    ReadResult r;
    // Traced: header names end at the next ":", so "Home:east" becomes "Home", and a lowercase
    // header counts. "Lat: 47,5" reads as 47 and "Zoom: 12.9" as 12. "Lat" with no separator and
    // "Lon:5" without the blank set nothing. "letters" and "1e999" read as a latitude of 0. Only a
    // yes, in any letter case, enables a map.
    readSettingsText(r, dir,
                     u"[SPECIALMAP:Home:east]\r\n"
                     "Enabled: yes\r\n"
                     "Lat: 47,5\r\n"
                     "Lon: 11.25\r\n"
                     "Type: satellite\r\n"
                     "Zoom: 12.9\r\n"
                     "Grid: 7\r\n"
                     "Width: 500\r\n"
                     "Height: 700\r\n"
                     "Height: 100\r\n"
                     "[specialmap]\r\n"
                     "Enabled: 1\r\n"
                     "Lat\r\n"
                     "Lon:5\r\n"
                     "Zoom: 300\r\n"
                     "Grid: 11\r\n"
                     "Width: 1000\r\n"
                     "[SPECIALMAP:Neg]\r\n"
                     "Lat: letters\r\n"
                     "Zoom: -1\r\n"
                     "Grid: 2\r\n"
                     "[SPECIALMAP:Big]\r\n"
                     "Grid: 100\r\n"
                     "Lat: 1e999\r\n"
                     "[SPECIALMAP:Alps]\r\n"_qs);
    const AppState& a = r.state.app;
    ASSERT_EQ(a.SpecialMapCount, 5);
    EXPECT_EQ(a.SpecialMapName[0], u"Home"_qs);
    EXPECT_TRUE(a.SpecialMapEnabled[0]);
    EXPECT_EQ(a.SpecialMapLat[0], 47.0);
    EXPECT_EQ(a.SpecialMapLon[0], 11.25);
    EXPECT_EQ(a.SpecialMapType[0], u"satellite"_qs);
    EXPECT_EQ(a.SpecialMapZoom[0], 12);
    // Grid 7 reads as 8, 11 as 12, 2 as 4 and 100 as 32.
    EXPECT_EQ(a.SpecialMapGrid[0], 8);
    // Width 500 reads as 512 and 1000 as 640; height 100 reads as 128.
    EXPECT_EQ(a.SpecialMapWidth[0], 512);
    EXPECT_EQ(a.SpecialMapHeight[0], 128); // the last line wins

    EXPECT_EQ(a.SpecialMapName[1], QString());
    EXPECT_FALSE(a.SpecialMapEnabled[1]);
    EXPECT_EQ(a.SpecialMapLat[1], 0.0);
    EXPECT_EQ(a.SpecialMapLon[1], 0.0); // "Lon:5" is a tag of its own
    // Zoom 300 reads as 44 and -1 as 255, each the value modulo 256.
    EXPECT_EQ(a.SpecialMapZoom[1], 44);
    EXPECT_EQ(a.SpecialMapGrid[1], 12);
    EXPECT_EQ(a.SpecialMapWidth[1], 640);
    EXPECT_EQ(a.SpecialMapHeight[1], 512);

    EXPECT_EQ(a.SpecialMapLat[2], 0.0);
    EXPECT_EQ(a.SpecialMapZoom[2], 255);
    EXPECT_EQ(a.SpecialMapGrid[2], 4);
    EXPECT_EQ(a.SpecialMapGrid[3], 32);
    EXPECT_EQ(a.SpecialMapLat[3], 0.0);

    EXPECT_EQ(a.SpecialMapName[4], u"Alps"_qs);
    EXPECT_FALSE(a.SpecialMapEnabled[4]);
    // A block with no lines gets the defaults: disabled, terrain, grid 8, zoom 1, 512 by 512.
    EXPECT_EQ(a.SpecialMapType[4], u"terrain"_qs);
    EXPECT_EQ(a.SpecialMapGrid[4], 8);
    EXPECT_EQ(a.SpecialMapZoom[4], 1);
    EXPECT_EQ(a.SpecialMapWidth[4], 512);
    EXPECT_EQ(a.SpecialMapHeight[4], 512);
    EXPECT_EQ(a.SpecialMapName.size(), 5);
}

TEST(SettingsReader, SpecialCountryBlocks)
{
    QTemporaryDir dir;
    ReadResult r;
    readSettingsText(r, dir,
                     u"[SPECIALCOUNTRY:Germany]\r\nShowList: YES\r\nShowMap: NO\r\n"
                     "[SPECIALCOUNTRY:Germany]\r\nShowMap: yes\r\nShowList: 1\r\nOther: YES\r\n"_qs);
    const AppState& a = r.state.app;
    ASSERT_EQ(a.SpecialCountryCount, 2);
    EXPECT_TRUE(a.SpecialCountryList[0]);
    EXPECT_FALSE(a.SpecialCountryMap[0]);
    EXPECT_FALSE(a.SpecialCountryList[1]);
    EXPECT_TRUE(a.SpecialCountryMap[1]);
    // The lookup ignores letter case and finds the later of the two Germany entries.
    EXPECT_EQ(a.SpecialCountries_GetIndex(u"germany"_qs), 1);
}

// ---- colour profiles ----------------------------------------------------------------

TEST(SettingsReader, ColorBlocks)
{
    QTemporaryDir dir;
    ReadResult r;
    // Profile names match the built-in ones without regard to letter case, so "default_02" edits
    // profile 1. Values are kept as written, with "#" and capitals. Tags are read as they stand,
    // including "Subitles_TEXT" and "GradiendMapEnd_BACK". For a repeated tag the last line wins.
    // A new profile, such as "Night:blue" stored as "Night", starts from the second built-in
    // palette.
    readSettingsText(r, dir,
                     u"[SPECIALCOLOR:Default_01]\r\n"
                     "Titles_BACK: 101010\r\n"
                     "Subtitles_TEXT: 000000\r\n"
                     "GradientStart_BACK: 00ff00\r\n"
                     "Default_BACK:e0e0e0\r\n"
                     "[specialcolor:default_02]\r\n"
                     "Default_BACK: #E0FFE0\r\n"
                     "BarDefault_TYPE: 1\r\n"
                     "BarDefault_TYPE\r\n"
                     "[SPECIALCOLOR:Night:blue]\r\n"
                     "Subitles_TEXT: 222222\r\n"
                     "GradiendMapEnd_BACK: 333333\r\n"
                     "Mark_TEXT: 1\r\n"
                     "Mark_TEXT: 2\r\n"
                     "[SPECIALCOLOR:Night]\r\n"
                     "[SPECIALCOLOR]\r\n"_qs);
    const AppState& a = r.state.app;
    ASSERT_EQ(a.SpecialColorProfileCount, 5);
    auto d1 = builtInColorPalette(0);
    d1[1][0] = u"101010"_qs;
    // Of the lines in this block, only the Titles_BACK value changed the palette.
    EXPECT_EQ(a.SpecialColorProfile[0], d1); // nothing else changed
    EXPECT_EQ(a.SpecialColorProfile[1][0][0], u"#E0FFE0"_qs);
    EXPECT_EQ(a.SpecialColorProfile[1][10][0], QString());
    EXPECT_EQ(a.SpecialColorProfileName[2], u"Night"_qs);
    EXPECT_EQ(a.SpecialColorProfile[2][2][1], u"222222"_qs);
    EXPECT_EQ(a.SpecialColorProfile[2][12][0], u"333333"_qs);
    EXPECT_EQ(a.SpecialColorProfile[2][9][1], u"2"_qs);
    EXPECT_EQ(a.SpecialColorProfile[2][0][0], u"ffffff"_qs); // the "Default_02" palette
    EXPECT_EQ(a.SpecialColorProfileName[3], u"Night"_qs);
    // A second "Night" block makes another profile with the same name instead of editing the
    // first.
    EXPECT_EQ(a.SpecialColorProfile[3], builtInColorPalette(1));
    EXPECT_EQ(a.SpecialColorProfileName[4], QString());
    EXPECT_EQ(a.SpecialColorProfileImport, 4);
}

TEST(SettingsReader, NoColorBlocksKeepBuiltIns)
{
    QTemporaryDir dir;
    ReadResult r;
    readSettingsText(r, dir, u"[SECTION:01]\r\nEnabled: YES\r\n"_qs);
    // Without colour blocks, the two built-in profiles stay unchanged.
    EXPECT_EQ(r.state.app.SpecialColorProfileCount, 2);
    EXPECT_EQ(r.state.app.SpecialColorProfile[0], builtInColorPalette(0));
    EXPECT_EQ(r.state.app.SpecialColorProfile[1], builtInColorPalette(1));
    EXPECT_EQ(r.state.app.SpecialColorProfileImport, 0);
}

// ---- secrets of older files ---------------------------------------------------------

TEST(SettingsReader, ScrambledPasswordsLeaveTheStore)
{
    QTemporaryDir dir;
    ReadResult r;
    readSettingsText(r, dir,
                     u"[SECTION:00]\r\nProxyUsername: joe\r\nProxyPassword: x#1!k\r\nGCLoginPW: q$w\r\n"_qs);
    EXPECT_EQ(r.state.app.ProxyPasswordScrambled, u"x#1!k"_qs);
    EXPECT_EQ(r.state.settings.Settings_Get_String(0, u"ProxyPassword"_qs), QString());
    EXPECT_EQ(r.state.settings.Settings_Get_String(0, u"GCLoginPW"_qs), QString());
    EXPECT_EQ(r.state.settings.Settings_Get_String(0, u"ProxyUsername"_qs), u"joe"_qs);
    ASSERT_TRUE(r.state.settings.Settings_File_Export(r.state.app));
    const QByteArray written = readBytes(iniPath(dir));
    EXPECT_FALSE(written.contains("x#1!k"));
    EXPECT_FALSE(written.contains("q$w"));
    EXPECT_FALSE(written.contains("ProxyPassword"));
    EXPECT_FALSE(written.contains("GCLoginPW"));
    // The exported file holds neither password key nor its value, while the other keys of section
    // 00 are written as before.
    EXPECT_TRUE(written.contains("\r\nProxyUsername: joe\r\n"));
}
