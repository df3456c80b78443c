#pragma once
// Built-in geography tables: world and Europe country codes for the visited-regions
// maps and flags, the US state codes, and the ready-made user-map frames.

#include "model/statisticsdata.h"

#include <QString>

namespace Analysis {

// Fills CountryWorldShort/Long (230 rows) and CountryEuropeShort/Long (58 rows).
void Init_Countries(StatisticsData& data);
// World-map and flag code of the first world row with that name; empty when none.
QString GetCountryWorldCode(const StatisticsData& data, const QString& name);
// Row of the first Europe row with that name; -1 when none or the name is empty.
qint64 Get_IndexOfEurope(const StatisticsData& data, const QString& name);

// Writes rows 1..51 of StateUSShort/StateUSLong; elements 0 and 52 stay empty.
void Init_States(StatisticsData& data);
// Sets the 13 user-map presets "label@name@lat@lon@zoom@width@height".
void Init_MapPreset(StatisticsData& data);

} // namespace Analysis
