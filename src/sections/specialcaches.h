#pragma once
// Section 18: one table per special-cache list that is switched on, its finds in
// found order (the latest ones only when the list is limited), with time lags,
// comments, and a footer of count, distances from home and centre.

class PageContext;
class SectionRegistry;

namespace Sections {

// The section of list `list`; nothing for a list number the user's lists do not hold.
void Section18_SpecialCaches(PageContext& page, int list);

void registerSpecialCacheSection(SectionRegistry& registry);

} // namespace Sections
