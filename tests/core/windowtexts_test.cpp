/*
 * Checks that the main window's text table, the key lookup WindowTexts::Text and the accessor
 * functions of WndStatisticsTexts give the same English texts, and that a lookup passes through a
 * translator installed on the application. The table, section and row tests need no application
 * object. The translator test creates its own QCoreApplication and destroys it at the end of its
 * scope.
 */
#include "app/core/windowtexts.h"

#include "app/core/language.h"
#include "model/text.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

using namespace WndStatisticsTexts;

TEST(WindowTexts, TableHoldsEveryMainWindowTextOnce)
{
    const auto table = WindowTexts::Table();
    // With the uniqueness check in the loop, a text that is added or dropped changes this count,
    // and a text that is repeated fails the loop.
    EXPECT_EQ(table.size(), 226u);
    QSet<QString> keys;
    for (const WindowTexts::Entry& entry : table) {
        const QString key = QString::fromUtf8(entry.key);
        EXPECT_TRUE(key.startsWith(u"WndStatistics.Loc")) << entry.key;
        // Uniqueness is checked on the textKey form of each key, not on the raw key string.
        EXPECT_FALSE(keys.contains(textKey(key))) << entry.key << " twice";
        keys.insert(textKey(key));
        EXPECT_FALSE(QString::fromUtf8(entry.english).isEmpty()) << entry.key;
        // The key lookup and the table agree.
        EXPECT_EQ(WindowTexts::Text(key), QString::fromUtf8(entry.english)) << entry.key;
    }
    // A key written all in lower case still finds the text, and an unknown key gives an empty
    // string rather than the key itself.
    EXPECT_EQ(WindowTexts::Text(QStringLiteral("wndstatistics.locselectgpx")), LocSelectGPX());
    EXPECT_EQ(WindowTexts::Text(QStringLiteral("WndStatistics.LocNoSuchText")), QString());
}

