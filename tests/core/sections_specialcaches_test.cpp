// Section 18: the special-cache lists.

#include "page/dispatcher.h"
#include "sections/specialcaches.h"
#include "sections_testing.h"

using namespace Sections;

namespace {

// Six finds in January 2024 at one latitude, spread east of the home at 10° E;
// find 2's cache was placed after its find, find 3's is archived.
void addFinds(SectionFixture& f)
{
    struct Entry {
        const char* date;
        const char* placed;
        double longitude;
    };
    const Entry entries[] = {
        {"2024-01-01", "2023-12-20", 10.0}, {"2024-01-04", "2023-11-25", 10.5}, {"2024-01-04", "2024-01-10", 11.0},
        {"2024-01-10", "2024-01-01", 9.5},  {"2024-01-15", "2024-01-15", 10.25}, {"2024-01-20", "2020-01-01", 12.0},
    };
    for (const Entry& e : entries) {
        f.add({.date = QString::fromLatin1(e.date), .latitude = 50.25, .longitude = e.longitude});
        f.data.ArrayFoundCacheDate.set(f.data.CountFounds - 1, QString::fromLatin1(e.placed));
    }
    f.data.ArrayFoundArchived[3] = true;
    f.analyse(QDate(2024, 3, 5));
}

QString writeList(SectionFixture& f, int list)
{
    return f.write([list](PageContext& page) { Section18_SpecialCaches(page, list); });
}

// List 0 with five valid slots, one naming no find, and a comment.
void fillFirstList(SectionFixture& f)
{
    AppState& app = f.app();
    for (const qint64 find : {4, 0, 99, 3, 1, 2})
        app.SpecialCache_AppendEntry(0, find, find == 3 ? QStringLiteral("<b>FTF</b> with friends") : QString());
}

} // namespace

TEST(SectionSpecialCaches, GoldenFirstListLimitedWithLagsArchivedAndDistances)
{
    SectionFixture f;
    addFinds(f);
    fillFirstList(f);
    f.app().Home_Append(QStringLiteral("2000-01-01"), 50.25, 10.0, 0);
    Settings& s = f.settings();
    s.Settings_Set_Integer(18, QStringLiteral("LimitEntrys"), 3);
    s.Settings_Set_Boolean(18, QStringLiteral("ShowDates"), true);
    s.Settings_Set_Boolean(18, QStringLiteral("ShowArchived"), true);
    s.Settings_Set_Boolean(18, QStringLiteral("ShowDistances"), true);
    EXPECT_SECTION(writeList(f, 0), "specialcaches_ftf.html");
}

TEST(SectionSpecialCaches, GoldenOwnListInMilesWithIconsAndAFindWithoutHome)
{
    SectionFixture f;
    addFinds(f);
    AppState& app = f.app();
    const qint64 list = app.SpecialCache_AppendList(QStringLiteral("My <i>Puzzles</i> & more"));
    app.SpecialCache_AppendEntry(list, 5, QString());
    app.SpecialCache_AppendEntry(list, 0, QString());
    app.Home_Append(QStringLiteral("2024-01-10"), 50.25, 10.0, 0);
    Settings& s = f.settings();
    s.Settings_Set_Integer(18, QStringLiteral("LimitOwnEntrys"), 1);
    s.Settings_Set_Boolean(18, QStringLiteral("LimitOwnLists"), false);
    s.Settings_Set_Boolean(18, QStringLiteral("ShowIcons"), true);
    s.Settings_Set_Boolean(18, QStringLiteral("ShowDistances"), true);
    s.Settings_Set_String(0, QStringLiteral("DistanceUnit"), QStringLiteral("miles"));
    EXPECT_SECTION(writeList(f, int(list)), "specialcaches_own.html");
}

TEST(SectionSpecialCaches, ListsWithoutEntries)
{
    SectionFixture f;
    addFinds(f);
    const qint64 own = f.app().SpecialCache_AppendList(QStringLiteral("Empty"));
    // List 0: the count line with no average; no centre of no finds.
    const QString first = writeList(f, 0);
    EXPECT_TRUE(first.contains(QStringLiteral("<i>Fizzy Bear has a total of 0 FTFs (Average found - days after publishing).</i><br />\r\n</td></tr>")));
    EXPECT_FALSE(first.contains(QStringLiteral("centroid")));
    EXPECT_FALSE(first.contains(QStringLiteral("Number")));
    // An own list: an empty footer cell.
    EXPECT_TRUE(writeList(f, int(own)).endsWith(
        QStringLiteral("text-align: center;'>\r\n</td></tr>\r\n</table><br /><br />\r\n")));

    // Only invalid slots: header row and limit note, no entry row.
    for (int i = 0; i < 6; ++i)
        f.app().SpecialCache_AppendEntry(own, 40 + i, QString());
    f.settings().Settings_Set_Integer(18, QStringLiteral("LimitOwnEntrys"), 2);
    const QString invalid = writeList(f, int(own));
    EXPECT_TRUE(invalid.contains(QStringLiteral("Note: Only the 2 last entries are displayed below (0 total).")));
    EXPECT_TRUE(invalid.contains(QStringLiteral("&nbsp;Number&nbsp;")));
    EXPECT_FALSE(invalid.contains(QStringLiteral("coord.info")));
}

