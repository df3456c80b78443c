/*
 * Sums a date counter into one grid of counts per calendar day and writes it as a table of twelve
 * month rows by 31 day columns. Before writing anything, writeDayMatrix makes one pass over the
 * grid for the largest cell and every month and day total, since the cell colours and the
 * best-total marks need them. It then writes the day numbers, the month rows with a dash in each
 * impossible day, the optional totals and the footer.
 */
#include "sections/daymatrix.h"

#include "model/appstate.h"
#include "model/calendar.h"
#include "model/statisticsdata.h"
#include "page/pagecontext.h"
#include "sections/common.h"
#include "settings/settings.h"

#include <algorithm>

namespace Sections {

namespace {

// Pixel width of each day column.
constexpr int kDayWidth = 22;
// Calendar days including 29 February; the base of the footer's percentage.
constexpr int kPossibleDays = 366;

} // namespace

DayMatrixCounts sumDaysOverYears(const DateCountTable& table)
{
    DayMatrixCounts counts;
    // A table with no years leaves every cell 0.
    for (int y = 0; y < table.years(); ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= 31; ++d)
                counts.cell[m][d] += table.at(y, m, d);
        }
    }
    return counts;
}

bool isImpossibleDay(int month, int day)
{
    // E.g. (2, 30) and (4, 31) are impossible, (2, 29) is not.
    if (day == 31)
        return month == 2 || month == 4 || month == 6 || month == 9 || month == 11;
    return day == 30 && month == 2;
}

void writeDayMatrix(PageContext& page, const DayMatrixSpec& spec, const DayMatrixCounts& counts, bool withTotals)
{
    const auto& cell = counts.cell;
    qint64 largest = 0;
    std::array<qint64, 13> monthTotal{};
    std::array<qint64, 32> dayTotal{};
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) {
            largest = std::max(largest, cell[m][d]);
            // Impossible days hold 0 in real data; the largest totals take them in as they are.
            monthTotal[m] += cell[m][d];
            dayTotal[d] += cell[m][d];
        }
    }
    // Index 0 is unused, so the search starts at 1; every month tied with the largest is marked
    // below.
    const qint64 largestMonth = *std::max_element(monthTotal.begin() + 1, monthTotal.end());
    const qint64 largestDay = *std::max_element(dayTotal.begin() + 1, dayTotal.end());

    const TableColors colors(page);
    // Cell colours depend on the section's ColorGradient setting, the largest cell and the number
    // of finds; rule.second() gives the colours that mark the best totals.
    const MatrixColors rule(colors, page.settings.Settings_Get_Boolean(spec.section, QStringLiteral("ColorGradient")),
                            largest, page.data.CountFounds);
    const CellColors mark = rule.second();
    // The month label plus 31 days, and one more for the total column.
    const int columns = withTotals ? 33 : 32;

    page.LanguageQuery(spec.headerKey);
    page.Statistic_SectionHeader(spec.anchor, page.LanguageBuffer(), 750);
    page.Statistic_AddLine(tableOpening(750, false));
    page.LanguageQuery(QStringLiteral("Day_Month"));
    page.Statistic_AddLine(matrixCaptionRow(colors, columns, page.LanguageBuffer()));

    page.Statistic_AddLine(QStringLiteral("<tr>") + matrixBlankCell(colors, kDayWidth));
    for (int d = 1; d <= 31; ++d)
        page.Statistic_AddLine(matrixLabelCell(colors, kDayWidth, countText(d)));
    if (withTotals)
        page.Statistic_AddLine(matrixBlankCell(colors, kDayWidth) + QStringLiteral("</tr>"));
    else
        page.Statistic_AddLine(u"</tr>");

    page.LanguageQuery(QStringLiteral("Sec10MonthList"));
    const QString monthList = page.LanguageBuffer();
    qint64 daysWithCounts = 0;
    qint64 grandTotal = 0;
    for (int m = 1; m <= 12; ++m) {
        page.Statistic_AddLine(QStringLiteral("<tr>")
                               + matrixLabelCell(colors, withTotals ? 46 : 68, monthLabel(monthList, m)));
        qint64 rowTotal = 0;
        for (int d = 1; d <= 31; ++d) {
            // Impossible days get a dash and add nothing to the row total or to the day count.
            if (isImpossibleDay(m, d)) {
                page.Statistic_AddLine(matrixDashCell(colors, kDayWidth));
                continue;
            }
            const qint64 n = cell[m][d];
            // Counts cells, not finds: 29 February with any count adds one day.
            if (n > 0)
                ++daysWithCounts;
            rowTotal += n;
            page.Statistic_AddLine(matrixCountCell(colors, rule, n, kDayWidth));
        }
        grandTotal += rowTotal;
        if (withTotals) {
            page.Statistic_AddLine(matrixTotalCell(colors, kDayWidth, rowTotal,
                                                   rowTotal == largestMonth ? &mark : nullptr)
                                   + QStringLiteral("</tr>"));
        } else {
            page.Statistic_AddLine(u"</tr>");
        }
        page.yield();
    }

    if (withTotals) {
        // Width 0 under the month labels.
        page.Statistic_AddLine(QStringLiteral("<tr>") + matrixBlankCell(colors, 0));
        for (int d = 1; d <= 31; ++d) {
            page.Statistic_AddLine(
                matrixTotalCell(colors, kDayWidth, dayTotal[d], dayTotal[d] == largestDay ? &mark : nullptr));
        }
        page.Statistic_AddLine(matrixGrandTotalCell(rule, grandTotal));
    }

    page.Statistic_AddLine(matrixFooterOpening(colors, columns));
    page.LanguageQueryPlural(spec.footerKey);
    // The percentage is of 366: 183 days with counts give one half.
    page.LanguageReplace({
        page.nicknameValue(),
        {QStringLiteral("COUNT"), countText(daysWithCounts)},
        {QStringLiteral("PERCENT"), percentText(daysWithCounts, kPossibleDays, true)},
    });
    page.Statistic_AddLine(noteLine(page.LanguageBuffer()));
    page.Statistic_AddLine(closingLine());
}

} // namespace Sections
