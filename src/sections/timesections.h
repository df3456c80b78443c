#pragma once
// Sections over time: the finds by year (2) and by month (3).

class PageContext;
class SectionRegistry;

namespace Sections {

// Bar charts of the finds per year in blocks of ten years, ending with the later of
// the last find's year and today's year, with totals and averages per block.
void Section02_FoundsYear(PageContext& page);
// One chart of the twelve months per year, the newest year first.
void Section03_FoundsMonth(PageContext& page);
void registerTimeSections(SectionRegistry& registry);

} // namespace Sections
