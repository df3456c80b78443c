#pragma once
// Timing of the analysis stages for the benchmark program: the once-per-import
// analysis, the passes of every generation, and the queries the sections ask.

#include "model/appstate.h"
#include "model/statisticsdata.h"

#include <QDate>

class Settings;

namespace Analysis {

struct AnalysisTimings {
    double analyzeMs = 0.0;   // AnalyzeStatistics
    double passesMs = 0.0;    // the calculation passes of one generation
    double queriesMs = 0.0;   // most distinct per day, centre, country list, distance bands
};

// Runs every stage once on an imported data set (as after the time-zone correction)
// and measures the wall time of each.
AnalysisTimings benchAnalysis(StatisticsData& data, Settings& settings, AppState& app, const QDate& today);

} // namespace Analysis
