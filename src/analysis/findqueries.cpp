/*
 * Answers questions about the finds on demand, reading StatisticsData, AppState and the section
 * switches in Settings; only FilterReset writes anything. Both geographic-centre overloads hand
 * meanPosition a visitor that decides which finds are offered, and meanPosition applies the
 * virtual and locationless switches and averages the positions. Country texts are compared with
 * sameText or grouped through TextIndex and foldedKey, so letter case does not split them. The
 * list filter lives in StatisticsData's Filter fields: FilterReset sets them, FilterIsActive reads
 * the switches and texts, and FilterAccepts checks one find against all of them.
 */
#include "analysis/findqueries.h"

#include "analysis/passutil.h"
#include "model/cacheledger.h"
#include "model/html.h"
#include "model/text.h"
#include "settings/settings.h"

#include <algorithm>
#include <cmath>

namespace Analysis {

namespace {

// The mean position of the finds that `accept` lets through, visited in `forEach`'s order.
template <typename ForEach>
std::optional<GeoCenter> meanPosition(const StatisticsData& data, const Settings& settings, int section,
                                      ForEach&& forEach)
{
    // Both switches are read once, before the visit, rather than once per find.
    const bool includeVirtual = settings.Settings_Get_Boolean(section, QStringLiteral("IncludeVirtual"));
    const bool includeLocationless = settings.Settings_Get_Boolean(section, QStringLiteral("IncludeLocationless"));
    double latitudeSum = 0.0;
    double longitudeSum = 0.0;
    qint64 accepted = 0;
    forEach([&](quint32 i) {
        if (!includeVirtual && CacheLedger::Get_Cache_IsVirtual(data, i))
            return;
        if (!includeLocationless && CacheLedger::Get_Cache_IsLocationless(data, i))
            return;
        latitudeSum += data.ArrayFoundLatitude.at(qsizetype(i));
        const double longitude = data.ArrayFoundLongitude.at(qsizetype(i));
        if (accepted > 0) {
            // Unwrap against the mean of the longitudes so far: a find more than half
            // the world away counts on the mean's side of the 180th meridian.
            const double mean = longitudeSum / double(accepted);
            // Each branch adds the longitude shifted by -360, +360 or 0. For example, with 179
            // then -179 the mean is 179 and the difference is -358, so the sum becomes 179 + 181 =
            // 360 and the centre is 180 rather than 0.
            if (longitude - mean > 180.0)
                longitudeSum = (longitudeSum - 180.0) - (180.0 - longitude);
            else if (longitude - mean < -180.0)
                longitudeSum = longitude + 180.0 + (longitudeSum + 180.0);
            else
                longitudeSum = longitude + longitudeSum;
        } else {
            longitudeSum = longitude + longitudeSum;
        }
        ++accepted;
    });
    if (accepted == 0)
        return std::nullopt;
    GeoCenter center;
    center.latitude = latitudeSum / double(accepted);
    center.longitude = longitudeSum / double(accepted);
    // The unwrapped mean can leave -180..180, and one shift by a full turn brings it back.
    if (center.longitude > 180.0)
        center.longitude -= 360.0;
    else if (center.longitude < -180.0)
        center.longitude += 360.0;
    return center;
}

// The filter matches what the list shows: a stored text as a browser reads it.
bool shownTextContains(QStringView stored, const QString& part)
{
    // HTML references are decoded only when a '&' is present, so most texts are compared as
    // stored, with no new string built.
    return stored.contains(u'&') ? textContains(htmlTextAsShown(stored), part) : textContains(stored, part);
}

} // namespace

std::optional<GeoCenter> Get_Geographic_Center(const StatisticsData& data, const Settings& settings, int section,
                                               const QString& country)
{
    // An empty country offers every find; otherwise only the finds whose country equals it by
    // sameText are offered.
    return meanPosition(data, settings, section, [&](auto&& visit) {
        for (quint32 i = 0; i < data.CountFounds; ++i) {
            if (country.isEmpty() || sameText(data.ArrayFoundCountry.at(qsizetype(i)), country))
                visit(i);
        }
    });
}

std::optional<GeoCenter> Get_Geographic_Center(const StatisticsData& data, const Settings& settings, int section,
                                               const QVector<quint32>& finds)
{
    return meanPosition(data, settings, section, [&](auto&& visit) {
        for (const quint32 i : finds) {
            // Indices at or beyond CountFounds are skipped rather than read.
            if (i < data.CountFounds)
                visit(i);
        }
    });
}

CountryFinds::CountryFinds(const StatisticsData& data)
{
    TextIndex index;
    // Bounded by both CountFounds and the country array, so a shorter array just ends the pass.
    const quint32 count = std::min<quint32>(data.CountFounds, quint32(data.ArrayFoundCountry.size()));
    for (quint32 i = 0; i < count; ++i) {
        const QStringView country = data.ArrayFoundCountry[qsizetype(i)];
        // findOrAdd returns the group of an equal text seen before, or the offered next index
        // m_groups.size() for a new one. Getting that index back is what marks a new group.
        const qsizetype group = index.findOrAdd(country, m_groups.size());
        if (group == m_groups.size()) {
            m_groups.append(QVector<quint32>());
            m_groupOf.insert(foldedKey(country), group);
        }
        m_groups[group].append(i);
    }
}

const QVector<quint32>& CountryFinds::of(const QString& country) const
{
    // A static empty vector, so the returned reference stays valid for a country that no find
    // carries.
    static const QVector<quint32> none;
    const qsizetype group = m_groupOf.value(foldedKey(country), -1);
    return group < 0 ? none : m_groups[group];
}

qint64 Get_Countries_NameList(const StatisticsData& data, QVector<QString>& list)
{
    QVector<QString> names;
    TextIndex seen;
    for (quint32 j = 0; j < data.CountFounds; ++j) {
        const QStringView country = data.ArrayFoundCountry.at(qsizetype(j));
        // Each name keeps the spelling of its first find; later texts that TextIndex treats as
        // equal add nothing.
        if (seen.findOrAdd(country, names.size()) == names.size())
            names.append(country.toString());
    }
    const qint64 count = names.size();
    // The list is replaced only when the finds gave names. Otherwise its old entries remain and
    // are sorted by the next line as well.
    if (count > 0)
        list = std::move(names);
    // stable_sort keeps first-seen order among names that textLess does not tell apart.
    std::stable_sort(list.begin(), list.end(), [](const QString& a, const QString& b) { return textLess(a, b); });
    return count;
}

quint32 Get_Countries_CountFinds(const StatisticsData& data, const QString& country, bool includeVirtual,
                                 bool includeLocationless)
{
    quint32 count = 0;
    for (quint32 i = 0; i < data.CountFounds; ++i) {
        if (!sameText(data.ArrayFoundCountry.at(qsizetype(i)), country))
            continue;
        if (!includeVirtual && CacheLedger::Get_Cache_IsVirtual(data, i))
            continue;
        if (!includeLocationless && CacheLedger::Get_Cache_IsLocationless(data, i))
            continue;
        ++count;
    }
    return count;
}

qint64 Get_IndexOfSpecialCache(const AppState& app, qint64 list, qint64 findIndex)
{
    if (list < 0 || list >= app.SpecialCacheListCount || list >= app.SpecialCacheCount.size()
        || list >= app.SpecialCacheIndex.size())
        return -1;
    const QVector<qint64>& entries = app.SpecialCacheIndex.at(list);
    // Entries beyond SpecialCacheCount are ignored. The scan is linear per call, unlike the hash
    // built by FirstEntryOfFinds.
    const qint64 used = std::min<qint64>(app.SpecialCacheCount.at(list), entries.size());
    for (qint64 k = 0; k < used; ++k) {
        if (entries.at(k) == findIndex)
            return k;
    }
    return -1;
}

void FilterReset(StatisticsData& data)
{
    data.FilterSettings.fill(0);
    // The bounds 2 and 10 are ratings stored times two, so the neutral range covers 1 to 5.
    data.FilterTerrainFrom = 2;
    data.FilterTerrainTo = 10;
    data.FilterDifficultyFrom = 2;
    data.FilterDifficultyTo = 10;
    data.FilterCacheName.clear();
    data.FilterLogText.clear();
}

bool FilterIsActive(const StatisticsData& data)
{
    const bool anySwitch = std::any_of(data.FilterSettings.begin(), data.FilterSettings.end(),
                                       [](quint8 value) { return value > 0; });
    return anySwitch || !data.FilterCacheName.isEmpty() || !data.FilterLogText.isEmpty();
}

bool FilterAccepts(const StatisticsData& data, quint32 i, bool inList)
{
    if (i >= data.CountFounds)
        return false;
    const auto& f = data.FilterSettings;
    // Switches 0 and 1 have three states: 0 ignores the condition, 1 rejects the matching finds
    // (listed or archived), and 2 keeps only them.
    if ((f[0] == 1 && inList) || (f[0] == 2 && !inList))
        return false;
    const bool archived = CacheLedger::Get_Cache_IsArchived(data, i);
    if ((f[1] == 1 && archived) || (f[1] == 2 && !archived))
        return false;
    const auto outside = [](quint8 value, quint8 from, quint8 to) { return value < from || value > to; };
    // A range applies only with its switch at 1. value() gives 0 for a missing rating, which any
    // lower bound above 0 rejects.
    if (f[2] == 1 && outside(data.ArrayFoundTerrain.value(i), data.FilterTerrainFrom, data.FilterTerrainTo))
        return false;
    if (f[3] == 1
        && outside(data.ArrayFoundDifficulty.value(i), data.FilterDifficultyFrom, data.FilterDifficultyTo))
        return false;
    if (!data.FilterCacheName.isEmpty() && !shownTextContains(data.ArrayFoundName.value(i), data.FilterCacheName))
        return false;
    // The name is tested before the log text, and each only when its filter text is not empty.
    return data.FilterLogText.isEmpty() || shownTextContains(data.ArrayFoundLogText.value(i), data.FilterLogText);
}

bool IsRepDigit(qint64 number)
{
    // Two to five digits, all the same; asked for every find while the page is written.
    if (number < 10 || number > 99999)
        return false;
    // Each higher digit is compared with the last one: 777 passes, while 10 fails because 1
    // differs from 0.
    const qint64 digit = number % 10;
    for (qint64 rest = number / 10; rest > 0; rest /= 10) {
        if (rest % 10 != digit)
            return false;
    }
    return true;
}

} // namespace Analysis
