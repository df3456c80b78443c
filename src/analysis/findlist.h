#pragma once
// The special-cache page's list of finds without a widget: which finds pass the list
// filter for the chosen special-cache list, and the texts of their cells. One fill
// hashes the chosen list's entries and the cache codes once, so a refill after every
// keystroke of the filter stays linear in the number of finds.

#include "model/appstate.h"
#include "model/statisticsdata.h"

#include <QHash>
#include <QString>
#include <QVector>

namespace Analysis {

// A listed find and the position of its first entry in the chosen list (-1: none).
struct FindListRow {
    quint32 find = 0;
    qint64 entry = -1;
};

// Every find, in find order, that passes the list filter for special-cache list
// `list`; none when no list is chosen (-1) or the list does not exist.
QVector<FindListRow> Fill_SpecialCacheList(const StatisticsData& data, const AppState& app, qint64 list);
// The same with the list's entries already looked up (FirstEntryOfFinds of `list`),
// for a caller that keeps them.
QVector<FindListRow> Fill_SpecialCacheList(const StatisticsData& data, const AppState& app, qint64 list,
                                           const QHash<qint64, qint64>& entryOf);

// Find index -> position of its first entry in special-cache list `list`; empty for
// a list that does not exist. Built once per fill, and again when a tick changes
// the list, instead of a scan of the list per find.
QHash<qint64, qint64> FirstEntryOfFinds(const AppState& app, qint64 list);

// The number of finds of each cache code, keyed by codeKey of the code.
QHash<QString, quint32> CodeFindCounts(const StatisticsData& data);
// The key of a cache code in those counts: codes that differ only in letter case
// share it. A code of ASCII capitals and digits (the usual form) is its own key,
// so counting 100,000 finds makes no copy of them.
QString codeKey(const QString& code);
QString codeKey(QStringView code);

// The find number (index + 1), padded with zeros to the digits of CountFounds + 1:
// "1" of 1 find, "01".."09" of 9, "001".."100" of 100.
QString FindNumberText(quint32 findIndex, quint32 countFounds);
// A rating stored times two as the user reads it: 3 gives "1.5", 4 gives "2".
QString RatingText(quint8 stored);
// A distance rounded to a whole number, right-aligned in five characters, then the
// unit the distances were computed in (" km" or " mi"); "n/a" below 0 (no home).
QString DistanceText(double distance, bool kilometres);

} // namespace Analysis
