#pragma once
// Sections 10 and 12: the countries with finds on the world map and on the map of
// Europe of the visited-regions service, with the count sentence, an optional list
// of the countries and the note on left-out virtual finds.

class PageContext;
class SectionRegistry;

namespace Sections {

void Section10_CountryWorld(PageContext& page);
void Section12_CountryEurope(PageContext& page);

void registerCountryMapSections(SectionRegistry& registry);

} // namespace Sections
