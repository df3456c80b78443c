#pragma once
// The calculation passes that every page generation runs before it writes the
// page, in this order: best week and weekend, country and state tallies,
// extreme positions, distances from home, difficulty/terrain matrix, the finds
// and points of every type.

#include "model/appstate.h"
#include "model/statisticsdata.h"

#include <array>

class Settings;

namespace Analysis {

// Best calendar week (Monday to Sunday, or Sunday to Saturday with the section-15
// setting "WeeksStartSunday") and best weekend, over the whole calendar range.
void Calc_BestWeekWeekend(StatisticsData& data, const Settings& settings);

// Finds per country and per state (section-13 filter), fewest first.
void Calc_Countries(StatisticsData& data, const Settings& settings);
void Calc_States(StatisticsData& data, const Settings& settings);

// Northernmost, southernmost, easternmost and westernmost find and the length of
// the path from find to find (section-15 filter).
void Calc_CachePositionData(StatisticsData& data, const Settings& settings);
// Every find's distance from the home valid on its date (-1 without one); the
// nearest and farthest find and the finds without a home (section-14 filter).
void Calc_CacheDistanceData(StatisticsData& data, const Settings& settings, const AppState& app);
// Finds (section-14 filter) whose distance from home lies in from <= d < to.
quint32 GetCountDistanceBetween(const StatisticsData& data, const Settings& settings, double from, double to);

// The finds of every cache type in find order and the points of every type, each
// rounded like the total of one type, in one pass over the finds.
void Calc_TypeFinds(StatisticsData& data);

// The distance bands of section 14: band k (1..13) holds bound[k-1] <= d < bound[k].
inline constexpr std::array<quint32, 14> kDistanceBounds{0,   10,   20,   30,   40,    50,    100,
                                                         200, 500, 1000, 2000, 5000, 10000, 34463};
struct DistanceBands {
    std::array<quint32, 14> counts{}; // counts[k] for band k; counts[0] stays 0
    double sum = 0.0;                 // distances of the finds with a home (section-14 filter)
    quint32 counted = 0;              // those finds
};
// Every band and the sum for the average, in one pass over the finds.
DistanceBands GetDistanceBands(const StatisticsData& data, const Settings& settings);

// Finds per difficulty and terrain code with row and column totals, and the finds per
// difficulty and per terrain alone (section-8 filter). A find whose difficulty or
// terrain could not be read has no cell and counts only for the rating it has.
void Calc_DiffTerrMatrix(StatisticsData& data, const Settings& settings);

} // namespace Analysis
