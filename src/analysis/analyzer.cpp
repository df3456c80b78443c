#include "analysis/analyzer.h"

#include "analysis/findlist.h"
#include "analysis/mostdistinct.h"
#include "analysis/passutil.h"
#include "model/cacheledger.h"
#include "settings/settings.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <vector>

namespace Analysis {

namespace {

const QDate kFutureSentinel(2050, 1, 1);
const QDate kPastSentinel(1900, 1, 1);

// Reorders the first order.size() elements of one per-find array (element i takes the
// value at order[i]); elements beyond them (never in use) stay where they are. In
// place, one cycle of the permutation at a time: no second copy of every array.
template <typename Vector>
auto* elementsOf(Vector& values)
{
    return values.data();
}

// A text column's order is that of its places.
TextColumn::Span* elementsOf(TextColumn& values)
{
    return values.spans();
}

template <typename Vector>
void applyOrder(Vector& values, const std::vector<quint32>& order)
{
    if (size_t(values.size()) < order.size())
        values.resize(qsizetype(order.size()));
    auto* v = elementsOf(values);
    std::vector<bool> placed(order.size());
    for (size_t start = 0; start < order.size(); ++start) {
        if (placed[start] || order[start] == start)
            continue;
        auto held = std::move(v[start]);
        size_t i = start;
        while (order[i] != start) {
            placed[i] = true;
            v[i] = std::move(v[order[i]]);
            i = order[i];
        }
        placed[i] = true;
        v[i] = std::move(held);
    }
}

// The permutation that sorts the finds by their sort keys, ignoring letter case; of
// equal keys the one earlier in the file comes first.
std::vector<quint32> sortOrder(const TextColumn& sortIds, quint32 n)
{
    std::vector<quint32> order(n);
    std::iota(order.begin(), order.end(), 0u);
    // The import's keys ("YYYY-MM-DD:" and a 12-digit log id) are short ASCII texts;
    // packed side by side they sort without chasing a pointer per comparison.
    struct Packed {
        std::array<char, 32> key;
        quint32 index;
    };
    std::vector<Packed> packed(n);
    bool compact = true;
    for (quint32 i = 0; i < n && compact; ++i) {
        // An ASCII key folds by its capitals alone.
        const QStringView key = sortIds.at(qsizetype(i));
        Packed& p = packed[i];
        p.key.fill(0);
        p.index = i;
        compact = size_t(key.size()) <= p.key.size();
        for (qsizetype k = 0; k < key.size() && compact; ++k) {
            const char16_t c = key[k].unicode();
            compact = c > 0 && c < 128;
            p.key[size_t(k)] = char(c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c);
        }
    }
    if (compact) {
        std::sort(packed.begin(), packed.end(), [](const Packed& a, const Packed& b) {
            const int c = std::memcmp(a.key.data(), b.key.data(), a.key.size());
            return c < 0 || (c == 0 && a.index < b.index);
        });
        for (quint32 i = 0; i < n; ++i)
            order[i] = packed[i].index;
        return order;
    }
    std::vector<QString> keys(n);
    for (quint32 i = 0; i < n; ++i)
        keys[i] = foldedKey(sortIds.at(qsizetype(i)));
    std::stable_sort(order.begin(), order.end(), [&keys](quint32 a, quint32 b) { return keys[a] < keys[b]; });
    return order;
}

// Whether a log text holds " FTF", letters in any case, as the program's text search
// finds it. Log texts are long, so they are scanned once for a blank and the three
// letters compared in place (no character outside ASCII folds to f or t).
bool mentionsFirstToFind(QStringView text)
{
    auto is = [](QChar c, char16_t lower) { return (c.unicode() | 0x20) == lower; };
    for (qsizetype i = 0; i + 3 < text.size(); ++i) {
        if (text[i] == u' ' && is(text[i + 1], u'f') && is(text[i + 2], u't') && is(text[i + 3], u'f'))
            return true;
    }
    return false;
}

} // namespace

void CountFindsPerDate(StatisticsData& data, const QDate& today)
{
    const quint32 n = data.CountFounds;
    std::vector<QDate> dates(n);
    int lastYear = std::max(today.year(), data.Years.lastYear);
    for (quint32 i = 0; i < n; ++i) {
        dates[i] = parseIsoDate(data.ArrayFoundDate.at(qsizetype(i)));
        if (dates[i].isValid())
            lastYear = std::max(lastYear, dates[i].year());
    }
    // A date past the year after today is no real find's: not counted, and no reason
    // to widen the tables.
    data.extendCalendar(std::min(lastYear, latestFindYear(today)));
    // Counted from scratch, so a repeated analysis of one import counts nothing twice.
    data.ArrayDateCount.reset(data.Years);
    data.ArrayWeekdayCount.fill(0);
    for (const QDate& date : dates) {
        if (!date.isValid())
            continue;
        // QDate numbers Monday 1 to Sunday 7, the cells of the weekday table.
        ++data.ArrayWeekdayCount[size_t(date.dayOfWeek())];
        data.ArrayDateCount.count(data.Years, date);
    }
}

void WalkCalendar(StatisticsData& data, const QDate& today)
{
    const YearRange years = data.Years;
    data.CountFoundsYear.reset(years);
    data.CountDaysYear.reset(years);
    data.CountFoundsMonth.reset(years);
    data.CountDaysMonth.reset(years);
    data.MaxFoundsMonth.reset(years);
    data.MaxFoundsYear = 0;
    data.MaxFoundsAllMonth = 0;
    data.CountDays = 0;
    data.CountBestDay = 0;
    data.CountBestCacheRun = 0;
    data.CountBestCachePause = 0;
    data.LastActivityDays = 0;
    data.DateFirstFound = kFutureSentinel;
    data.DateLastFound = kPastSentinel;

    // A file without its own date ends the walk today.
    const QDate end = data.DateGPXFile.isValid() ? data.DateGPXFile : today;

    QDate runStart;   // invalid while no run is open
    quint32 runLength = 0;
    QDate pauseStart; // invalid while no pause is open
    quint32 pauseLength = 0;
    bool stopped = false;

    auto stop = [&] {
        if (runStart.isValid()) {
            data.LastActivityDays = runLength;
            if (data.CountBestCacheRun < runLength) {
                data.CountBestCacheRun = runLength;
                data.DateCacheRunStart = runStart;
            }
        } else {
            data.LastActivityDays = pauseLength;
        }
    };

    for (int year = kFirstCalendarYear; year <= years.lastYear && !stopped; ++year) {
        const int y = years.index(year);
        for (int month = 1; month <= 12 && !stopped; ++month) {
            const int days = QDate(year, month, 1).daysInMonth();
            for (int day = 1; day <= days; ++day) {
                const QDate date(year, month, day);
                if (date > end) {
                    stop();
                    stopped = true;
                    break;
                }
                const quint32 count = data.ArrayDateCount(y, month, day);
                if (count == 0) {
                    if (data.CountDays == 0)
                        continue; // days before the first caching day are no pause
                    if (!pauseStart.isValid()) {
                        pauseStart = date;
                        data.DateLastActivityStart = date;
                        data.LastActivityWasRun = false;
                        if (data.CountBestCacheRun < runLength) {
                            data.CountBestCacheRun = runLength;
                            data.DateCacheRunStart = runStart;
                        }
                        runStart = QDate();
                        runLength = 0;
                    }
                    ++pauseLength;
                    continue;
                }
                if (!runStart.isValid()) {
                    runStart = date;
                    data.DateLastActivityStart = date;
                    data.LastActivityWasRun = true;
                    if (data.CountBestCachePause < pauseLength) {
                        data.CountBestCachePause = pauseLength;
                        data.DateCachePauseStart = pauseStart;
                    }
                    pauseStart = QDate();
                    pauseLength = 0;
                }
                ++runLength;
                if (data.CountBestDay < count) {
                    data.DateBestCacheDay = date;
                    data.CountBestDay = count;
                }
                data.CountFoundsMonth(y, month) += count;
                data.CountDaysMonth(y, month) += 1;
                data.CountDays += 1;
                if (data.DateFirstFound > date)
                    data.DateFirstFound = date;
                if (data.DateLastFound < date)
                    data.DateLastFound = date;
            }
            const quint32 monthFinds = data.CountFoundsMonth(y, month);
            data.CountFoundsYear(y) += monthFinds;
            data.CountDaysYear(y) += data.CountDaysMonth(y, month);
            data.MaxFoundsMonth(y) = std::max(data.MaxFoundsMonth(y), monthFinds);
            data.MaxFoundsAllMonth = std::max(data.MaxFoundsAllMonth, monthFinds);
        }
        data.MaxFoundsYear = std::max(data.MaxFoundsYear, data.CountFoundsYear(y));
    }
    // A file dated beyond the calendar still has a run or pause in progress at its end.
    if (!stopped)
        stop();
}

void SortFinds(StatisticsData& data)
{
    const quint32 n = data.CountFounds;
    if (data.ArrayFoundSortID.size() < qsizetype(n))
        data.ArrayFoundSortID.resize(qsizetype(n));
    const std::vector<quint32> order = sortOrder(data.ArrayFoundSortID, n);
    if (std::is_sorted(order.begin(), order.end()))
        return; // already in order

    applyOrder(data.ArrayFoundSortID, order);
    applyOrder(data.ArrayFoundPoints, order);
    applyOrder(data.ArrayFoundArchived, order);
    applyOrder(data.ArrayFoundCountry, order);
    applyOrder(data.ArrayFoundState, order);
    applyOrder(data.ArrayFoundContainer, order);
    applyOrder(data.ArrayFoundLogID, order);
    applyOrder(data.ArrayFoundLogText, order);
    applyOrder(data.ArrayFoundLogWords, order);
    applyOrder(data.ArrayFoundCode, order);
    applyOrder(data.ArrayFoundDate, order);
    applyOrder(data.ArrayFoundTime, order);
    applyOrder(data.ArrayFoundDistance, order);
    applyOrder(data.ArrayFoundName, order);
    applyOrder(data.ArrayFoundType, order);
    applyOrder(data.ArrayFoundCacheDate, order);
    applyOrder(data.ArrayFoundLatitude, order);
    applyOrder(data.ArrayFoundLongitude, order);
    applyOrder(data.ArrayFoundDifficulty, order);
    applyOrder(data.ArrayFoundTerrain, order);
    applyOrder(data.ArrayFoundOwner, order);
    // ArrayFoundAttributes keeps the file order: its one reader totals it over all finds.
}

void RankOwners(StatisticsData& data)
{
    const qsizetype n = std::min({qsizetype(data.CountOwners), data.ArrayOwnersName.size(),
                                  data.ArrayOwnersID.size(), data.ArrayOwnersCount.size()});
    std::vector<quint32> order(size_t(std::max<qsizetype>(n, 0)));
    std::iota(order.begin(), order.end(), 0u);
    const QVector<qint64>& counts = data.ArrayOwnersCount;
    // Owners with equal counts keep the order in which the file named them.
    std::stable_sort(order.begin(), order.end(), [&counts](quint32 a, quint32 b) { return counts[a] > counts[b]; });
    applyOrder(data.ArrayOwnersName, order);
    applyOrder(data.ArrayOwnersID, order);
    applyOrder(data.ArrayOwnersCount, order);
    data.CountBestOwner = n > 0 ? quint32(std::max<qint64>(data.ArrayOwnersCount[0], 0)) : 0;
}

void CountDaysTotal(StatisticsData& data, const QDate& today)
{
    // Real days from the first caching day to today, that day itself not added.
    if (data.CountDays == 0 || !data.DateFirstFound.isValid() || !today.isValid()) {
        data.CountDaysTotal = 0;
        return;
    }
    data.CountDaysTotal = quint32(std::max<qint64>(data.DateFirstFound.daysTo(today), 0));
}

void FindOldestNewestCache(StatisticsData& data, const Settings& settings, const QDate& today)
{
    const SectionFilter filter(settings, 15);
    data.DateOldestCache = kFutureSentinel;
    data.DateNewestCache = kPastSentinel;
    for (quint32 k = 0; k < data.CountFounds; ++k) {
        // Placed dates are "YYYY-MM-DD" texts, whose text order is the calendar order.
        const QDate placed = parseIsoDate(data.ArrayFoundCacheDate.at(qsizetype(k)));
        if (!placed.isValid())
            continue;
        if (placed < data.DateOldestCache && placed.year() > 1998 && filter.accepts(data, k)) {
            data.DateOldestCache = placed;
            data.CacheOldest = k;
        }
        if (placed > data.DateNewestCache && filter.accepts(data, k)) {
            // An event announced for a day after today has not been attended yet.
            if (CacheLedger::Get_Cache_IsEvent(data, k) && placed > today)
                continue;
            data.DateNewestCache = placed;
            data.CacheNewest = k;
        }
    }
}

bool HasOldestCache(const StatisticsData& data)
{
    return data.DateOldestCache.isValid() && data.DateOldestCache != kFutureSentinel;
}

bool HasNewestCache(const StatisticsData& data)
{
    return data.DateNewestCache.isValid() && data.DateNewestCache != kPastSentinel;
}

void CountVirtualFinds(StatisticsData& data)
{
    data.CountVirtuals = 0;
    const quint32 n = data.CountFounds;
    for (quint32 k = 0; k < n; ++k) {
        if (CacheLedger::Get_Cache_IsVirtual(data, k))
            ++data.CountVirtuals;
    }
}

void ScanFirstToFind(const StatisticsData& data, Settings& settings, AppState& app)
{
    const QString lastChecked = QStringLiteral("LastCheckedCache");
    // The finds below the stored count were scanned by an earlier import; a negative
    // value (only by editing the file) scans from the first find.
    const qint64 first = std::max<qint64>(settings.Settings_Get_Integer(18, lastChecked), 0);
    if (first >= qint64(data.CountFounds))
        return;
    if (app.SpecialCacheListCount < 1)
        app.SpecialCache_AppendList(QStringLiteral("FTF"));
    // A rescan (the count set back) meets finds the list holds already: each stays once.
    QHash<qint64, qint64> listed = FirstEntryOfFinds(app, 0);
    for (quint32 l = quint32(first); l < data.CountFounds; ++l) {
        if (!listed.contains(qint64(l)) && mentionsFirstToFind(data.ArrayFoundLogText.at(qsizetype(l)))) {
            app.SpecialCache_AppendEntry(0, l, QString());
            listed.insert(qint64(l), app.SpecialCacheCount[0] - 1);
        }
    }
    settings.Settings_Set_Integer(18, lastChecked, data.CountFounds);
}

void AnalyzeStatistics(StatisticsData& data, Settings& settings, AppState& app, const QDate& today)
{
    CountFindsPerDate(data, today);
    WalkCalendar(data, today);
    SortFinds(data);
    GroupFindsByDay(data);
    RankOwners(data);
    CountDaysTotal(data, today);
    FindOldestNewestCache(data, settings, today);
    CountVirtualFinds(data);
    ScanFirstToFind(data, settings, app);
}

} // namespace Analysis
