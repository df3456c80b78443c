/*
 * Tests the language files and page texts: scanning a folder for ".cll" files and their menu
 * names, loading one file's texts over the built-in English defaults, the pop-up's rows, file
 * encodings and line ends, placeholder replacement, and the completeness of the English table.
 * Most tests build a clLanguage with startedWith, which scans the folder first and then registers
 * every English default, so a later ImportLanguage(index) answers from the file where it has a
 * non-empty text and from English otherwise. The last test scans the program's sources, so every
 * key passed to LanguageQuery must have an English default.
 */
#include "app/core/language.h"

#include "model/text.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Fixture folder whose scan order the tests depend on: index 0 is the German file and index 2 has
// no usable menu name.
const QString kBasic = QStringLiteral(CACHELEDGER_FIXTURES "/languages/basic");

// Looks up a key in the built-in table with textEquals; when nothing matches it records a
// non-fatal failure and returns an empty string, so a mistyped key fails the test rather than
// silently matching an empty lookup.
QString english(const char* key)
{
    for (const PageTextDefault& entry : EnglishPageTexts()) {
        if (textEquals(QString::fromUtf8(entry.key), QString::fromUtf8(key)))
            return QString::fromUtf8(entry.english);
    }
    ADD_FAILURE() << "no English default for " << key;
    return {};
}

// The page texts as start-up leaves them, with the given folder as languages folder.
clLanguage startedWith(const QString& folder)
{
    // The scan runs before the defaults are added; lookups made before any ImportLanguage answer
    // from these defaults.
    clLanguage language;
    language.Init_WithPath(folder);
    for (const PageTextDefault& entry : EnglishPageTexts())
        language.Add_DefaultString(QString::fromUtf8(entry.key), QString::fromUtf8(entry.english));
    return language;
}

// ASSERT_* inside a void helper only leaves the helper; the failure is still recorded, but the
// calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

TEST(LanguageFiles, ScanRegistersOnlyLanguageFilesWithTheirMenuNames)
{
    const clLanguage language = startedWith(kBasic);
    // Dot files, other extensions and a folder named like a language file are left out;
    // the extension counts in capitals too. A file without a usable menu-name line has
    // an empty name; the first "[LangMenu]" line with text after it wins, blanks kept.
    ASSERT_EQ(language.Get_LanguageCount(), 4);
    // Index 4 lies past the count of four, so its empty name is the answer for an index out of
    // range.
    EXPECT_EQ(language.Get_LanguageName(0), u"Deutsch");
    EXPECT_EQ(language.Get_LanguageName(1), QString::fromUtf8("Français"));
    EXPECT_EQ(language.Get_LanguageName(2), QString());
    EXPECT_EQ(language.Get_LanguageName(3), u" English (UK)");
    EXPECT_EQ(language.Get_LanguageName(4), QString());
    // The stored path keeps the file name's capitals, while matching on the extension ignores
    // them.
    EXPECT_EQ(QFileInfo(language.Get_LanguagePath(3)).fileName(), u"UPPER.CLL");
    EXPECT_TRUE(QFileInfo(language.Get_LanguagePath(0)).isAbsolute());
}

TEST(LanguageFiles, MenuNameToIndex)
{
    const clLanguage language = startedWith(kBasic);
    // Names match regardless of letter case; an unknown name gives 0, the same as the first file.
    EXPECT_EQ(language.Get_LanguageID(QStringLiteral("Deutsch")), 0);
    EXPECT_EQ(language.Get_LanguageID(QStringLiteral("DEUTSCH")), 0);
    EXPECT_EQ(language.Get_LanguageID(QString::fromUtf8("Français")), 1);
    // The empty name matches index 2, the file whose menu name is empty.
    EXPECT_EQ(language.Get_LanguageID(QString()), 2);
    EXPECT_EQ(language.Get_LanguageID(QStringLiteral("Klingon")), 0);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // a.cll has no menu line, so index 0 has the empty name; b and c share "Same", and the lower
    // index, 1, is the one returned.
    writeFile(dir.filePath("a.cll"), "[Month]x\n");
    writeFile(dir.filePath("b.cll"), "[LangMenu]Same\n");
    writeFile(dir.filePath("c.cll"), "[LangMenu]Same\n");
    const clLanguage shared = startedWith(dir.path());
    EXPECT_EQ(shared.Get_LanguageID(QStringLiteral("Same")), 1);
    EXPECT_EQ(shared.Get_LanguageID(QString()), 0);
}

