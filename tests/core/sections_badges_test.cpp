// Section 32: award badges.

#include "sections/badgesection.h"
#include "sections_testing.h"

using namespace Sections;

namespace {

// Finds of 1/1 give a type's factor in points each: 1 for traditionals and webcams,
// 0.5 for virtuals and locationless, 2 for multis, mysteries, wherigos, ...
void addFinds(SectionFixture& f, quint8 type, int count, quint8 rating = 2)
{
    f.addOn(QStringLiteral("2020-01-01"), count, {.type = type, .difficulty = rating, .terrain = rating});
    f.analyse(QDate(2024, 3, 5));
}

// The kinds and points of the badges, in order.
QStringList badges(const QString& html)
{
    return capturesOf(html, QStringLiteral("mgt\\.php\\?type=(\\w+&points=\\d+)'"));
}

QStringList creditSpans(const QString& html)
{
    return capturesOf(html, QStringLiteral("<td colspan='(\\d+)'>Badges provided by"));
}

// Enough points in every kind for its badge at any level.
void addEveryKind(SectionFixture& f, const QList<quint8>& leaveOut = {})
{
    for (const quint8 type : {0, 1, 2, 4, 5, 6, 7, 3, 9, 10, 11}) {
        if (!leaveOut.contains(type))
            addFinds(f, type, 10, 10); // 5/5: 25 points times the factor each
    }
}

} // namespace

TEST(SectionBadges, GoldenDefaults)
{
    // Traditional 5/5 (25 points) and Project APE 1/1 (4 points): 29; one mystery
    // 1.5/2 (6 points); a Giga-Event and a Lab count toward no badge.
    SectionFixture f;
    f.add({.date = QStringLiteral("2020-01-01"), .type = 0, .difficulty = 10, .terrain = 10});
    f.add({.date = QStringLiteral("2020-01-01"), .type = 14, .difficulty = 2, .terrain = 2});
    f.add({.date = QStringLiteral("2020-01-02"), .type = 5, .difficulty = 3, .terrain = 4});
    f.add({.date = QStringLiteral("2020-01-02"), .type = 15, .difficulty = 10, .terrain = 10});
    f.add({.date = QStringLiteral("2020-01-03"), .type = 16, .difficulty = 10, .terrain = 10});
    f.analyse(QDate(2024, 3, 5));
    EXPECT_SECTION(f.write(&Section32_Badges_MGT), "badges_defaults.html");
}

TEST(SectionBadges, NoFinds)
{
    SectionFixture f;
    EXPECT_TRUE(badges(f.write(&Section32_Badges_MGT)).isEmpty());
    EXPECT_EQ(creditSpans(f.write(&Section32_Badges_MGT)), QStringList({"0"}));

    f.settings().Settings_Set_Boolean(32, QStringLiteral("HideZero"), false);
    const QStringList all = badges(f.write(&Section32_Badges_MGT));
    EXPECT_EQ(all, QStringList({"tradi&points=0", "multi&points=0", "letter&points=0", "earth&points=0",
                                "myst&points=0", "webcam&points=0", "virtual&points=0", "event&points=0",
                                "mega&points=0", "cito&points=0", "wherigo&points=0"}));

    // 0 is below every level.
    f.settings().Settings_Set_Boolean(32, QStringLiteral("HideBadgePappe"), true);
    EXPECT_TRUE(badges(f.write(&Section32_Badges_MGT)).isEmpty());
}

TEST(SectionBadges, LevelsDecideWithHideBadgePappe)
{
    // Finds of 1/1 of one type; "" where the badge stays hidden below its level.
    struct Case {
        quint8 type;
        int finds;
        const char* badge;
    };
    const Case cases[] = {
        {0, 179, ""}, {0, 180, "tradi&points=180"},
        {14, 45, "tradi&points=180"},                      // Project APE, 4 points each
        {6, 36, ""}, {6, 37, "webcam&points=37"},
        {3, 24, ""}, {3, 25, "event&points=38"},           // 1.5 each: 37.5 rounds up
        {13, 18, ""}, {13, 19, "event&points=38"},         // Lost and Found Event, 2 each
        {11, 18, ""}, {12, 19, "wherigo&points=38"},       // GPS Adventures Exhibit
        {7, 22, ""}, {8, 24, "virtual&points=12"},         // 0.5 each; Locationless
        {9, 6, ""}, {9, 7, "mega&points=12"},              // 1.75 each: 10.5 and 12.25
        {10, 7, ""}, {10, 8, "cito&points=12"},
        {2, 36, ""}, {2, 37, "letter&points=56"},          // 1.5 each: 55.5 rounds up
        {4, 39, ""}, {4, 40, "earth&points=60"},           // 1.5 each: 58.5 and 60
        {1, 59, ""}, {5, 60, "myst&points=120"},           // 2 each
        {15, 500, ""}, {16, 500, ""},                      // Giga-Event and Lab: no badge
    };
    for (const Case& c : cases) {
        SectionFixture f;
        addFinds(f, c.type, c.finds);
        f.settings().Settings_Set_Boolean(32, QStringLiteral("HideBadgePappe"), true);
        const QStringList shown = badges(f.write(&Section32_Badges_MGT));
        EXPECT_EQ(shown, *c.badge ? QStringList({QString::fromLatin1(c.badge)}) : QStringList())
            << int(c.type) << " x " << c.finds;
    }
}

