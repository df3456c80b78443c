#pragma once
// The analysis of an import: run once per import, after the log dates have been
// corrected by time zone and before the first page is generated.

#include "model/appstate.h"
#include "model/statisticsdata.h"

#include <QDate>

class Settings;

namespace Analysis {

// Counts the finds per day and weekday, walks the calendar (months, years, caching
// days, best day, runs and pauses, the activity in progress at the file date),
// sorts the finds by their sort key, ranks the owners, counts the days from the
// first caching day to today, finds the oldest and newest cache, counts the
// virtual finds and appends the new first-to-find logs to special-cache list 0.
// The special-cache page refills its finds list afterwards.
void AnalyzeStatistics(StatisticsData& data, Settings& settings, AppState& app, const QDate& today);

// Whether the oldest (newest) cache was found among the finds, or no find qualified and
// DateOldestCache (DateNewestCache) still holds its preset.
bool HasOldestCache(const StatisticsData& data);
bool HasNewestCache(const StatisticsData& data);

// The steps of AnalyzeStatistics, in its order.
void CountFindsPerDate(StatisticsData& data, const QDate& today);
void WalkCalendar(StatisticsData& data, const QDate& today);
void SortFinds(StatisticsData& data);
void RankOwners(StatisticsData& data);
void CountDaysTotal(StatisticsData& data, const QDate& today);
void FindOldestNewestCache(StatisticsData& data, const Settings& settings, const QDate& today);
void CountVirtualFinds(StatisticsData& data);
void ScanFirstToFind(const StatisticsData& data, Settings& settings, AppState& app);

} // namespace Analysis
