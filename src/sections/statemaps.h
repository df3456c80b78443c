#pragma once
// Where section 22 meets the state maps: the countries that have a map of their
// states, each with its folder of state flags, the lookup of a state's region code
// and the writer of its map rows. The map family provides the lookups and writers.

#include <QString>
#include <QVector>

class PageContext;
struct StatisticsData;

namespace Sections {

// The states of one country as section 22 hands them on, in their final order.
struct StateList {
    QString country;               // as the finds carry it
    QVector<QString> names;        // the row without a state already reads "<i>…</i>"
    QVector<int> counts;           // finds per row, parallel to the names
    qsizetype noStateIndex = -1;   // the row without a state; -1 when there is none
    const QVector<quint32>* finds = nullptr; // every find of the country, in find order
};

struct StateMapCountry {
    const char16_t* country;       // compared ignoring letter case
    const char16_t* flagFolder;    // "stateflags/us/20x12/", after the image-server prefix
    // The region code of a state name as the finds store it; "" for a name it does not know.
    QString (*regionCode)(const StatisticsData& data, const QString& state);
    // Appends the map rows to the table that section 22 has opened and returns the
    // credit text for its notes row.
    QString (*drawMap)(PageContext& page, const StateList& states);
};

// The entry of a country, or nullptr for a country without a state map.
const StateMapCountry* StateMapOf(const QString& country);

} // namespace Sections
