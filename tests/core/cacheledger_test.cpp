/*
 * Checks the find-ledger queries over a StatisticsData filled through the fixture's addFind and
 * addOwner: type flags, case-insensitive code counts, cache, log and owner addresses for two
 * services chosen by GPX_FileSource, attribute wording, points, monthly sums and averages, log
 * extremes, milestones and static-map geometry. The queries take an index and are expected to
 * answer only for indices below CountFounds or CountOwners, so many cases probe that bound, some
 * with stale array elements left behind. Difficulty and terrain are stored as twice the star
 * rating, so a stored 3 means 1.5 stars in every points and average expectation below.
 */
#include "model/cacheledger.h"
#include "model/html.h"
#include "model/mercator.h"

#include "findfixture.h"

#include <gtest/gtest.h>

using namespace CacheLedger;

namespace {

// Builds a find with only type and container set; the default container 2 leaves type 0
// non-virtual in TypeTests, while container 5 makes it virtual.
FindEntry typed(quint8 type, quint8 container = 2)
{
    FindEntry f;
    f.type = type;
    f.container = container;
    return f;
}

// The value of the single-quoted href that starts the fragment.
QString hrefValue(const QString& fragment)
{
    const QString open = QStringLiteral("<a href='");
    // Skips past the opening quote and takes everything up to the next apostrophe, so an
    // apostrophe inside the URL would cut the value short and fail the comparison in the
    // apostrophe test.
    const qsizetype start = fragment.indexOf(open) + open.size();
    return fragment.mid(start, fragment.indexOf(u'\'', start) - start);
}

} // namespace

TEST(FindTests, TypeTests)
{
    StatisticsData data;
    struct Case { quint8 type; quint8 container; bool virt; bool locationless; bool event; };
    // Rows give the expected virtual, locationless and event flags; find i is case i because they
    // are added in table order. Type 8 stays non-virtual even in container 5, so locationless wins
    // over the container.
    const Case cases[] = {
        {8, 5, false, true, false},  // locationless in a virtual container
        {0, 5, true, false, false},  // traditional with a virtual container
        {7, 3, true, false, false},  // virtual whatever its container
        {3, 2, false, false, true},  {9, 2, false, false, true},  {15, 2, false, false, true},
        {10, 2, false, false, false}, {13, 2, false, false, false}, {0, 2, false, false, false},
    };
    for (const Case& c : cases)
        addFind(data, typed(c.type, c.container));
    for (quint32 i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Get_Cache_IsVirtual(data, i), cases[i].virt);
        EXPECT_EQ(Get_Cache_IsLocationless(data, i), cases[i].locationless);
        EXPECT_EQ(Get_Cache_IsEvent(data, i), cases[i].event);
    }
}

TEST(FindTests, IndexAtOrBeyondCountIsFalse)
{
    StatisticsData data;
    FindEntry f = typed(7, 5);
    f.archived = true;
    addFind(data, f);
    addFind(data, f);
    EXPECT_TRUE(Get_Cache_IsArchived(data, 1));
    // Stale elements beyond the count (a later import without finds) mean nothing.
    data.CountFounds = 1;
    // Index 1 is now a stale element, while 2 and 70000 lie beyond anything stored; each of the
    // four queries must answer false for all three.
    for (quint32 i : {1u, 2u, 70000u}) {
        EXPECT_FALSE(Get_Cache_IsVirtual(data, i));
        EXPECT_FALSE(Get_Cache_IsLocationless(data, i));
        EXPECT_FALSE(Get_Cache_IsEvent(data, i));
        EXPECT_FALSE(Get_Cache_IsArchived(data, i));
    }
    EXPECT_TRUE(Get_Cache_IsArchived(data, 0));
    // An empty ledger has no index 0, so the archived flag is false there too.
    EXPECT_FALSE(Get_Cache_IsArchived(StatisticsData{}, 0));
}

TEST(FindTests, CodeCountIgnoresCase)
{
    StatisticsData empty;
    EXPECT_EQ(Get_Code_CountFinds(empty, QStringLiteral("GC1")), 0u);

    StatisticsData data;
    // The duplicate code occurs twice; matching is on the whole code, so the prefix GC12A counts
    // none while the lower-case spelling counts both.
    for (const char* code : {"GC12AB", "GC99", "GC12AB"}) {
        FindEntry f;
        f.code = QString::fromLatin1(code);
        addFind(data, f);
    }
    EXPECT_EQ(Get_Code_CountFinds(data, QStringLiteral("GC12AB")), 2u);
    EXPECT_EQ(Get_Code_CountFinds(data, QStringLiteral("gc12ab")), 2u);
    EXPECT_EQ(Get_Code_CountFinds(data, QStringLiteral("GC12A")), 0u);
}

