/*
 * Writes the two time sections of the statistics page as HTML tables: the finds per year in
 * ten-year blocks, and the finds per month with one table per year. Both read counters from the
 * page's StatisticsData by a year index counted from kFirstCalendarYear, and the month counters
 * take the month as a second index. They emit lines through PageContext in order, so whatever a
 * routine opens it must also close. Every chart ends in a side panel of totals and averages built
 * by writePanelOpening and writePanelRow, which callers close with "</table></td></tr>".
 */
#include "sections/timesections.h"

#include "model/statisticsdata.h"
#include "model/text.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "sections/common.h"
#include "settings/settings.h"

#include <algorithm>
#include <array>

namespace Sections {

namespace {

// Settings section numbers: 2 holds the year chart's options and 3 holds the month chart's.
constexpr int kYearSection = 2;
constexpr int kMonthSection = 3;

// Opens a bottom-aligned panel cell spanning the given number of chart rows, with an inner table
// for the panel rows; the caller closes both the inner table and the cell.
void writePanelOpening(PageContext& page, int rows)
{
    page.Statistic_AddLine(QStringLiteral("<td  rowspan='") + countText(rows)
                           + QStringLiteral("' valign='bottom' style='vertical-align:bottom !important;'>"));
    page.Statistic_AddLine(u"<table border='0' cellspacing='1' style='font-size: 13px; text-align: left'>");
}

// One label and value row of the panel beside a chart.
void writePanelRow(PageContext& page, const TableColors& colors, const QString& key, const QString& marker,
                   const QString& value)
{
    // LanguageQuery fills the language buffer that the next line reads, so the query must come
    // before the string is built.
    page.LanguageQuery(key);
    page.Statistic_AddLine(QStringLiteral("<tr><td style='background: #") + colors.subtitleBack
                           + QStringLiteral("; color: #") + colors.subtitleText + QStringLiteral(";'>")
                           + page.LanguageBuffer() + marker + QStringLiteral("</td>"));
    page.Statistic_AddLine(QStringLiteral("<td style='background: #") + colors.entryBack
                           + QStringLiteral("; color: #") + colors.entryText
                           + QStringLiteral("; font-weight: bold; text-align: right' width='40'>") + value
                           + QStringLiteral("</td></tr>"));
}

// The label cell is 40 px tall when the days are drawn as bars, the same 40 px that dayScale gives
// a full year or month, and 14 px when they are shown as numbers.
void writeCachingDaysLabel(PageContext& page, const QString& key, bool asGraph)
{
    page.LanguageQuery(key);
    page.Statistic_AddLine(QStringLiteral("<td style='text-align: left; vertical-align:top !important; height: ")
                           + QLatin1String(asGraph ? "40" : "14") + QStringLiteral("px;'>")
                           + page.LanguageBuffer() + QStringLiteral("</td>"));
}

// The days of one year that its averages divide by: the days of that year after the
// first find up to today, so that the years add up to the page's day count
// (`CountDaysTotal`), leap days included.
double spanOfYear(int year, const QDate& first, const QDate& today)
{
    // Starting from 31 December of the year before makes daysTo count every day of the year: for
    // 2020, with an earlier first find and a later today, 2019-12-31 to 2020-12-31 gives 366. In
    // the first find's year the count starts at the find, so 2019-06-01 to 2019-12-31 gives 213. A
    // year outside the range gives a negative difference, which is clamped to 0.
    const QDate from = std::max(first, QDate(year - 1, 12, 31));
    const QDate to = std::min(today, QDate(year, 12, 31));
    return double(std::max<qint64>(from.daysTo(to), 0));
}

// Equals 365 / 12 / 7, so weeks / kWeeksPerMonth is days × 12 / 365; for example, 730 days give
// about 104.3 weeks and 24.0 months.
constexpr double kWeeksPerMonth = 4.3452381;

} // namespace

void Section02_FoundsYear(PageContext& page)
{
    const StatisticsData& data = page.data;
    const Settings& settings = page.settings;
    const TableColors colors(page);
    const bool images = barsAsImages(page);
    const bool showNote = settings.Settings_Get_Boolean(kYearSection, QStringLiteral("ShowNote"));
    const bool daysAsGraph = settings.Settings_Get_Boolean(kYearSection, QStringLiteral("DaysAsGraph"));
    const QString marker = showNote ? QStringLiteral("<i style='font-size: 10px;'>*</i>") : QString();

    const int firstYear = data.DateFirstFound.year();
    // The newest block ends at the later of the last find's year and today's year, taken as an
    // index into the counters.
    const qint64 last = qint64(std::max(data.DateLastFound.year(), data.DateToday.year())) - kFirstCalendarYear;
    // One block covers the ten newest years. A second, older block is added only when the first
    // find lies before it, so at most twenty years are charted. For example, if the newest year is
    // 2025 the block is 2016–2025, and a first find in 2010 moves the start back to 2006–2015.
    qint64 start = last - 9;
    if (qint64(firstYear) - kFirstCalendarYear < start)
        start = last - 19;

    // The page's one day count, the real days from the first find to today.
    const double span = double(data.CountDaysTotal);
    const double weeks = span / 7.0;
    const double months = weeks / kWeeksPerMonth;
    const double years = months / 12.0;
    // Each bar's height is its count as a share of the best year, scaled to 100. With no finds at
    // all the scale is 0, which avoids dividing by zero.
    const double yearScale = data.MaxFoundsYear > 0 ? 100.0 / double(data.MaxFoundsYear) : 0.0;
    // A year with caching on all 366 days reaches a 40 px bar.
    const double dayScale = 40.0 / 366.0;

    page.LanguageQuery(QStringLiteral("Sec05Header"));
    page.Statistic_SectionHeader(QStringLiteral("finds_per_year"), page.LanguageBuffer(), 750);

    // Each pass writes one table of twelve columns: the row label, ten year cells and the panel.
    for (qint64 b = start; b <= last; b += 10) {
        writeChartHead(page, colors, 12,
                       countText(b + kFirstCalendarYear) + QStringLiteral(" - ") + countText(b + kFirstCalendarYear + 9));
        writeBarRowOpening(page, colors);

        // These totals cover this block only; 64-bit sums hold the 32-bit per-year counters.
        quint64 finds = 0;
        quint64 days = 0;
        for (qint64 i = b; i <= b + 9; ++i) {
            const quint32 n = yearValue(data.CountFoundsYear, i);
            finds += n;
            days += yearValue(data.CountDaysYear, i);
            if (n == 0) {
                page.Statistic_AddLine(emptyColumnCell(30));
            } else {
                // Every year whose count equals the overall best gets the first colour, so tied
                // years are all highlighted.
                const QString& colour = n == data.MaxFoundsYear ? colors.barFirst : colors.barDefault;
                page.Statistic_AddLine(
                    verticalBarCell(page, images, 30, countText(n), colour, roundHalfAway(double(n) * yearScale)));
            }
            page.yield();
        }

        // A rowspan of 3 lets the panel stand beside the bar row, the year row and the
        // caching-days row.
        writePanelOpening(page, 3);
        const double f = double(finds);
        writePanelRow(page, colors, QStringLiteral("Sec05Text01"), QString(), countText(qint64(finds)));
        writePanelRow(page, colors, QStringLiteral("Sec05Text02"), QString(), countText(qint64(days)));
        // The average per caching day divides by the block's own days. The four rows after it
        // divide the block's finds by the page-wide span, so for an older block they show its
        // share of the whole period.
        writePanelRow(page, colors, QStringLiteral("Sec05Text03"), QString(), averageText(f, double(days)));
        writePanelRow(page, colors, QStringLiteral("Sec05Text04"), marker, averageText(f, span));
        writePanelRow(page, colors, QStringLiteral("Sec05Text05"), marker, averageText(f, weeks));
        writePanelRow(page, colors, QStringLiteral("Sec05Text06"), marker, averageText(f, months));
        writePanelRow(page, colors, QStringLiteral("Sec05Text07"), marker, averageText(f, years));
        page.Statistic_AddLine(u"</table></td></tr>");

        page.Statistic_AddLine(markRowOpening(colors));
        page.LanguageQuery(QStringLiteral("Year"));
        page.Statistic_AddLine(QStringLiteral("<td style='text-align: left; height: 14px;'>") + page.LanguageBuffer()
                               + QStringLiteral(":</td>"));
        // The labels of a row run together on one line; only the empty ones end a line.
        for (qint64 y = b + kFirstCalendarYear; y <= b + kFirstCalendarYear + 9; ++y) {
            // Years before the first find get a blank cell so the ten columns stay aligned.
            if (qint64(firstYear) <= y)
                page.Statistic_AddText(QStringLiteral("<td>") + countText(y) + QStringLiteral("</td>"));
            else
                page.Statistic_AddLine(u"<td>&nbsp;</td>");
            page.yield();
        }
        page.Statistic_AddLine(u"</tr>");

        page.Statistic_AddLine(markRowOpening(colors));
        writeCachingDaysLabel(page, QStringLiteral("Sec05CacheDays"), daysAsGraph);
        for (qint64 i = b; i <= b + 9; ++i) {
            const quint32 d = yearValue(data.CountDaysYear, i);
            page.Statistic_AddLine(
                dayCell(30, d, daysAsGraph, colors.barDefault, roundHalfAway(double(d) * dayScale)));
            page.yield();
        }
        page.Statistic_AddLine(u"</tr>");
        page.yield();
    }

    // The asterisk marker on the span averages refers to this note, so both depend on the same
    // ShowNote setting.
    if (showNote) {
        page.LanguageQuery(QStringLiteral("Sec02AverageNote"));
        page.Statistic_AddLine(
            QStringLiteral("<tr><td align='center' colspan='12'><i style='font-size: 10px; text-align: center;'>")
            + page.LanguageBuffer() + QStringLiteral("</i></td></tr>"));
    }
    page.Statistic_AddLine(u"</table><br /><br />");
}

void Section03_FoundsMonth(PageContext& page)
{
    const StatisticsData& data = page.data;
    const Settings& settings = page.settings;

    const int lastYear = data.DateLastFound.year();
    // Nothing is written, not even the header, when the last find's year lies before the first
    // year the counters hold.
    if (lastYear < kFirstCalendarYear)
        return;
    const qint64 last = lastYear - kFirstCalendarYear;
    const qint64 firstFound = qint64(data.DateFirstFound.year()) - kFirstCalendarYear;
    const qint64 limit = settings.Settings_Get_Integer(kMonthSection, QStringLiteral("YearLimit"));
    // A YearLimit from 1 to 10 keeps only that many of the newest years, but never starts before
    // the first find: a last find in 2024 with a limit of 3 gives 2022 to 2024. Any other value
    // shows every year from the first find on.
    qint64 first = (limit > 0 && limit < 11) ? std::max(last - limit + 1, firstFound) : firstFound;
    // No counter holds a year before 2000.
    first = std::max<qint64>(first, 0);

    const TableColors colors(page);
    const bool images = barsAsImages(page);
    const bool hideEmpty = settings.Settings_Get_Boolean(kMonthSection, QStringLiteral("HideEmpty"));
    const bool daysAsGraph = settings.Settings_Get_Boolean(kMonthSection, QStringLiteral("DaysAsGraph"));
    // Month bars are scaled against the best month of any year, so bar heights compare across the
    // year tables.
    const double monthScale = data.MaxFoundsAllMonth > 0 ? 100.0 / double(data.MaxFoundsAllMonth) : 0.0;
    // A month with caching on all 31 days reaches 40 px.
    const double dayScale = 40.0 / 31.0;

    page.LanguageQuery(QStringLiteral("Sec10Header"));
    page.Statistic_SectionHeader(QStringLiteral("finds_per_month"), page.LanguageBuffer(), 750);

    // The newest year comes first. Each year is its own table of fourteen columns: the label,
    // twelve months and the panel.
    for (qint64 b = last; b >= first; --b) {
        const qint64 year = b + kFirstCalendarYear;
        const quint32 finds = yearValue(data.CountFoundsYear, b);
        writeChartHead(page, colors, 14, countText(year));

        // With HideEmpty, a year without finds collapses to one message row. Its table is closed
        // here because the continue skips the closing line at the end of the loop.
        if (hideEmpty && finds == 0) {
            page.LanguageQuery(QStringLiteral("Sec10NoFounds"));
            page.Statistic_AddLine(QStringLiteral("<tr><td colspan='14' style='background: #") + colors.markBack
                                   + QStringLiteral("; color: #") + colors.markText
                                   + QStringLiteral("; font-size: 13px; text-align: center;'>")
                                   + page.LanguageBuffer() + QStringLiteral("</td>"));
            page.Statistic_AddLine(u"</tr></table><br />");
            page.yield();
            continue;
        }

        writeBarRowOpening(page, colors);
        const quint32 yearBest = yearValue(data.MaxFoundsMonth, b);
        for (int month = 1; month <= 12; ++month) {
            const quint32 n = yearValue(data.CountFoundsMonth, b, month);
            if (n == 0) {
                page.Statistic_AddLine(emptyColumnCell(25));
            } else {
                // The best month of all years takes precedence over the best month of its own
                // year, so a month that is both gets the first colour.
                const QString& colour = n == data.MaxFoundsAllMonth ? colors.barFirst
                    : n == yearBest                                 ? colors.barSecond
                                                                    : colors.barDefault;
                page.Statistic_AddLine(
                    verticalBarCell(page, images, 25, countText(n), colour, roundHalfAway(double(n) * monthScale)));
            }
            page.yield();
        }

        const quint32 days = yearValue(data.CountDaysYear, b);
        // Unlike the year chart, these averages divide by the days this year contributed to the
        // span, so a partial first year or the current year is divided by its own days rather than
        // by the whole period.
        const double span = spanOfYear(int(year), data.DateFirstFound, data.DateToday);
        const double weeks = span / 7.0;
        const double months = weeks / kWeeksPerMonth;
        const double f = double(finds);
        writePanelOpening(page, 4);
        writePanelRow(page, colors, QStringLiteral("Sec10Text01"), QString(), countText(finds));
        writePanelRow(page, colors, QStringLiteral("Sec10Text02"), QString(), countText(days));
        writePanelRow(page, colors, QStringLiteral("Sec10Text03"), QString(), averageText(f, double(days)));
        writePanelRow(page, colors, QStringLiteral("Sec10Text04"), QString(), averageText(f, span));
        writePanelRow(page, colors, QStringLiteral("Sec10Text05"), QString(), averageText(f, weeks));
        writePanelRow(page, colors, QStringLiteral("Sec10Text06"), QString(), averageText(f, months));
        page.Statistic_AddLine(u"</table></td></tr>");

        page.Statistic_AddLine(markRowOpening(colors));
        page.LanguageQuery(QStringLiteral("Month"));
        page.Statistic_AddLine(QStringLiteral("<td style='text-align: left; height: 14px;'>") + page.LanguageBuffer()
                               + QStringLiteral(":</td>"));
        page.LanguageQuery(QStringLiteral("Sec10MonthList"));
        // The month captions come from one page text, which is written as it stands with no cells
        // added around it.
        page.Statistic_AddLine(page.LanguageBuffer());
        page.Statistic_AddLine(u"</tr>");

        page.Statistic_AddLine(markRowOpening(colors));
        writeCachingDaysLabel(page, QStringLiteral("Sec10CacheDays"), daysAsGraph);
        for (int month = 1; month <= 12; ++month) {
            const quint32 d = yearValue(data.CountDaysMonth, b, month);
            page.Statistic_AddLine(
                dayCell(25, d, daysAsGraph, colors.barDefault, roundHalfAway(double(d) * dayScale)));
            page.yield();
        }
        page.Statistic_AddLine(u"</tr></table><br />");
        page.yield();
    }
    page.Statistic_AddLine(u"<br />");
}

// Each section is registered under the name given here.
void registerTimeSections(SectionRegistry& registry)
{
    registry.add(QStringLiteral("Section02_FoundsYear"), &Section02_FoundsYear);
    registry.add(QStringLiteral("Section03_FoundsMonth"), &Section03_FoundsMonth);
}

} // namespace Sections
