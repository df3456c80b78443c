/*
 * Turns free texts typed by the user into page HTML using a line markup. A line starting with "$"
 * opens a titled table, "#" opens a labelled row with a bullet list, "-" adds a list item, and any
 * other line is written as it is. FreeTextLines splits a text on its detected line ending and
 * escapes each line. Sections 16, 25, 29, 30 and 34, plus section 33 when analysed, go through
 * FreeSectionMarkup. Footer 17 has its own simpler variant, and header 28 writes its lines
 * unchanged. Texts 16, 17 and 28 come from textAreaText when it yields a value, otherwise from the
 * settings.
 */
#include "page/freetext.h"

#include "model/tools.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "settings/settings.h"

namespace Page {

namespace {

// Width passed to every section header, matching the 750 of both tables.
constexpr quint16 kWidth = 750;

const QString kSectionTable =
    QStringLiteral("<table width='750' border='0' cellpadding='0' cellspacing='1' style='text-align: left;'>");
const QString kUntitledTable = QStringLiteral("<table width='750' style='text-align: left;'>");

QString labelCell(const PageContext& page, const QString& label)
{
    return QStringLiteral("<td style='background: #") + page.Get_Color(u"B_Subtitle")
        + QStringLiteral("; color: #") + page.Get_Color(u"T_Subtitle")
        + QStringLiteral("; text-align: center;' width='130'>") + label + QStringLiteral("</td>");
}

QString entryCellOpening(const PageContext& page)
{
    return QStringLiteral("<td style='background: #") + page.Get_Color(u"B_Entry")
        + QStringLiteral("; color: #") + page.Get_Color(u"T_Entry") + QStringLiteral(";'><ul>");
}

// Reads the text straight from the settings, not through FreeSectionText, and uses the anchor
// "header_personal" for every free section.
void freeSection(PageContext& page, int section)
{
    FreeSectionMarkup(page, page.settings.Settings_Get_String(section, QStringLiteral("Text")),
                      QStringLiteral("header_personal"));
}

} // namespace

QStringList FreeTextLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    qsizetype cr = 0;
    qsizetype lf = 0;
    qsizetype pairs = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            ++cr;
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++pairs;
        } else if (text[i] == u'\n') {
            ++lf;
        }
    }
    QString separator;
    // Example: "a\r\nb\r\n" gives 2, 2 and 2, so it splits on "\r\n". "a\nb\r\nc" gives cr 1, lf 2
    // and pairs 1, so it splits on "\n"; the "\r" left on "b" is removed by trimmed(). Anything
    // else splits on "\r".
    if (cr == lf && lf == pairs)
        separator = QStringLiteral("\r\n");
    else if (lf > cr)
        separator = QStringLiteral("\n");
    else
        separator = QStringLiteral("\r");
    // Empty parts are kept, so a text that ends with a line break yields a final empty line.
    QStringList lines = text.split(separator, Qt::KeepEmptyParts);
    for (QString& line : lines)
        line = Tools::Conv_StringToHTML(line.trimmed(), false);
    return lines;
}

void FreeSectionMarkup(PageContext& page, const QString& text, const QString& anchor)
{
    const QStringList lines = FreeTextLines(text);
    if (lines.isEmpty())
        return;
    // Nesting state, closed innermost first by closeRow: table, then row, then list, then item.
    bool tableOpen = false;
    bool rowOpen = false;
    bool listOpen = false;
    bool itemOpen = false;
    auto openTable = [&] {
        if (!tableOpen) {
            page.Statistic_AddLine(kUntitledTable);
            tableOpen = true;
        }
    };
    // Ends the open list item, list and row, innermost first.
    auto closeRow = [&] {
        if (itemOpen)
            page.Statistic_AddLine(u"</li>");
        if (listOpen)
            page.Statistic_AddLine(u"</ul>");
        if (rowOpen)
            page.Statistic_AddLine(u"</td></tr>");
        rowOpen = listOpen = itemOpen = false;
    };
    for (const QString& line : lines) {
        // An empty line has no marker and goes to the plain branch.
        const QChar marker = line.isEmpty() ? QChar() : line[0];
        const QString rest = line.mid(1);
        if (marker == u'$') {
            closeRow();
            // A new titled table first ends the previous one and adds a break.
            if (tableOpen) {
                page.Statistic_AddLine(u"</table>");
                page.Statistic_AddLine(u"<br />");
            }
            page.Statistic_SectionHeader(anchor, rest, kWidth);
            page.Statistic_AddLine(kSectionTable);
            tableOpen = true;
        } else if (marker == u'#') {
            closeRow();
            openTable();
            page.Statistic_AddLine(u"<tr>");
            page.Statistic_AddLine(labelCell(page, QStringLiteral("<b>") + rest + QStringLiteral("</b>")));
            page.Statistic_AddLine(entryCellOpening(page));
            // The list is open but no item is yet; itemOpen stays false until a "-" line.
            rowOpen = listOpen = true;
        } else if (marker == u'-') {
            openTable();
            // An item with no row before it gets a row with an empty label cell.
            if (!rowOpen) {
                page.Statistic_AddLine(u"<tr>");
                page.Statistic_AddLine(labelCell(page, QString()));
                page.Statistic_AddLine(entryCellOpening(page));
                rowOpen = listOpen = true;
            }
            if (itemOpen)
                page.Statistic_AddLine(u"</li>");
            // The item is left open, so plain lines that follow join it until the next marker or
            // the end.
            page.Statistic_AddLine(QStringLiteral("<li>") + rest);
            itemOpen = true;
        } else {
            openTable();
            // A plain line with no row opens a single cell aligned by page.alignment(), with no
            // list.
            if (!rowOpen) {
                page.Statistic_AddLine(u"<tr>");
                page.Statistic_AddLine(QStringLiteral("<td style='text-align: ") + page.alignment()
                                       + QStringLiteral(";'>"));
                rowOpen = true;
            }
            page.Statistic_AddLine(line);
        }
        page.yield();
    }
    // Once there is any line, the closing tags and the trailing breaks are always written.
    closeRow();
    if (tableOpen)
        page.Statistic_AddLine(u"</table>");
    page.Statistic_AddLine(u"<br /><br />");
}

