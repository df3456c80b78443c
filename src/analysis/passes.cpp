/*
 * Runs the calculation passes over the finds and stores their results in the statistics data. Most
 * passes read the find columns by index, skip the finds their section's SectionFilter rejects, and
 * reset their own fields before counting. GetCountDistanceBetween and GetDistanceBands read
 * ArrayFoundDistance, which Calc_CacheDistanceData fills, so that pass must run first. tally
 * serves both the country and the state counts and groups texts ignoring case through TextIndex.
 */
#include "analysis/passes.h"

#include "analysis/passutil.h"
#include "model/cacheledger.h"
#include "model/homes.h"
#include "model/text.h"
#include "model/tools.h"
#include "settings/settings.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace Analysis {

namespace {

// Finds of one day from the calendar counters; 0 outside the calendar.
quint32 findsOn(const StatisticsData& data, const QDate& date)
{
    return data.ArrayDateCount.countOn(data.Years, date);
}

// Tallies one text per find (section-13 filter) into names and counts, in order of
// first occurrence, then sorts them by count, fewest first. With no passing find
// the arrays keep what they held; readers bound their loops by the count.
void tally(const StatisticsData& data, const Settings& settings, const TextColumn& values,
           quint32& count, QVector<QString>& names, QVector<qint64>& counts)
{
    const SectionFilter filter(settings, 13);
    QVector<QString> newNames;
    QVector<qint64> newCounts;
    TextIndex index;
    for (quint32 i = 0; i < data.CountFounds; ++i) {
        if (!filter.accepts(data, i))
            continue;
        const QStringView value = values.at(qsizetype(i));
        // The first spelling met becomes the name; later spellings that differ only in letter case
        // add to its count.
        const qsizetype entry = index.findOrAdd(value, newNames.size());
        if (entry == newNames.size()) {
            newNames.append(value.toString());
            newCounts.append(1);
        } else {
            ++newCounts[entry];
        }
    }
    count = quint32(newNames.size());
    // With no passing find, the old names and counts stay and are still sorted below; count 0
    // tells readers to use none of them.
    if (count > 0) {
        names = std::move(newNames);
        counts = std::move(newCounts);
    }
    // Sorting only the first min(size) entries keeps every index inside both arrays.
    const qsizetype n = std::min(names.size(), counts.size());
    std::vector<qsizetype> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), qsizetype(0));
    // Equal counts keep the order of first occurrence.
    std::stable_sort(order.begin(), order.end(), [&counts](qsizetype a, qsizetype b) { return counts[a] < counts[b]; });
    // Example: counts 3, 1, 3 give the order 1, 0, 2, so the names are rebuilt as second, first,
    // third.
    QVector<QString> sortedNames;
    QVector<qint64> sortedCounts;
    sortedNames.reserve(n);
    sortedCounts.reserve(n);
    for (qsizetype from : order) {
        sortedNames.append(names[from]);
        sortedCounts.append(counts[from]);
    }
    names = std::move(sortedNames);
    counts = std::move(sortedCounts);
}

} // namespace

void Calc_BestWeekWeekend(StatisticsData& data, const Settings& settings)
{
    // Read directly from section 15 and not through a filter; this pass counts every find,
    // unfiltered.
    const bool weeksStartSunday = settings.Settings_Get_Boolean(15, QStringLiteral("WeeksStartSunday"));
    data.CountBestWeek = 0;
    data.CountBestWeekend = 0;
    quint32 weekSum = 0;
    quint32 weekendSum = 0;
    // A week or weekend still open on the calendar's last day is closed by the
    // boundary days of the following week, which hold no finds.
    const QDate last = calendarEnd(data).addDays(7);
    for (QDate date(kFirstCalendarYear, 1, 1); date <= last; date = date.addDays(1)) {
        const int weekday = date.dayOfWeek(); // 1 Monday .. 7 Sunday
        // On a Monday, weekendSum holds Saturday and Sunday, because this Monday's count is added
        // only below. The weekend therefore starts two days back. With strict <, the earlier of
        // two equal weekends is kept.
        if (weekday == Qt::Monday && data.CountBestWeekend < weekendSum) {
            data.CountBestWeekend = weekendSum;
            data.DateBestWeekendStart = date.addDays(-2);
        }
        // A boundary day opens a new week, so weekSum then holds the seven days before it,
        // starting at date − 7. Example with Monday start: on Monday the 8th it holds Monday the
        // 1st to Sunday the 7th.
        const bool boundary = weeksStartSunday ? weekday == Qt::Sunday : weekday == Qt::Monday;
        if (boundary) {
            if (data.CountBestWeek < weekSum) {
                data.CountBestWeek = weekSum;
                data.DateBestWeekStart = date.addDays(-7);
            }
            weekSum = 0;
        } else if (weekday == Qt::Saturday) {
            // Saturday is never a boundary, so this resets the weekend sum on its first day.
            weekendSum = 0;
        }
        const quint32 count = findsOn(data, date);
        weekSum += count;
        weekendSum += count;
    }
}

