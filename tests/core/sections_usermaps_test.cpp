// Section 19: the user maps with their heat grid of finds.

#include "page/pagedocument.h"
#include "sections/usermaps.h"
#include "sections_testing.h"

using namespace Sections;

namespace {

// Degrees of longitude per pixel at zoom 10.
constexpr double kPixel10 = 360.0 / 536870912.0 * 2048.0;

// Three finds around 50° N 10° E (two in one 32-pixel cell, one two cells west) and
// one at 48° N 2° E.
void addFinds(SectionFixture& f)
{
    const std::pair<double, double> positions[] = {
        {50.0, 10.0}, {50.0, 10.0 + 20.5 * kPixel10}, {50.0, 10.0 - 40.5 * kPixel10}, {48.0, 2.0}};
    for (const auto& [lat, lon] : positions)
        f.add({.date = QStringLiteral("2024-01-02"), .latitude = lat, .longitude = lon});
    f.analyse(QDate(2024, 3, 5));
}

qint64 addMap(SectionFixture& f, const QString& name, double lat, double lon, const QString& type, qint64 grid,
              qint64 zoom, qint64 width, qint64 height)
{
    return f.app().SpecialMaps_AddEntry(name, true, lat, lon, type, grid, zoom, width, height);
}

QString writeMap(SectionFixture& f, qint64 map)
{
    return f.write([map](PageContext& page) { Section19_SpecialMap(page, int(map)); });
}

} // namespace

TEST(SectionUserMaps, GoldenTwoMapsWithDifferentGrids)
{
    SectionFixture f;
    addFinds(f);
    addMap(f, QStringLiteral("Home <b>area</b>"), 50.0, 10.0, QStringLiteral("terrain"), 32, 10, 128, 128);
    addMap(f, QStringLiteral("Trip"), 48.0, 2.0, QStringLiteral("ROADMAP"), 16, 12, 192, 128);
    EXPECT_SECTION(writeMap(f, 0) + writeMap(f, 1), "usermaps.html");
}

TEST(SectionUserMaps, ScaleOfTheHeatGrid)
{
    // Counts 1, 2 and 3 in three cells of one row: positions 83, 167 and 250.
    SectionFixture f;
    for (int cell = 0; cell < 3; ++cell) {
        for (int n = 0; n <= cell; ++n)
            f.add({.date = QStringLiteral("2024-01-02"), .latitude = 50.0,
                   .longitude = 10.0 + (8.5 + 32.0 * (cell - 1)) * kPixel10});
    }
    f.analyse(QDate(2024, 3, 5));
    addMap(f, QStringLiteral("Scale"), 50.0, 10.0, QStringLiteral("terrain"), 32, 10, 128, 128);
    const QString start = f.page.Get_Color(u"B_MapGradientStart");
    const QString end = f.page.Get_Color(u"B_MapGradientEnd");
    QStringList expected;
    for (const int p : {83, 167, 250})
        expected << PageContext::Calc_Gradient(start, end, 250, quint16(p));
    EXPECT_EQ(capturesOf(writeMap(f, 0), QStringLiteral("style='background: #(\\w+);' >")), expected);
}

TEST(SectionUserMaps, FilterAndEmptyMap)
{
    SectionFixture f;
    f.add({.date = QStringLiteral("2024-01-02"), .type = 7, .latitude = 50.0, .longitude = 10.0});
    f.analyse(QDate(2024, 3, 5));
    addMap(f, QStringLiteral("M"), 50.0, 10.0, QStringLiteral("hybrid"), 8, 10, 512, 512);
    EXPECT_EQ(writeMap(f, 0).count(QStringLiteral("style='background: #")), 1);
    f.settings().Settings_Set_Boolean(19, QStringLiteral("IncludeVirtual"), false);
    const QString html = writeMap(f, 0);
    EXPECT_EQ(html.count(QStringLiteral("<tr style='height:8px;'><td colspan='64' width='512'></td></tr>")), 64);
    EXPECT_FALSE(html.contains(QStringLiteral("style='background: #")));
}

TEST(SectionUserMaps, RemainderNarrowerThanACell)
{
    SectionFixture f;
    addFinds(f);
    addMap(f, QStringLiteral("Wide"), 50.0, 10.0, QStringLiteral("satellite"), 32, 10, 600, 128);
    const QString html = writeMap(f, 0);
    EXPECT_TRUE(html.contains(QStringLiteral("<tr style='height:32px;'><td colspan='19' width='600'></td></tr>")));
    const QStringList lines = pageLines(html);
    const QString cellRow = lines.filter(QStringLiteral("<td width='32' style='background: #")).value(0);
    EXPECT_EQ(cellRow.count(QStringLiteral("<td width='32'")), 18);
}

TEST(SectionUserMaps, HandEditedFieldsFallBackToTheEditorsValues)
{
    struct Case {
        qint64 grid, zoom, width, height;
        QString type;
        UserMapFrame expected;
    };
    const Case cases[] = {
        {0, 1, 512, 512, QStringLiteral("terrain"), {.zoom = 1, .type = "terrain", .grid = 8, .width = 512, .height = 512}},
        {200, 30, 0, -5, QStringLiteral("Satellite"), {.zoom = 21, .type = "satellite", .grid = 32, .width = 512, .height = 512}},
        {2, 5, 9000, 64, QStringLiteral("moon\"><script>"), {.zoom = 5, .type = "terrain", .grid = 4, .width = 640, .height = 128}},
    };
    for (const Case& c : cases) {
        SectionFixture f;
        addMap(f, QStringLiteral("M"), 50.0, 10.0, c.type, c.grid, c.zoom, c.width, c.height);
        const UserMapFrame frame = userMapFrame(f.app(), 0);
        EXPECT_EQ(frame.grid, c.expected.grid) << c.grid;
        EXPECT_EQ(frame.zoom, c.expected.zoom) << c.zoom;
        EXPECT_EQ(frame.width, c.expected.width) << c.width;
        EXPECT_EQ(frame.height, c.expected.height) << c.height;
        EXPECT_EQ(frame.type, c.expected.type) << c.type.toStdString();
    }
    // A grid of 0 from a hand-edited file still ends: 64 rows of the default 8 pixels.
    SectionFixture f;
    addMap(f, QStringLiteral("M"), 50.0, 10.0, QStringLiteral("terrain"), 0, 10, 512, 512);
    EXPECT_EQ(pageLines(writeMap(f, 0)).filter(QStringLiteral("<tr style='height:8px;'>")).size(), 64);
}

TEST(SectionUserMaps, OwnMapKeyOnlyWhenItIsAKey)
{
    SectionFixture f;
    addMap(f, QStringLiteral("M"), 50.0, 10.0, QStringLiteral("terrain"), 8, 10, 256, 256);
    const QString html = writeMap(f, 0);
    Settings& s = f.settings();
    s.Settings_Set_Boolean(19, QStringLiteral("UseOwnGoogleAPIKey"), true);
    s.Settings_Set_String(19, QStringLiteral("GoogleAPIKey"), QStringLiteral("My-Own_Key42"));
    EXPECT_TRUE(PageDocument::SavedFragment(html, s).contains(QStringLiteral("&key=My-Own_Key42);")));
    // Anything else could break out of the address: the built-in key stays.
    s.Settings_Set_String(19, QStringLiteral("GoogleAPIKey"), QStringLiteral("x'); background:url(evil"));
    EXPECT_EQ(PageDocument::SavedFragment(html, s), html);
}
