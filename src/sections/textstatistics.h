#pragma once
// Section 15, the text statistics: up to 29 rows of figures in sentences (counts,
// phases, busiest days, distances, positions, oldest and newest cache, logs and
// archived caches), each switched on by its own setting.

#include <QString>

class PageContext;
class SectionRegistry;

namespace Sections {

void Section15_TextStatistic(PageContext& page);

// The opening of a row: its caption cell (the page text of the key) and the opening
// of the value cell. Leaves the caption in the language buffer.
void Section15_LeftColumn(PageContext& page, const QString& captionKey);

void registerTextStatisticsSection(SectionRegistry& registry);

} // namespace Sections
