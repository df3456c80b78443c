// Sections 37 (oldest caches) and 39 (hardest caches).

#include "sections/oldesthardest.h"
#include "sections_testing.h"

using namespace Sections;

namespace {

// Six finds in January 2024; two caches placed on the same day, one archived, one
// log without an id; two finds tie for the most points.
void addSix(SectionFixture& f)
{
    struct Entry {
        const char* placed;
        bool archived;
        qint64 logId;
        double points;
        double latitude;
        double longitude;
    };
    const Entry entries[] = {
        {"2010-05-01", false, -1, 6.0, 50.0, 10.0},    {"2005-03-10", true, -1, 13.125, 51.0, 11.0},
        {"2012-01-01", false, -1, 7.5, 51.5, 12.0},    {"2005-03-10", false, -1, 13.125, 50.5, 10.0},
        {"2020-06-15", false, 0, 1.0, 40.0, 0.0},      {"2015-07-07", false, -1, 2.25, 40.0, 0.0},
    };
    int day = 1;
    for (const Entry& e : entries) {
        f.add({.date = QDate(2024, 1, day++).toString(Qt::ISODate), .logId = e.logId, .latitude = e.latitude,
               .longitude = e.longitude});
        const qsizetype i = f.data.CountFounds - 1;
        f.data.ArrayFoundCacheDate.set(i, QString::fromLatin1(e.placed));
        f.data.ArrayFoundArchived[i] = e.archived;
        f.data.ArrayFoundPoints[i] = e.points;
    }
    f.analyse(QDate(2024, 3, 5));
}

int findRows(const QString& html)
{
    return int(pageLines(html).count(QStringLiteral("<tr>")));
}

} // namespace

TEST(SectionOldestHardest, ListOrders)
{
    SectionFixture f;
    addSix(f);
    // Same placed day: find order. Same points: the later find first.
    EXPECT_EQ(oldestCachesOrder(f.data), QVector<quint32>({1, 3, 0, 2, 5, 4}));
    EXPECT_EQ(hardestCachesOrder(f.data), QVector<quint32>({3, 1, 2, 0, 5, 4}));
}

TEST(SectionOldestHardest, GoldenOldestWithDefaults)
{
    SectionFixture f;
    addSix(f);
    EXPECT_SECTION(f.write(&Section37_OldestCaches), "oldest_caches.html");
}

TEST(SectionOldestHardest, GoldenHardestWithFlagsLargeIconsAndCentroid)
{
    SectionFixture f;
    addSix(f);
    Settings& s = f.settings();
    s.Settings_Set_Integer(39, QStringLiteral("LimitEntrys"), 3);
    s.Settings_Set_Boolean(39, QStringLiteral("ShowArchived"), false);
    s.Settings_Set_Boolean(39, QStringLiteral("ShowFlags"), true);
    s.Settings_Set_Integer(39, QStringLiteral("IconSize"), 1);
    s.Settings_Set_Boolean(39, QStringLiteral("ShowCentroid"), true);
    EXPECT_SECTION(f.write(&Section39_HardestCaches), "hardest_caches.html");
}

TEST(SectionOldestHardest, LimitAboveTheFindsListsEveryFindOnce)
{
    SectionFixture f;
    addSix(f);
    for (const int section : {37, 39}) {
        f.settings().Settings_Set_Integer(section, QStringLiteral("LimitEntrys"), 10);
        const QString html = f.write(section == 37 ? &Section37_OldestCaches : &Section39_HardestCaches);
        EXPECT_EQ(findRows(html), 6) << section;
        EXPECT_TRUE(html.contains(QStringLiteral("List of 10 "))) << section;
    }
}

TEST(SectionOldestHardest, NoRowsNoCentre)
{
    SectionFixture f;
    addSix(f);
    for (const qint64 limit : {0, -2}) {
        f.settings().Settings_Set_Integer(37, QStringLiteral("LimitEntrys"), limit);
        f.settings().Settings_Set_Boolean(37, QStringLiteral("ShowCentroid"), true);
        const QString html = f.write(&Section37_OldestCaches);
        EXPECT_EQ(findRows(html), 0) << limit;
        // The closing row stays, empty: no centre of no finds.
        EXPECT_TRUE(html.endsWith(QStringLiteral("text-align: center;'>\r\n</td></tr></table><br /><br />\r\n"))) << limit;
    }
}

TEST(SectionOldestHardest, AgeCountsToTodayAndNamesAreEscaped)
{
    SectionFixture f;
    f.add({.date = QStringLiteral("2024-01-01"), .name = QStringLiteral("<b>\"Bold\" & Co</b>"),
           .code = QStringLiteral("GC1'X")});
    f.data.ArrayFoundCacheDate.set(0, QStringLiteral("2024-03-08"));
    f.analyse(QDate(2024, 3, 5));
    const QString html = f.write(&Section37_OldestCaches);
    // Placed after today: a negative age.
    EXPECT_TRUE(html.contains(QStringLiteral("text-align: center;'>-3 days</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("&nbsp;&#60;b&#62;&quot;Bold&quot; & Co&#60;/b&#62;</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a href='https://coord.info/GC1%27X' target='_blank'>GC1&#39;X</a>")));
}
