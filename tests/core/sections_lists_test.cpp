// Sections 9 (owners), 13 (countries) and 14 (distance bands).

#include "sections/listsections.h"
#include "sections_testing.h"

using namespace Sections;

namespace {

QStringList rowLabels(const QString& html)
{
    return capturesOf(html, QStringLiteral("<tr><td style='background: #a0a0c0; color: #000000;(?: font-weight: bold;)?'>(.*)</td>"));
}

struct Owner {
    const char* name;
    const char* id;
    qint64 finds;
};

// Twenty finds of six owners, ranked as the analysis leaves them: three tie at 5.
void addOwners(SectionFixture& f, std::initializer_list<Owner> owners)
{
    qint64 total = 0;
    for (const Owner& o : owners)
        total += o.finds;
    f.addOn(QStringLiteral("2024-01-01"), int(total));
    f.analyse(QDate(2024, 2, 1));
    StatisticsData& d = f.data;
    d.CountOwners = 0;
    d.ArrayOwnersName.clear();
    d.ArrayOwnersID.clear();
    d.ArrayOwnersCount.clear();
    for (const Owner& o : owners) {
        d.ArrayOwnersName.append(QString::fromUtf8(o.name));
        d.ArrayOwnersID.append(QString::fromUtf8(o.id));
        d.ArrayOwnersCount.append(o.finds);
        ++d.CountOwners;
    }
    d.CountBestOwner = quint32(d.ArrayOwnersCount.value(0));
}

const std::initializer_list<Owner> kSixOwners = {{"Anna", "11", 5}, {"Bert", "12", 5}, {"C &amp; D", "", 5},
                                                 {"Dora", "14", 2}, {"Emil", "15", 2}, {"Fritz", "16", 1}};

} // namespace

// By hand: scale 400 / 5 = 80, bars 400, 400, 400 and 160; shares 25.0 and 10.0; the
// other two owners hold 3 of 20 finds, 15.0%.
TEST(SectionOwners, GoldenOneTableWithTies)
{
    SectionFixture f;
    addOwners(f, kSixOwners);
    f.settings().Settings_Set_Boolean(9, QStringLiteral("TwoTables"), false);
    f.settings().Settings_Set_Integer(9, QStringLiteral("ListEntrys"), 4);
    const QString html = f.write(&Section09_OwnerList);
    EXPECT_EQ(barWidths(html), QStringList({"400", "400", "400", "160"}));
    EXPECT_EQ(html.count(QStringLiteral("; font-weight: bold;'><a href= '")), 3);
    EXPECT_TRUE(html.contains(QStringLiteral(">Finds by cache owner ( top 4 )</a>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><td style='font-size: 12px; background: #d0d0e0; color: #000000; text-align: center;'>\r\n"
                                             "<i>Fizzy Bear has also found <b>3</b> caches (15.0%) placed by another <b>2</b> owners.</i><br /></td></tr>\r\n"
                                             "</table><br /><br />\r\n")));
    EXPECT_SECTION(html, "owners_one_table.html");
}

// Two tables of 4 (5 rounded down to even): the left one highlights only its first row;
// bars scaled 150 / 5 = 30.
TEST(SectionOwners, TwoTablesAndTheOthersNamed)
{
    SectionFixture f;
    addOwners(f, kSixOwners);
    f.settings().Settings_Set_Integer(9, QStringLiteral("ListEntrys"), 5);
    f.settings().Settings_Set_Boolean(9, QStringLiteral("ShowOther"), true);
    f.settings().Settings_Set_Boolean(0, QStringLiteral("UnitPlural"), true);
    const QString html = f.write(&Section09_OwnerList);
    EXPECT_EQ(html.count(QStringLiteral("<table width='375'")), 2);
    EXPECT_EQ(barWidths(html), QStringList({"150", "150", "150", "60"}));
    EXPECT_EQ(html.count(QStringLiteral("; font-weight: bold;'><a href= '")), 1);
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<tr><td colspan='2' style='font-size: 12px; background: #d0d0e0; color: #000000; text-align: center;'>\r\n"
        "<i>Fizzy Bear have also found <b>3</b> caches placed by these <b>2</b> owners: <br />"
        "<a href= 'https://www.geocaching.com/profile/?id=15' target='_blank'>Emil</a>, "
        "<a href= 'https://www.geocaching.com/profile/?id=16' target='_blank'>Fritz</a></i><br /></td></tr>\r\n")));
}

TEST(SectionOwners, LinksAreEscapedAndEveryOwnerListedLeavesNoFooter)
{
    SectionFixture f;
    addOwners(f, {{"Tom &amp; \"Jerry\" <b>", "0", 3}, {"x' onclick='y", "7abc", 2}});
    f.settings().Settings_Set_Boolean(9, QStringLiteral("TwoTables"), false);
    const QString html = f.write(&Section09_OwnerList);
    EXPECT_TRUE(html.contains(QStringLiteral("<a href= 'https://www.geocaching.com/profile/?u=Tom%20%26%20%22Jerry%22%20%3Cb%3E' "
                                             "target='_blank'>Tom &amp; &quot;Jerry&quot; &lt;b&gt;</a>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a href= 'https://www.geocaching.com/profile/?id=7' target='_blank'>x&#39; onclick=&#39;y</a>")))
        << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("font-size: 12px"))) << "all finds listed: no footer";
}

