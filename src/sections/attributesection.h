#pragma once
// Finds by cache attribute (27): for every chosen attribute the finds that had it
// set and negated, as two bars growing apart from the attribute's icon.

class PageContext;
class SectionRegistry;
class Settings;
struct StatisticsData;

namespace Sections {

// Chooses the attributes of the section from (27, "AttributesOn"): index i (0..65)
// when character i + 1 is "X". Called at the start of every run, so that the page
// honours the stored choice without the option page.
void AttributesOnFromSettings(const Settings& settings, StatisticsData& data);

// Only GPX 1.0.1 files carry attributes; the dispatcher calls it for those alone.
void Section27_CacheAttributes(PageContext& page);

void registerAttributeSection(SectionRegistry& registry);

} // namespace Sections
