#pragma once
// Pieces that every section generator shares: the page's number texts, the colour
// roles of a table, table openings, footer and note rows, the side-by-side frame,
// the chart rows and cells, and the bar cells and bar rows of the distribution tables.

#include "model/centroid.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class PageContext;
template <typename T>
class YearTable;

namespace Sections {

// --- Numbers on the page.

// A whole number in decimal digits.
QString countText(qint64 value);
// The value rounded to whole units (half away from zero), in decimal digits.
QString roundedText(double value);
// The value rounded to tenths, Round(value x 10) / 10, in its shortest form:
// "57" for a whole value, "2.3" otherwise.
QString tenthsText(double value);
// The value rounded to hundredths, Round(value x 100) / 100, in its shortest form:
// "1.4", "2.35", "3".
QString hundredthsText(double value);
// An average of the side tables, part / divisor in tenths. Nothing to average gives
// "0"; a divisor of zero or less (a span of no days) gives the no-value form "-".
QString averageText(double part, double divisor);
// Round(count x (100 / whole) x 10) / 10 in its shortest form, without "%": the
// tooltip of a bar. An empty whole gives "0".
QString percentTitle(qint64 count, qint64 whole);
// The share text of the tables, at most four characters, "%" appended on request.
QString percentText(qint64 part, qint64 whole, bool withSign);
// The note on the virtual finds that a section leaves out: "NoteNoVirtuals1" for one,
// else "NoteNoVirtuals2" with the number (0 included), as a note line; of all finds,
// or of the given number.
QString virtualsNoteLine(PageContext& page);
QString virtualsNoteLine(PageContext& page, qint64 virtuals);

// The value at a year index of a calendar table; 0 outside the table, so a range
// that reaches before 2000 or past the table's last year reads empty years.
quint32 yearValue(const YearTable<quint32>& table, qint64 yearIndex, int column = 0);

// Field `number` (from 1) of a comma-separated list of names; empty beyond the last.
QString listField(const QString& list, int number);
// The label of month 1..12 in a page text of twelve "<td>Name</td>" cells: field
// `month` split at "</td>" without its first four characters. A list with fewer
// fields, or a field of four characters or less, gives the empty label.
QString monthLabel(const QString& monthList, int month);

// --- Colours.

// The colour roles of the tables, read once for a section.
struct TableColors {
    QString subtitleBack, subtitleText;
    QString entryBack, entryText;
    QString markBack, markText;
    QString titleBack, titleText;
    QString defaultText;
    QString barFirst, barSecond, barDefault;             // bar backgrounds
    QString barFirstText, barSecondText, barDefaultText; // text on bar-coloured cells
    // Gradients of shaded cells: start and end, background and text.
    QString gradientStartBack, gradientEndBack, gradientStartText, gradientEndText;

    explicit TableColors(const PageContext& page);

    // "background: #<subtitle back>; color: #<subtitle text>": the style of heads and labels.
    QString subtitleStyle() const;
    // "background: #<entry back>; color: #<entry text>": the style of value cells.
    QString entryStyle() const;
    // The background of a shaded cell at `position` of a scale of `steps` (0 the start colour).
    QString gradientBack(quint16 steps, quint16 position) const;
    QString gradientText(quint16 steps, quint16 position) const;
};

// Whether the active colour profile draws bars as images from the image server
// (its bar-style element is anything but "0") rather than as coloured blocks.
bool barsAsImages(const PageContext& page);

// --- Tables.

// "<table width='W' border='0' cellpadding='0' cellspacing='1' style='text-align: left;'>",
// followed by "<tr>" when `openRow` (the opening of a table whose head row comes next).
QString tableOpening(int width, bool openRow);
// The opening of a footer row: "<tr><td colspan='N' style='font-size: 12px; background:
// #<entry>; color: #<entry text>; text-align: center;'>"; a colspan of 0 writes no colspan.
QString footerOpening(const TableColors& colors, int colspan);
// A note line of a footer row: "<i>" + text + "</i><br />".
QString noteLine(const QString& text);
// The line that closes a footer row, its table and the section:
// "</td></tr></table><br /><br />".
QString closingLine();

// Two tables side by side (sections 5 and 7). openSideBySide writes the frame and the
// left cell: "<table border='0' cellpadding='0' cellspacing='1'>", "<tr>",
// "<td valign='top'>". nextSideBySide closes the left table and opens the right cell:
// "</table>", "</td>", "<td  valign='top'>". The right table ends with its own
// "</table>" (or a footer line that holds it) and then closingLine().
void openSideBySide(PageContext& page);
void nextSideBySide(PageContext& page);

// --- Vertical charts (the finds by year and month, the monthly charts).

// The table of one chart and its title row over `columns` columns:
// "<table align='center' border='0' cellpadding='0' cellspacing='1'>", then the title
// in bold in the subtitle colours.
void writeChartHead(PageContext& page, const TableColors& colors, int columns, const QString& title);
// The opening of the row of bars, in small text of the default colour, and, unless
// `spacer` is off, its 100-pixel spacer cell: two lines.
void writeBarRowOpening(PageContext& page, const TableColors& colors, bool spacer = true);
// The opening of a label row under a chart, in the mark colours (one line, returned).
QString markRowOpening(const TableColors& colors);

// --- Cells and rows.

// A heading cell: "<td width='W' style='background: #..; color: #..; text-align:
// A;'><b>&nbsp;TEXT&nbsp;</b></td>".
QString headCell(const TableColors& colors, int width, const char* align, const QString& text);
// The last heading cell above the bars: the subtitle background alone; closes the row.
QString barHeadCell(const TableColors& colors, int width);
// The head row of a distribution table, four lines: the label head (its page text
// `labelKey`, `labelWidth` wide, aligned `labelAlign`), "Count" and "%" 60 wide each,
// and the bar head `barWidth` wide, which closes the row.
void writeDistributionHead(PageContext& page, const TableColors& colors, const QString& labelKey, int labelWidth,
                           const char* labelAlign, int barWidth);

// An empty cell of a vertical chart column.
QString emptyColumnCell(int width);
// A vertical bar with its value text above it ("57", "2.5"); bars/v_<width>.php for
// image bars.
QString verticalBarCell(const PageContext& page, bool images, int width, const QString& value,
                        const QString& colour, qint64 height);
// A caching-day cell under a chart: the number, or a small block hanging from the
// top with the number inside; always a block, whatever the bar style.
QString dayCell(int width, qint64 days, bool asGraph, const QString& colour, qint64 height);

// A horizontal bar that closes its cell: an image of the image server, or a block
// that `alignRight` pushes to the cell's right edge (bars growing leftwards).
QString horizontalBar(const PageContext& page, bool images, const QString& hint, const QString& colour,
                      const QString& width, bool alignRight = false);
// The line that draws a horizontal bar and closes its row; `width` pixels long.
QString horizontalBarLine(const PageContext& page, bool images, const QString& hint,
                          const QString& colour, qint64 width);
// The same bar with a length written as given (a fixed "450").
QString horizontalBarLine(const PageContext& page, bool images, const QString& hint,
                          const QString& colour, const QString& width);

// One row of a distribution table: label, count, share, optional points, bar.
struct BarRow {
    QString name{};       // the label cell's content, written as given
    QString icon{};       // a Page::CacheTypeIconTag; empty for a row without an icon
    bool centred = false; // the label centred (section 7) rather than unaligned
    bool nowrap = false;  // the label kept to one line also without an icon
    bool best = false;    // bold cells and the "B_BarFirst" bar, else "B_BarDefault"
    qint64 count = 0;
    qint64 whole = 0; // the whole of the share: all finds
    bool showPoints = false;
    qint64 points = 0;
    qint64 barWidth = 0;
    QString fixedBarWidth{}; // when set, the bar length written instead of barWidth

