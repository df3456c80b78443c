#pragma once
// The state maps of section 22: for one special country, a map of the states in which
// the user has finds, then a row with the optional centre of the finds, the count of
// states visited and the optional list of states with their flags. Two families:
// six maps drawn by scripts on the image server (Germany, Sweden, France, Austria,
// the Czech Republic, the Netherlands) and two from the visited-regions service
// (the United States, Canada). Each drawer appends two one-cell rows to the table
// that section 22 has opened and returns the credit line for its closing row.

#include <QString>
#include <QVector>

class PageContext;

namespace Sections {

// The states of one country as section 22 hands them on, in their final order.
struct StateRows {
    QString country;             // as the finds carry it
    QVector<QString> names;      // the row without a state already reads "<i>...</i>"
    QVector<int> counts;         // finds per row, parallel to the names; none is 0
    qsizetype noStateIndex = -1; // the row without a state; -1 when there is none
};

QString Section22_DrawStateMap_DE(PageContext& page, const StateRows& rows);
QString Section22_DrawStateMap_SE(PageContext& page, const StateRows& rows);
QString Section22_DrawStateMap_FR(PageContext& page, const StateRows& rows);
QString Section22_DrawStateMap_AT(PageContext& page, const StateRows& rows);
QString Section22_DrawStateMap_CZ(PageContext& page, const StateRows& rows);
QString Section22_DrawStateMap_NL(PageContext& page, const StateRows& rows);
QString Section22_DrawStateMap_US(PageContext& page, const StateRows& rows);
QString Section22_DrawStateMap_CA(PageContext& page, const StateRows& rows);

} // namespace Sections