TEST(LanguageFiles, NoFolderMeansEnglishOnly)
{
    // An empty path and a folder that does not exist behave alike: no files, and English texts
    // only.
    for (const QString& folder : {QString(), QStringLiteral(CACHELEDGER_FIXTURES "/languages/missing")}) {
        clLanguage language = startedWith(folder);
        EXPECT_EQ(language.Get_LanguageCount(), 0);
        EXPECT_EQ(language.Get_LanguageID(QStringLiteral("Deutsch")), 0);
        // With no files, index 0 is out of range, so the import fails; the lookup below still gets
        // the English default.
        EXPECT_FALSE(language.ImportLanguage(0));
        EXPECT_EQ(language.Get_StringForKey(QStringLiteral("Sec05Header")), u"Finds by year");
    }
}

TEST(LanguageFiles, LookupAfterLoadingALanguage)
{
    clLanguage language = startedWith(kBasic);
    ASSERT_TRUE(language.ImportLanguage(0));
    struct Case {
        const char* key;
        QString expected;
        const char* why;
    };
    // Each case gives the rule it checks in its third field, which is printed when the case fails.
    const Case cases[] = {
        {"Sec05Header", QStringLiteral(" Funde pro Jahr ] und mehr "), "text kept whole: blanks and a further ]"},
        {"Sec05Text01", QStringLiteral("Gesamtzahl der Funde"), "a later line for a key wins"},
        {"Sec10Header", english("Sec10Header"), "a translation left empty falls back to English"},
        {"Sec10NoFounds", english("Sec10NoFounds"), "a line without ] has an empty text"},
        {"Sec05Text02", english("Sec05Text02"), "a line beginning with a blank is ignored"},
        {"Sec05Text03", english("Sec05Text03"), "a line without [ is ignored"},
        {"Sec05Text04", english("Sec05Text04"), "a blank before the key makes another key"},
        {"Sec05Text05", QString::fromUtf8("Durchschnitt pro Woche – klein geschrieben"), "keys ignore letter case"},
        {"MONTH", QStringLiteral("Monat"), "lookups ignore letter case"},
        {"Year", english("Year"), "untranslated keys stay English"},
        {"NoSuchKey", QString(), "a file cannot add keys"},
        {"LangMenu", QString(), "the menu name is no page text"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(language.Get_StringForKey(QString::fromUtf8(c.key)), c.expected) << c.key << ": " << c.why;
}

// Loading a file first drops the texts of the file loaded before it, so keys the new file lacks
// fall back to English.
TEST(LanguageFiles, LoadingAnotherLanguageDropsTheFormerTexts)
{
    clLanguage language = startedWith(kBasic);
    ASSERT_TRUE(language.ImportLanguage(0));
    ASSERT_TRUE(language.ImportLanguage(2));
    EXPECT_EQ(language.Get_StringForKey(QStringLiteral("Month")), u"Maand");
    EXPECT_EQ(language.Get_StringForKey(QStringLiteral("Sec05Header")), u"Finds by year");

    ASSERT_TRUE(language.ImportLanguage(1));
    EXPECT_EQ(language.Get_StringForKey(QStringLiteral("Year")), QString::fromUtf8("Année"));

    // An index equal to the count fails, and it also leaves the English texts in place of the file
    // loaded before.
    EXPECT_FALSE(language.ImportLanguage(language.Get_LanguageCount()));
    EXPECT_EQ(language.Get_StringForKey(QStringLiteral("Year")), u"Year");
    EXPECT_FALSE(language.ImportLanguage(-1));
}

TEST(LanguageFiles, AFileGoneSinceTheScanLeavesEnglish)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath("a.cll"), "[LangMenu]A\n[Month]Erster\n");
    writeFile(dir.filePath("b.cll"), "[LangMenu]B\n[Month]Zweiter\n");
    clLanguage language = startedWith(dir.path());
    ASSERT_TRUE(language.ImportLanguage(0));
    // The path is kept from the scan, so deleting the file later makes the import fail and drops
    // the texts loaded before.
    ASSERT_TRUE(QFile::remove(dir.filePath("a.cll")));
    EXPECT_FALSE(language.ImportLanguage(0));
    EXPECT_EQ(language.Get_StringForKey(QStringLiteral("Month")), u"Month");

    ASSERT_TRUE(QFile::remove(dir.filePath("b.cll")));
    // A folder standing at a scanned file's path cannot be read as a file, so that import fails
    // too.
    ASSERT_TRUE(QDir(dir.path()).mkdir("b.cll"));
    EXPECT_FALSE(language.ImportLanguage(1));
}

