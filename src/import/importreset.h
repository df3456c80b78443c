#pragma once
// Resets the results of the previous import before a new scan, and puts the home
// positions in the order of their since-dates.

#include <QDate>

struct AppState;
struct StatisticsData;

namespace Import {

// The day the import takes as today: the main window's fixed date when set,
// otherwise the system date.
QDate importToday(const StatisticsData& data);

void ClearArraysAndVariables(StatisticsData& data, AppState& app);

// Sorts the home positions 0..HomeCount-1 by since-date, each keeping its own
// position and time zone.
void SortHomesBySince(AppState& app);

} // namespace Import
