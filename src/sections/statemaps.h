#pragma once
// The state maps of section 22: for one special country, a map of the states in which
// the user has finds, then a row with the optional centre of the finds, the count of
// states visited and the optional list of states with their flags. Two families:
// six maps drawn by scripts on the image server (Germany, Sweden, France, Austria,
// the Czech Republic, the Netherlands) and two from the visited-regions service
// (the United States, Canada). Section 22 finds a country's entry here: its folder
// of state flags, the lookup of a state's region code and the drawer of its map.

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

// The drawers. Each appends two one-cell rows to the table that section 22 has
// opened and returns the credit line for its closing row (empty for Austria, the
// Czech Republic and the Netherlands).
QString Section22_DrawStateMap_DE(PageContext& page, const StateList& states);
QString Section22_DrawStateMap_SE(PageContext& page, const StateList& states);
QString Section22_DrawStateMap_FR(PageContext& page, const StateList& states);
QString Section22_DrawStateMap_AT(PageContext& page, const StateList& states);
QString Section22_DrawStateMap_CZ(PageContext& page, const StateList& states);
QString Section22_DrawStateMap_NL(PageContext& page, const StateList& states);
QString Section22_DrawStateMap_US(PageContext& page, const StateList& states);
QString Section22_DrawStateMap_CA(PageContext& page, const StateList& states);

} // namespace Sections