// The pop-up always offers the built-in English texts as a row of its own, named as a
// fresh start's setting names it; the language files follow in scan order.
TEST(LanguageMenu, BuiltInEnglishIsTheFirstRowAndDropsAnyLoadedFile)
{
    clLanguage language = startedWith(kBasic);
    // Row 0 is always the built-in English entry, and row n shows file n - 1; with no folder, it
    // is the only row.
    EXPECT_EQ(LanguageMenuRows(language),
              QStringList({u"EN - English"_qs, u"Deutsch"_qs, QString::fromUtf8("Français"), QString(),
                           u" English (UK)"_qs}));
    EXPECT_EQ(LanguageMenuRows(startedWith(QString())), QStringList{u"EN - English"_qs});

    const struct {
        const char* stored;
        int row;
    } rows[] = {
        {"EN - English", 0}, {"en - english", 0}, {"Deutsch", 1}, {"DEUTSCH", 1}, {" English (UK)", 4},
        {"Klingon", 0}, // a name no file has: the built-in texts
    };
    // Stored names match regardless of case, and a name no row has falls back to row 0.
    for (const auto& c : rows)
        EXPECT_EQ(LanguageMenuRow(language, QString::fromUtf8(c.stored)), c.row) << c.stored;

    // Row 1 loads file 0; row 0 loads no file, it resets to the English defaults and returns true.
    ASSERT_TRUE(LoadLanguageRow(language, 1));
    EXPECT_EQ(language.Get_StringForKey(QStringLiteral("Sec05Text01")), u"Gesamtzahl der Funde");
    EXPECT_TRUE(LoadLanguageRow(language, 0));
    EXPECT_EQ(language.Get_StringForKey(QStringLiteral("Sec05Text01")), english("Sec05Text01"));

    // A file that calls itself by the built-in row's name does not take its place.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath("en.cll"), "[LangMenu]EN - English\n[Month]Monthly\n");
    clLanguage twin = startedWith(dir.path());
    // Two rows share the name, and a lookup by that name picks row 0, the built-in texts.
    EXPECT_EQ(LanguageMenuRows(twin), QStringList({u"EN - English"_qs, u"EN - English"_qs}));
    EXPECT_EQ(LanguageMenuRow(twin, QStringLiteral("EN - English")), 0);
    ASSERT_TRUE(LoadLanguageRow(twin, 1));
    EXPECT_EQ(twin.Get_StringForKey(QStringLiteral("Month")), u"Monthly");
    EXPECT_TRUE(LoadLanguageRow(twin, 0));
    EXPECT_EQ(twin.Get_StringForKey(QStringLiteral("Month")), u"Month");
    // A file gone since the scan leaves the English texts.
    ASSERT_TRUE(QFile::remove(dir.filePath("en.cll")));
    // Row 0 needs no file, so it still succeeds after the deletion, while row 1 fails and leaves
    // English.
    ASSERT_TRUE(LoadLanguageRow(twin, 0));
    EXPECT_FALSE(LoadLanguageRow(twin, 1));
    EXPECT_EQ(twin.Get_StringForKey(QStringLiteral("Month")), u"Month");
}

