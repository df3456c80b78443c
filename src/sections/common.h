#pragma once
// Pieces that every section generator shares: the page's number texts, the colour
// roles of a table, the bar cells and bar rows of the charts and distribution tables,
// the share texts and the milestone predictions.

#include <QDate>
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
// An average of the side tables, part / divisor in tenths. Nothing to average gives
// "0"; a divisor of zero or less (a span of no days) gives the no-value form "-".
QString averageText(double part, double divisor);
// Round(count x (100 / whole) x 10) / 10 in its shortest form, without "%": the
// tooltip of a bar. An empty whole gives "0".
QString percentTitle(qint64 count, qint64 whole);
// The share text of the tables, at most four characters, "%" appended on request.
QString percentText(qint64 part, qint64 whole, bool withSign);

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
    QString barFirst, barSecond, barDefault;

    explicit TableColors(const PageContext& page);
};

// Whether the active colour profile draws bars as images from the image server
// (its bar-style element is anything but "0") rather than as coloured blocks.
bool barsAsImages(const PageContext& page);

// --- Cells and rows.

// A heading cell: "<td width='W' style='background: #..; color: #..; text-align:
// A;'><b>&nbsp;TEXT&nbsp;</b></td>".
QString headCell(const TableColors& colors, int width, const char* align, const QString& text);
// The last heading cell above the bars: the subtitle background alone; closes the row.
QString barHeadCell(const TableColors& colors, int width);

// An empty cell of a vertical chart column.
QString emptyColumnCell(int width);
// A vertical bar with its count above it (bars/v_<width>.php for image bars).
QString verticalBarCell(const PageContext& page, bool images, int width, qint64 count,
                        const QString& colour, qint64 height);
// A caching-day cell under a chart: the number, or a small block hanging from the
// top with the number inside; always a block, whatever the bar style.
QString dayCell(int width, qint64 days, bool asGraph, const QString& colour, qint64 height);

// A horizontal bar that closes its cell: an image of the image server, or a block
// that `alignRight` pushes to the cell's right edge (bars growing leftwards).
QString horizontalBar(const PageContext& page, bool images, const QString& hint, const QString& colour,
                      qint64 width, bool alignRight = false);
// The line that draws a horizontal bar and closes its row.
QString horizontalBarLine(const PageContext& page, bool images, const QString& hint,
                          const QString& colour, qint64 width);

// One row of a distribution table: name, count, share, optional points, bar.
struct BarRow {
    QString name;       // written as given
    QString icon; // a Page::CacheTypeIconTag; empty for a row without an icon
    bool best = false;
    qint64 count = 0;
    qint64 whole = 0; // the whole of the share: all finds
    bool showPoints = false;
    qint64 points = 0;
    qint64 barWidth = 0;
    QString barColour;
};
// Writes the row as five lines (six with points); best rows have bold cells.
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
    MatrixColors(const PageContext& page, bool gradient, qint64 largest, quint32 finds);
    // The colours of a count above 0 and at most the largest.
    CellColors of(qint64 count) const;
    // The second bar colours, which mark the largest totals.
    CellColors second() const { return m_second; }
    CellColors first() const { return m_first; }

private:
    bool m_gradient;
    qint64 m_largest;
    double m_tenth;
    CellColors m_first, m_second, m_default;
    QString m_gradientBack[2], m_gradientText[2];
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

// --- Predictions.

// The smallest multiple of the spacing above count; 0 when the spacing is 0.
qint64 spacingTarget(qint64 count, qint64 spacing);
// The next multiple of 500 above count, or the one after when the spacing target
// already names it.
qint64 fiveHundredTarget(qint64 count, qint64 spacingTarget);

struct Prediction {
    qint64 milestone = 0;
    QDate date;              // the predicted day
    qint64 days = 0;         // days from today
    qint64 cachingDays = 0;  // caching days still to come
};
// When `count` finds grow to `target` at the average pace since the first find:
// the time from the first find to today, per find, times the finds still missing.
// count must be above 0.
Prediction predict(qint64 target, qint64 count, const QDate& firstFind, const QDate& today,
                   quint32 cachingDays);

} // namespace Sections
