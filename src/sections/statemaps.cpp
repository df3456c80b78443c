/*
 * Holds one descriptor per country with a state map and the two ways to draw one. A script map
 * gets its image from a script on the image server, with region codes and optional shading
 * percentages in the query. A service map gets it from the visited-regions service, with the
 * region codes joined together. Both then call writeFooterRow for the shared second row: centre,
 * count of states and the optional state list. Both return the credit text for section 22's
 * closing row. kStateMaps gathers the country name, flag folder, code lookup and public drawer of
 * every descriptor, and StateMapOf serves it by country name.
 */
#include "sections/statemaps.h"

#include "analysis/findqueries.h"
#include "model/appstate.h"
#include "model/hosts.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "model/tools.h"
#include "page/pagecontext.h"
#include "sections/common.h"
#include "sections/regioncodes.h"
#include "settings/settings.h"

#include <algorithm>
#include <array>

namespace Sections {

namespace {

// Settings section number shared with section 22, so the switches read here match the ones that
// section sets.
constexpr int kSection = 22;

using CodeOf = QString (*)(const StatisticsData& data, const QString& name);

// What the two families share below the map: where the flags are, how a flag ends
// and how many regions the country has.
struct StateFooter {
    // Compared with the finds' country name by StateMapOf, ignoring letter case through
    // textEquals.
    const char16_t* country;    // whose centre the centre line shows
    // Returns an empty string for a name it cannot map; callers then skip that row's flag or map
    // region.
    CodeOf code;
    // Denominator of the visited percentage: four states of Germany's 16 give 25%.
    int regions;                // the whole of the percentage
    // Joined to DomainPrefix(); the region code and ".gif" follow.
    const char16_t* flagFolder; // below the image server's prefix
    // Closes the flag's img tag and sets what stands between the flag and the state name.
    const char16_t* afterFlag;  // closes a flag image of the state list
};

// A map drawn by a script on the image server.
struct ScriptMap {
    StateFooter footer;
    // Script path below the image-server prefix; the query string is appended directly after it.
    const char16_t* script; // "maps/germany.php?"
    // Size given to both the object and the embed tag.
    int width;
    int height;
    // Language key of the credit line; a null key makes the drawer return an empty credit.
    const char* creditKey;  // nullptr: no credit line
};

// A map of the visited-regions service.
struct ServiceMap {
    StateFooter footer;
    // Placed right after the service host; the codes are appended to it.
    const char16_t* path;    // path and query key on the service
    const char16_t* alt;
    // Used in place of the joined codes when none of the rows has one.
    const char16_t* noCodes; // the code string when no row has a code
};

// These adapt the one-argument code lookups to the CodeOf signature; the US lookup is used
// directly because it already matches.
QString codeDE(const StatisticsData&, const QString& name) { return Get_WorldCL_DECode(name); }
QString codeSE(const StatisticsData&, const QString& name) { return Get_WorldCL_SECode(name); }
QString codeFR(const StatisticsData&, const QString& name) { return Get_WorldCL_FRCode(name); }
QString codeAT(const StatisticsData&, const QString& name) { return Get_WorldCL_ATCode(name); }
QString codeCZ(const StatisticsData&, const QString& name) { return Get_WorldCL_CZCode(name); }
QString codeNL(const StatisticsData&, const QString& name) { return Get_WorldCL_NLCode(name); }
QString codeCA(const StatisticsData&, const QString& name) { return Get_World66_CACode(name); }

// Shared closing for flag images: ends the tag and adds a non-breaking space before the name.
constexpr char16_t kFlagSpace[] = u"'/>&nbsp;";

// Field order: country, lookup, region total, flag folder, flag closing; then script, width,
// height, credit key.
const ScriptMap kGermany{{u"Germany", &codeDE, 16, u"stateflags/de/20x12/", kFlagSpace},
                         u"maps/germany.php?", 490, 580, "Copy_Map_DE"};
const ScriptMap kSweden{{u"Sweden", &codeSE, 21, u"stateflags/se/20x12/", kFlagSpace},
                        u"maps/sweden.php?", 260, 560, "Copy_Map_SE"};
// France shares Sweden's credit text.
const ScriptMap kFrance{{u"France", &codeFR, 22, u"stateflags/fr/20x12/", kFlagSpace},
                        u"maps/france.php?", 588, 550, "Copy_Map_SE"};
// Austria's state names follow their flags without a space.
const ScriptMap kAustria{{u"Austria", &codeAT, 9, u"stateflags/at/20x12/", u"'/>"},
                         u"maps/austria.php?", 628, 350, nullptr};
const ScriptMap kCzechRepublic{{u"Czech Republic", &codeCZ, 14, u"stateflags/cz/20x12/", kFlagSpace},
                               u"maps/czech.php?", 640, 366, nullptr};
const ScriptMap kNetherlands{{u"Netherlands", &codeNL, 12, u"stateflags/nl/20x12/", kFlagSpace},
                             u"maps/netherlands.php?", 414, 480, nullptr};

// With no known codes the URL ends in "XX" rather than an empty value.
const ServiceMap kUnitedStates{{u"United States", &Get_World66_USCode, 51, u"stateflags/us/20x12/", kFlagSpace},
                               u"/myworld66/visitedStates/statemap?visited=", u"Map of states in U.S. cached in",
                               u"XX"};
// Canada's empty fallback leaves the URL ending at "visited=".
const ServiceMap kCanada{{u"Canada", &codeCA, 13, u"stateflags/ca/20x12/", kFlagSpace},
                         u"/myworld66/visitedCanadianStates/countrymap?visited=",
                         u"Map of provinces in Canada cached in", u""};

// Closes a style attribute the caller has opened with "style='" and ends the opening tag.
QString entryCellOpening(const TableColors& colors)
{
    return colors.entryStyle() + QStringLiteral("; text-align: center;'>");
}

// The second row: the centre line, the count line and the list of states.
void writeFooterRow(PageContext& page, const TableColors& colors, const StateFooter& footer, const StateList& rows)
{
    const Settings& settings = page.settings;
    page.Statistic_AddLine(QStringLiteral("<tr><td width='748' style='font-size: 12px; ") + entryCellOpening(colors));

    // Only the MAP and LIST+MAP centre types show the centre here; LIST leaves it to the list
    // part.
    const QString centreType = settings.Settings_Get_String(kSection, QStringLiteral("CalcCenterType"));
    if (settings.Settings_Get_Boolean(kSection, QStringLiteral("CalcMapCenter"))
        && (textEquals(centreType, u"MAP") || textEquals(centreType, u"LIST+MAP"))) {
        // Without a find that qualifies there is no centre, and no line.
        static const QVector<quint32> none;
        const auto centre = Analysis::Get_Geographic_Center(page.data, settings, kSection, rows.finds ? *rows.finds : none);
        if (centre)
            page.Statistic_AddLine(centroidText(page, {centre->latitude, centre->longitude}) + QStringLiteral("<br />"));
    }

    const qint64 rowCount = rows.names.size();
    // Names without a code count as states; the row without a state does not.
    const qint64 states = rows.noStateIndex == -1 ? rowCount : rowCount - 1;
    // Exactly one state takes the singular text; zero and more take the plural, with COUNT filled.
    if (states == 1) {
        page.LanguageQueryPlural(QStringLiteral("Sec55Footer1"));
        page.LanguageReplace({
            page.nicknameValue(),
            {QStringLiteral("PERCENT"), percentText(1, footer.regions, true)},
        });
    } else {
        page.LanguageQueryPlural(QStringLiteral("Sec55Footer2"));
        page.LanguageReplace({
            page.nicknameValue(),
            {QStringLiteral("COUNT"), countText(states)},
            {QStringLiteral("PERCENT"), percentText(states, footer.regions, true)},
        });
    }
    page.Statistic_AddLine(noteLine(page.LanguageBuffer()));

    if (settings.Settings_Get_Boolean(kSection, QStringLiteral("ShowStatesBelowMap"))) {
        const bool flags = settings.Settings_Get_Boolean(kSection, QStringLiteral("ShowFlags"));
        const QString flagPath = page.DomainPrefix() + QString::fromUtf16(footer.flagFolder);
        QString list;
        for (qint64 j = 0; j < rowCount; ++j) {
            const QString& name = rows.names[j];
            // value() yields 0 for an index past the counts, so such a row is skipped like one
            // with no finds.
            const int count = rows.counts.value(j);
            if (name.isEmpty() || count <= 0)
                continue;
            const QString code = footer.code(page.data, name);
            list += QStringLiteral("<span style='white-space: nowrap;'>");
            if (flags && !code.isEmpty()) {
                list += QStringLiteral("<img src='") + flagPath + code
                    + QStringLiteral(".gif' vspace='1' width='20' height='12' align='top' alt='") + code
                    + QString::fromUtf16(footer.afterFlag);
            }
            list += name + u':' + countText(count);
            // Whether a comma follows depends on the row's index alone, not on whether later rows
            // are written.
            list += j < rowCount - 1 ? QStringLiteral(",</span> ") : QStringLiteral("</span>");
        }
        // Added as text to the open cell; the row is closed just after.
        page.Statistic_AddText(QStringLiteral("<i>") + list + QStringLiteral("</i>"));
    }
    page.Statistic_AddLine(u"</td></tr>");
}

// Shades each coded region by its count relative to the largest count. Counts 8 and 3 give 100 and
// 38, because 37.5 rounds half away from zero. Regions and percents are joined with '-' and skip
// the same rows, so the script can pair them by position.
QString drawScriptMap(PageContext& page, const ScriptMap& map, const StateList& rows)
{
    const qint64 rowCount = rows.names.size();
    qint64 scale = 0;
    for (qint64 i = 0; i < rowCount; ++i)
        scale = std::max<qint64>(scale, rows.counts.value(i));

    QString regions;
    QString percents;
    for (qint64 i = 0; i < rowCount; ++i) {
        const QString code = map.footer.code(page.data, rows.names[i]).toUpper();
        // scale is 0 only when there are no rows or all counts are 0; then no region is named and
        // the query reads "s=".
        if (code.isEmpty() || scale == 0)
            continue;
        const QString percent = countText(roundHalfAway(double(rows.counts.value(i)) * (100.0 / double(scale))));
        if (!regions.isEmpty()) {
            regions += u'-';
            percents += u'-';
        }
        regions += code;
        percents += percent;
    }
    QString query = QStringLiteral("s=") + regions;
    // Without MapColorPercent only the region list is sent.
    if (page.settings.Settings_Get_Boolean(kSection, QStringLiteral("MapColorPercent")))
        query += QStringLiteral("&p=") + percents;

    const TableColors colors(page);
    const QString address = page.DomainPrefix() + QString::fromUtf16(map.script) + query;
    // Ends with the closing quote of the height, so each tag adds its own terminator: '>' for
    // object, " />" for embed.
    const QString size = QStringLiteral("' type='image/svg+xml' width='") + countText(map.width)
        + QStringLiteral("' height='") + countText(map.height) + u'\'';
    // First row: the map as an SVG object, with embed and param forms of the same address and a
    // plain-text fallback inside.
    page.Statistic_AddLine(QStringLiteral("<tr><td style='") + entryCellOpening(colors));
    page.Statistic_AddLine(QStringLiteral("<object data='") + address + size + u'>');
    page.Statistic_AddLine(QStringLiteral("<embed src='") + address + size + QStringLiteral(" />"));
    page.Statistic_AddLine(QStringLiteral("<param name='src' value='") + address + QStringLiteral("' />"));
    page.Statistic_AddLine(u"If you see this you may need to install a plugin to view the svg graphics");
    page.Statistic_AddLine(u"</object>");
    page.Statistic_AddLine(u"</td></tr>");

    // Second row, shared with the service maps.
    writeFooterRow(page, colors, map.footer, rows);

    // Austria, the Czech Republic and the Netherlands carry no credit key and return an empty
    // credit.
    if (!map.creditKey)
        return QString();
    page.LanguageQuery(QLatin1String(map.creditKey));
    return QStringLiteral("<i>") + page.LanguageBuffer() + QStringLiteral("</i>");
}

// Joins the upper-cased codes of every row with no separator. Names the lookup does not know, such
// as the no-state row, add nothing. The credit is the same for both service maps.
QString drawServiceMap(PageContext& page, const ServiceMap& map, const StateList& rows)
{
    QString codes;
    for (const QString& name : rows.names)
        codes += map.footer.code(page.data, name).toUpper();
    // Empty only when no row yields a code; the country's fallback then fills the query value.
    if (codes.isEmpty())
        codes = QString::fromUtf16(map.noCodes);

    const TableColors colors(page);
    page.Statistic_AddLine(QStringLiteral("<tr><td style='") + entryCellOpening(colors));
    // The image URL is the service host, the country's path and the code string, at a fixed 580 by
    // 300.
    page.Statistic_AddLine(QStringLiteral("<img height='300' width='580' src='") + QLatin1String(Hosts::VisitedRegionsService)
                           + QString::fromUtf16(map.path) + codes + QStringLiteral("' alt='")
                           + QString::fromUtf16(map.alt) + QStringLiteral("' />"));
    page.Statistic_AddLine(u"</td></tr>");

    writeFooterRow(page, colors, map.footer, rows);

    page.LanguageQuery(QStringLiteral("Copy_Map_World66"));
    return QStringLiteral("<i>") + page.LanguageBuffer() + QStringLiteral("</i>");
}

} // namespace

// Each public drawer binds one descriptor to its drawing path; these are the functions kStateMaps
// hands out.
QString Section22_DrawStateMap_DE(PageContext& page, const StateList& rows)
{
    return drawScriptMap(page, kGermany, rows);
}

QString Section22_DrawStateMap_SE(PageContext& page, const StateList& rows)
{
    return drawScriptMap(page, kSweden, rows);
}

QString Section22_DrawStateMap_FR(PageContext& page, const StateList& rows)
{
    return drawScriptMap(page, kFrance, rows);
}

QString Section22_DrawStateMap_AT(PageContext& page, const StateList& rows)
{
    return drawScriptMap(page, kAustria, rows);
}

QString Section22_DrawStateMap_CZ(PageContext& page, const StateList& rows)
{
    return drawScriptMap(page, kCzechRepublic, rows);
}

QString Section22_DrawStateMap_NL(PageContext& page, const StateList& rows)
{
    return drawScriptMap(page, kNetherlands, rows);
}

QString Section22_DrawStateMap_US(PageContext& page, const StateList& rows)
{
    return drawServiceMap(page, kUnitedStates, rows);
}

QString Section22_DrawStateMap_CA(PageContext& page, const StateList& rows)
{
    return drawServiceMap(page, kCanada, rows);
}

namespace {

// Each entry is built from its descriptor's footer, so its name, folder and lookup match what its
// drawer uses. Objects defined earlier in this file are initialised first, so this table must stay
// below the descriptors.
const std::array<StateMapCountry, 8> kStateMaps{{
    {kAustria.footer.country, kAustria.footer.flagFolder, kAustria.footer.code, &Section22_DrawStateMap_AT},
    {kCanada.footer.country, kCanada.footer.flagFolder, kCanada.footer.code, &Section22_DrawStateMap_CA},
    {kCzechRepublic.footer.country, kCzechRepublic.footer.flagFolder, kCzechRepublic.footer.code,
     &Section22_DrawStateMap_CZ},
    {kFrance.footer.country, kFrance.footer.flagFolder, kFrance.footer.code, &Section22_DrawStateMap_FR},
    {kGermany.footer.country, kGermany.footer.flagFolder, kGermany.footer.code, &Section22_DrawStateMap_DE},
    {kNetherlands.footer.country, kNetherlands.footer.flagFolder, kNetherlands.footer.code,
     &Section22_DrawStateMap_NL},
    {kSweden.footer.country, kSweden.footer.flagFolder, kSweden.footer.code, &Section22_DrawStateMap_SE},
    {kUnitedStates.footer.country, kUnitedStates.footer.flagFolder, kUnitedStates.footer.code,
     &Section22_DrawStateMap_US},
}};

} // namespace

// Linear search over the eight entries; returns nullptr for any country without one, and section
// 22 then draws no map.
const StateMapCountry* StateMapOf(const QString& country)
{
    for (const StateMapCountry& entry : kStateMaps) {
        if (textEquals(country, QStringView(entry.country)))
            return &entry;
    }
    return nullptr;
}

} // namespace Sections