TEST(LanguageFiles, EncodingsAndLineEnds)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString menu;
        QString month;
    };
    const QString boundaryText = QStringLiteral("Across the block boundary");
    QByteArray longFile = "[LangMenu]Long\r\n;" + QByteArray(16 * 1024 - 20, 'x') + "\r\n[Month]"
        + boundaryText.toUtf8() + "\r\n";
    // Many reading blocks long, with a CR LF split over two blocks at its end.
    QByteArray manyBlocks = QByteArray(3 * 1024 * 1024 - 1, 'y') + "\r\n[LangMenu]Late\r\n[Month]After\r\n";
    const QString utf16Text = QStringLiteral("[LangMenu]Wide\r\n[Month]Mo\u00ees\r\n");
    // The UTF-16 files are built from the QChar codes, low byte first after FF FE and high byte
    // first after FE FF.
    QByteArray utf16le("\xFF\xFE");
    for (QChar c : utf16Text)
        utf16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    QByteArray utf16be("\xFE\xFF");
    for (QChar c : utf16Text)
        utf16be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));

    // Each case is written as the only file in a fresh folder, so index 0 is that file; the empty
    // file still counts, with an empty menu name and English texts.
    const Case cases[] = {
        {"UTF-8 with byte-order mark, CR LF", "\xEF\xBB\xBF[LangMenu]Espa\xC3\xB1ol\r\n[Month]Mes\r\n",
         QString::fromUtf8("Español"), QStringLiteral("Mes")},
        {"byte-order mark before the menu line", "\xEF\xBB\xBF[LangMenu]First\n", QStringLiteral("First"),
         QStringLiteral("Month")},
        {"plain LF, no final line end", "[LangMenu]Plain\n[Month]M\xC3\xA5ned", QStringLiteral("Plain"),
         QString::fromUtf8("Måned")},
        {"lone CR", "[LangMenu]Old Mac\r[Month]Monthly\r", QStringLiteral("Old Mac"), QStringLiteral("Monthly")},
        {"Windows-1252", "[LangMenu]Fran\xE7" "ais\r\n[Month]Ao\xFBt \x80\r\n", QString::fromUtf8("Français"),
         QString::fromUtf8("Août €")},
        {"UTF-16 LE", utf16le, QStringLiteral("Wide"), QString::fromUtf8("Moîs")},
        {"UTF-16 BE", utf16be, QStringLiteral("Wide"), QString::fromUtf8("Moîs")},
        {"a line across the reading block", longFile, QStringLiteral("Long"), boundaryText},
        {"empty file", QByteArray(), QString(), QStringLiteral("Month")},
        {"a line of many blocks before the menu line", manyBlocks, QStringLiteral("Late"), QStringLiteral("After")},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        writeFile(dir.filePath("x.cll"), c.bytes);
        clLanguage language = startedWith(dir.path());
        // One count per file shows that an unreadable or empty file is still registered; the
        // checks below then cover its menu name and its Month text.
        ASSERT_EQ(language.Get_LanguageCount(), 1) << c.name;
        EXPECT_EQ(language.Get_LanguageName(0), c.menu) << c.name;
        EXPECT_TRUE(language.ImportLanguage(0)) << c.name;
        EXPECT_EQ(language.Get_StringForKey(QStringLiteral("Month")), c.month) << c.name;
    }
}

TEST(LanguageFiles, StartUpFindsTheFolderBesideTheProgram)
{
    // The temporary folder stands in for the program's folder; only the resources subfolder below
    // it holds language files.
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    ASSERT_TRUE(QDir(program.path()).mkpath("CacheLedger Resources/Languages"));
    writeFile(program.filePath("CacheLedger Resources/Languages/nl.cll"), "[LangMenu]Nederlands\n[Month]Maand\n");
    // A language file placed directly beside the program is not scanned.
    writeFile(program.filePath("stray.cll"), "[LangMenu]Beside the program\n");

    clLanguage language;
    // A default added before start-up must not survive it: Languages_Init starts from the built-in
    // table alone.
    language.Add_DefaultString(QStringLiteral("Stale"), QStringLiteral("from before start-up"));
    Languages_Init(language, program.path());
    ASSERT_EQ(language.Get_LanguageCount(), 1);
    EXPECT_EQ(language.Get_LanguageName(0), u"Nederlands");
    // After start-up, the count of defaults equals the table size, so the stale entry has been
    // removed, not added to.
    EXPECT_EQ(language.DefaultCount(), int(EnglishPageTexts().size()));
    EXPECT_FALSE(language.HasDefault(QStringLiteral("Stale")));
    ASSERT_TRUE(language.ImportLanguage(0));
    EXPECT_EQ(LanguageQuery(language, QStringLiteral("Month")), u"Maand");

    clLanguage noProgram;
    // An empty program path finds no files, and lookups fall back to English.
    Languages_Init(noProgram, QString());
    EXPECT_EQ(noProgram.Get_LanguageCount(), 0);
    EXPECT_EQ(LanguageQuery(noProgram, QStringLiteral("Month")), u"Month");
}

