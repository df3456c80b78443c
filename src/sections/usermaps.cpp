/*
 * Draws a user-defined map section: a static map image from the map service is set as a table
 * background and overlaid with a grid of cells tinted by how many finds fall in each. userMapFrame
 * turns one map's stored settings into bounded sizes, zoom, grid and map type. userMapAddress
 * builds the image address from that frame. Section19_SpecialMap counts the filtered finds per
 * grid cell and writes the rows, colouring each cell along a gradient between two theme colours.
 */
#include "sections/usermaps.h"

#include "import/sectionfilter.h"
#include "model/appstate.h"
#include "model/cacheledger.h"
#include "model/hosts.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "page/pagecontext.h"
#include "page/pagedocument.h"
#include "page/sectionregistry.h"
#include "sections/common.h"

#include <algorithm>
#include <cmath>

namespace Sections {

namespace {

// The section number passed to Check_VirtualLocationless for filtering finds.
constexpr int kSection = 19;
// The number of gradient steps; the fullest cell is drawn at the last step.
constexpr int kGradientSteps = 250;

// The editor's range and defaults for a new map.
constexpr int kDefaultGrid = 8;
constexpr int kMinGrid = 4;
constexpr int kMaxGrid = 32;
constexpr qint64 kDefaultSize = 512;
constexpr qint64 kMinSize = 128;
constexpr qint64 kMaxSize = 640;
constexpr int kMaxZoom = 21;

// A stored size below 1 counts as unset and becomes 512. Other sizes are clamped to 128–640, so
// 900 becomes 640 and 100 becomes 128.
int mapSize(qint64 stored)
{
    return int(stored < 1 ? kDefaultSize : std::clamp(stored, kMinSize, kMaxSize));
}

} // namespace

UserMapFrame userMapFrame(const AppState& app, int map)
{
    UserMapFrame f;
    // value() returns a default-constructed entry for an out-of-range index, so a map whose lists
    // are only partly filled still yields a frame.
    f.name = app.SpecialMapName.value(map);
    f.latitude = app.SpecialMapLat.value(map);
    f.longitude = app.SpecialMapLon.value(map);
    // Zoom is capped at 21 but has no lower bound.
    f.zoom = std::min<int>(app.SpecialMapZoom.value(map), kMaxZoom);
    // Only the service's own words reach the address.
    f.type = QStringLiteral("terrain");
    for (const char16_t* type : {u"roadmap", u"satellite", u"hybrid"}) {
        if (textEquals(app.SpecialMapType.value(map), QStringView(type)))
            f.type = QString::fromUtf16(type);
    }
    // A grid of 0 would never end a row; the editor never stores one.
    const int grid = app.SpecialMapGrid.value(map);
    // For example, a stored grid of 40 becomes 32 and a grid of 2 becomes 4.
    f.grid = grid < 1 ? kDefaultGrid : std::clamp(grid, kMinGrid, kMaxGrid);
    f.width = mapSize(app.SpecialMapWidth.value(map));
    f.height = mapSize(app.SpecialMapHeight.value(map));
    return f;
}

QString userMapAddress(const UserMapFrame& f)
{
    // The bounds come back as four numbers. The path joins four corners built from them and
    // repeats the first corner to close the outline drawn over the map.
    const auto b = CacheLedger::Get_GM_MapBounds(f.longitude, f.latitude, f.width, f.height, f.zoom);
    auto corner = [&b](int lat, int lon) { return numberTextExact(b[size_t(lat)]) + u',' + numberTextExact(b[size_t(lon)]); };
    return QLatin1String(Hosts::StaticMapService) + QStringLiteral("/maps/api/staticmap?center=")
        + numberTextExact(f.latitude) + u',' + numberTextExact(f.longitude) + QStringLiteral("&zoom=")
        + countText(f.zoom) + QStringLiteral("&size=") + countText(f.width) + u'x' + countText(f.height)
        + QStringLiteral("&format=jpg&maptype=") + f.type + QStringLiteral("&path=color:0xffffff00|fillcolor:0xffffff40|")
        + corner(0, 3) + u'|' + corner(0, 1) + u'|' + corner(2, 1) + u'|' + corner(2, 3) + u'|' + corner(0, 3)
        + QStringLiteral("&sensor=false&key=") + QLatin1String(PageDocument::BuiltInMapKey);
}

void Section19_SpecialMap(PageContext& page, int map)
{
    // The index is checked against both the map count and the name list, since either of them
    // could be shorter.
    if (map < 0 || map >= page.app.SpecialMapCount || map >= page.app.SpecialMapName.size())
        return;
    const UserMapFrame f = userMapFrame(page.app, map);
    const StatisticsData& data = page.data;
    const QString address = userMapAddress(f);

    // Cells reach one column and row past the shown grid: a find in the remainder
    // narrower than a cell still counts toward the largest count.
    const int columns = f.width / f.grid;
    // For example, a width of 500 and a grid of 8 give 62 columns with 4 px left over; a stride of
    // 64 leaves room for the extra column.
    const int rows = f.height / f.grid;
    const int stride = columns + 2;
    QVector<qint64> counts(qsizetype(stride) * (rows + 2), 0);
    qint64 largest = 0;
    for (quint32 i = 0; i < data.CountFounds; ++i) {
        if (!Import::Check_VirtualLocationless(data, page.settings, i, kSection))
            continue;
        const int x = CacheLedger::Get_Cache_PositionOnGMapX(data, i, f.longitude, f.width, f.zoom);
        // A position below 1 on either axis is treated as off the map, and the find is skipped.
        if (x < 1)
            continue;
        const int y = CacheLedger::Get_Cache_PositionOnGMapY(data, i, f.latitude, f.height, f.zoom);
        if (y < 1)
            continue;
        qint64& n = counts[qsizetype(y / f.grid) * stride + x / f.grid];
        largest = std::max(largest, ++n);
        page.yield();
    }

    page.LanguageQuery(QStringLiteral("Sec19Header"));
    // The map's name is the user's own text and goes in as written.
    page.LanguageReplace({{QStringLiteral("NAME"), f.name}});
    page.Statistic_SectionHeader(QStringLiteral("multisection_ownmaps"), page.LanguageBuffer(), 750);
    const QString g = countText(f.grid);
    page.Statistic_AddLine(QStringLiteral("<table border='0' cellspacing='0' cellpadding='0' align='center' width='")
                           + countText(f.width) + QStringLiteral("' height='") + countText(f.height)
                           + QStringLiteral("' style='background-image:url(") + address
                           + QStringLiteral("); background-repeat:no-repeat; border-spacing: 0px;'>"));

    const QString start = page.Get_Color(u"B_MapGradientStart");
    const QString end = page.Get_Color(u"B_MapGradientEnd");
    const QString rowStart = QStringLiteral("<tr style='height:") + g + QStringLiteral("px;'>");
    // An all-empty row is one cell spanning the whole width. Its colspan rounds up, giving 63 for
    // a width of 500 and a grid of 8, while a drawn row holds only the 62 whole cells.
    const QString emptyRow = rowStart + QStringLiteral("<td colspan='") + countText((f.width + f.grid - 1) / f.grid)
        + QStringLiteral("' width='") + countText(f.width) + QStringLiteral("'></td></tr>");
    const QString emptyCell = QStringLiteral("<td width='") + g + QStringLiteral("'></td>");
    for (int r = 0; r < rows; ++r) {
        QString cells;
        bool any = false;
        for (int c = 0; c < columns; ++c) {
            const qint64 n = counts[qsizetype(r) * stride + c];
            if (n < 1) {
                cells += emptyCell;
                continue;
            }
            any = true;
            // The largest count maps to step 250 and other counts in proportion: with a largest
            // count of 8, a cell with 3 finds gets 93.75, which rounds to 94. Here largest is at
            // least 1, because this cell's count is.
            const qint64 position = roundHalfAway(double(n) * (double(kGradientSteps) / double(largest)));
            cells += QStringLiteral("<td width='") + g + QStringLiteral("' style='background: #")
                + PageContext::Calc_Gradient(start, end, kGradientSteps, quint16(position)) + QStringLiteral(";' ></td>");
        }
        page.Statistic_AddLine(any ? rowStart + cells + QStringLiteral("</tr>") : emptyRow);
        page.yield();
    }
    page.Statistic_AddLine(u"</table><br /><br />");
}

void registerUserMapSection(SectionRegistry& registry)
{
    // Registered with addIndexed because the section takes a map number as its second argument.
    registry.addIndexed(QStringLiteral("Section19_SpecialMap"), &Section19_SpecialMap);
}

} // namespace Sections