// Mend: a negative "ListEntrys" from a hand-edited file lists nobody instead of
// reaching before the first owner.
TEST(SectionOwners, NegativeListEntrysListsNobody)
{
    SectionFixture f;
    addOwners(f, kSixOwners);
    f.settings().Settings_Set_Integer(9, QStringLiteral("ListEntrys"), -3);
    const QString html = f.write(&Section09_OwnerList);
    EXPECT_TRUE(html.contains(QStringLiteral("( top 0 )")));
    EXPECT_TRUE(barWidths(html).isEmpty());
    EXPECT_TRUE(html.contains(QStringLiteral("<b>20</b> caches (100%) placed by another <b>6</b> owners.")));
}

namespace {

// Eight finds: Germany 4 (one spelt "GERMANY"), Austria 2, one without a country and
// one in a country the world table does not know.
void addCountries(SectionFixture& f)
{
    const char* countries[] = {"Germany", "GERMANY", "Austria", "Germany", "", "Austria", "Atlantis", "Germany"};
    int day = 1;
    for (const char* c : countries)
        f.add({.date = QStringLiteral("2024-01-0") + QString::number(day++), .country = QString::fromUtf8(c)});
    f.analyse(QDate(2024, 2, 1));
}

} // namespace

// By hand: Germany 4 of 8 (50.0, bar 450), Austria 2 (25.0, 225), Atlantis and the
// nameless 1 each (12.5, 112.5 rounded to 113); 4 of 228 countries = 1.75%.
TEST(SectionCountries, GoldenOneTableWithFlags)
{
    SectionFixture f;
    addCountries(f);
    const QString html = f.write(&Section13_CountryList);
    EXPECT_EQ(barWidths(html), QStringList({"450", "225", "113", "113"}));
    EXPECT_EQ(capturesOf(html, QStringLiteral("<div title='([\\d.]+)'")), QStringList({"50", "25", "12.5", "12.5"}));
    EXPECT_TRUE(html.contains(QStringLiteral("countryflags/16x16/de.png' vspace='1' width='16' height='16' align='top' alt='de'/>&nbsp;Germany</td>")));
    EXPECT_EQ(html.count(QStringLiteral("countryflags/16x16/.png")), 2);
    EXPECT_TRUE(html.contains(QStringLiteral("<i>Fizzy Bear has successfully searched in <b>4</b> countries (1.75%).</i><br />")));
    EXPECT_SECTION(html, "countries_flags.html");
}

TEST(SectionCountries, SeparatedFirstCountry)
{
    SectionFixture f;
    addCountries(f);
    f.settings().Settings_Set_Boolean(13, QStringLiteral("SeperateFirst"), true);
    f.settings().Settings_Set_Boolean(13, QStringLiteral("ShowFlags"), false);
    const QString html = f.write(&Section13_CountryList);
    // The top country a fixed 450, the others scaled to Austria: 450, 225, 225.
    EXPECT_EQ(barWidths(html), QStringList({"450", "450", "225", "225"}));
    EXPECT_EQ(rowLabels(html), QStringList({"Germany", "Austria", "Atlantis", ""}));
    EXPECT_TRUE(html.contains(QStringLiteral(">Country with the most finds</a>")));
    const qsizetype title = html.indexOf(QStringLiteral("Finds in other countries</span>"));
    EXPECT_GT(title, html.indexOf(QStringLiteral(">Germany</td>")));
    EXPECT_LT(title, html.indexOf(QStringLiteral(">Austria</td>")));
}

// Mend: the separated form with no country or one country no longer reads before the
// table: the head and footer alone, or the one country and the title row.
TEST(SectionCountries, SeparatedFormWithNoneOrOneCountry)
{
    SectionFixture one;
    one.addOn(QStringLiteral("2024-01-01"), 2, {.country = QStringLiteral("Austria")});
    one.add({.date = QStringLiteral("2024-01-02"), .type = 7, .country = QStringLiteral("Italy")});
    one.settings().Settings_Set_Boolean(13, QStringLiteral("SeperateFirst"), true);
    one.settings().Settings_Set_Boolean(13, QStringLiteral("IncludeVirtual"), false);
    one.analyse(QDate(2024, 2, 1));
    const QString html = one.write(&Section13_CountryList);
    EXPECT_EQ(barWidths(html), QStringList({"450"}));
    EXPECT_TRUE(html.contains(QStringLiteral("Finds in other countries</span>\r\n</td></tr>\r\n<tr><td colspan='4' style='font-size: 12px;")));
    EXPECT_TRUE(html.contains(QStringLiteral("<i>Fizzy Bear has successfully searched in <b>1</b> country (0.44%).</i><br />\r\n"
                                             "<i>Note: <b>1</b> virtual cache is not included in the above calculation.</i><br />")));

    SectionFixture none;
    none.add({.date = QStringLiteral("2024-01-02"), .type = 7});
    none.settings().Settings_Set_Boolean(13, QStringLiteral("SeperateFirst"), true);
    none.settings().Settings_Set_Boolean(13, QStringLiteral("IncludeVirtual"), false);
    none.analyse(QDate(2024, 2, 1));
    const QString empty = none.write(&Section13_CountryList);
    EXPECT_TRUE(barWidths(empty).isEmpty());
    EXPECT_FALSE(empty.contains(QStringLiteral("Finds in other countries")));
    EXPECT_TRUE(empty.contains(QStringLiteral("searched in <b>0</b> countries (0.00%).")));
}