TEST(PageTexts, EnglishDefaultsAreComplete)
{
    const auto texts = EnglishPageTexts();
    // The table size is fixed at 201, and each key appears only once as textKey sees it, so two
    // keys that differ only in letter case also count as a repeat.
    EXPECT_EQ(texts.size(), 201u);
    QSet<QString> keys;
    for (const PageTextDefault& entry : texts) {
        const QString key = QString::fromUtf8(entry.key);
        EXPECT_FALSE(keys.contains(textKey(key))) << entry.key << " twice";
        keys.insert(textKey(key));
        EXPECT_FALSE(QString::fromUtf8(entry.english).isEmpty()) << entry.key;
    }
    // Plural twins: every "PL" key has its singular, 17 pairs, five of them worded alike.
    int pairs = 0;
    int alike = 0;
    for (const PageTextDefault& entry : texts) {
        const QString key = QString::fromUtf8(entry.key);
        if (!key.endsWith(u"PL"))
            continue;
        // chopped(2) removes the trailing "PL" to get the singular key.
        const QString singular = key.chopped(2);
        ASSERT_TRUE(keys.contains(textKey(singular))) << entry.key;
        ++pairs;
        // english() takes a char pointer, so the singular goes back to UTF-8 before the lookup.
        if (english(singular.toUtf8().constData()) == QString::fromUtf8(entry.english))
            ++alike;
    }
    EXPECT_EQ(pairs, 17);
    EXPECT_EQ(alike, 5);
}

