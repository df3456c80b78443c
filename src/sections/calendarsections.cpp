/*
 * Provides the calendar sections: finds per day (23) and finds per month of placement (26), each
 * with a variant that adds totals. Section 23 hands finds per day, summed over the years, to the
 * shared day-matrix writer. Section 26 uses PlacedMonthMatrix, which folds the per-day placement
 * counters into monthly sums when it is built. Its write() then makes two passes: the first finds
 * the largest month, year and column sums, which choose cell colours and marks; the second writes
 * one row per year from the first calendar year to the current one, then the totals row and the
 * footer.
 */
#include "sections/calendarsections.h"

#include "model/appstate.h"
#include "model/calendar.h"
#include "model/statisticsdata.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "sections/common.h"
#include "sections/daymatrix.h"
#include "settings/settings.h"

#include <algorithm>
#include <vector>

namespace Sections {

namespace {

constexpr int kDayMatrixSection = 23;
constexpr int kPlacedSection = 26;

DayMatrixSpec foundDaySpec()
{
    return {kDayMatrixSection, QStringLiteral("matrix_dayscached"), QStringLiteral("Sec23Header"),
            QStringLiteral("Sec23Footer")};
}

// Section 26: finds per month of placement over every year the counters hold.
class PlacedMonthMatrix {
public:
    // With the totals column added, the month cells narrow from 57 to 52 pixels.
    PlacedMonthMatrix(PageContext& page, bool withTotals)
        : m_page(page)
        , m_colors(page)
        , m_withTotals(withTotals)
        , m_cellWidth(withTotals ? 52 : 57)
    {
        const DateCountTable& placed = page.data.ArrayDatePlaced;
        m_years = placed.years();
        // Thirteen slots per year let months 1 to 12 index directly and leave slot 0 unused: year
        // index 2, month 3 sits at 2 × 13 + 3 = 29.
        m_month.assign(size_t(m_years) * 13, 0);
        for (int y = 0; y < m_years; ++y) {
            for (int m = 1; m <= 12; ++m) {
                qint64 sum = 0;
                for (int d = 1; d <= 31; ++d)
                    sum += placed.at(y, m, d);
                m_month[size_t(y) * 13 + size_t(m)] = sum;
            }
        }
        const QDate today = page.data.DateToday;
        m_currentYear = today.year();
        m_currentMonth = today.month();
    }

