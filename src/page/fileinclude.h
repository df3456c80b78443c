#pragma once
// Section 33: the text of a file the user has chosen, read afresh at every generation.

#include <QString>
#include <QtGlobal>

class PageContext;
class SectionRegistry;

namespace Page {

// A file must be shorter than this many bytes (25 kB) to be included.
inline constexpr qint64 kIncludeFileLimit = 25600;

void Section33_FileInclude(PageContext& page);

void registerFileIncludeSection(SectionRegistry& registry);

} // namespace Page