TEST(FindLinks, AddressesOfBothServices)
{
    StatisticsData data;
    FindEntry f;
    f.code = QStringLiteral("GC1A2B3");
    f.logId = QStringLiteral("000123456789");
    addFind(data, f);
    f.code = QStringLiteral("GC77");
    f.logId = QStringLiteral("000000000042");
    addFind(data, f);
    // Owner indices are separate from find indices: owner 0 is this numbered owner, addressed by
    // its id.
    addOwner(data, QStringLiteral("Numbered"), QStringLiteral("4711"));

    // With no file source set, the first service's addresses are used: the cache by its code, the
    // log by its id, the owner by numeric id.
    EXPECT_EQ(Get_Cache_URL(data, 0), QStringLiteral("https://coord.info/GC1A2B3"));
    EXPECT_EQ(Get_Log_URL(data, 0), QStringLiteral("https://www.geocaching.com/seek/log.aspx?LID=000123456789"));
    EXPECT_EQ(Get_Owner_URL(data, 0), QStringLiteral("https://www.geocaching.com/profile/?id=4711"));

    // A file source of TC switches all three addresses to the second service for the same stored
    // code and id.
    data.GPX_FileSource = QStringLiteral("TC");
    EXPECT_EQ(Get_Cache_URL(data, 0), QStringLiteral("http://www.terracaching.com/viewcache.cgi?C=GC1A2B3"));
    EXPECT_EQ(Get_Owner_URL(data, 0), QStringLiteral("http://www.terracaching.com/profile.cgi?ID=4711"));
    // The second service's logs are not addressable: every find links its start page.
    EXPECT_EQ(Get_Log_URL(data, 0), QStringLiteral("http://www.terracaching.com/"));
    // Both finds give the same start page although their log ids differ.
    EXPECT_EQ(Get_Log_URL(data, 1), Get_Log_URL(data, 0));

    // Out of range: no address rather than a stale one.
    EXPECT_TRUE(Get_Cache_URL(data, 2).isEmpty());
    // Only one owner was added, so owner index 1 is out of range.
    EXPECT_TRUE(Get_Owner_URL(data, 1).isEmpty());
}

TEST(FindLinks, OwnerWithoutPositiveIdIsAddressedByName)
{
    struct Case { const char* id; const char* name; const char* url; };
    // Each case starts from a fresh ledger with one owner. The id is used only when its leading
    // digits give a number above zero, with leading zeros dropped (0042 becomes 42); otherwise the
    // name goes in the u parameter.
    const Case cases[] = {
        {"", "Plain", "https://www.geocaching.com/profile/?u=Plain"},
        {"0", "Plain", "https://www.geocaching.com/profile/?u=Plain"},
        {"-5", "Plain", "https://www.geocaching.com/profile/?u=Plain"},
        {"PR1234", "Plain", "https://www.geocaching.com/profile/?u=Plain"},
        // The id is written as its number; what trails it stays out of the address.
        {"12abc", "Plain", "https://www.geocaching.com/profile/?id=12"},
        {"0042'><x", "Plain", "https://www.geocaching.com/profile/?id=42"},
        // Blanks, stored entities and umlauts become the name's UTF-8 bytes, percent-encoded.
        {"", "Team Blue Sky", "https://www.geocaching.com/profile/?u=Team%20Blue%20Sky"},
        {"", "Tom &amp; Jerry", "https://www.geocaching.com/profile/?u=Tom%20%26%20Jerry"},
        {"", "J&uuml;rgen", "https://www.geocaching.com/profile/?u=J%C3%BCrgen"},
        {"", "a?b=c#d", "https://www.geocaching.com/profile/?u=a%3Fb%3Dc%23d"},
    };
    for (const Case& c : cases) {
        StatisticsData data;
        // Names are stored as the file gave them, entities included: J&uuml;rgen is decoded to its
        // ü and then written as the two UTF-8 bytes C3 BC.
        addOwner(data, QString::fromUtf8(c.name), QString::fromUtf8(c.id));
        EXPECT_EQ(Get_Owner_URL(data, 0).toStdString(), c.url) << c.id << " / " << c.name;
    }
}

