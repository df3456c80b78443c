#pragma once
// Text that the user writes for the page: the personal header and footer, the free
// sections, the statistics header and an included file. Lines beginning with "$"
// open a titled block, "#" a labelled row, "-" a bullet; everything else is HTML
// and reaches the page as the user wrote it.

#include <QString>
#include <QStringList>

class PageContext;
class SectionRegistry;

namespace Page {

// The lines of a text, cut at its one line-break style (CR LF when every break is a
// pair, else LF when there are more LF than CR, else CR), each trimmed and with
// accented letters turned into entities. An empty text has no lines.
QStringList FreeTextLines(const QString& text);

// Writes a text through the free-section markup; title bars carry the anchor.
void FreeSectionMarkup(PageContext& page, const QString& text, const QString& anchor);

// The text a free-text section writes: its text area's current text when a window
// holds one, else its stored "Text" setting.
QString FreeSectionText(const PageContext& page, int section);

void Section16_PersonalHeader(PageContext& page);
void Section25_FreeSection(PageContext& page);
void Section29_FreeSection(PageContext& page);
void Section30_FreeSection(PageContext& page);
void Section34_FreeSection(PageContext& page);
// The reduced markup after every other section: no table, row or cell opened on demand.
void Section17_PersonalFooter(PageContext& page);
// Plain lines above the page's main table.
void Section28_StatisticsHeader(PageContext& page);

void registerFreeTextSections(SectionRegistry& registry);

} // namespace Page
