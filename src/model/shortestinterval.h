#pragma once
// The fewest days in which the user made n consecutive finds.

#include <QString>
#include <QtGlobal>

class Settings;
struct StatisticsData;

namespace CacheLedger {

struct ShortestInterval {
    // Days from the first to the last find of the shortest run; 9999 when there is none.
    qint64 Days = 9999;
    QString Start; // found date of the run's first find, in the user's date format
    QString End;   // found date of the run's last find
};

// Looks at every run of n adjacent finds in the order of the find arrays (sorted by
// found date) and reports the one with the fewest days between its first and last
// found date; of equal runs the earliest wins. Without n finds the result keeps
// Days 9999 and empty dates.
ShortestInterval Get_ShortestInterval(const StatisticsData& data, const Settings& settings, quint32 n);

} // namespace CacheLedger
