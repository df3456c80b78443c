#pragma once
// The rules behind the section list of page 2, apart from the widgets (its order is
// the page's, SectionRegistry::storedOrder): the title and option page of each
// section, which rows stay in place, and the attribute choice of section 27 as the one text it is stored in.

#include <QString>

#include <array>
#include <vector>

namespace SectionList {

// The section's title in the list (empty for a section without a row).
QString title(int section);

// The value of the option page panel for a section (0: the common hint page). Section
// 27 shows its attribute page only for a finds file of GPX version "1.0.1".
int optionPage(int section, const QString& gpxFileVersion);

// Rows that stay in place: the three on top and the last one.
constexpr int FixedTopRows = 3;
bool isFixedRow(int row, int rowCount);
// True when a drag of row `from` to row `to` must be refused.
bool refusesMove(int from, int to, int rowCount);

// The attribute choice as stored: "X" at position i + 1 chooses attribute index i
// (0 to 65), "-" leaves it out (read by Sections::AttributesOnFromSettings).
constexpr int AttributeCount = 66;
QString attributesText(const std::array<bool, AttributeCount>& chosen);
// Attribute indexes listed in the attribute list, in order (15 is no attribute).
std::vector<int> listedAttributes();

} // namespace SectionList
