#pragma once
// The finds by calendar day of their cache's placement (31): the day matrix of the
// calendar sections on the placed-date counters, with or without totals.

class PageContext;
class SectionRegistry;

namespace Sections {

void Section31_MatrixDaysPlacedDM(PageContext& page);
void Section31_MatrixDaysPlacedDM_WT(PageContext& page);

void registerPlacedDaysSection(SectionRegistry& registry);

} // namespace Sections
