#pragma once
// Queries over the finds that the page sections and the editors ask on demand:
// the geographic centre, the countries of the finds, the special-cache lookup,
// the state of the special-cache list filter and repeated-digit numbers.

#include "model/appstate.h"
#include "model/statisticsdata.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <optional>

class Settings;

namespace Analysis {

struct GeoCenter {
    double latitude = 0.0;
    double longitude = 0.0; // -180..180
};

// Mean position of the finds (of one country, or of all with an empty country),
// virtual and locationless finds only when the section's switches are on (a
// missing switch counts as off here). Longitudes are unwrapped against the running
// mean, so finds on both sides of the 180th meridian centre near it. No value
// when no find is accepted.
std::optional<GeoCenter> Get_Geographic_Center(const StatisticsData& data, const Settings& settings, int section,
                                               const QString& country);

// The same over the given finds only (one country's finds, for example).
std::optional<GeoCenter> Get_Geographic_Center(const StatisticsData& data, const Settings& settings, int section,
                                               const QVector<quint32>& finds);

// The finds of every country text (letter case ignored), each group in find order,
// gathered in one pass so that a section asking country by country scans the finds once.
class CountryFinds {
public:
    explicit CountryFinds(const StatisticsData& data);
    // The finds of the country; empty when no find carries it.
    const QVector<quint32>& of(const QString& country) const;

private:
    QHash<QString, qsizetype> m_groupOf; // folded country text -> group
    QVector<QVector<quint32>> m_groups;
};

// Puts the distinct country texts of all finds into list, in ascending text order,
// and returns their number; with no finds the list keeps what it held.
qint64 Get_Countries_NameList(const StatisticsData& data, QVector<QString>& list);
// Finds in the country, leaving out virtual or locationless ones on request.
quint32 Get_Countries_CountFinds(const StatisticsData& data, const QString& country, bool includeVirtual,
                                 bool includeLocationless);

// The first entry of special-cache list `list` that holds the find; -1 when none.
qint64 Get_IndexOfSpecialCache(const AppState& app, qint64 list, qint64 findIndex);

// Puts the special-cache list filter into its neutral state.
void FilterReset(StatisticsData& data);
// Whether any part of the list filter is switched on (range bounds not looked at).
bool FilterIsActive(const StatisticsData& data);
// Whether the find passes the list filter; `inList` tells whether it is an entry of
// the chosen special-cache list. Ranges compare the stored ratings (times two),
// both bounds inclusive, so a lower bound above the upper one lets nothing through;
// the texts must occur in the name or log text as the list shows them (references
// read as a browser reads them), letter case ignored. The neutral
// filter lets every find through; an index at or beyond CountFounds none.
bool FilterAccepts(const StatisticsData& data, quint32 findIndex, bool inList);

// True for 11..99999 written with one repeated digit (2 to 5 digits).
bool IsRepDigit(qint64 number);

} // namespace Analysis
