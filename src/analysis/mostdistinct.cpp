#include "analysis/mostdistinct.h"

#include "analysis/passutil.h"
#include "model/text.h"
#include "settings/settings.h"

#include <QHash>
#include <QSet>
#include <vector>

namespace Analysis {

namespace {

// The finds of each day, in ascending find index, gathered in one pass so that
// examining a day costs only its own finds.
class FindsByDay {
public:
    explicit FindsByDay(const StatisticsData& data)
    {
        for (quint32 i = 0; i < data.CountFounds; ++i) {
            const QDate date = parseDateText(data.ArrayFoundDate.at(qsizetype(i)));
            if (date.isValid())
                m_days[date.toJulianDay()].push_back(i);
        }
    }
    const std::vector<quint32>& finds(const QDate& date) const
    {
        static const std::vector<quint32> none;
        const auto it = m_days.constFind(date.toJulianDay());
        return it == m_days.constEnd() ? none : *it;
    }

private:
    QHash<qint64, std::vector<quint32>> m_days;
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
        const quint32 finds = data.ArrayDateCount(data.Years.index(date.year()), date.month(), date.day());
        if (best >= finds)
            continue;
        const quint32 distinct = examine(date);
        if (distinct >= best) {
            best = distinct;
            bestDate = date;
            adopt();
        }
    }
}

QVector<QString> mostDistinctTexts(StatisticsData& data, const Settings& settings, const QVector<QString>& values,
                                   quint32& best, QDate& bestDate)
{
    const SectionFilter filter(settings, 15);
    const FindsByDay days(data);
    QVector<QString> result{QString()};
    QVector<QString> working;
    QSet<QString> seen;
    walkDays(
        data, best, bestDate,
        [&](const QDate& date) {
            working.clear();
            seen.clear();
            for (quint32 m : days.finds(date)) {
                if (!filter.accepts(data, m))
                    continue;
                const QString& value = values.at(qsizetype(m));
                const QString key = textKey(value);
                if (seen.contains(key))
                    continue;
                seen.insert(key);
                working.append(value);
            }
            return quint32(working.size());
        },
        [&] { result = working; });
    return result;
}

} // namespace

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