void Calc_Countries(StatisticsData& data, const Settings& settings)
{
    tally(data, settings, data.ArrayFoundCountry, data.CountCountries, data.ArrayCountryName, data.ArrayCountryCount);
}

void Calc_States(StatisticsData& data, const Settings& settings)
{
    tally(data, settings, data.ArrayFoundState, data.CountStates, data.ArrayStateName, data.ArrayStateCount);
}

void Calc_CachePositionData(StatisticsData& data, const Settings& settings)
{
    const SectionFilter filter(settings, 15);
    // The start values are the opposite extremes, so the first counted find sets all four. With no
    // counted find they stay as set here, and the CacheMost indexes keep their earlier values.
    data.PositionNorth = -90.0;
    data.PositionSouth = 90.0;
    data.PositionEast = -180.0;
    data.PositionWest = 180.0;
    data.DistanceCacheToCache = 0.0;
    const bool kilometres = Tools::DistanceInKilometres(settings);
    // The path starts at find 0's position, whether or not find 0 itself counts.
    double previousLatitude = data.CountFounds > 0 ? data.ArrayFoundLatitude.at(0) : 0.0;
    double previousLongitude = data.CountFounds > 0 ? data.ArrayFoundLongitude.at(0) : 0.0;
    for (quint32 i = 0; i < data.CountFounds; ++i) {
        if (!filter.accepts(data, i))
            continue;
        const double latitude = data.ArrayFoundLatitude.at(qsizetype(i));
        const double longitude = data.ArrayFoundLongitude.at(qsizetype(i));
        // Find 0 adds no distance, since the path already starts there. A filtered find neither
        // adds distance nor moves the point, so the next counted find is measured from the last
        // counted one.
        if (i > 0) {
            data.DistanceCacheToCache += Tools::CalcDistanceIn(kilometres, previousLatitude, previousLongitude,
                                                               latitude, longitude);
            previousLatitude = latitude;
            previousLongitude = longitude;
        }
        // Strict comparisons keep the first of several finds at an equal extreme.
        if (latitude > data.PositionNorth) {
            data.PositionNorth = latitude;
            data.CacheMostNorth = i;
        }
        if (latitude < data.PositionSouth) {
            data.PositionSouth = latitude;
            data.CacheMostSouth = i;
        }
        if (longitude < data.PositionWest) {
            data.PositionWest = longitude;
            data.CacheMostWest = i;
        }
        if (longitude > data.PositionEast) {
            data.PositionEast = longitude;
            data.CacheMostEast = i;
        }
    }
}

void Calc_CacheDistanceData(StatisticsData& data, const Settings& settings, const AppState& app)
{
    const SectionFilter filter(settings, 14);
    data.DistanceFarest = 0.0;
    data.DistanceNearest = 50000.0; // beyond any distance on earth, in either unit
    data.CountDistanceInvalid = 0;
    const bool kilometres = Tools::DistanceInKilometres(settings);
    data.DistanceInKilometres = kilometres;
    // The array is grown to one entry per find, so every index below can be written; an array
    // longer than that keeps its extra entries.
    if (data.ArrayFoundDistance.size() < qsizetype(data.CountFounds))
        data.ArrayFoundDistance.resize(qsizetype(data.CountFounds));
    for (quint32 i = 0; i < data.CountFounds; ++i) {
        // Every find gets its distance in the current unit and homes; the filter
        // decides only which finds take part in the results below.
        const int home = Get_HomeForDate(app, data.ArrayFoundDate.at(qsizetype(i)));
        // −1 marks a date with no home; GetDistanceBands skips exactly this value.
        double distance = -1.0;
        if (home >= 0)
            distance = Tools::CalcDistanceIn(kilometres, app.HomeLatitude.at(home), app.HomeLongitude.at(home),
                                           data.ArrayFoundLatitude.at(qsizetype(i)),
                                           data.ArrayFoundLongitude.at(qsizetype(i)));
        data.ArrayFoundDistance[qsizetype(i)] = distance;
        if (!filter.accepts(data, i))
            continue;
        // A find without a home counts only as invalid. If no find counts, DistanceNearest stays
        // 50000 and CacheNearest keeps its earlier value.
        if (home < 0) {
            ++data.CountDistanceInvalid;
            continue;
        }
        if (distance < data.DistanceNearest) {
            data.DistanceNearest = distance;
            data.CacheNearest = i;
        }
        if (distance > data.DistanceFarest) {
            data.DistanceFarest = distance;
            data.CacheFarest = i;
        }
    }
}