    // A row of `count` finds of `whole`, its bar Round(count x scale) pixels long.
    static BarRow scaled(const QString& name, qint64 count, qint64 whole, bool best, double scale);
};
// Writes the row as five lines (six with points).
void writeBarRow(PageContext& page, const TableColors& colors, bool images, const BarRow& row);

// Bar width Round(count x scale) in pixels.
qint64 barWidth(qint64 count, double scale);

// --- Count matrices: cells coloured by their count.

// Background and text colour of one cell.
struct CellColors {
    QString back;
    QString text;
};

// The colour rule of the count matrices, with the roles read once per section. On
// the gradient a count takes position Round(250 / largest x count) of 250 steps;
// off it, the largest counts take the first bar colours, counts of at least a tenth
// of all finds the second, the rest the default ones.
class MatrixColors {
public:
    // The roles come from `colors`, which must outlive the rule.
    MatrixColors(const TableColors& colors, bool gradient, qint64 largest, quint32 finds);
    // The colours of a count above 0 and at most the largest.
    CellColors of(qint64 count) const;
    // The first bar colours (the grand total) and the second (the largest totals).
    CellColors first() const;
    CellColors second() const;

private:
    const TableColors& m_colors;
    bool m_gradient;
    qint64 m_largest;
    double m_tenth;
};

// A count cell of a matrix: "&nbsp;" in the entry colours for 0, else the count in
// the colours of the rule at 11 px.
QString matrixCountCell(const TableColors& colors, const MatrixColors& rule, qint64 count, int width);
// A cell of a date that cannot hold a count: "-" in the subtitle colours.
QString matrixDashCell(const TableColors& colors, int width);
// A bold label cell in the subtitle colours at 11 px (day numbers, month and year
// labels); no width for width 0.
QString matrixLabelCell(const TableColors& colors, int width, const QString& text);
// A total in italics, in the subtitle colours or, when marked, in `mark` (the
// second bar colours of the largest totals) declared after them.
QString matrixTotalCell(const TableColors& colors, int width, qint64 total, const CellColors* mark);
// The grand total in the first bar colours, bold, without width; closes the row.
QString matrixGrandTotalCell(const MatrixColors& rule, qint64 total);
// A blank cell in the subtitle background; no width for width 0.
QString matrixBlankCell(const TableColors& colors, int width);
// The caption row over `columns` columns, bold in the subtitle colours.
QString matrixCaptionRow(const TableColors& colors, int columns, const QString& caption);
// The opening of the footer row under a matrix, as footerOpening at 11 px.
QString matrixFooterOpening(const TableColors& colors, int columns);

// --- Find rows of the lists (special caches, oldest and hardest caches).

// An entry cell opened centred: "<td style='background: #..; color: #..; text-align: center;'>".
QString entryCellStart(const TableColors& colors);
// The archived marker cell: a 16-pixel block, red titled "Cache is archived" or
// green titled "Cache is active".
QString archivedCell(const TableColors& colors, bool archived);
// The centred cell with the find's cache code linked to the cache's page.
QString cacheCodeCell(const PageContext& page, const TableColors& colors, quint32 find);
// The left-aligned name cell: the flag and icon the section's options ask for, then
// the cache name with its markup characters as entities.
QString findNameCell(const PageContext& page, const TableColors& colors, quint8 section, quint32 find);

// "<i>" + caption + " " + position + "</i>": the centroid line of a list, the
// position in degrees and minutes. Leaves the position text in LanguageBuffer.
QString centroidText(PageContext& page, const CacheLedger::Centroid::Position& centre);

} // namespace Sections
