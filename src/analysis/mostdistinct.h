#pragma once
// The day on which the finds covered the most distinct cache types, countries or
// states. The text statistics ask for them while they write their rows.

#include "model/statisticsdata.h"

#include <QString>
#include <QVector>
#include <array>

class Settings;

namespace Analysis {

// Groups the finds by calendar day for the walks below (DayFindsStart, DayFinds);
// the analysis runs it once per import, after the finds are sorted.
void GroupFindsByDay(StatisticsData& data);

// Sets CountMostCacheTypes and DateMostCacheTypes; returns the types of that day
// (index = type code). Every find counts, virtual and locationless ones included.
std::array<bool, kCacheTypeCount> Calc_MostCacheTypes(StatisticsData& data);
// Set CountMostCountries/DateMostCountries (CountMostStates/DateMostStates) and
// return the distinct texts of that day in order of first appearance; one empty
// text when no day was examined. Finds pass the section-15 filter.
QVector<QString> Calc_MostCountries(StatisticsData& data, const Settings& settings);
QVector<QString> Calc_MostStates(StatisticsData& data, const Settings& settings);

} // namespace Analysis
