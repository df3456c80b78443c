#pragma once
// Sections 37 and 39: the finds of the oldest caches (earliest placed first) and of
// the hardest caches (most points first), one row per find, with an optional
// archived marker, flag, icon and the centre of the listed finds.

#include <QVector>
#include <QtGlobal>

class PageContext;
class SectionRegistry;
struct StatisticsData;

namespace Sections {

// The finds in list order: section 37 by placed date ascending (ties in find order),
// section 39 by points descending (ties latest find first).
QVector<quint32> oldestCachesOrder(const StatisticsData& data);
QVector<quint32> hardestCachesOrder(const StatisticsData& data);

void Section37_OldestCaches(PageContext& page);
void Section39_HardestCaches(PageContext& page);

void registerOldestHardestSections(SectionRegistry& registry);

} // namespace Sections
