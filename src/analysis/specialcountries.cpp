#include "analysis/specialcountries.h"

#include "analysis/findqueries.h"
#include "model/text.h"
#include "settings/settings.h"

namespace Analysis {

bool IsStateMapCountry(const QString& name)
{
    static const char16_t* const countries[] = {u"Austria", u"Canada",  u"Czech Republic", u"France",
                                                u"Germany", u"Netherlands", u"Sweden", u"United States"};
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
    return QString::number(finds).rightJustified(5, u' ');
}

QVector<SpecialCountryRow> Fill_SpecialCountryRows(AppState& app, const StatisticsData& data,
                                                   const Settings& settings)
{
    const bool includeVirtual = settings.Settings_Get_Boolean(22, QStringLiteral("IncludeVirtual"));
    const bool includeLocationless = settings.Settings_Get_Boolean(22, QStringLiteral("IncludeLocationless"));
    QVector<QString> names;
    const qint64 n = Get_Countries_NameList(data, names);
    QVector<SpecialCountryRow> rows;
    rows.reserve(qsizetype(n));
    for (qint64 i = 0; i < n; ++i) {
        SpecialCountryRow row;
        row.name = names[i];
        row.index = app.SpecialCountries_GetIndex(row.name);
        if (row.index < 0)
            row.index = app.SpecialCountries_AddEntry(row.name, false, false);
        row.finds = Get_Countries_CountFinds(data, row.name, includeVirtual, includeLocationless);
        row.mapOffered = IsStateMapCountry(row.name);
        if (row.mapOffered && !OwnDomainReady(settings))
            app.SpecialCountryMap[row.index] = false;
        rows.append(row);
    }
    return rows;
}

} // namespace Analysis
