/*
 * Finds the calendar day whose finds cover the most distinct cache types, countries or states.
 * FindsByDay hands out each day's find indexes as a span. It reuses the grouping that
 * GroupFindsByDay stored in the data when that grouping still matches the finds, and otherwise
 * builds its own with a counting sort. walkDays steps through the calendar and skips any day with
 * too few finds to beat the best. It calls an examine function for each remaining day and an adopt
 * function when a day becomes the best. Each public calculation supplies these two functions:
 * examine collects the day's distinct values into a working buffer, and adopt copies that buffer
 * out as the result.
 */
#include "analysis/mostdistinct.h"

#include "analysis/passutil.h"
#include "model/text.h"
#include "settings/settings.h"

#include <span>
#include <vector>

namespace Analysis {

namespace {

// The finds of each calendar day: the grouping of the analysis when it matches the
// finds, else one made for this walk.
class FindsByDay {
public:
    explicit FindsByDay(const StatisticsData& data)
        : m_firstDay(QDate(kFirstCalendarYear, 1, 1).toJulianDay())
    {
        // Reuse needs both a matching find count and a start table of exactly days + 1 entries
        // (days = end − first + 1, hence + 2). Otherwise a grouping made before new finds or for
        // another year range would return wrong indexes.
        if (data.DayFindsOf == qint64(data.CountFounds)
            && data.DayFindsStart.size() == size_t(calendarEnd(data).toJulianDay() - m_firstDay + 2)) {
            m_start = &data.DayFindsStart;
            m_finds = &data.DayFinds;
        } else {
            // m_start and m_finds then point at this object's own vectors; in the reuse case they
            // point into data, so data must outlive the object.
            group(data, m_ownStart, m_ownFinds);
            m_start = &m_ownStart;
            m_finds = &m_ownFinds;
        }
    }

    // A counting sort of the finds by day, in ascending find index.
    static void group(const StatisticsData& data, std::vector<quint32>& start, std::vector<quint32>& finds)
    {
        const qint64 firstDay = QDate(kFirstCalendarYear, 1, 1).toJulianDay();
        const qint64 days = calendarEnd(data).toJulianDay() - firstDay + 1;
        std::vector<qint64> dayOf(data.CountFounds, -1);
        start.assign(size_t(days) + 1, 0);
        for (quint32 i = 0; i < data.CountFounds; ++i) {
            const QDate date = parseIsoDate(data.ArrayFoundDate.at(qsizetype(i)));
            // A find whose date does not parse, or lies outside the calendar, keeps dayOf −1 and
            // appears on no day.
            const qint64 day = date.isValid() ? date.toJulianDay() - firstDay : -1;
            if (day < 0 || day >= days)
                continue;
            dayOf[i] = day;
            // Counting in start[day + 1] and then taking running sums leaves start[day] as the
            // day's first position. Example: find 1 on day 1 and finds 0 and 2 on day 3 give start
            // 0,0,1,1,3 and finds 1,0,2.
            ++start[size_t(day) + 1];
        }
        for (size_t k = 1; k < start.size(); ++k)
            start[k] += start[k - 1];
        finds.resize(start.back());
        // next holds each day's next free slot; filling in ascending i keeps each day's finds in
        // find order.
        std::vector<quint32> next(start.begin(), start.end() - 1);
        for (quint32 i = 0; i < data.CountFounds; ++i) {
            if (dayOf[i] >= 0)
                finds[next[size_t(dayOf[i])]++] = i;
        }
    }

