#pragma once
// Section 21: every find sorted into five difficulty/terrain rating classes, with
// count, share and bar per class and a legend of the class rules.

class PageContext;
class SectionRegistry;
struct StatisticsData;

#include <array>
#include <QtGlobal>

namespace Sections {

// The class of a find from its stored ratings (rating x 2): 0 easy .. 4 hardcore.
int ratingClass(int difficulty, int terrain);
// The finds of every class, class 0 first.
std::array<qint64, 5> ratingClassCounts(const StatisticsData& data);

void Section21_CacheRatingDT(PageContext& page);

void registerRatingSection(SectionRegistry& registry);

} // namespace Sections
