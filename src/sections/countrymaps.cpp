/*
 * Writes the world and Europe country-map sections through one writer, writeMap, which the
 * constants kWorld and kEurope steer. mapCountries turns the country table into rows with a map
 * code each. writeMap joins those codes into the query of the map image's address, then writes the
 * count sentence, an optional list of flags, names and counts, and the closing notes. Each text
 * goes through the page's language buffer: LanguageQuery fills it, LanguageReplace fills its
 * placeholders and LanguageBuffer reads it, so those calls keep that order.
 */
#include "sections/countrymaps.h"

#include "analysis/geotables.h"
#include "model/appstate.h"
#include "model/hosts.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "model/tools.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "sections/common.h"
#include "settings/settings.h"

namespace Sections {

namespace {

// What sets the Europe map apart from the world map.
struct MapKind {
    // Settings section whose ShowFlags, ShowCountryNames and ShowCountFinds options this map
    // reads.
    int section;
    const char16_t* titleKey;
    const char16_t* anchor;
    // Chooses the Europe lookup in mapCountries and the plural count sentence.
    bool europe;
    const char16_t* yugoslavia; // the code that Montenegro and Serbia are sent as
    // The visited codes are appended straight after this path, with no separator.
    const char16_t* imagePath;
    const char16_t* imageAlt;
    // Denominator of the count sentence's percentage: 228 for the world map, 58 for Europe.
    qint64 percentBase;
    // Size attributes put on each flag image in the optional list.
    const char16_t* flagSize;
};

constexpr MapKind kWorld{10, u"Sec45Header", u"map_world", false, u"YU",
                         u"/myworld66/visitedCountries/worldmap?visited=", u"Map of Countries in the world cached in",
                         228, u"width='16' height='16'"};
constexpr MapKind kEurope{12, u"Sec50Header", u"map_europe", true, u"SM",
                          u"/myworld66/visitedEurope/countrymap?visited=", u"Map of Countries in Europe cached in",
                          58, u"width='20' height='12'"};

struct MapCountry {
    QString name;
    qint64 count;
    QString mapCode; // upper case; "-..." for a country the map does not show
};

// The rows of the country table that the map takes, most finds first.
QVector<MapCountry> mapCountries(const StatisticsData& data, const MapKind& kind)
{
    QVector<MapCountry> rows;
    // Also bounded by the array's size, so a CountCountries larger than the array never indexes
    // past it; zero or less gives no rows.
    const qint64 count = std::min<qint64>(data.CountCountries, data.ArrayCountryName.size());
    // Walks the table from its last row back to its first, so the rows come out in the table's
    // reverse order.
    for (qint64 r = count - 1; r >= 0; --r) {
        const QString& name = data.ArrayCountryName[r];
        QString code;
        if (kind.europe) {
            const qint64 row = Analysis::Get_IndexOfEurope(data, name);
            // A country without a row in the Europe table is dropped altogether: it is not on the
            // map, not in the list and not in the count.
            if (row < 0)
                continue;
            // value() gives an empty string for a row past the end of CountryEuropeShort, and an
            // empty code adds nothing to the map query.
            code = data.CountryEuropeShort.value(row);
        } else {
            code = Analysis::GetCountryWorldCode(data, name);
        }
        // value() gives 0 finds when ArrayCountryCount is shorter than the name table.
        rows.append({name, data.ArrayCountryCount.value(r), code.toUpper()});
    }
    return rows;
}

void writeMap(PageContext& page, const MapKind& kind)
{
    const StatisticsData& data = page.data;
    const Settings& settings = page.settings;
    const QVector<MapCountry> countries = mapCountries(data, kind);

    QString visited;
    for (const MapCountry& c : countries) {
        // A code starting with '-' stays in the rows, so it is still counted and listed, but it is
        // left out of the image query.
        if (c.mapCode.startsWith(u'-'))
            continue;
        // ME and RS each become kind.yugoslavia, so with both present that code is sent twice: DE,
        // RS, ME on the world map give "DEYUYU".
        visited += (c.mapCode == u"ME" || c.mapCode == u"RS") ? QString::fromUtf16(kind.yugoslavia) : c.mapCode;
    }

    page.LanguageQuery(QString::fromUtf16(kind.titleKey));
    page.Statistic_SectionHeader(QString::fromUtf16(kind.anchor), page.LanguageBuffer(), 750);
    const TableColors colors(page);
    // The suffix closes both the style attribute and the td tag, which the two cell-opening lines
    // below rely on.
    const QString entryStyle = colors.entryStyle() + QStringLiteral("; text-align: center;'>");
    page.Statistic_AddLine(u"<table border='0' cellpadding='0' cellspacing='0' summary='' width='750' style='text-align: left;'>");
    page.Statistic_AddLine(QStringLiteral("<tr><td style='") + entryStyle);
    page.Statistic_AddLine(QStringLiteral("<img height='300' width='580' src='")
                           + QLatin1String(Hosts::VisitedRegionsService) + QString::fromUtf16(kind.imagePath) + visited
                           + QStringLiteral("' alt='") + QString::fromUtf16(kind.imageAlt) + QStringLiteral("' />"));
    page.Statistic_AddLine(u"</td></tr>");
    page.Statistic_AddLine(QStringLiteral("<tr><td width='748' style='font-size: 12px; ") + entryStyle);

    // The count sentence; the world map's text has no plural twin.
    const qint64 count = countries.size();
    // Only a count of exactly 1 picks the "1" key; 0 and anything above use the "2" key. The count
    // includes rows whose code the map cannot show.
    const QString key = count == 1 ? (kind.europe ? QStringLiteral("Sec50Footer1") : QStringLiteral("CountriesCount1"))
                                   : (kind.europe ? QStringLiteral("Sec50Footer2") : QStringLiteral("CountriesCount2"));
    if (kind.europe)
        page.LanguageQueryPlural(key);
    else
        page.LanguageQuery(key);
    // For example, 57 countries on the world map give a share of 57/228, one quarter.
    page.LanguageReplace({
        page.nicknameValue(),
        {QStringLiteral("COUNT"), countText(count)},
        {QStringLiteral("PERCENT"), percentText(count, kind.percentBase, true)},
    });
    page.Statistic_AddLine(noteLine(page.LanguageBuffer()));

    const bool showFlags = settings.Settings_Get_Boolean(kind.section, QStringLiteral("ShowFlags"));
    const bool showNames = settings.Settings_Get_Boolean(kind.section, QStringLiteral("ShowCountryNames"));
    const bool showCounts = settings.Settings_Get_Boolean(kind.section, QStringLiteral("ShowCountFinds"));
    if (showFlags || showNames || showCounts) {
        // Europe opens the italics inline, the world map as a line of its own.
        if (kind.europe)
            page.Statistic_AddText(u"<i>");
        else
            page.Statistic_AddLine(u"<i>");
        QString list;
        for (qsizetype i = 0; i < countries.size(); ++i) {
            const MapCountry& c = countries[i];
            // With names and counts on, the label is the name, ":" and the count, e.g. a name
            // followed by ":12"; without names it is the count alone.
            QString label = showNames ? c.name : QString();
            if (showCounts)
                label += (label.isEmpty() ? QString() : QStringLiteral(":")) + countText(c.count);
            list += QStringLiteral("<span style='white-space: nowrap;'>");
            if (showFlags) {
                // Flags always use the world code, even on the Europe map; a '-' code is cut to
                // its last two characters, so "-AB" gives "AB".
                QString flag = Analysis::GetCountryWorldCode(data, c.name);
                if (flag.startsWith(u'-'))
                    flag = flag.right(2);
                list += QStringLiteral("<img src='") + page.DomainPrefix() + QStringLiteral("countryflags/16x16/") + flag
                    + QStringLiteral(".png' vspace='1' ") + QString::fromUtf16(kind.flagSize)
                    + QStringLiteral(" align='top' alt='") + flag + QStringLiteral("'/>&nbsp;");
            }
            // Every entry but the last gets a comma inside its span.
            list += label + (i + 1 < countries.size() ? QStringLiteral(",</span> ") : QStringLiteral("</span>"));
            page.yield();
        }
        page.Statistic_AddText(list);
        page.Statistic_AddText(u"</i><br />");
    }
    page.Statistic_AddLine(u"<hr />");

    // Whether virtuals are left out is read from section 13's setting, not the map's own, and the
    // note is written only when there are virtual finds.
    if (!settings.Settings_Get_Boolean(13, QStringLiteral("IncludeVirtual")) && data.CountVirtuals > 0)
        page.Statistic_AddLine(virtualsNoteLine(page));
    page.LanguageQuery(QStringLiteral("Copy_Map_World66"));
    page.Statistic_AddLine(noteLine(page.LanguageBuffer()));
    page.Statistic_AddLine(closingLine());
}

} // namespace

void Section10_CountryWorld(PageContext& page)
{
    writeMap(page, kWorld);
}

void Section12_CountryEurope(PageContext& page)
{
    writeMap(page, kEurope);
}

void registerCountryMapSections(SectionRegistry& registry)
{
    // Binds each section name to its writer.
    registry.add(QStringLiteral("Section10_CountryWorld"), &Section10_CountryWorld);
    registry.add(QStringLiteral("Section12_CountryEurope"), &Section12_CountryEurope);
}

} // namespace Sections