// Needs an ArrayFoundDistance entry for every find, as Calc_CacheDistanceData leaves it. Finds
// without a home hold −1, so they are counted only when from is −1 or less.
quint32 GetCountDistanceBetween(const StatisticsData& data, const Settings& settings, double from, double to)
{
    const SectionFilter filter(settings, 14);
    quint32 count = 0;
    for (quint32 i = 0; i < data.CountFounds; ++i) {
        const double distance = data.ArrayFoundDistance.at(qsizetype(i));
        if (from <= distance && distance < to && filter.accepts(data, i))
            ++count;
    }
    return count;
}

DistanceBands GetDistanceBands(const StatisticsData& data, const Settings& settings)
{
    const SectionFilter filter(settings, 14);
    DistanceBands bands;
    for (quint32 i = 0; i < data.CountFounds; ++i) {
        // value() reads a missing entry as −1, so finds beyond a short array count as having no
        // home.
        const double distance = data.ArrayFoundDistance.value(qsizetype(i), -1.0);
        if (distance == -1.0 || !filter.accepts(data, i))
            continue;
        bands.sum += distance;
        ++bands.counted;
        // The first upper bound above the distance names the band.
        const auto upper = std::upper_bound(kDistanceBounds.begin() + 1, kDistanceBounds.end(), distance,
                                            [](double d, quint32 bound) { return d < double(bound); });
        // A negative distance other than −1 still enters sum and counted, but gets no band.
        if (distance >= 0.0 && upper != kDistanceBounds.end())
            ++bands.counts[size_t(upper - kDistanceBounds.begin())];
    }
    return bands;
}

void Calc_DiffTerrMatrix(StatisticsData& data, const Settings& settings)
{
    const SectionFilter filter(settings, 8);
    auto& matrix = data.ArrayDiffTerrCount;
    // Everything is zeroed first, because the loop below only increments.
    for (auto& row : matrix)
        row.fill(0);
    data.ArrayDifficultyCount.fill(0);
    data.ArrayTerrainCount.fill(0);
    for (quint32 i = 0; i < data.CountFounds; ++i) {
        if (!filter.accepts(data, i))
            continue;
        const quint8 difficulty = data.ArrayFoundDifficulty.at(qsizetype(i));
        const quint8 terrain = data.ArrayFoundTerrain.at(qsizetype(i));
        // A find counts once for each rating it has; only one with both has a cell.
        const bool hasDifficulty = CacheLedger::isRatingCode(difficulty);
        const bool hasTerrain = CacheLedger::isRatingCode(terrain);
        if (hasDifficulty)
            ++data.ArrayDifficultyCount[difficulty];
        if (hasTerrain)
            ++data.ArrayTerrainCount[terrain];
        if (hasDifficulty && hasTerrain)
            ++matrix[difficulty][terrain];
    }
    data.CountBestDiffTerrMatrix = 0;
    // Totals go into row 0 and column 0 in place; a total cell is visited before
    // anything is added to it, so the best count stays that of a single combination.
    for (size_t k = 0; k < matrix.size(); ++k) {
        for (size_t l = 0; l < matrix[k].size(); ++l) {
            matrix[k][0] += matrix[k][l];
            matrix[0][l] += matrix[k][l];
            data.CountBestDiffTerrMatrix = std::max(data.CountBestDiffTerrMatrix, matrix[k][l]);
        }
    }
}

void Calc_TypeFinds(StatisticsData& data)
{
    std::array<double, kCacheTypeCount> sums{};
    for (auto& finds : data.ArrayTypeFinds)
        finds.clear();
    // Bounded by both lengths, so a type column shorter than CountFounds is not read past its end.
    const quint32 count = std::min<quint32>(data.CountFounds, quint32(data.ArrayFoundType.size()));
    for (quint32 i = 0; i < count; ++i) {
        const quint8 type = data.ArrayFoundType[qsizetype(i)];
        // A find with a type code outside the table joins no list and no sum.
        if (type >= kCacheTypeCount)
            continue;
        data.ArrayTypeFinds[type].append(i);
        sums[type] += CacheLedger::Get_clPoints_Index(data, i);
    }
    // Each type's total is rounded once, after its unrounded points are summed.
    for (size_t t = 0; t < sums.size(); ++t)
        data.ArrayTypePoints[t] = roundHalfAway(sums[t]);
}

} // namespace Analysis
