#pragma once
// Award badges (32): one badge image per badge kind, drawn by the badge service's
// script on the maker's server from the points reached in that kind.

#include <QString>

class PageContext;
class SectionRegistry;

namespace Sections {

// The badge service that the section credits.
QString BadgeServiceAddress();

// Badges of kinds with no points, and with (32, "HideBadgePappe") on those below
// their level, are left out; big badges stand at most seven to a table.
void Section32_Badges_MGT(PageContext& page);

void registerBadgeSection(SectionRegistry& registry);

} // namespace Sections
