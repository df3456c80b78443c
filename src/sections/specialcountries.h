#pragma once
// Section 22: for every country the user has chosen, a table of the finds per state
// and the country's state map, each as a section of its own, in the order the user
// set; countries with both switches off get nothing.

#include "sections/statemaps.h"

#include <QString>
#include <QVector>

class PageContext;
class SectionRegistry;
struct StatisticsData;

namespace Sections {

// The states of the given finds of one country, grouped by state text (letter case
// ignored; a group is named as its first find spells it), in the order each state
// first occurs; finds without a state form one group named "". Virtual or
// locationless finds are left out on request.
struct StateGroups {
    QVector<QString> names;
    QVector<int> counts;
};
StateGroups Get_States_ListForCountry(const StatisticsData& data, const QVector<quint32>& countryFinds,
                                      bool includeVirtual, bool includeLocationless);

void Section22_SpecialCountries(PageContext& page, const QString& country);

void registerSpecialCountrySection(SectionRegistry& registry);

} // namespace Sections