    std::span<const quint32> finds(const QDate& date) const
    {
        const qint64 day = date.toJulianDay() - m_firstDay;
        // A day before the first year or after the calendar end gives an empty span, so callers
        // loop zero times.
        if (day < 0 || size_t(day) + 1 >= m_start->size())
            return {};
        return std::span<const quint32>(*m_finds).subspan((*m_start)[size_t(day)],
                                                           (*m_start)[size_t(day) + 1] - (*m_start)[size_t(day)]);
    }

private:
    qint64 m_firstDay;
    const std::vector<quint32>* m_start = nullptr; // first position of each day, one past the end last
    const std::vector<quint32>* m_finds = nullptr;
    std::vector<quint32> m_ownStart;
    std::vector<quint32> m_ownFinds;
};

// Visits every day of the calendar whose number of finds (all finds, no filter)
// exceeds the best distinct count so far; examine(date) returns that day's
// distinct count, and the day becomes the best when it reaches the best count
// (so of two examined days with equal counts the later one wins).
template <typename Examine, typename Adopt>
void walkDays(const StatisticsData& data, quint32& best, QDate& bestDate, Examine examine, Adopt adopt)
{
    best = 0;
    const QDate last = calendarEnd(data);
    for (QDate date(kFirstCalendarYear, 1, 1); date <= last; date = date.addDays(1)) {
        const quint32 finds = data.ArrayDateCount.countOn(data.Years, date);
        // A day cannot hold more distinct values than finds, so a day whose total is at most the
        // best is not examined. With best starting at 0, days without finds are never examined,
        // and bestDate stays as it was when no day is.
        if (best >= finds)
            continue;
        const quint32 distinct = examine(date);
        // Because of >=, a later day with an equal count replaces the earlier one, and adopt
        // copies that day's working set.
        if (distinct >= best) {
            best = distinct;
            bestDate = date;
            adopt();
        }
    }
}

QVector<QString> mostDistinctTexts(StatisticsData& data, const Settings& settings, const TextColumn& values,
                                   quint32& best, QDate& bestDate)
{
    const SectionFilter filter(settings, 15);
    const FindsByDay days(data);
    // Returned as is when no day is examined: one empty text.
    QVector<QString> result{QString()};
    QVector<QString> working;
    TextIndex seen;
    walkDays(
        data, best, bestDate,
        [&](const QDate& date) {
            working.clear();
            // working and seen are reused from day to day. The views in seen point into values,
            // which stays unchanged during the walk.
            seen.clear();
            for (quint32 m : days.finds(date)) {
                if (!filter.accepts(data, m))
                    continue;
                const QStringView value = values.at(qsizetype(m));
                // findOrAdd returns working.size() only for a text not yet met that day, ignoring
                // case. So "Germany" and "GERMANY" count once, and the first spelling is kept.
                if (seen.findOrAdd(value, working.size()) == working.size())
                    working.append(value.toString());
            }
            return quint32(working.size());
        },
        [&] { result = working; });
    return result;
}

} // namespace

void GroupFindsByDay(StatisticsData& data)
{
    FindsByDay::group(data, data.DayFindsStart, data.DayFinds);
    // Recording the find count lets FindsByDay reuse this grouping until the number of finds
    // changes.
    data.DayFindsOf = data.CountFounds;
}

std::array<bool, kCacheTypeCount> Calc_MostCacheTypes(StatisticsData& data)
{
    const FindsByDay days(data);
    std::array<bool, kCacheTypeCount> result{};
    std::array<bool, kCacheTypeCount> working{};
    walkDays(
        data, data.CountMostCacheTypes, data.DateMostCacheTypes,
        [&](const QDate& date) {
            working.fill(false);
            for (quint32 m : days.finds(date)) {
                const size_t type = data.ArrayFoundType.at(qsizetype(m));
                // Type codes beyond the array are ignored, so no write goes out of range.
                if (type < working.size())
                    working[type] = true;
            }
            quint32 distinct = 0;
            for (bool present : working)
                distinct += present ? 1 : 0;
            return distinct;
        },
        [&] { result = working; });
    return result;
}

QVector<QString> Calc_MostCountries(StatisticsData& data, const Settings& settings)
{
    return mostDistinctTexts(data, settings, data.ArrayFoundCountry, data.CountMostCountries, data.DateMostCountries);
}

QVector<QString> Calc_MostStates(StatisticsData& data, const Settings& settings)
{
    return mostDistinctTexts(data, settings, data.ArrayFoundState, data.CountMostStates, data.DateMostStates);
}

} // namespace Analysis