TEST(SectionBadges, BigBadgesSevenToATable)
{
    struct Case {
        const char* name;
        QList<quint8> leaveOut;
        QStringList spans;    // colspan of the credit cell
        int tables;
        const char* splitBefore; // the first badge of the second table
    };
    const Case cases[] = {
        {"all eleven", {}, {"4"}, 2, "event"},
        {"one of the first six hidden", {2}, {"3"}, 2, "mega"},
        {"cito seventh, wherigo hidden", {2, 4, 5, 11}, {"0"}, 2, nullptr},
        {"seven ending with wherigo", {2, 4, 5, 6}, {"7"}, 1, nullptr},
    };
    for (const Case& c : cases) {
        SectionFixture f;
        addEveryKind(f, c.leaveOut);
        f.settings().Settings_Set_Boolean(32, QStringLiteral("BadgesShowBig"), true);
        const QString html = f.write(&Section32_Badges_MGT);
        EXPECT_EQ(creditSpans(html), c.spans) << c.name;
        EXPECT_EQ(html.count(QStringLiteral("<table ")), c.tables) << c.name;
        EXPECT_EQ(html.count(QStringLiteral("colspan='14'")), 1) << c.name;
        EXPECT_EQ(html.count(QStringLiteral("' alt='' height='128' width='93' /></td>")), 11 - c.leaveOut.size())
            << c.name;
        const qsizetype split = html.indexOf(QStringLiteral("</tr></table><table "));
        if (c.splitBefore) {
            const QStringList after = badges(html.mid(split));
            ASSERT_FALSE(after.isEmpty()) << c.name;
            EXPECT_TRUE(after.first().startsWith(QLatin1String(c.splitBefore))) << c.name;
        } else if (c.tables == 2) {
            EXPECT_TRUE(badges(html.mid(split)).isEmpty()) << c.name;
        }
    }

    // Small badges: one row.
    SectionFixture f;
    addEveryKind(f);
    const QString html = f.write(&Section32_Badges_MGT);
    EXPECT_EQ(html.count(QStringLiteral("' alt='' height='93' width='66' /></td>")), 11);
    EXPECT_EQ(creditSpans(html), QStringList({"11"}));
    EXPECT_EQ(html.count(QStringLiteral("<table ")), 1);
}

TEST(SectionBadges, PointsBeyondSixteenBits)
{
    // 2,700 traditionals of 5/5 make 67,500 points, which 16 bits would wrap to 1,964.
    SectionFixture f;
    addFinds(f, 0, 2700, 10);
    EXPECT_EQ(badges(f.write(&Section32_Badges_MGT)), QStringList({"tradi&points=67500"}));
}

TEST(SectionBadges, BadgesStayOnTheMakersServerWithAnOwnDomain)
{
    SectionFixture f;
    addFinds(f, 0, 1);
    f.settings().Settings_Set_Boolean(0, QStringLiteral("OwnDomainEnabled"), true);
    f.settings().Settings_Set_String(0, QStringLiteral("OwnDomainPrefix"), QStringLiteral("https://example.org/pics"));
    const QString html = f.write(&Section32_Badges_MGT);
    EXPECT_TRUE(html.contains(QStringLiteral("<td><img src='") + Page::DefaultImagePrefix()
                              + QStringLiteral("awards/mgt.php?type=tradi&points=1' alt=''")));
    EXPECT_TRUE(html.contains(QStringLiteral("myGEOtools <img src='https://example.org/pics/awards/mgt/right.gif'")));
}
