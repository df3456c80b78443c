/*
 * Builds section 22 for one country: the finds per state as a bar table, and the country's state
 * map, each under its own header. prepare() runs once per country: it groups the admitted finds by
 * state, puts the rows in their shown order and fills a CountryStates. writeMapPart and
 * writeListPart then both read that same CountryStates. The map part hands the drawing to the
 * entry StateMapOf returns, and the list part uses that entry only for region codes and flag
 * images. Section22_SpecialCountries picks which parts to write and in what order;
 * registerSpecialCountrySection registers it to run for each country.
 */
#include "sections/specialcountries.h"

#include "analysis/findqueries.h"
#include "analysis/geotables.h"
#include "analysis/passutil.h"
#include "analysis/specialcountries.h"
#include "model/appstate.h"
#include "model/cacheledger.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "model/tools.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "sections/common.h"
#include "settings/settings.h"

#include <algorithm>
#include <numeric>

namespace Sections {

namespace {

// Settings section number under which every switch of this file is read.
constexpr int kSection = 22;
// Pixel length of the longest bar. The list head gives its bar column the same 430, so the largest
// shown count fills the column.
constexpr double kFullBar = 430.0;

// Everything the two parts of a country share, prepared once.
struct CountryStates {
    // Empty when ShowFlags is off, so callers can always concatenate it.
    QString flagText;
    // Rows already in display order, with noStateIndex pointing at the row without a state after
    // sorting.
    StateList states;
    // Sum of the group counts, so only the finds the Include switches admit. Bar lengths aside,
    // every percentage is taken of this.
    int countryFinds = 0;
    // Counted over all of the country's finds whatever IncludeVirtual says, because it feeds the
    // note that reports the virtual finds left out.
    int virtualFinds = 0;
    // Starts at 1 so the bar scale never divides by zero, even when every shown row is filtered
    // away.
    int barMaximum = 1;
};

// A world code that starts with '-' is cut to its last two characters before it names the flag
// file and the alt text.
QString countryFlagText(PageContext& page, const QString& country)
{
    if (!page.settings.Settings_Get_Boolean(kSection, QStringLiteral("ShowFlags")))
        return QString();
    QString code = Analysis::GetCountryWorldCode(page.data, country);
    if (code.startsWith(u'-'))
        code = code.right(2);
    return QStringLiteral("&nbsp;<img src='") + page.DomainPrefix() + QStringLiteral("countryflags/16x16/") + code
        + QStringLiteral(".png' vspace='1' width='16' height='16' align='center' alt='") + code
        + QStringLiteral("'/>&nbsp;");
}

// Builds the shared data in a fixed order: group, total, find the empty-named row, take the bar
// maximum, then sort row numbers and copy names and counts in that order.
CountryStates prepare(PageContext& page, const QString& country)
{
    const Settings& settings = page.settings;
    const StatisticsData& data = page.data;
    CountryStates c;
    c.flagText = countryFlagText(page, country);
    const bool includeVirtual = settings.Settings_Get_Boolean(kSection, QStringLiteral("IncludeVirtual"));
    const bool includeLocationless = settings.Settings_Get_Boolean(kSection, QStringLiteral("IncludeLocationless"));
    const QVector<quint32>& finds = page.countryFinds().of(country);

    // Only the finds the two Include switches admit are grouped; finds itself still holds every
    // find of the country.
    StateGroups groups = Get_States_ListForCountry(data, finds, includeVirtual, includeLocationless);
    for (const int n : groups.counts)
        c.countryFinds += n;
    for (const quint32 i : finds) {
        if (CacheLedger::Get_Cache_IsVirtual(data, i))
            ++c.virtualFinds;
    }

    const bool showMissing = settings.Settings_Get_Boolean(kSection, QStringLiteral("ShowMissingStates"));
    // Stays -1 when no group has an empty name. The grouping gives all finds without a state one
    // group, so at most one row matches.
    qsizetype noState = -1;
    for (qsizetype i = 0; i < groups.names.size(); ++i) {
        if (groups.names[i].isEmpty()) {
            noState = i;
            page.LanguageQuery(QStringLiteral("Sec22NoState"));
            // The empty name is replaced before sorting, so an alphabetical sort orders this row
            // by its italic text, tag included.
            groups.names[i] = QStringLiteral("<i>") + page.LanguageBuffer() + QStringLiteral("</i>");
        }
        // noState is set earlier in the same pass, so the row without a state is left out of the
        // maximum when it is hidden. The largest visible bar then reaches full length.
        if (showMissing || i != noState)
            c.barMaximum = std::max(c.barMaximum, groups.counts[i]);
    }

    // Sort row numbers, so that the names and counts move together and the row
    // without a state can be found again.
    QVector<qsizetype> order(groups.names.size());
    // Identity order, so with SortList off the rows keep the order in which each state first
    // occurs.
    std::iota(order.begin(), order.end(), 0);
    if (settings.Settings_Get_Boolean(kSection, QStringLiteral("SortList"))) {
        // Any other SortOrder value sorts by count, largest first. stable_sort keeps
        // first-occurrence order among ties: counts 3, 5, 3 give rows 1, 0, 2.
        if (textEquals(settings.Settings_Get_String(kSection, QStringLiteral("SortOrder")), u"ALPHA")) {
            std::stable_sort(order.begin(), order.end(), [&groups](qsizetype a, qsizetype b) {
                return textLess(groups.names[a], groups.names[b]);
            });
        } else {
            std::stable_sort(order.begin(), order.end(), [&groups](qsizetype a, qsizetype b) {
                return groups.counts[a] > groups.counts[b];
            });
        }
    }
    c.states.country = country;
    // Points at the vector page.countryFinds() returned; no copy is made.
    c.states.finds = &finds;
    for (const qsizetype row : order) {
        // Converts the no-state row number into its position after sorting.
        if (row == noState)
            c.states.noStateIndex = c.states.names.size();
        c.states.names.append(groups.names[row]);
        c.states.counts.append(groups.counts[row]);
    }
    return c;
}

// The note on the country's virtual finds when the section leaves them out.
QString virtualsNote(PageContext& page, const CountryStates& c)
{
    // Returns nothing when virtual finds are counted anyway or the country has none.
    if (page.settings.Settings_Get_Boolean(kSection, QStringLiteral("IncludeVirtual")) || c.virtualFinds < 1)
        return QString();
    return virtualsNoteLine(page, c.virtualFinds);
}

// Writes the header, the open table, the drawer's two rows, then one closing row with the virtuals
// note, a rule and the credit.
void writeMapPart(PageContext& page, const CountryStates& c)
{
    page.LanguageQuery(QStringLiteral("Sec22HeaderMap"));
    page.Statistic_SectionHeader(QStringLiteral("multisection_countries_map"),
                                 page.LanguageBuffer() + c.flagText + c.states.country, 750);
    page.Statistic_AddLine(u"<table border='0' cellspacing='0' summary='' width='750' style='text-align: left;'>");
    QString credit;
    const StateMapCountry* map = StateMapOf(c.states.country);
    // A country without a map entry or drawer still gets its header and closing row, with an empty
    // credit.
    if (map && map->drawMap)
        credit = map->drawMap(page, c.states);
    const QString notes = virtualsNote(page, c);
    page.Statistic_AddLine(footerOpening(TableColors(page), 4) + notes + QStringLiteral("<hr />") + credit
                           + QStringLiteral("</td></tr>"));
    page.Statistic_AddLine(u"</table><br /><br />");
}

// Writes one bar row per state, skipping the no-state row when ShowMissingStates is off. The notes
// row holds the centre, the hidden no-state count and the virtuals note.
void writeListPart(PageContext& page, const CountryStates& c)
{
    const Settings& settings = page.settings;
    const TableColors colors(page);
    const bool images = barsAsImages(page);
    const StateList& s = c.states;

    page.LanguageQuery(QStringLiteral("Sec22HeaderList"));
    page.Statistic_SectionHeader(QStringLiteral("multisection_countries_list"),
                                 page.LanguageBuffer() + c.flagText + s.country, 750);
    page.Statistic_AddLine(tableOpening(750, true));
    writeDistributionHead(page, colors, QStringLiteral("State"), 200, "left", 430);

    const bool showMissing = settings.Settings_Get_Boolean(kSection, QStringLiteral("ShowMissingStates"));
    const bool showFlags = settings.Settings_Get_Boolean(kSection, QStringLiteral("ShowFlags"));
    const StateMapCountry* map = StateMapOf(s.country);
    // Pixels per find: with a maximum of 20, each find is 21.5 pixels and the top row fills 430.
    const double scale = kFullBar / double(c.barMaximum);
    for (qsizetype i = 0; i < s.names.size(); ++i) {
        if (!showMissing && i == s.noStateIndex)
            continue;
        const int n = s.counts[i];
        QString flag;
        // Region codes come only from the country's map entry. Without one, or for a name the
        // lookup does not know, the row has no flag.
        const QString code = map && map->regionCode ? map->regionCode(page.data, s.names[i]) : QString();
        if (showFlags && !code.isEmpty()) {
            flag = QStringLiteral("<img src='") + page.DomainPrefix() + QString::fromUtf16(map->flagFolder) + code
                + QStringLiteral(".gif' vspace='1' width='20' height='12' align='top' alt='") + code
                + QStringLiteral("'/>&nbsp;");
        }
        // Percentages are of countryFinds. The fourth argument marks every row whose count equals
        // the bar maximum.
        BarRow row = BarRow::scaled(s.names[i], n, c.countryFinds, n == c.barMaximum, scale);
        row.icon = flag;
        row.nowrap = true;
        writeBarRow(page, colors, images, row);
        page.yield();
    }

    QString notes;
    const QString centreType = settings.Settings_Get_String(kSection, QStringLiteral("CalcCenterType"));
    // The centre belongs to the list only for the LIST and LIST+MAP centre types; the map's footer
    // handles MAP.
    if (settings.Settings_Get_Boolean(kSection, QStringLiteral("CalcMapCenter"))
        && (textEquals(centreType, u"LIST") || textEquals(centreType, u"LIST+MAP"))) {
        // A country none of whose finds the switches admit has no centre to show.
        static const QVector<quint32> none;
        // The centre is taken over every find of the country; the section's own settings decide
        // which of them count.
        if (const auto centre = Analysis::Get_Geographic_Center(page.data, settings, kSection, s.finds ? *s.finds : none))
            notes += centroidText(page, {centre->latitude, centre->longitude}) + QStringLiteral("<br />");
    }
    // When the no-state row is hidden, its count moves to the notes as a sentence, with its share
    // of countryFinds.
    if (!showMissing && s.noStateIndex >= 0) {
        const int missing = s.counts[s.noStateIndex];
        page.LanguageQuery(QStringLiteral("Sec22Footer"));
        page.LanguageReplace({
            {QStringLiteral("COUNT"), countText(missing)},
            {QStringLiteral("PERCENT"), percentText(missing, c.countryFinds, false)},
        });
        notes += noteLine(page.LanguageBuffer());
    }
    notes += virtualsNote(page, c);
    // The notes row is written only when it has something to say.
    if (!notes.isEmpty())
        page.Statistic_AddLine(footerOpening(colors, 4) + notes + QStringLiteral("</td></tr>"));
    page.Statistic_AddLine(u"</table><br /><br />");
}

} // namespace

// Indices at or beyond CountFounds are skipped. findOrAdd is offered the next free group number
// and returns either an existing group or that offer. Only in the second case are a name and a
// zero count appended, so names and counts stay parallel. Finds with states A, B, A give names A,
// B and counts 2, 1.
StateGroups Get_States_ListForCountry(const StatisticsData& data, const QVector<quint32>& countryFinds,
                                      bool includeVirtual, bool includeLocationless)
{
    StateGroups groups;
    Analysis::TextIndex index;
    for (const quint32 i : countryFinds) {
        if (i >= data.CountFounds)
            continue;
        if (!includeVirtual && CacheLedger::Get_Cache_IsVirtual(data, i))
            continue;
        if (!includeLocationless && CacheLedger::Get_Cache_IsLocationless(data, i))
            continue;
        const QStringView state = data.ArrayFoundState.at(qsizetype(i));
        const qsizetype group = index.findOrAdd(state, groups.names.size());
        if (group == groups.names.size()) {
            groups.names.append(state.toString());
            groups.counts.append(0);
        }
        ++groups.counts[group];
    }
    return groups;
}

void Section22_SpecialCountries(PageContext& page, const QString& country)
{
    // A country the list does not hold counts as switched off.
    const AppState& app = page.app;
    // Negative for a country missing from the special-country list. With the bounds of
    // QVector::value, an entry past the end of either switch vector reads as off.
    const qint64 entry = page.specialCountryEntries().of(country);
    const bool showMap = entry >= 0 && app.SpecialCountryMap.value(entry);
    const bool showList = entry >= 0 && app.SpecialCountryList.value(entry);
    if (!showMap && !showList)
        return;

    // Prepared once, even when only one part is shown, so both parts show the same rows and
    // totals.
    const CountryStates states = prepare(page, country);
    const bool mapFirst = page.settings.Settings_Get_Boolean(kSection, QStringLiteral("ShowMapFirst"));
    // With ShowMapFirst set, the map comes before the list; otherwise it comes after.
    if (mapFirst && showMap)
        writeMapPart(page, states);
    if (showList)
        writeListPart(page, states);
    if (!mapFirst && showMap)
        writeMapPart(page, states);
}

void registerSpecialCountrySection(SectionRegistry& registry)
{
    // Registered per country, so the page calls Section22_SpecialCountries once for each country
    // it names.
    registry.addPerCountry(QStringLiteral("Section22_SpecialCountries"), &Section22_SpecialCountries);
}

} // namespace Sections