TEST(PageTexts, EnglishDefaultsAreVerbatim)
{
    // With no folder, every lookup below returns the English default exactly as stored, blanks and
    // markup included.
    const clLanguage language = startedWith(QString());
    const std::pair<const char*, const char*> cases[] = {
        {"Sec20Footer03", "Finds with unknown container type: "},
        {"Sec22HeaderList", "Finds by States in: "},
        {"Sec15Prediction01", "#NICKNAME#  should reach the milestone <b>'#MILESTONE#'</b> on <b>#DATE#</b>. "
                              "This is equal to <b>#DAYS#</b> days or <b>#CACHEDAYS# caching days</b>*"},
        {"Sec55Footer2PL", "#NICKNAME# successfully searched in <b>#COUNT#</b> (federal) states in this "
                           "country  (#PERCENT#)."},
        {"Sec40Footer1", "#NICKNAME# has also found <b>#COUNT#</b> caches placed by these <b>#NUMBER#</b> owners: "},
        {"Sec02AverageNote", "*The 'Average' is an projected average taking into account the exact timespan between "
                             "first caching day and gpx file date.<br />Example: If you started caching a week ago "
                             "with 1 find the projected average will be 52 finds/year (1 per week)."},
        {"Sec70LogsWrittenR", "<b>#COUNT#</b> logs - Chars: <b>#LENGTH#</b> total &amp; <b>#AVERAGE#</b> average - "
                              "Words: <b>#LENGTHW#</b> total &amp; <b>#AVERAGEW#</b> average."},
        {"Sec70LogDetailWords1R", "<b>#COUNT#</b> word at #CACHE# (<a href='#URL#' target='_blank'>#CODE#</a>): "
                                  "<a href='#LOGURL#' target='_blank'>Show log</a>"},
        {"Sec10MonthList", "<td>Jan</td><td>Feb</td><td>Mar</td><td>Apr</td><td>May</td><td>Jun</td><td>Jul</td>"
                           "<td>Aug</td><td>Sep</td><td>Oct</td><td>Nov</td><td>Dec</td>"},
        {"Sec20ContainerList", "Micro,Small,Regular,Large,Virtual,Not chosen,Other"},
        {"Sec21Ratings", "Easy, Normal, Difficult, Extreme, Hardcore (HCC)"},
        {"Sec24HeaderPointsAvg", "Average clCachingPoints by month"},
        {"Sec50Footer1", "#NICKNAME# successfully searched in <b>1</b> european country (1.75%)."},
        {"D/T", "D/T"},
        {"days", "days"},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(language.Get_StringForKey(QString::fromUtf8(key)), QString::fromUtf8(text)) << key;

    // This plural twin has the same wording as its singular.
    EXPECT_EQ(language.Get_StringForKey(QStringLiteral("Sec15Prediction01PL")),
              language.Get_StringForKey(QStringLiteral("Sec15Prediction01")));
    // These texts contain links, so they are checked in pieces instead of whole.
    const QString centroid = language.Get_StringForKey(QStringLiteral("Sec70CentroidR"));
    EXPECT_TRUE(centroid.startsWith(u"Lat: <b>#LAT#</b>, Lon: <b>#LON#</b> (<a href='")) << centroid.toStdString();
    EXPECT_TRUE(centroid.contains(u"/maps?q=#LAT#,#LON#' target='_blank'>Show on map</a>)"));
    const QString world66 = language.Get_StringForKey(QStringLiteral("Copy_Map_World66"));
    EXPECT_TRUE(world66.startsWith(u"Map generated with help from <a href='"));
    EXPECT_TRUE(world66.endsWith(u"'>World66</a>"));
    const QString creditDE = language.Get_StringForKey(QStringLiteral("Copy_Map_DE"));
    EXPECT_TRUE(creditDE.contains(u"/profile/?guid=") && creditDE.contains(u"&wid=") && creditDE.contains(u"&ds=2"));
    EXPECT_TRUE(creditDE.endsWith(u"</a> in Germany for the map data"));
    EXPECT_TRUE(language.Get_StringForKey(QStringLiteral("Copy_Map_SE")).endsWith(u" for the map data"));
}

TEST(PageTexts, QueryAndPlaceholders)
{
    clLanguage language = startedWith(kBasic);
    // MissingPageText is UTF-16 data, so it is read with fromUtf16.
    const QString missing = QString::fromUtf16(MissingPageText);
    EXPECT_EQ(missing, u"ERROR: Language string not found");
    EXPECT_EQ(LanguageQuery(language, QStringLiteral("NoSuchKey")), missing);
    // With the plural flag set, the query asks for the "PL" twin, and with no such twin it returns
    // the missing-text marker.
    EXPECT_EQ(LanguageQuery(language, QStringLiteral("Sec05Header"), true), missing) << "no plural twin";
    EXPECT_TRUE(LanguageQuery(language, QStringLiteral("HeaderMain"), false).startsWith(u"#NICKNAME# has a total"));
    EXPECT_TRUE(LanguageQuery(language, QStringLiteral("HeaderMain"), true).startsWith(u"#NICKNAME# have a total"));
    ASSERT_TRUE(language.ImportLanguage(0));
    EXPECT_TRUE(LanguageQuery(language, QStringLiteral("HeaderMain"), true).startsWith(u"#NICKNAME# haben"));
    // File 0 leaves this text empty, so the query gets the English default.
    EXPECT_EQ(LanguageQuery(language, QStringLiteral("Sec10Header")), u"Finds by month");

    struct Case {
        const char* text;
        PlaceholderValues values;
        const char* expected;
    };
    // Replacement makes one pass over the text: a value that contains a placeholder is not
    // expanded again, names match regardless of case, and unknown or unclosed "#" runs stay as
    // they are.
    const Case cases[] = {
        {"#COUNT# of #COUNT#", {{"COUNT", "3"}}, "3 of 3"},
        {"since #date#", {{"DATE", "2024-01-02"}}, "since 2024-01-02"},
        {"#NICKNAME# since #DATE#", {{"NICKNAME", "#DATE#"}, {"DATE", "2024"}}, "#DATE# since 2024"},
        {"#NICKNAME# since #DATE#", {{"DATE", "#NICKNAME#"}, {"NICKNAME", "Ann"}}, "Ann since #NICKNAME#"},
        {"#OTHER# and #COUNT#", {{"COUNT", "5"}}, "#OTHER# and 5"},
        {"##COUNT#", {{"COUNT", "5"}}, "#5"},
        {"color: #fff; #COUNT#", {{"COUNT", "5"}}, "color: #fff; 5"},
        {"100% # and #", {{"COUNT", "5"}}, "100% # and #"},
        {"(#PERCENT#)", {{"PERCENT", ""}}, "()"},
        {"ERROR: Language string not found", {{"DATE", "x"}}, "ERROR: Language string not found"},
        {"", {{"DATE", "x"}}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageReplace(QString::fromUtf8(c.text), c.values), QString::fromUtf8(c.expected)) << c.text;

    const QString centroid = LanguageReplace(LanguageQuery(language, QStringLiteral("Sec70CentroidR")),
                                             {{"LAT", "N 50° 12.345"}, {"LON", "E 8° 1.5"}});
    EXPECT_EQ(centroid.count(u"N 50° 12.345"), 2);
    EXPECT_EQ(centroid.count(u"E 8° 1.5"), 2);
    EXPECT_FALSE(centroid.contains(u'#'));
}

// Scans source text for page-text lookups: the string literals inside each
// LanguageQuery(...) call are keys; a call with a third argument asks for a plural twin too.
static QStringList keysAskedFor(const QString& source)
{
    QStringList keys;
    // Only the call's opening is matched; the arguments are found by counting brackets from there.
    static const QRegularExpression call(QStringLiteral("\\bLanguageQuery\\s*\\("));
    // Keys are literals made only of letters, digits, underscore and slash, so a literal with a
    // blank or a dot is not taken as a key.
    static const QRegularExpression literal(QStringLiteral("\"([A-Za-z0-9_/]+)\""));
    for (auto it = call.globalMatch(source); it.hasNext();) {
        const auto match = it.next();
        qsizetype pos = match.capturedEnd();
        // The search starts inside the call's "(", so the depth starts at 1. Only commas at that
        // depth separate the call's own arguments.
        int depth = 1;
        int commas = 0;
        const qsizetype start = pos;
        // The loop stops one past the matching ")", so the arguments string ends with that
        // bracket; a call left unclosed runs to the end of the source.
        for (; pos < source.size() && depth > 0; ++pos) {
            const QChar c = source[pos];
            if (c == u'(')
                ++depth;
            else if (c == u')')
                --depth;
            else if (c == u',' && depth == 1)
                ++commas;
        }
        const QString arguments = source.mid(start, pos - start);
        for (auto lit = literal.globalMatch(arguments); lit.hasNext();) {
            const QString key = lit.next().captured(1);
            keys.append(key);
            // Two or more top-level commas mean a third argument, the plural flag, so the "PL"
            // twin must exist as well. Every literal in the call gets its twin.
            if (commas >= 2)
                keys.append(key + QStringLiteral("PL"));
        }
    }
    return keys;
}

TEST(PageTexts, EveryKeyThePageAsksForHasAnEnglishDefault)
{
    // Checks the scanner on itself: a plural call yields both keys, and a two-argument call yields
    // one.
    EXPECT_EQ(keysAskedFor(QStringLiteral("x = LanguageQuery(lang, QStringLiteral(\"HeaderMain\"), plural(s));\n"
                                          "y = LanguageQuery(lang, u\"Sec05Header\");")),
              (QStringList{"HeaderMain", "HeaderMainPL", "Sec05Header"}));

    const clLanguage language = startedWith(QString());
    // The sources are found by their path relative to the fixtures folder, and the test stops if
    // that folder is missing.
    const QDir sourceRoot(QStringLiteral(CACHELEDGER_FIXTURES "/../../src"));
    ASSERT_TRUE(sourceRoot.exists());
    QDirIterator it(sourceRoot.path(), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        // The lookup itself names no keys.
        if (QFileInfo(path).baseName() == u"language")
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        for (const QString& key : keysAskedFor(QString::fromUtf8(file.readAll())))
            EXPECT_TRUE(language.HasDefault(key)) << key.toStdString() << " asked for in " << path.toStdString();
    }
    // At least one file must have been read, so a wrong source path cannot pass with nothing
    // scanned.
    EXPECT_GT(files, 0);
}
