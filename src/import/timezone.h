#pragma once
// Moves every find's log date and time into the time zone of the home position that
// is valid on its date. Runs once per import, before the analysis.

struct AppState;
struct StatisticsData;

namespace Import {

void GPX_CorrectLogDates(StatisticsData& data, const AppState& app);

} // namespace Import