TEST(FindLinks, ApostropheInOwnerNameCannotLeaveSingleQuotedHref)
{
    StatisticsData data;
    // The first name carries raw apostrophes, an equals sign and parentheses, the second an
    // apostrophe kept as a numeric entity; both URLs must hold the apostrophe only as %27.
    addOwner(data, QStringLiteral("O'Brien' onmouseover='alert(1)"), QString());
    addOwner(data, QStringLiteral("O&#39;Neil"), QString()); // apostrophe kept as an entity by the file
    for (quint32 k = 0; k < data.CountOwners; ++k) {
        const QString url = Get_Owner_URL(data, k);
        EXPECT_FALSE(url.contains(u'\'')) << url.toStdString();
        // Builds a single-quoted anchor with the attribute-escaped URL in href and the stored name
        // as link text.
        const QString fragment = QStringLiteral("<a href='") + htmlAttributeEscape(url)
            + QStringLiteral("' target='_blank'>") + data.ArrayOwnersName[k] + QStringLiteral("</a>");
        EXPECT_EQ(hrefValue(fragment), url);
        // 9 is the length of the opening <a href=' text, so this confirms the closing quote
        // follows the URL directly, meaning the href value is exactly the URL.
        EXPECT_TRUE(fragment.mid(9 + url.size()).startsWith(QStringLiteral("' target='_blank'>")));
    }
    // Percent-encoding covers the space, the equals sign and both parentheses as well as the
    // apostrophe, as traced in the expected string.
    EXPECT_EQ(Get_Owner_URL(data, 0),
              QStringLiteral("https://www.geocaching.com/profile/?u=O%27Brien%27%20onmouseover%3D%27alert%281%29"));
    // The &#39; entity is decoded before encoding, so it yields %27 just like a literal
    // apostrophe.
    EXPECT_EQ(Get_Owner_URL(data, 1), QStringLiteral("https://www.geocaching.com/profile/?u=O%27Neil"));
}

TEST(FindLinks, CodesAndIdsFromTheFileArePercentEncoded)
{
    StatisticsData data;
    FindEntry f;
    f.code = QStringLiteral("GC1'><script>");
    f.logId = QStringLiteral("12 3'");
    addFind(data, f);
    addOwner(data, QStringLiteral("x"), QStringLiteral("7' x='"));
    // Each of the three addresses must carry no quote, angle bracket or space, and attribute
    // escaping must leave it unchanged, so it can go into an href as it is.
    for (const QString& url : {Get_Cache_URL(data, 0), Get_Log_URL(data, 0), Get_Owner_URL(data, 0)}) {
        EXPECT_FALSE(url.contains(u'\'') || url.contains(u'<') || url.contains(u'>') || url.contains(u' '))
            << url.toStdString();
        EXPECT_EQ(htmlAttributeEscape(url), url);
    }
    EXPECT_EQ(Get_Cache_URL(data, 0), QStringLiteral("https://coord.info/GC1%27%3E%3Cscript%3E"));
    data.GPX_FileSource = QStringLiteral("TC");
    // The second service puts the whole stored id into its owner address, encoded, rather than
    // only its leading number.
    EXPECT_EQ(Get_Owner_URL(data, 0), QStringLiteral("http://www.terracaching.com/profile.cgi?ID=7%27%20x%3D%27"));
}

