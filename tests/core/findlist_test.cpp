// Page 3's list of finds without a widget: the rows a fill lists for the chosen
// special-cache list under the filter, and the texts of the number, rating and
// distance cells.

#include "analysis/findlist.h"
#include "analysis/findqueries.h"
#include "analysis/passes.h"
#include "analysis_fixture.h"
#include "settings_testing.h"

#include <gtest/gtest.h>

using namespace Analysis;
using namespace AnalysisFixture;

namespace {

// `n` finds, find i of code "GC<i % 7>"; list 1 "Mine" holds finds 5, 2, 5 (a
// duplicate entry) and 9.
struct Page3 {
    StartUp s;
    StatisticsData data;
    explicit Page3(int n = 12)
    {
        for (int i = 0; i < n; ++i) {
            addFind(data, {.date = "2015-01-01"});
            data.ArrayFoundCode.set(i, u"GC"_qs + QString::number(i % 7));
        }
        FilterReset(data);
        const qint64 list = s.app.SpecialCache_AppendList(u"Mine"_qs);
        for (qint64 find : {5, 2, 5, 9})
            s.app.SpecialCache_AppendEntry(list, find, u"note "_qs + QString::number(find));
    }
    QString rows(qint64 list) const
    {
        QStringList out;
        for (const FindListRow& r : Fill_SpecialCacheList(data, s.app, list))
            out << QString::number(r.find) + (r.entry >= 0 ? u"@"_qs + QString::number(r.entry) : QString());
        return out.join(u' ');
    }
};

} // namespace

TEST(FindList, RowsOfTheChosenListUnderTheFilter)
{
    Page3 p;
    EXPECT_EQ(p.rows(1), u"0 1 2@1 3 4 5@0 6 7 8 9@3 10 11"_qs) << "the first entry of a find counts";
    EXPECT_EQ(p.rows(0), u"0 1 2 3 4 5 6 7 8 9 10 11"_qs) << "list 0 has no entries";
    EXPECT_EQ(p.rows(-1), QString()) << "no list chosen";
    EXPECT_EQ(p.rows(2), QString()) << "no such list";
    p.data.FilterSettings[0] = 2;
    EXPECT_EQ(p.rows(1), u"2@1 5@0 9@3"_qs);
    EXPECT_EQ(p.rows(0), QString()) << "only selected, of a list without entries";
    p.data.FilterSettings[0] = 1;
    EXPECT_EQ(p.rows(1), u"0 1 3 4 6 7 8 10 11"_qs);

    Page3 none(0);
    EXPECT_EQ(none.rows(1), QString()) << "before the first import";
}

TEST(FindList, TheSameRowsAsAScanOfTheListPerFind)
{
    Page3 p(300);
    for (qint64 k = 0; k < 120; ++k)
        p.s.app.SpecialCache_AppendEntry(1, (k * 37) % 300, QString());
    for (quint8 selection : {0, 1, 2}) {
        p.data.FilterSettings[0] = selection;
        QVector<FindListRow> scanned;
        for (quint32 i = 0; i < p.data.CountFounds; ++i) {
            const qint64 entry = Get_IndexOfSpecialCache(p.s.app, 1, i);
            if (FilterAccepts(p.data, i, entry >= 0))
                scanned.append({i, entry});
        }
        const QVector<FindListRow> filled = Fill_SpecialCacheList(p.data, p.s.app, 1);
        ASSERT_EQ(filled.size(), scanned.size()) << int(selection);
        for (qsizetype r = 0; r < filled.size(); ++r) {
            EXPECT_EQ(filled[r].find, scanned[r].find);
            EXPECT_EQ(filled[r].entry, scanned[r].entry);
        }
    }
}

TEST(FindList, FindsOfTheSameCodeIgnoringLetterCase)
{
    Page3 p(3);
    p.data.ArrayFoundCode.set(0, u"GC1AB"_qs);
    p.data.ArrayFoundCode.set(1, u"gc1ab"_qs);
    p.data.ArrayFoundCode.set(2, u"GC2"_qs);
    const QHash<QString, quint32> counts = CodeFindCounts(p.data);
    EXPECT_EQ(counts.value(codeKey(u"GC1AB"_qs)), 2u);
    EXPECT_EQ(counts.value(codeKey(u"gc2"_qs)), 1u);
    EXPECT_EQ(counts.value(codeKey(u"Gc1aB"_qs)), 2u);
    EXPECT_EQ(counts.value(codeKey(u"GC3"_qs)), 0u);
    EXPECT_EQ(codeKey(u"GC\u00c4X"_qs), codeKey(u"gc\u00e4x"_qs)) << "beyond ASCII, letter case ignored too";
}

TEST(FindList, FindNumbersArePaddedToTheDigitsOfTheCountPlusOne)
{
    const struct {
        quint32 index, count;
        const char* text;
    } cases[] = {{0, 1, "1"},     {0, 9, "01"},     {8, 9, "09"},      {0, 99, "001"},
                 {98, 99, "099"}, {0, 100, "001"}, {99, 100, "100"}, {0, 100000, "000001"}};
    for (const auto& c : cases)
        EXPECT_EQ(FindNumberText(c.index, c.count), QString::fromLatin1(c.text)) << c.index << " of " << c.count;
}

TEST(FindList, RatingAndDistanceTexts)
{
    const std::pair<quint8, const char*> ratings[] = {{2, "1"}, {3, "1.5"}, {4, "2"}, {9, "4.5"}, {10, "5"}};
    for (const auto& [stored, text] : ratings)
        EXPECT_EQ(RatingText(stored), QString::fromLatin1(text)) << int(stored);

    const struct {
        double distance;
        bool kilometres;
        const char* text;
    } distances[] = {{12.4, true, "   12 km"}, {0.3, true, "    0 km"},     {12.4, false, "   12 mi"},
                     {12.5, true, "   13 km"}, {12345.6, true, "12346 km"}, {-1.0, true, "n/a"}};
    for (const auto& d : distances)
        EXPECT_EQ(DistanceText(d.distance, d.kilometres), QString::fromLatin1(d.text)) << d.distance;
}

TEST(FindList, DistancesKeepTheUnitTheyWereComputedIn)
{
    Page3 p(1);
    p.s.app.Home_Append(u"2000-01-01"_qs, 50.0, 10.0, 0);
    p.data.ArrayFoundLatitude[0] = 51.0;
    p.s.settings.Settings_Set_String(0, u"DistanceUnit"_qs, u"miles"_qs);
    Calc_CacheDistanceData(p.data, p.s.settings, p.s.app);
    EXPECT_FALSE(p.data.DistanceInKilometres);
    const double miles = p.data.ArrayFoundDistance[0];
    EXPECT_NEAR(miles, 69.1, 0.5);
    // The user switches to kilometres; until the next calculation the values are miles.
    p.s.settings.Settings_Set_String(0, u"DistanceUnit"_qs, u"kilometres"_qs);
    EXPECT_FALSE(p.data.DistanceInKilometres);
    EXPECT_EQ(DistanceText(miles, p.data.DistanceInKilometres), u"   69 mi"_qs);
    Calc_CacheDistanceData(p.data, p.s.settings, p.s.app);
    EXPECT_TRUE(p.data.DistanceInKilometres);
    EXPECT_EQ(DistanceText(p.data.ArrayFoundDistance[0], p.data.DistanceInKilometres), u"  111 km"_qs);
}
