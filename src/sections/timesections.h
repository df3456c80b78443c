#pragma once
// Sections over time: the finds by year (2), by month (3) and the milestones (4).

#include <QVector>
#include <QtGlobal>

class PageContext;
class SectionRegistry;

namespace Sections {

// Bar charts of the finds per year in blocks of ten years, ending with the later of
// the last find's year and today's year, with totals and averages per block.
void Section02_FoundsYear(PageContext& page);
// One chart of the twelve months per year, the newest year first.
void Section03_FoundsMonth(PageContext& page);
// The overall milestone table, then one table per cache type switched on.
void Section04_Milestones(PageContext& page);
// The milestone table of one cache type; `finds` holds the indexes of that type's
// finds in find order. A type without finds has no table.
void Section04_MilestonesType(PageContext& page, quint8 typeCode, const QVector<quint32>& finds);

void registerTimeSections(SectionRegistry& registry);

} // namespace Sections