// Mend: countries are tallied ignoring letter case, so "GERMANY" joins "Germany".
TEST(SectionCountries, NamesCompareIgnoringCase)
{
    SectionFixture f;
    addCountries(f);
    f.settings().Settings_Set_Boolean(13, QStringLiteral("ShowFlags"), false);
    const QString html = f.write(&Section13_CountryList);
    EXPECT_EQ(rowLabels(html).count(QStringLiteral("Germany")) + rowLabels(html).count(QStringLiteral("GERMANY")), 1);
    EXPECT_TRUE(html.contains(QStringLiteral("font-weight: bold; text-align: center;'>4</td>")));
}

namespace {

// Finds at given distances from home, as the distance pass of a generation leaves
// them (-1: no home on that day).
void addDistances(SectionFixture& f, std::initializer_list<double> distances)
{
    for (size_t i = 0; i < distances.size(); ++i)
        f.add({.date = QStringLiteral("2024-01-01")});
    f.analyse(QDate(2024, 2, 1));
    qsizetype i = 0;
    f.data.CountDistanceInvalid = 0;
    for (double d : distances) {
        f.data.ArrayFoundDistance[i++] = d;
        if (d < 0)
            ++f.data.CountDistanceInvalid;
    }
}

} // namespace

// The worked example: three finds at 5 km, five at 15, one at 120 and one at 130.
// Bands 1 and 2 hold 3 and 5, band 7 (100 - 200) 2: seven rows, bars 300, 500, 0, 0,
// 0, 0, 200, the last labelled "> 100"; average 340 / 10 = 34.
TEST(SectionDistance, GoldenWorkedExample)
{
    SectionFixture f;
    addDistances(f, {5, 5, 5, 15, 15, 15, 15, 15, 120, 130});
    const QString html = f.write(&Section14_Distance);
    EXPECT_EQ(barWidths(html), QStringList({"300", "500", "0", "0", "0", "0", "200"}));
    EXPECT_EQ(rowLabels(html), QStringList({"&lt; 10", "10 - 20", "20 - 30", "30 - 40", "40 - 50", "50 - 100", "&gt; 100"}));
    EXPECT_TRUE(html.contains(QStringLiteral("average distance of <b>34</b> kilometres from home.")));
    EXPECT_EQ(f.data.CountBestDistance, 5u);
    EXPECT_SECTION(html, "distance_example.html");
}

TEST(SectionDistance, AllBandsBoundsNotesAndMiles)
{
    SectionFixture f;
    addDistances(f, {10, 9.999, 750, -1});
    f.settings().Settings_Set_Boolean(14, QStringLiteral("ConflateEntries"), false);
    f.settings().Settings_Set_Boolean(14, QStringLiteral("IncludeVirtual"), false);
    f.settings().Settings_Set_String(0, QStringLiteral("DistanceUnit"), QStringLiteral("miles"));
    const QString html = f.write(&Section14_Distance);
    const QStringList labels = rowLabels(html);
    ASSERT_EQ(labels.size(), 13);
    EXPECT_EQ(labels.last(), QStringLiteral("&gt; 10000"));
    // 9.999 in band 1, 10 in band 2, 750 in band 9 (500 - 1000): all three tie and are bold.
    EXPECT_EQ(barWidths(html), QStringList({"500", "500", "0", "0", "0", "0", "0", "0", "500", "0", "0", "0", "0"}));
    EXPECT_TRUE(html.contains(QStringLiteral("<b>&nbsp;Miles&nbsp;</b>")));
    EXPECT_TRUE(html.contains(QStringLiteral("searched in an average distance of <b>256.7</b> miles.</i><br />\r\n"
                                             "<i>Note: A total of <b>1</b> caches not included due to missing home coordinates.</i><br />\r\n"
                                             "<i>Note: The <b>0</b> virtual caches are not included in the above calculation.</i><br />\r\n")));
}

// No find has a home: no band row, and the average shows its no-value form.
TEST(SectionDistance, NoFindWithAHome)
{
    SectionFixture f;
    addDistances(f, {-1, -1});
    const QString html = f.write(&Section14_Distance);
    EXPECT_TRUE(barWidths(html).isEmpty());
    EXPECT_TRUE(html.contains(QStringLiteral("average distance of <b>-</b> kilometres")));
    EXPECT_EQ(f.data.CountBestDistance, 1u);
}
