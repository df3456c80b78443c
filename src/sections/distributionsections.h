#pragma once
// Distribution tables: the finds by weekday and container (5) and by cache type (6).

class PageContext;
class SectionRegistry;

namespace Sections {

// Two bar tables side by side, weekdays and containers, each with its group sums.
// Stores the two bar scales, CountBestWeekday and CountBestContainer.
void Section05_WeekdayContainer(PageContext& page);
// The finds per cache type, by count or by type code; in the separated mode the
// Traditional type first, set against all others, then the others one by one.
// The import's per-type arrays are left as they are.
void Section06_CacheType(PageContext& page);

void registerDistributionSections(SectionRegistry& registry);

} // namespace Sections
