#pragma once
// The fewest days in which the user made n consecutive finds.

#include <QString>
#include <QVector>
#include <QtGlobal>

class Settings;
struct StatisticsData;

namespace CacheLedger {

struct ShortestInterval {
    // False while there are fewer than n finds (or no run of n finds has valid dates);
    // then Days is 0 and the dates are empty. No length of run stands for "not
    // reached", so runs of any length, decades included, are reported.
    bool Reached = false;
    qint64 Days = 0; // days from the first to the last find of the shortest run
    QString Start;   // found date of the run's first find, in the user's date format
    QString End;     // found date of the run's last find
};

// Looks at every run of n adjacent finds in the order of the find arrays (sorted by
// found date) and reports the one with the fewest days between its first and last
// found date; of equal runs the earliest wins.
ShortestInterval Get_ShortestInterval(const StatisticsData& data, const Settings& settings, quint32 n);
// The same for several n at once, reading every found date once; one result per n.
QVector<ShortestInterval> Get_ShortestIntervals(const StatisticsData& data, const Settings& settings,
                                                const QVector<quint32>& counts);

} // namespace CacheLedger
