/*
 * Builds the rows of section 22's country list. Each row holds a country name from the finds, its
 * special-country entry looked up ignoring case, its find count under the section's include
 * switches, and whether a state map is offered. Fill_SpecialCountryRows reads the data and the
 * settings. Its only write is turning off the map switch of special countries that have an entry
 * and a state map while no own image domain is set up.
 */
#include "analysis/specialcountries.h"

#include "analysis/findqueries.h"
#include "analysis/passutil.h"
#include "model/cacheledger.h"
#include "model/text.h"
#include "settings/settings.h"

namespace Analysis {

bool IsStateMapCountry(const QString& name)
{
    static const char16_t* const countries[] = {u"Austria", u"Canada",  u"Czech Republic", u"France",
                                                u"Germany", u"Netherlands", u"Sweden", u"United States"};
    // The eight names are compared with textEquals, the comparison that sameText uses when two
    // spellings differ.
    for (const char16_t* c : countries)
        if (textEquals(name, c))
            return true;
    return false;
}

bool OwnDomainReady(const Settings& settings)
{
    return settings.Settings_Get_Boolean(0, QStringLiteral("OwnDomainEnabled"))
        && !settings.Settings_Get_String(0, QStringLiteral("OwnDomainPrefix")).isEmpty();
}

QString CountryFindsText(quint32 finds)
{
    // Example: 42 gives three spaces followed by "42". A count of six or more digits is not cut.
    return QString::number(finds).rightJustified(5, u' ');
}

SpecialCountryEntries::SpecialCountryEntries(const AppState& app)
{
    m_entryOf.reserve(qsizetype(app.SpecialCountryCount));
    for (qint64 c = 0; c < app.SpecialCountryCount; ++c)
        m_entryOf.insert(foldedKey(app.SpecialCountryName[c]), c); // the last of one name wins
}

qint64 SpecialCountryEntries::of(const QString& name) const
{
    // The name is folded the same way as the keys, so "germany" finds the entry stored for
    // "Germany"; a name without an entry gives −1.
    return m_entryOf.value(foldedKey(name), -1);
}

QVector<SpecialCountryRow> Fill_SpecialCountryRows(AppState& app, const StatisticsData& data,
                                                   const Settings& settings)
{
    // Read with Settings_Get_Boolean directly, not through SectionFilter.
    const bool includeVirtual = settings.Settings_Get_Boolean(22, QStringLiteral("IncludeVirtual"));
    const bool includeLocationless = settings.Settings_Get_Boolean(22, QStringLiteral("IncludeLocationless"));
    QVector<QString> names;
    const qint64 n = Get_Countries_NameList(data, names);
    // The finds of every country in one pass, and every special country looked up
    // once: many distinct countries never make the fill walk the finds or the
    // special countries once per country.
    const CountryFinds finds(data);
    const SpecialCountryEntries entries(app);
    const bool ownDomain = OwnDomainReady(settings);
    QVector<SpecialCountryRow> rows;
    rows.reserve(qsizetype(n));
    for (qint64 i = 0; i < n; ++i) {
        SpecialCountryRow row;
        row.name = names[i];
        row.index = entries.of(row.name);
        for (const quint32 f : finds.of(row.name)) {
            if (!includeVirtual && CacheLedger::Get_Cache_IsVirtual(data, f))
                continue;
            if (!includeLocationless && CacheLedger::Get_Cache_IsLocationless(data, f))
                continue;
            ++row.finds;
        }
        row.mapOffered = IsStateMapCountry(row.name);
        // Only an existing entry is changed; a country without an entry gets none added.
        if (row.index >= 0 && row.mapOffered && !ownDomain)
            app.SpecialCountryMap[row.index] = false;
        rows.append(row);
    }
    return rows;
}

} // namespace Analysis
