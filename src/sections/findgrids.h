#pragma once
// Every find as a small linked picture, 40 to a row in find order: the cache-type
// icon grid (35) and the country flag grid (38).

class PageContext;
class SectionRegistry;

namespace Sections {

// Each icon links to the cache page and names the code, difficulty and terrain.
// (35, "ShowPoints") tints every cell by the find's points; (35, "ConcatDays")
// frames the finds of one day as one block.
void Section35_CacheTypeList(PageContext& page);
// The same grid with the flag of each find's country; a country the world table
// does not know gives an empty flag name.
void Section38_CacheCountryList(PageContext& page);

void registerFindGrids(SectionRegistry& registry);

} // namespace Sections
