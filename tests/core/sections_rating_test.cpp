// Section 21: the five difficulty/terrain rating classes.

#include "sections/ratingsection.h"
#include "sections_testing.h"

using namespace Sections;

TEST(SectionRatingClasses, ClassOfEveryBorderCase)
{
    struct Case {
        int difficulty; // rating x 2
        int terrain;
        int expected;
    };
    const Case cases[] = {
        {10, 2, 3},  // d = 5 alone
        {9, 9, 4},   {10, 10, 4}, {10, 8, 3}, // 4.0 is not above 4
        {8, 8, 3},   {7, 8, 3},   {7, 7, 2},  // products 16, 14, 12.25
        {9, 2, 2},   {5, 6, 2},   {6, 4, 1},  {4, 2, 1}, // 4.5/1, 2.5/3 (7.5), 3/2 (6), 2/1
        {3, 3, 0},   {2, 2, 0},
        {0, 3, 0},   {0, 10, 3},  // a stored 0 lies below every threshold
    };
    for (const Case& c : cases)
        EXPECT_EQ(ratingClass(c.difficulty, c.terrain), c.expected) << c.difficulty << "/" << c.terrain;
}

TEST(SectionRatingClasses, Golden)
{
    // One find per class, two in "Extreme": that row alone is the best.
    SectionFixture f;
    const std::pair<quint8, quint8> ratings[] = {{10, 2}, {9, 9}, {8, 8}, {7, 7}, {4, 2}, {3, 3}};
    for (const auto& [d, t] : ratings)
        f.add({.date = QStringLiteral("2024-01-02"), .difficulty = d, .terrain = t});
    f.analyse(QDate(2024, 2, 1));
    EXPECT_SECTION(f.write(&Section21_CacheRatingDT), "rating_classes.html");
}

TEST(SectionRatingClasses, TiesImageBarsAndShortLabelList)
{
    SectionFixture f;
    f.add({.date = QStringLiteral("2024-01-02"), .difficulty = 2, .terrain = 2});
    f.add({.date = QStringLiteral("2024-01-02"), .difficulty = 10, .terrain = 10});
    f.analyse(QDate(2024, 2, 1));
    f.useImageBars();
    f.language.Add_DefaultString(QStringLiteral("Sec21Ratings"), QStringLiteral("Leicht,Normal"));
    const QString html = f.write(&Section21_CacheRatingDT);
    // Both classes with one find are best: bold and full width; the three empty ones 0 wide.
    EXPECT_EQ(capturesOf(html, QStringLiteral("h_15.php\\?c=(\\w+)' alt='[^']*' width='(?:\\d+)'")),
              QStringList({"40e040", "4040e0", "4040e0", "4040e0", "40e040"}));
    EXPECT_EQ(capturesOf(html, QStringLiteral("alt='[^']*' width='(\\d+)' height='15'")),
              QStringList({"500", "0", "0", "0", "500"}));
    EXPECT_EQ(capturesOf(html, QStringLiteral("alt='([^']*)' width='\\d+' height='15'")),
              QStringList({"50", "0", "0", "0", "50"}));
    // Missing labels are empty, in the rows and in the legend.
    EXPECT_TRUE(html.contains(QStringLiteral("<b>:</b> D&T > 4;  <b>:</b> D*T > 13, D/T = 5;  <b>:</b> D*T > 7, D/T > 3;  "
                                             "<b>Normal:</b> D/T > 1.5;  <b>Leicht:</b> D&T < 2\r\n")));
}