TEST(SectionSpecialCaches, LimitWindowCountsSlots)
{
    struct Case {
        qint64 limit;
        bool noted;
        QStringList numbers; // the find numbers shown
    };
    // Slots 4, 0, (none), 3, 1, 2: sorted, the invalid slot comes first.
    const Case cases[] = {
        {3, true, {"3", "4", "5"}},
        {5, true, {"1", "2", "3", "4", "5"}},
        {6, false, {"1", "2", "3", "4", "5"}},
        {-4, true, {}},
    };
    for (const Case& c : cases) {
        SectionFixture f;
        addFinds(f);
        fillFirstList(f);
        f.settings().Settings_Set_Integer(18, QStringLiteral("LimitEntrys"), c.limit);
        const QString html = writeList(f, 0);
        EXPECT_EQ(html.contains(QStringLiteral("Note: Only the")), c.noted) << c.limit;
        EXPECT_EQ(capturesOf(html, QStringLiteral("<b>(\\d+)</b></td>")), c.numbers) << c.limit;
        // The count line and the centre always cover all five valid entries.
        EXPECT_TRUE(html.contains(QStringLiteral("a total of 5 FTFs"))) << c.limit;
    }
}

TEST(SectionSpecialCaches, TwiceListedFindAndLogIdsUpTo5000)
{
    SectionFixture f;
    addFinds(f);
    f.app().SpecialCache_AppendEntry(0, 1, QString());
    f.app().SpecialCache_AppendEntry(0, 1, QString());
    f.settings().Settings_Set_Boolean(18, QStringLiteral("ShowDates"), true);
    const QString html = writeList(f, 0);
    EXPECT_TRUE(html.contains(QStringLiteral(">- / 40 days</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral(">0 / 40 days</td>")));

    SectionFixture g;
    addFinds(g);
    g.app().SpecialCache_AppendEntry(0, 0, QString()); // log id 5000: no link
    EXPECT_TRUE(writeList(g, 0).contains(QStringLiteral("text-align: center;'>01. Jan. 2024</td>")));
}

TEST(SectionSpecialCaches, PageHoldsOneTablePerSwitchedOnListMapAndCountry)
{
    SectionFixture f;
    addFinds(f);
    AppState& app = f.app();
    const qint64 a = app.SpecialCache_AppendList(QStringLiteral("A"));
    app.SpecialCache_AppendList(QStringLiteral("B"));
    app.SpecialCacheListEnabled[0] = true;
    app.SpecialCacheListEnabled[a] = true;
    app.SpecialMaps_AddEntry(QStringLiteral("M1"), true, 50.25, 10.0, QStringLiteral("terrain"), 8, 10, 256, 256);
    app.SpecialMaps_AddEntry(QStringLiteral("M2"), false, 50.25, 10.0, QStringLiteral("terrain"), 8, 10, 256, 256);
    app.SpecialMaps_AddEntry(QStringLiteral("M3"), true, 50.25, 10.0, QStringLiteral("terrain"), 16, 10, 256, 256);
    app.SpecialCountries_AddEntry(QStringLiteral("Germany"), true, false);
    for (const int n : {18, 19, 22})
        f.settings().Settings_Set_Boolean(n, QStringLiteral("Enabled"), true);
    f.page.sectionOrder = {22, 19, 18};
    app.StatisticBuffer.clear();
    Page::Statistic_AddSections(f.page);
    const QString& html = f.buffer();
    EXPECT_EQ(capturesOf(html, QStringLiteral("<a name='(\\w+)'")),
              QStringList({"multisection_countries_list", "multisection_ownmaps", "multisection_ownmaps",
                           "multisection_specialcaches", "multisection_specialcaches"}));
    EXPECT_TRUE(html.contains(QStringLiteral(">Map: M3</a>")));
    EXPECT_FALSE(html.contains(QStringLiteral("skipped")));
}

TEST(SectionSpecialCaches, ListNumbersBeyondAByte)
{
    SectionFixture f;
    addFinds(f);
    qint64 last = 0;
    for (int i = 1; i <= 300; ++i)
        last = f.app().SpecialCache_AppendList(QStringLiteral("List ") + QString::number(i));
    f.app().SpecialCache_AppendEntry(last, 2, QString());
    const QString html = writeList(f, int(last));
    EXPECT_TRUE(html.contains(QStringLiteral(">List 300</a>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<b>3</b></td>")));
}
