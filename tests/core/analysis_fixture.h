/*
 * Appends hand-built find records to the parallel per-find arrays of a StatisticsData, so that
 * index n of every ArrayFound array describes the same find and CountFounds counts them. Find
 * carries a default for every field, so a test names only what it checks. addFind derives the log
 * id, code, name and sort key and writes one row, and addFindsOn repeats a pattern on one date.
 * setSwitches and useKilometres write the settings that the analysis passes read.
 */
#pragma once
// Hand-made finds for the analysis tests: each call appends one find record to a
// StatisticsData as the import would leave it.

#include "model/statisticsdata.h"
#include "settings/settings.h"

#include <QString>
#include <ostream>

// Readable texts in test failure messages.
[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace AnalysisFixture {

// Type codes used by the tests.
constexpr quint8 kTraditional = 2;
constexpr quint8 kMulti = 3;
constexpr quint8 kVirtual = 7;
constexpr quint8 kLocationless = 8;
constexpr quint8 kEvent = 9;

// The defaults let a designated initializer such as {.date = ..., .type = kVirtual} describe a
// whole find: fields left out give a traditional, small find at 50/10 with difficulty and terrain
// codes of 4.
struct Find {
    QString date{};                     // found date "YYYY-MM-DD"
    QString country{};
    QString state{};
    double latitude = 50.0;
    double longitude = 10.0;
    quint8 type = kTraditional;
    quint8 container = 2;               // small
    quint8 difficulty = 4;              // rating x 2
    quint8 terrain = 4;
    QString cacheDate = QStringLiteral("2010-05-05");
    QString logText{};
    qint64 logId = -1;                  // -1: numbered in order of appending
    QString sortDate{};                 // empty: the found date
};

inline void addFind(StatisticsData& data, const Find& find)
{
    // n is both the current count and the index the new find takes in every array.
    const qsizetype n = qsizetype(data.CountFounds);
    // Each array is set to exactly n + 1 entries, so all of them agree on index n. Arrays grown
    // here but not set below (archived, log words, points) keep the value that resize gives.
    auto grow = [n](auto& array) { array.resize(n + 1); };
    grow(data.ArrayFoundLogID);
    grow(data.ArrayFoundCode);
    grow(data.ArrayFoundName);
    grow(data.ArrayFoundDate);
    grow(data.ArrayFoundTime);
    grow(data.ArrayFoundCacheDate);
    grow(data.ArrayFoundLatitude);
    grow(data.ArrayFoundLongitude);
    grow(data.ArrayFoundDistance);
    grow(data.ArrayFoundType);
    grow(data.ArrayFoundContainer);
    grow(data.ArrayFoundDifficulty);
    grow(data.ArrayFoundTerrain);
    grow(data.ArrayFoundCountry);
    grow(data.ArrayFoundState);
    grow(data.ArrayFoundArchived);
    grow(data.ArrayFoundLogText);
    grow(data.ArrayFoundLogWords);
    grow(data.ArrayFoundOwner);
    grow(data.ArrayFoundPoints);
    grow(data.ArrayFoundSortID);
    // An unset log id follows the append order: the third find appended gets 1000 + 2 = 1002.
    const qint64 logId = find.logId >= 0 ? find.logId : 1000 + n;
    data.ArrayFoundLogID.set(n, QString::number(logId));
    // The code is n + 100 in base 36, upper-cased, so each index gives a distinct code: n = 0
    // gives 100 = 2·36 + 28, "2s", hence "GC2S".
    data.ArrayFoundCode.set(n, QStringLiteral("GC%1").arg(n + 100, 0, 36).toUpper());
    data.ArrayFoundName.set(n, QStringLiteral("Cache %1").arg(n));
    data.ArrayFoundDate.set(n, find.date);
    data.ArrayFoundTime.set(n, QStringLiteral("12:00:00"));
    data.ArrayFoundCacheDate.set(n, find.cacheDate);
    data.ArrayFoundLatitude[n] = find.latitude;
    data.ArrayFoundLongitude[n] = find.longitude;
    data.ArrayFoundDistance[n] = 0.0;
    data.ArrayFoundType[n] = find.type;
    data.ArrayFoundContainer[n] = find.container;
    data.ArrayFoundDifficulty[n] = find.difficulty;
    data.ArrayFoundTerrain[n] = find.terrain;
    data.ArrayFoundCountry.set(n, find.country);
    data.ArrayFoundState.set(n, find.state);
    data.ArrayFoundLogText.set(n, find.logText);
    data.ArrayFoundOwner.set(n, QStringLiteral("Owner"));
    const QString sortDate = find.sortDate.isEmpty() ? find.date : find.sortDate;
    // The sort key is the date, a colon and the log id zero-padded to 12 digits, e.g.
    // "2015-03-01:000000001002". The padding makes text order follow log-id order within one date.
    data.ArrayFoundSortID.set(n, sortDate + u':' + QStringLiteral("%1").arg(logId, 12, 10, QLatin1Char('0')));
    // The count moves last, once every array holds the new row.
    data.CountFounds = quint32(n + 1);
}

// Each copy takes the pattern with its date replaced. A count of 0 or less adds nothing, and a
// pattern with a fixed logId gives every copy that same id.
inline void addFindsOn(StatisticsData& data, const QString& date, int count, const Find& pattern = {})
{
    for (int i = 0; i < count; ++i) {
        Find find = pattern;
        find.date = date;
        addFind(data, find);
    }
}

// Settings with the general distance unit and the switches of one section.
inline void setSwitches(Settings& settings, int section, bool includeVirtual, bool includeLocationless)
{
    // Both switches are written to the given section only.
    settings.Settings_Set_Boolean(section, QStringLiteral("IncludeVirtual"), includeVirtual);
    settings.Settings_Set_Boolean(section, QStringLiteral("IncludeLocationless"), includeLocationless);
}

inline void useKilometres(Settings& settings)
{
    // Section 0 carries the general distance unit.
    settings.Settings_Set_String(0, QStringLiteral("DistanceUnit"), QStringLiteral("kilometres"));
}

} // namespace AnalysisFixture