    void write()
    {
        // These sums cover every month the counters hold, including months the rows later show as
        // dashes.
        qint64 largest = 0;
        qint64 largestYear = 0;
        std::array<qint64, 13> column{};
        for (int y = 0; y < m_years; ++y) {
            qint64 year = 0;
            for (int m = 1; m <= 12; ++m) {
                const qint64 c = count(y, m);
                largest = std::max(largest, c);
                year += c;
                column[m] += c;
            }
            largestYear = std::max(largestYear, year);
        }
        // The search starts at slot 1, so the unused slot 0 never wins.
        const qint64 largestColumn = *std::max_element(column.begin() + 1, column.end());

        const MatrixColors rule(m_colors,
                                m_page.settings.Settings_Get_Boolean(kPlacedSection, QStringLiteral("ColorGradient")),
                                largest, m_page.data.CountFounds);
        // The mark singles out the year and column totals that equal their largest value.
        const CellColors mark = rule.second();
        const int columns = m_withTotals ? 14 : 13;

        m_page.LanguageQuery(QStringLiteral("Sec26Header"));
        m_page.Statistic_SectionHeader(QStringLiteral("matrix_dayscached"), m_page.LanguageBuffer(), 750);
        m_page.Statistic_AddLine(tableOpening(750, false));
        m_page.LanguageQuery(QStringLiteral("Month_Year"));
        m_page.Statistic_AddLine(matrixCaptionRow(m_colors, columns, m_page.LanguageBuffer()));

        m_page.Statistic_AddLine(QStringLiteral("<tr>") + matrixBlankCell(m_colors, 66));
        m_page.LanguageQuery(QStringLiteral("Sec10MonthList"));
        const QString monthList = m_page.LanguageBuffer();
        for (int m = 1; m <= 12; ++m)
            m_page.Statistic_AddLine(matrixLabelCell(m_colors, m_cellWidth, monthLabel(monthList, m)));
        if (m_withTotals)
            m_page.Statistic_AddLine(matrixBlankCell(m_colors, 60) + QStringLiteral("</tr>"));
        else
            m_page.Statistic_AddLine(u"</tr>");

        qint64 monthsWithFinds = 0;
        qint64 grandTotal = 0;
        // Rows run up to the current year whatever the counters hold; count() gives 0 for years
        // beyond them.
        for (int year = kFirstCalendarYear; year <= m_currentYear; ++year) {
            const int y = year - kFirstCalendarYear;
            m_page.Statistic_AddLine(QStringLiteral("<tr>") + matrixLabelCell(m_colors, 66, countText(year)));
            qint64 yearTotal = 0;
            for (int m = 1; m <= 12; ++m) {
                // Dashed months add nothing to the year total, to the grand total or to the months
                // with finds.
                if (hidden(year, m)) {
                    m_page.Statistic_AddLine(matrixDashCell(m_colors, m_cellWidth));
                    continue;
                }
                const qint64 c = count(y, m);
                if (c > 0)
                    ++monthsWithFinds;
                yearTotal += c;
                m_page.Statistic_AddLine(matrixCountCell(m_colors, rule, c, m_cellWidth));
            }
            grandTotal += yearTotal;
            // Every year whose total ties the largest one is marked.
            if (m_withTotals) {
                m_page.Statistic_AddLine(
                    matrixTotalCell(m_colors, 60, yearTotal, yearTotal == largestYear ? &mark : nullptr)
                    + QStringLiteral("</tr>"));
            } else {
                m_page.Statistic_AddLine(u"</tr>");
            }
            m_page.yield();
        }

        if (m_withTotals) {
            m_page.Statistic_AddLine(QStringLiteral("<tr>") + matrixBlankCell(m_colors, 0));
            for (int m = 1; m <= 12; ++m) {
                m_page.Statistic_AddLine(matrixTotalCell(m_colors, m_cellWidth, column[m],
                                                         column[m] == largestColumn ? &mark : nullptr));
            }
            m_page.Statistic_AddLine(matrixGrandTotalCell(rule, grandTotal));
        }

        // May 2000 to the current month, both included.
        const qint64 possible = std::max<qint64>(0, 12 * qint64(m_currentYear - kFirstCalendarYear) + m_currentMonth - 4);
        m_page.Statistic_AddLine(matrixFooterOpening(m_colors, columns));
        m_page.LanguageQueryPlural(QStringLiteral("Sec26Footer"));
        // PERCENT relates months with finds to possible months, which are counted from month 5 of
        // the first year: in month 3 two years later, that gives 12 × 2 + 3 − 4 = 23.
        m_page.LanguageReplace({
            m_page.nicknameValue(),
            {QStringLiteral("COUNT"), countText(monthsWithFinds)},
            {QStringLiteral("TOTAL"), countText(possible)},
            {QStringLiteral("PERCENT"), percentText(monthsWithFinds, possible, true)},
        });
        m_page.Statistic_AddLine(noteLine(m_page.LanguageBuffer()));
        m_page.Statistic_AddLine(closingLine());
    }

private:
    // The finds placed in a month; 0 for a year the counters do not hold.
    qint64 count(int yearIndex, int month) const
    {
        // Guards both ends, so any row outside the counters shows 0 instead of reading past the
        // vector.
        if (yearIndex < 0 || yearIndex >= m_years)
            return 0;
        return m_month[size_t(yearIndex) * 13 + size_t(month)];
    }

    // Before the first caches (May 2000) or still to come.
    bool hidden(int year, int month) const
    {
        // In the first calendar year the months before May are hidden; in the current year, the
        // months after today's month.
        return (year == kFirstCalendarYear && month < 5) || (year == m_currentYear && month > m_currentMonth);
    }

    PageContext& m_page;
    const TableColors m_colors;
    const bool m_withTotals;
    const int m_cellWidth;
    int m_years = 0;
    std::vector<qint64> m_month; // [year index x 13 + month]
    // Placeholders until the constructor sets them from today's date.
    int m_currentYear = kFirstCalendarYear;
    int m_currentMonth = 1;
};

} // namespace

void Section23_MatrixDaysCached(PageContext& page)
{
    // Both variants share the day-matrix spec and the per-day sums; only the last argument adds
    // the totals.
    writeDayMatrix(page, foundDaySpec(), sumDaysOverYears(page.data.ArrayDateCount), false);
}

void Section23_MatrixDaysCached_WT(PageContext& page)
{
    writeDayMatrix(page, foundDaySpec(), sumDaysOverYears(page.data.ArrayDateCount), true);
}

void Section26_MatrixDaysPlaced(PageContext& page)
{
    PlacedMonthMatrix(page, false).write();
}

void Section26_MatrixDaysPlaced_WT(PageContext& page)
{
    PlacedMonthMatrix(page, true).write();
}

void registerCalendarSections(SectionRegistry& registry)
{
    registry.add(QStringLiteral("Section23_MatrixDaysCached"), &Section23_MatrixDaysCached);
    registry.add(QStringLiteral("Section23_MatrixDaysCached_WT"), &Section23_MatrixDaysCached_WT);
    registry.add(QStringLiteral("Section26_MatrixDaysPlaced"), &Section26_MatrixDaysPlaced);
    registry.add(QStringLiteral("Section26_MatrixDaysPlaced_WT"), &Section26_MatrixDaysPlaced_WT);
}

} // namespace Sections
