#pragma once
// Ranked lists: the finds by cache owner (9), by country (13) and by distance band
// from home (14).

class PageContext;
class SectionRegistry;

namespace Sections {

// The top owners by finds, in one table or halved into two side by side, and a
// footer on the finds of the owners left out (naming them with "ShowOther").
void Section09_OwnerList(PageContext& page);
// The countries of the finds, the most finds first; with "SeperateFirst" the top
// country alone and the others under a title row of their own.
void Section13_CountryList(PageContext& page);
// The finds per distance band from home, the average distance and the notes on finds
// without a home and on left-out virtual finds. Stores CountBestDistance.
void Section14_Distance(PageContext& page);

void registerListSections(SectionRegistry& registry);

} // namespace Sections