TEST(WindowTexts, EnglishTextsAreVerbatim)
{
    const std::pair<QString, const char*> cases[] = {
        {LocSelectGPX(), "Please select your 'my finds' gpx file"},
        {LocErrorOpenGPX(), "Error: can't open the my finds gpx file."},
        {Loc_Error_NoFinds(), "Error: Can't find any log entry in the file."},
        {Loc_Error_WrongFile(), "Incorrect file: Please select the special 'my finds' gpx file as querys don't "
                                "contain all finds. (Use the button 'Add to queue' below the main query list)"},
        {LocErrorSystemDate(), "Warning: Please check your computers system date! An incorrect date may produce "
                               "strange results in some calculations."},
        {LocWndTitle(), "Cache Ledger Tool (CacheLedger)"},
        {LocHomeDescription(), "Format: 2000-12-31 and 50.123456 or N 50\u00b0 12.345"},
        {LocPersonalSub(), "Start with '$' for section, '#' for header and '-' for entry.  You can also use more or "
                           "less any xhtml tag here."},
        {Loc33HintText(), "The selected file should only contain plain text that can be pasted into the profile "
                          "page. It is possible to add html tags but check that they do not break the surrounding "
                          "structure. If you activate the above option the content is searched for the special tags "
                          "($#-) allowed in the free section and the coresponding html structure will be created."},
        {LocSeperateTraditionals(), "Seperate traditionals in list"},
        {Loc_GUI_GoogleAPIKey(), "Own Google API Key for local oputput:"},
        {Loc_GUI_MapCY(), "CY - Cypern"},
        {Loc_GUI_AccordingFinds(), "According Finds"},
        {LocCountrieshowFlags(), "Show country flags in front of names"},
        {LocPnlBack(), "<- Back"},
        {LocPnlNext(), "Next ->"},
        {LocImportNone(), "Actual GPX: -none-"},
        {Loc_Lbx04_00_MS(), "Milestones for type: "},
        {Loc_MilestonDisplay(), "Show following milestones:"},
        {LocSection(), "Section"},
        {LocAll(), "All"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, QString::fromUtf8(expected)) << expected;
    // The degree sign is two bytes in a UTF-8 literal, so exactly one U+00B0 character shows that
    // the text was read as UTF-8 and not byte by byte.
    EXPECT_EQ(LocHomeDescription().count(QChar(0x00b0)), 1);
}

TEST(WindowTexts, SectionTitles)
{
    int titled = 0;
    for (int section = 1; section <= 39; ++section) {
        // Width 2, base 10 and fill '0' pad the number: section 5 gives
        // WndStatistics.Loc_Title_Section_05, and section 17 gives
        // WndStatistics.Loc_Title_Section_17.
        const QString key = QStringLiteral("WndStatistics.Loc_Title_Section_%1").arg(section, 2, 10, QChar(u'0'));
        const QString title = WindowTexts::Text(key);
        // Sections 11 and 20 have no title, so 37 of the 39 numbers are titled, as the count after
        // the loop checks.
        if (section == 11 || section == 20)
            EXPECT_TRUE(title.isEmpty()) << section;
        else
            EXPECT_FALSE(title.isEmpty()) << section;
        titled += title.isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(titled, 37);
    EXPECT_EQ(Loc_Title_Section_05(), u"Weekday & Container");
    EXPECT_EQ(Loc_Title_Section_18(), u"Cachelists (FTF...)");
    EXPECT_EQ(Loc_Title_Section_23(), u"Matrix: Days cached");
    EXPECT_EQ(Loc_Title_Section_25(), u"Free section 01");
    EXPECT_EQ(Loc_Title_Section_29(), u"Free section 02");
    EXPECT_EQ(Loc_Title_Section_30(), u"Free section 03");
    EXPECT_EQ(Loc_Title_Section_34(), u"Free section 04");
}

TEST(WindowTexts, CheckListRows)
{
    const auto rows = WindowTexts::TextSectionRows();
    ASSERT_EQ(rows.size(), 29u);
    EXPECT_EQ(rows[8].caption({}), u"Total cache to cache distance");
    EXPECT_EQ(rows[13].caption({}), u"Westernmost find");
    EXPECT_STREQ(rows[21].settingKey, "Enabled_NotesWritten");
    EXPECT_STREQ(rows[4].settingKey, "Enabled_SpanLast");

    // Each caption is the page's label for the same row without its closing colon.
    clLanguage language;
    Languages_Init(language, QString());
    QSet<QString> settingKeys;
    for (const WindowTexts::ListRow& row : rows) {
        // Each caption with ':' appended must equal the text that clLanguage, set up with an empty
        // language name, holds under the row's pageTextKey. A caption changed in one place and not
        // the other fails here.
        EXPECT_EQ(row.caption({}) + u':', language.Get_StringForKey(QString::fromUtf8(row.pageTextKey)))
            << row.settingKey;
        settingKeys.insert(QString::fromUtf8(row.settingKey));
    }
    // 29 distinct setting keys for 29 rows means that no two rows share a setting.
    EXPECT_EQ(settingKeys.size(), 29);

    const auto milestones = WindowTexts::MilestoneRows();
    ASSERT_EQ(milestones.size(), 16u);
    // The first row has type code -1. Rows 1 to 15 carry type codes 0 to 14, one below their
    // index.
    EXPECT_EQ(milestones[0].typeCode, -1);
    EXPECT_STREQ(milestones[0].settingKey, "Enabled_MSOverall");
    for (int i = 1; i < 16; ++i)
        EXPECT_EQ(milestones[i].typeCode, i - 1);
    EXPECT_STREQ(milestones[15].settingKey, "Enabled_MSProjectAPE");
    // The label "Milestones for type: " already ends in a space, and a further space before the
    // type name gives the two spaces.
    EXPECT_EQ(WindowTexts::MilestoneTypeCaption(QStringLiteral("Traditional")), u"Milestones for type:  Traditional");
}

namespace {

// Stands in for a translation catalogue of the application.
class OneTextTranslator : public QTranslator {
public:
    // Answers only for context WndStatistics with disambiguation LocAdd, and wraps the English
    // source text as "Hinzufügen (%1)". Every other request gets a null string, which leaves the
    // English text in place. The plural count is ignored.
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int) const override
    {
        if (qstrcmp(context, "WndStatistics") == 0 && qstrcmp(disambiguation, "LocAdd") == 0)
            return QStringLiteral("Hinzufügen (%1)").arg(QString::fromUtf8(sourceText));
        return {};
    }
    // A QTranslator with no loaded catalogue reports itself empty; this one reports that it holds
    // texts.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(WindowTexts, LookupGoesThroughTheApplicationsTranslatorUnderTheKey)
{
    // QCoreApplication keeps a reference to argc and the argv pointers, so both must stay in scope
    // for its whole life.
    int argc = 1;
    char name[] = "windowtexts_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    OneTextTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));

    EXPECT_EQ(LocAdd(), u"Hinzufügen (Add)");
    // The full-key lookup gives the same translated result as the accessor. Because the translator
    // matches only disambiguation LocAdd, both pass the key's short name.
    EXPECT_EQ(WindowTexts::Text(QStringLiteral("WndStatistics.LocAdd")), u"Hinzufügen (Add)");
    // Same English wording, another key: not translated.
    EXPECT_EQ(Loc_GUI_Add(), u"Add");
    // No catalogue is carried for an explicitly named language.
    EXPECT_EQ(LocAdd(QStringLiteral("de")), u"Add");
    // The translator is removed while the application still exists; after that the same call falls
    // back to English.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(LocAdd(), u"Add");
}
