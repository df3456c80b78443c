/*
 * Times three analysis stages in turn on one imported data set: AnalyzeStatistics, then the
 * calculation passes, then the section queries. Each stage gets its own interval from a fresh
 * timer start. The passes and queries read the data as AnalyzeStatistics leaves it.
 */
#include "analysis/analysisbench.h"

#include "analysis/analyzer.h"
#include "analysis/findqueries.h"
#include "analysis/mostdistinct.h"
#include "analysis/passes.h"
#include "settings/settings.h"

#include <QElapsedTimer>

namespace Analysis {

AnalysisTimings benchAnalysis(StatisticsData& data, Settings& settings, AppState& app, const QDate& today)
{
    AnalysisTimings timings;
    QElapsedTimer timer;
    // Milliseconds since the latest timer.start(), so each stage restarts the timer first.
    auto lap = [&timer] { return double(timer.nsecsElapsed()) / 1.0e6; };

    timer.start();
    AnalyzeStatistics(data, settings, app, today);
    timings.analyzeMs = lap();

    timer.start();
    Calc_BestWeekWeekend(data, settings);
    Calc_Countries(data, settings);
    Calc_States(data, settings);
    Calc_CachePositionData(data, settings);
    Calc_CacheDistanceData(data, settings, app);
    Calc_DiffTerrMatrix(data, settings);
    timings.passesMs = lap();

    timer.start();
    Calc_MostCacheTypes(data);
    Calc_MostCountries(data, settings);
    Calc_MostStates(data, settings);
    Get_Geographic_Center(data, settings, 15, QString());
    QVector<QString> countries{QString()};
    Get_Countries_NameList(data, countries);
    for (const QString& country : countries)
        Get_Geographic_Center(data, settings, 22, country);
    // Ten adjacent bands, 0 to 10 up to 90 to 100.
    for (int band = 0; band < 10; ++band)
        GetCountDistanceBetween(data, settings, band * 10.0, (band + 1) * 10.0);
    timings.queriesMs = lap();
    return timings;
}

} // namespace Analysis