TEST(AttributeNames, NamesAndStateWords)
{
    struct Case { int index; int state; const char* text; };
    // State 1 appends the on word, -1 the off word, and 0 gives the bare name; index 15 has an
    // empty name, so only separator and word remain. Indices without a name, such as 66, 70 and
    // 255, read Unknown attribute, and state 2 gives the bare name like 0.
    const Case cases[] = {
        {0, 1, "Dogs: Allowed"},
        {1, -1, "Access or Parking Fee: Not required"},
        {16, 1, "Poisonous Plants: Present"},
        {5, -1, "Recommended for Kids: No"},
        {64, 0, "Front Yard(Private Residence)"},
        {15, 1, ": Yes"},
        {15, -1, ": No"},
        {15, 0, ""},
        {70, -1, "Unknown attribute: No"},
        {66, 1, "Unknown attribute: Yes"},
        {255, 0, "Unknown attribute"},
        {3, 2, "Boat"},
        {20, -1, "Cliff / Falling Rocks: Not present"},
        {45, 1, "Truck Driver/RV Accessible: Yes"},
        {65, 1, "Teamwork Required: Yes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Attribute_Name(c.index, c.state).toStdString(), c.text) << c.index << "," << c.state;
}

TEST(AttributeNames, EveryAttributeHasTheWordsOfItsKind)
{
    // Indices whose on/off words are Required, Allowed or Present; every other index from 0 to 65
    // uses Yes and No.
    const QList<int> required = {1, 2, 3, 4, 43, 47, 48, 49, 50, 59, 63};
    const QList<int> allowed = {0, 31, 32, 33, 34, 35, 36, 37};
    const QList<int> present = {16, 17, 18, 19, 20, 21, 22, 38};
    for (int index = 0; index < 66; ++index) {
        // Index 15 is skipped because its name is empty, which the previous test covers.
        if (index == 15)
            continue;
        const QString name = Get_Attribute_Name(index, 0);
        EXPECT_FALSE(name.isEmpty()) << index;
        EXPECT_NE(name, QStringLiteral("Unknown attribute")) << index;
        QString on = QStringLiteral("Yes"), off = QStringLiteral("No");
        if (required.contains(index)) {
            on = QStringLiteral("Required");
            off = QStringLiteral("Not required");
        } else if (allowed.contains(index)) {
            on = QStringLiteral("Allowed");
            off = QStringLiteral("Not allowed");
        } else if (present.contains(index)) {
            on = QStringLiteral("Present");
            off = QStringLiteral("Not present");
        }
        EXPECT_EQ(Get_Attribute_Name(index, 1), name + QStringLiteral(": ") + on) << index;
        EXPECT_EQ(Get_Attribute_Name(index, -1), name + QStringLiteral(": ") + off) << index;
    }
}

TEST(Points, FromValuesAndByIndex)
{
    struct Case { int type; double difficulty; double terrain; double points; };
    // Expected points are difficulty times terrain scaled by type: 1.5 × 1.5 = 2.25 for type 0, 2
    // × 2 × 2 = 8 for type 1, 1 × 1 × 0.5 for type 7 and 5 × 5 × 4 = 100 for type 14; unknown type
    // 255 gives the plain product.
    const Case cases[] = {
        {0, 1.5, 1.5, 2.25}, {1, 2.0, 2.0, 8.0},  {7, 1.0, 1.0, 0.5},  {9, 1.0, 1.0, 1.75},
        {14, 5.0, 5.0, 100.0}, {16, 1.0, 1.0, 3.0}, {17, 2.0, 3.0, 6.0}, {8, 2.0, 2.0, 2.0},
        {2, 1.0, 1.0, 1.5}, {6, 1.0, 1.0, 1.0}, {255, 1.0, 1.0, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Get_clPoints_TypeDT(c.type, c.difficulty, c.terrain), c.points) << c.type;

    StatisticsData data;
    // Stored 3 and 4 are 1.5 and 2.0 stars; the type-5 points of that pair come to 6.0, and index
    // 1, beyond the single find, gives 0.
    FindEntry f = typed(5);
    f.difficulty = 3;
    f.terrain = 4;
    addFind(data, f);
    EXPECT_DOUBLE_EQ(Get_clPoints_Index(data, 0), 6.0);
    EXPECT_DOUBLE_EQ(Get_clPoints_Index(data, 1), 0.0);
}

TEST(Points, TotalOfAType)
{
    StatisticsData data;
    EXPECT_EQ(Get_clPoints_AllOfType(data, 0), 0);
    for (auto [type, d, t] : {std::tuple{0, 3, 3}, {0, 4, 3}, {1, 10, 10}}) {
        FindEntry f = typed(quint8(type));
        f.difficulty = quint8(d);
        f.terrain = quint8(t);
        addFind(data, f);
    }
    EXPECT_EQ(Get_clPoints_AllOfType(data, 0), 5); // 2.25 + 3.0 = 5.25
    // Type 1 at stored 10 and 10 is 5 × 5 stars doubled, 50 points; the totals are whole numbers,
    // so 5.25 above becomes 5.
    EXPECT_EQ(Get_clPoints_AllOfType(data, 1), 50);
    EXPECT_EQ(Get_clPoints_AllOfType(data, 7), 0);

    // Halves round away from zero: 2.25 + 2.25 = 4.5 gives 5.
    StatisticsData halves;
    for (int i = 0; i < 2; ++i) {
        FindEntry f = typed(0);
        f.difficulty = 3;
        f.terrain = 3;
        addFind(halves, f);
    }
    EXPECT_EQ(Get_clPoints_AllOfType(halves, 0), 5);
}

TEST(MonthlyAggregates, FindsOfOneMonth)
{
    StatisticsData data;
    struct F { const char* date; quint8 d; quint8 t; quint8 type; };
    // The 2014 find lies in the same month of another year and must count only there; the unpadded
    // 2015-3-05 belongs to no month, so March 2015 has two finds, not three.
    const F finds[] = {
        {"2015-03-01", 2, 4, 0}, {"2015-04-01", 10, 10, 0}, {"2015-03-31", 6, 10, 1}, {"2014-03-15", 10, 10, 0},
        {"2015-3-05", 10, 10, 0}, // not a month key: matches no month
    };
    for (const F& x : finds) {
        FindEntry f = typed(x.type);
        f.date = QString::fromLatin1(x.date);
        f.difficulty = x.d;
        f.terrain = x.t;
        addFind(data, f);
    }
    EXPECT_EQ(Get_Count_Finds_YearMonth(data, 2015, 3), 2u);
    // Stored ratings halve to stars: the March finds give 1 × 2 for type 0 and 3 × 5 × 2 for type
    // 1, 32 points in all.
    EXPECT_DOUBLE_EQ(Get_clPoints_YearMonth(data, 2015, 3), 1.0 * 2.0 + 3.0 * 5.0 * 2.0);
    // Stored terrains 4 and 10 average to 7, which is 3.5 stars; difficulties 2 and 6 average to
    // 4, which is 2.0 stars.
    EXPECT_DOUBLE_EQ(Get_TerrainAvg_YearMonth(data, 2015, 3), 3.5);
    EXPECT_DOUBLE_EQ(Get_DifficultyAvg_YearMonth(data, 2015, 3), 2.0);
    EXPECT_EQ(Get_Count_Finds_YearMonth(data, 2015, 4), 1u);
    EXPECT_EQ(Get_Count_Finds_YearMonth(data, 2014, 3), 1u);

    // A month without finds.
    EXPECT_EQ(Get_Count_Finds_YearMonth(data, 2015, 11), 0u);
    EXPECT_DOUBLE_EQ(Get_clPoints_YearMonth(data, 2015, 11), 0.0);
    // Both averages of a month without finds come out as 0.
    EXPECT_DOUBLE_EQ(Get_TerrainAvg_YearMonth(data, 2015, 11), 0.0);
    EXPECT_DOUBLE_EQ(Get_DifficultyAvg_YearMonth(data, 2015, 11), 0.0);
}

TEST(MonthlyAggregates, FindsInAndAfterTheCurrentYearCount)
{
    const int thisYear = QDate::currentDate().year();
    StatisticsData data;
    // Finds in 2026, the current year and 2031; 2026 may itself be the current year, so the two
    // checks below ask for at least one rather than exactly one.
    for (int year : {2026, thisYear, 2031}) {
        FindEntry f = typed(0);
        f.date = QDate(year, 11, 2).toString(Qt::ISODate);
        f.terrain = 6;
        addFind(data, f);
    }
    // The calendar is reset to end in 2031 so the last find's year lies inside it; summing every
    // month of every year from kFirstCalendarYear on must then give all three finds.
    data.resetCalendar(2031);
    ASSERT_TRUE(data.Years.contains(2031));
    quint32 total = 0;
    for (int year = kFirstCalendarYear; year <= data.Years.lastYear; ++year)
        for (int month = 1; month <= 12; ++month)
            total += Get_Count_Finds_YearMonth(data, year, month);
    EXPECT_EQ(total, 3u);
    EXPECT_GE(Get_Count_Finds_YearMonth(data, 2026, 11), 1u);
    EXPECT_GE(Get_Count_Finds_YearMonth(data, thisYear, 11), 1u);
    // The 2031 find's stored terrain 6 averages to 3.0 stars.
    EXPECT_DOUBLE_EQ(Get_TerrainAvg_YearMonth(data, 2031, 11), 3.0);
}

TEST(MonthlyAggregates, FirstFindDate)
{
    // A fixed today keeps the cases off the clock: the answer is the earliest valid date on or
    // before today, and today itself when there is none.
    const QDate today(2020, 6, 15);
    struct Case { QStringList dates; QDate expected; };
    const Case cases[] = {
        {{"2012-05-04", "2009-11-30"}, QDate(2009, 11, 30)},
        {{"2009-11-30", "2012-05-04"}, QDate(2009, 11, 30)},
        {{}, today},
        {{"2021-01-01", "2020-06-16"}, today},   // only finds after today
        {{"garbage", "2019-01-02"}, QDate(2019, 1, 2)},
    };
    for (const Case& c : cases) {
        StatisticsData data;
        for (const QString& date : c.dates) {
            FindEntry f;
            f.date = date;
            addFind(data, f);
        }
        EXPECT_EQ(Get_Date_FirstFind(data, today), c.expected) << c.dates.join(u',').toStdString();
    }
    // Without a today argument an empty ledger answers the current date.
    EXPECT_EQ(Get_Date_FirstFind(StatisticsData{}), QDate::currentDate());
}

TEST(LogExtremes, LengthInCharacters)
{
    StatisticsData data;
    // Lengths 5 and 40 each occur twice; the earliest index wins a tie, so the shortest is find 1
    // and the longest find 2.
    const int lengths[] = {12, 5, 40, 5, 40};
    for (int i = 0; i < 5; ++i) {
        FindEntry f;
        f.logText = QString(lengths[i], u'x');
        // Log ids are 100 + i padded to 12 digits, so find 1 has the id ending in 101.
        f.logId = QStringLiteral("%1").arg(100 + i, 12, 10, QLatin1Char('0'));
        addFind(data, f);
    }
    QString id = QStringLiteral("stale");
    quint32 length = 999;
    // The id and length out-parameters start with junk values to show that both are overwritten.
    EXPECT_EQ(Get_Index_LogText_Shortest(data, id, length), 1u);
    EXPECT_EQ(length, 5u);
    EXPECT_EQ(id, QStringLiteral("000000000101"));
    EXPECT_EQ(Get_Index_LogText_Longest(data, id, length), 2u);
    EXPECT_EQ(length, 40u);
    EXPECT_EQ(id, QStringLiteral("000000000102"));

    // Characters, not UTF-16 units: two emoji and an umlaut are three characters.
    data.ArrayFoundLogText.set(0, QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xC3\xA4"));
    // Find 0's log now has three characters, fewer than find 1's five, so it becomes the shortest.
    EXPECT_EQ(Get_Index_LogText_Shortest(data, id, length), 0u);
    EXPECT_EQ(length, 3u);
}

TEST(LogExtremes, EmptyLogs)
{
    StatisticsData data;
    for (const char* text : {"long enough", "", "x", ""}) {
        FindEntry f;
        f.logText = QString::fromLatin1(text);
        addFind(data, f);
    }
    QString id;
    quint32 length = 0;
    // An empty log counts as length 0 and can be chosen; find 1 is the first empty one.
    EXPECT_EQ(Get_Index_LogText_Shortest(data, id, length), 1u);
    EXPECT_EQ(length, 0u);

    StatisticsData allEmpty;
    addFind(allEmpty, FindEntry{});
    addFind(allEmpty, FindEntry{});
    // When every log is empty the longest is the first find, with length 0.
    EXPECT_EQ(Get_Index_LogText_Longest(allEmpty, id, length), 0u);
    EXPECT_EQ(length, 0u);
}

TEST(LogExtremes, WordCounts)
{
    StatisticsData data;
    for (quint32 words : {7u, 3u, 3u, 9u}) {
        FindEntry f;
        f.logWords = words;
        addFind(data, f);
    }
    QString id;
    quint32 words = 0;
    // Ties in word count also go to the earliest index: 3 words first occur at find 1.
    EXPECT_EQ(Get_Index_LogText_ShortestWords(data, id, words), 1u);
    EXPECT_EQ(words, 3u);
    EXPECT_EQ(Get_Index_LogText_LongestWords(data, id, words), 3u);
    EXPECT_EQ(words, 9u);
}

TEST(LogExtremes, NoFinds)
{
    StatisticsData data;
    // Stale elements of an earlier import are not reported.
    data.ArrayFoundLogID.set(0, QStringLiteral("000000000777"));
    // Stale log id and text sit at index 0 while CountFounds stays 0.
    data.ArrayFoundLogText.set(0, QStringLiteral("stale"));
    QString id = QStringLiteral("before");
    quint32 value = 5;
    // Each of the four searches, sharing one signature, must return index 0, a value of 0 and an
    // empty id when there are no finds.
    for (auto search : {&Get_Index_LogText_Shortest, &Get_Index_LogText_Longest,
                        &Get_Index_LogText_ShortestWords, &Get_Index_LogText_LongestWords}) {
        EXPECT_EQ(search(data, id, value), 0u);
        EXPECT_EQ(value, 0u);
        EXPECT_TRUE(id.isEmpty());
    }
}

TEST(LogExtremes, VeryLongLogsAreMeasuredInFull)
{
    // Logs longer than any fixed start value still compete; the length is not cut to 16 bits.
    StatisticsData data;
    // The shortest sits in the middle and the longest last, so neither result can come from merely
    // keeping the first find.
    for (int length : {40000, 35000, 70000}) {
        FindEntry f;
        f.logText = QString(length, u'w');
        f.logWords = quint32(length);
        addFind(data, f);
    }
    QString id;
    quint32 value = 0;
    EXPECT_EQ(Get_Index_LogText_Shortest(data, id, value), 1u);
    EXPECT_EQ(value, 35000u);
    EXPECT_EQ(Get_Index_LogText_Longest(data, id, value), 2u);
    EXPECT_EQ(value, 70000u);
    EXPECT_EQ(Get_Index_LogText_ShortestWords(data, id, value), 1u);
    EXPECT_EQ(value, 35000u);
    EXPECT_EQ(Get_Index_LogText_LongestWords(data, id, value), 2u);
    EXPECT_EQ(value, 70000u);
}

TEST(Milestones, CountAndNthFindOfAType)
{
    StatisticsData data;
    // Type 1 finds sit at indices 0, 2, 3 and 5; the n-th milestone of a type is the index of its
    // n-th find, counted from 1.
    for (quint8 type : {1, 0, 1, 1, 5, 1})
        addFind(data, typed(type));
    EXPECT_EQ(Get_Count_Milestone(data, 1), 4u);
    EXPECT_EQ(Get_Count_Milestone(data, 7), 0u);
    struct Case { int type; quint32 n; qint64 index; };
    const Case cases[] = {
        {1, 1, 0}, {1, 2, 2}, {1, 3, 3}, {1, 4, 5}, {1, 5, -1}, {5, 1, 4}, {7, 1, -1}, {1, 0, -1},
    };
    // An n of 0, an n beyond the count and a type never found all give -1.
    for (const Case& c : cases)
        EXPECT_EQ(Get_Index_Milestone(data, c.type, c.n), c.index) << c.type << "," << c.n;
    data.CountFounds = 5; // the last find no longer exists
    // Lowering CountFounds hides find 5, the fourth type-1 find, so that milestone no longer
    // exists.
    EXPECT_EQ(Get_Index_Milestone(data, 1, 4), -1);
}

TEST(LargeImports, SeventyThousandFindsCountWithoutWrapping)
{
    // 70000 exceeds 16 bits, so every count, index and total below must hold it whole.
    constexpr quint32 kFinds = 70000;
    StatisticsData data;
    FindEntry f = typed(14);
    f.difficulty = 10;
    f.terrain = 10;
    f.date = QStringLiteral("2026-01-15");
    f.code = QStringLiteral("GC1");
    for (quint32 i = 0; i < kFinds; ++i)
        addFind(data, f);
    // The last find becomes type 0, leaving 69999 of type 14 and making it the first and only
    // type-0 milestone.
    data.ArrayFoundType[kFinds - 1] = 0;
    // Only the second-to-last find has 80000 words, so it is the longest by words.
    data.ArrayFoundLogWords[kFinds - 2] = 80000;

    EXPECT_EQ(data.CountFounds, kFinds);
    EXPECT_EQ(Get_Count_Milestone(data, 14), kFinds - 1);
    EXPECT_EQ(Get_Index_Milestone(data, 14, kFinds - 1), qint64(kFinds - 2));
    EXPECT_EQ(Get_Index_Milestone(data, 0, 1), qint64(kFinds - 1));
    EXPECT_EQ(Get_Code_CountFinds(data, QStringLiteral("gc1")), kFinds);
    EXPECT_EQ(Get_Count_Finds_YearMonth(data, 2026, 1), kFinds);
    // 69,999 finds of 100 points each: far beyond 16 bits.
    EXPECT_EQ(Get_clPoints_AllOfType(data, 14), qint64(kFinds - 1) * 100);
    // Stored 10 and 10 are 5 × 5 stars: each type-14 find gives 100 points and the type-0 find 25,
    // all in January 2026.
    EXPECT_DOUBLE_EQ(Get_clPoints_YearMonth(data, 2026, 1), double(kFinds - 1) * 100.0 + 25.0);
    EXPECT_FALSE(Get_Cache_IsArchived(data, kFinds - 1));
    // kFinds is one past the last valid index.
    EXPECT_FALSE(Get_Cache_IsEvent(data, kFinds));
    QString id;
    quint32 words = 0;
    EXPECT_EQ(Get_Index_LogText_LongestWords(data, id, words), kFinds - 2);
    EXPECT_EQ(words, 80000u);
}

TEST(StaticMap, Bounds)
{
    struct Case { double lon, lat; int width, height, zoom; std::array<double, 4> bounds; };
    // Bounds come back as south, west, north, east: at zoom 10 a 640 × 480 map around 10°E, 50°N
    // spans about 0.88° of longitude and 0.42° of latitude; at zoom 0 the same width spans 900°,
    // so the edges fall at ±450.
    const Case cases[] = {
        {10, 50, 640, 480, 10, {49.78768, 9.56055, 50.21139, 10.43945}},
        // Not brought into -180..180.
        {0, 0, 640, 480, 0, {-89.68308, -450.0, 89.68308, 450.0}},
    };
    for (const Case& c : cases) {
        const auto b = Get_GM_MapBounds(c.lon, c.lat, c.width, c.height, c.zoom);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(b[size_t(k)], c.bounds[size_t(k)], 1e-5) << k;
    }
    // An odd height is halved as a real number (150.5 pixels).
    const auto odd = Get_GM_MapBounds(0, 0, 300, 301, 21);
    // Halving 301 as an integer would make this map's south edge mirror the 300-pixel map's north
    // edge; the extra half pixel puts it further south.
    EXPECT_LT(odd[0], -Get_GM_MapBounds(0, 0, 300, 300, 21)[2]);
}

TEST(StaticMap, PositionOfAFind)
{
    StatisticsData data;
    FindEntry f;
    f.longitude = 10.01;
    f.latitude = 50.0;
    addFind(data, f);
    f.longitude = 10.0;
    addFind(data, f);

    // The centre longitude maps to column 320, half the width; at zoom 10 the 0.01° offset adds
    // 7.28 pixels, truncated to 7.
    EXPECT_EQ(Get_Cache_PositionOnGMapX(data, 0, 10.0, 640, 10), 327); // 327.28 truncated
    EXPECT_EQ(Get_Cache_PositionOnGMapX(data, 1, 10.0, 640, 21), 320);
    // The find at the centre latitude lands on row 240, half the height.
    EXPECT_EQ(Get_Cache_PositionOnGMapY(data, 1, 50.0, 480, 21), 240);
    // North of the centre lies above it: rows count from the top edge.
    EXPECT_LT(Get_Cache_PositionOnGMapY(data, 0, 49.9, 480, 10), 240);
    // A centre further north puts the find below the middle.
    EXPECT_GT(Get_Cache_PositionOnGMapY(data, 0, 50.1, 480, 10), 240);

    // A width of 0, a find outside, a find exactly on an edge, an index out of range.
    EXPECT_EQ(Get_Cache_PositionOnGMapX(data, 0, 10.0, 0, 10), -1);
    // A height of 0, like a width of 0, gives -1.
    EXPECT_EQ(Get_Cache_PositionOnGMapY(data, 0, 50.0, 0, 10), -1);
    // A centre at 40°E leaves the find far off the map.
    EXPECT_EQ(Get_Cache_PositionOnGMapX(data, 0, 40.0, 640, 10), -1);
    // Index 2 is past the two finds.
    EXPECT_EQ(Get_Cache_PositionOnGMapX(data, 2, 10.0, 640, 10), -1);
    // Moves find 0 to exactly 320 Mercator pixels west of the centre, which at zoom 21 is the left
    // edge; the assertion checks the round trip before the edge is tested.
    data.ArrayFoundLongitude[0] = Mercator::XToL(Mercator::LToX(10.0) - 320.0);
    ASSERT_EQ(Mercator::LToX(data.ArrayFoundLongitude[0]), Mercator::LToX(10.0) - 320.0);
    // A position on the left edge itself counts as outside and gives -1.
    EXPECT_EQ(Get_Cache_PositionOnGMapX(data, 0, 10.0, 640, 21), -1);
    data.ArrayFoundLongitude[0] = Mercator::XToL(Mercator::LToX(10.0) - 319.0);
    // One pixel inside the edge lands on column 1.
    EXPECT_EQ(Get_Cache_PositionOnGMapX(data, 0, 10.0, 640, 21), 1);
}
