#include "model/shortestinterval.h"

#include "model/isodate.h"
#include "model/statisticsdata.h"
#include "model/tools.h"
#include "settings/settings.h"

#include <QDate>
#include <QVector>

#include <algorithm>

namespace CacheLedger {

namespace {
constexpr qint64 kNoRun = 9999;
}

ShortestInterval Get_ShortestInterval(const StatisticsData& data, const Settings& settings, quint32 n)
{
    ShortestInterval result;
    const qsizetype count = std::min<qsizetype>(data.CountFounds, data.ArrayFoundDate.size());
    if (n == 0 || n > count)
        return result;

    // Parse every date once; a run is then a difference of two day numbers.
    QVector<QDate> dates;
    dates.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        dates.append(parseIsoDate(data.ArrayFoundDate.at(i)));

    qsizetype bestStart = -1;
    qint64 bestDays = kNoRun;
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
        // When n is the whole list, its one run is reported however long it is.
        if (span < bestDays || (bestStart < 0 && n == count)) {
            bestDays = span;
            bestStart = i;
        }
    }
    if (bestStart < 0)
        return result;

    const QString format = settings.Settings_Get_String(0, QStringLiteral("DateFormat"));
    result.Days = bestDays;
    result.Start = Tools::Conv_DateToString(dates.at(bestStart), format);
    result.End = Tools::Conv_DateToString(dates.at(bestStart + n - 1), format);
    return result;
}

} // namespace CacheLedger