QString FreeSectionText(const PageContext& page, int section)
{
    // textAreaText is an optional callback. When it is set and returns a value, that value is used
    // instead of the settings text, even if it is empty.
    if (page.textAreaText) {
        if (const std::optional<QString> text = page.textAreaText(section))
            return *text;
    }
    return page.settings.Settings_Get_String(section, QStringLiteral("Text"));
}

void Section16_PersonalHeader(PageContext& page)
{
    FreeSectionMarkup(page, FreeSectionText(page, 16), QStringLiteral("header_personal"));
}

void Section25_FreeSection(PageContext& page)
{
    freeSection(page, 25);
}

void Section29_FreeSection(PageContext& page)
{
    freeSection(page, 29);
}

void Section30_FreeSection(PageContext& page)
{
    freeSection(page, 30);
}

void Section34_FreeSection(PageContext& page)
{
    freeSection(page, 34);
}

// Unlike FreeSectionMarkup, this opens no table until a "$" line. Plain lines are written without
// a cell of their own, and "-" lines never open a row.
void Section17_PersonalFooter(PageContext& page)
{
    const QStringList lines = FreeTextLines(FreeSectionText(page, 17));
    if (lines.isEmpty())
        return;
    bool tableOpen = false;
    bool rowOpen = false;
    bool itemOpen = false;
    for (const QString& line : lines) {
        const QChar marker = line.isEmpty() ? QChar() : line[0];
        const QString rest = line.mid(1);
        if (marker == u'$') {
            if (itemOpen)
                page.Statistic_AddLine(u"</li>");
            // Every row here opens its list along with its cell, so both are closed together.
            if (rowOpen)
                page.Statistic_AddLine(u"</ul></td></tr>");
            if (tableOpen) {
                page.Statistic_AddLine(u"</table>");
                page.Statistic_AddLine(u"<br />");
            }
            page.Statistic_SectionHeader(QStringLiteral("header_footer"), rest, kWidth);
            page.Statistic_AddLine(kSectionTable);
            itemOpen = rowOpen = false;
            tableOpen = true;
        } else if (marker == u'#') {
            if (itemOpen)
                page.Statistic_AddLine(u"</li>");
            if (rowOpen)
                page.Statistic_AddLine(u"</ul></td></tr>");
            page.Statistic_AddLine(u"<tr>");
            page.Statistic_AddLine(labelCell(page, QStringLiteral("<b>") + rest + QStringLiteral("</b>")));
            page.Statistic_AddLine(entryCellOpening(page));
            itemOpen = false;
            rowOpen = true;
        } else if (marker == u'-') {
            if (itemOpen)
                page.Statistic_AddLine(u"</li>");
            page.Statistic_AddLine(QStringLiteral("<li>") + rest);
            itemOpen = true;
        } else {
            page.Statistic_AddLine(line);
        }
        page.yield();
    }
    if (itemOpen)
        page.Statistic_AddLine(u"</li>");
    if (rowOpen)
        page.Statistic_AddLine(u"</ul></td></tr>");
    if (tableOpen)
        page.Statistic_AddLine(u"</table>");
    page.Statistic_AddLine(u"<br /><br />");
}

// The statistics header writes its lines as they are, with one break after them.
void Section28_StatisticsHeader(PageContext& page)
{
    const QStringList lines = FreeTextLines(FreeSectionText(page, 28));
    if (lines.isEmpty())
        return;
    for (const QString& line : lines) {
        page.Statistic_AddLine(line);
        page.yield();
    }
    page.Statistic_AddLine(u"<br />");
}

// These names are the keys RunGenerator and the table in the dispatcher look up, so they must
// match those strings exactly.
void registerFreeTextSections(SectionRegistry& registry)
{
    registry.add(QStringLiteral("Section16_PersonalHeader"), &Section16_PersonalHeader);
    registry.add(QStringLiteral("Section17_PersonalFooter"), &Section17_PersonalFooter);
    registry.add(QStringLiteral("Section25_FreeSection"), &Section25_FreeSection);
    registry.add(QStringLiteral("Section28_StatisticsHeader"), &Section28_StatisticsHeader);
    registry.add(QStringLiteral("Section29_FreeSection"), &Section29_FreeSection);
    registry.add(QStringLiteral("Section30_FreeSection"), &Section30_FreeSection);
    registry.add(QStringLiteral("Section34_FreeSection"), &Section34_FreeSection);
}

} // namespace Page
