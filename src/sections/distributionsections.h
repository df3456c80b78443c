#pragma once
// Distribution tables: the finds by weekday and container (5), by cache type (6),
// by difficulty and terrain (7) and the difficulty/terrain matrix (8).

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

// Two bar tables side by side, difficulty and terrain, each with its average rating
// over the finds it counts. Stores CountBestDifficulty and CountBestTerrain.
void Section07_DiffTerr(PageContext& page);
// Difficulty by terrain: the count of every combination, shaded on a gradient or in
// the bar colours, row and column totals, the grand total and the combinations found.
void Section08_DiffTerrMatrix(PageContext& page);

void registerDistributionSections(SectionRegistry& registry);

} // namespace Sections
