#pragma once
// Section 24: up to four bar charts of the 36 months of the three years that end
// with the year of the latest find: total and average points, average difficulty
// and average terrain. One chart frame; each chart brings its title, its month
// value and its bar height.

class PageContext;
class SectionRegistry;

namespace Sections {

// The enabled charts in their fixed order: total, average, difficulty, terrain.
void Section24_3YearGraphics(PageContext& page);

void Section24_PointsTotal(PageContext& page);
void Section24_PointsAvg(PageContext& page);
void Section24_DifficultyAvg(PageContext& page);
void Section24_TerrainAvg(PageContext& page);

void registerMonthCharts(SectionRegistry& registry);

} // namespace Sections
