#pragma once
// The body of the page: the personal header, every enabled section in the user's
// order, the personal footer.

#include <QString>

class PageContext;

namespace Page {

// How the dispatcher writes a section.
enum class SectionKind {
    None,       // retired, or written elsewhere (headline, statistics header, personal header and footer)
    Plain,      // one generator call
    PerList,    // once per enabled special-cache list
    PerMap,     // once per enabled user map
    PerCountry, // once per country of the finds
    Totals,     // the generator with totals when (N, "ShowTotals") is on
    Attributes, // only for GPX 1.0.1 files, which carry attributes
};

struct SectionEntry {
    int number;
    SectionKind kind;
    const char16_t* generator;       // nullptr for SectionKind::None
    const char16_t* totalsGenerator; // SectionKind::Totals only
};

// The dispatch table entry of a section number 1..39, or nullptr.
const SectionEntry* SectionTableEntry(int number);

// The title of a section's row in the section list ("Yearly distribution").
QString SectionTitle(int number);

// Runs the generator of that name for section `number`, or leaves the comment.
void RunGenerator(PageContext& page, int number, const QString& name);

// Writes the body of the page. A section whose generator is not registered leaves
// an HTML comment in its place, so that the page's source shows what is missing.
void Statistic_AddSections(PageContext& page);

} // namespace Page
