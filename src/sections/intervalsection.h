#pragma once
// The shortest time for N consecutive finds (36), for N from 10 to 10000.

class PageContext;
class SectionRegistry;

namespace Sections {

// One row per count, each with the fewest days and the first and last date of the
// earliest run that took them; counts not reached show " - " or, with (36,
// "HideEmpty") on, no row.
void Section36_ShortestInterval(PageContext& page);

void registerIntervalSection(SectionRegistry& registry);

} // namespace Sections
