#pragma once
// Calendar sections: the finds by calendar day (23) and the found caches by year and
// month of their placement (26), each with a variant with totals.

class PageContext;
class SectionRegistry;

namespace Sections {

// Finds per calendar day over all years, with the count of days found out of 366.
void Section23_MatrixDaysCached(PageContext& page);
void Section23_MatrixDaysCached_WT(PageContext& page);

// Finds per month of placement, one row per year from 2000 to today's year; the
// months before May 2000 and after the current month show "-".
void Section26_MatrixDaysPlaced(PageContext& page);
void Section26_MatrixDaysPlaced_WT(PageContext& page);

void registerCalendarSections(SectionRegistry& registry);

} // namespace Sections
