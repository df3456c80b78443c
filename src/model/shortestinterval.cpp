#include "model/shortestinterval.h"

#include "model/isodate.h"
#include "model/statisticsdata.h"
#include "model/tools.h"
#include "settings/settings.h"

#include <QDate>

#include <algorithm>

namespace CacheLedger {

namespace {

// The shortest run of n among the parsed found dates; invalid dates are null.
ShortestInterval shortestRun(const QVector<QDate>& dates, quint32 n, const QString& format)
{
    ShortestInterval result;
    const qsizetype count = dates.size();
    if (n == 0 || n > count)
        return result;
    qsizetype bestStart = -1;
    qint64 bestDays = 0;
    for (qsizetype i = 0; i + n <= count; ++i) {
        const QDate& start = dates.at(i);
        const QDate& end = dates.at(i + n - 1);
        if (!start.isValid() || !end.isValid())
            continue;
        const qint64 span = start.daysTo(end);
        // A run whose last date lies before its first (the time-zone shift can do
        // that) has no meaningful length and is never reported.
        if (span < 0)
            continue;
        // Only a strictly shorter run replaces the best, so the earliest one wins.
        if (bestStart < 0 || span < bestDays) {
            bestDays = span;
            bestStart = i;
        }
    }
    if (bestStart < 0)
        return result;
    result.Reached = true;
    result.Days = bestDays;
    result.Start = Tools::Conv_DateToString(dates.at(bestStart), format);
    result.End = Tools::Conv_DateToString(dates.at(bestStart + n - 1), format);
    return result;
}

QVector<QDate> foundDates(const StatisticsData& data)
{
    const qsizetype count = std::min<qsizetype>(data.CountFounds, data.ArrayFoundDate.size());
    QVector<QDate> dates;
    dates.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        dates.append(parseIsoDate(data.ArrayFoundDate.at(i)));
    return dates;
}

} // namespace

ShortestInterval Get_ShortestInterval(const StatisticsData& data, const Settings& settings, quint32 n)
{
    return Get_ShortestIntervals(data, settings, {n}).constFirst();
}

QVector<ShortestInterval> Get_ShortestIntervals(const StatisticsData& data, const Settings& settings,
                                                const QVector<quint32>& counts)
{
    const QVector<QDate> dates = foundDates(data);
    const QString format = settings.Settings_Get_String(0, QStringLiteral("DateFormat"));
    QVector<ShortestInterval> results;
    results.reserve(counts.size());
    for (const quint32 n : counts)
        results.append(shortestRun(dates, n, format));
    return results;
}

} // namespace CacheLedger
