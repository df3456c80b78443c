#pragma once
// The calendar-day matrix: twelve month rows by 31 day columns of counts summed over
// every year of a date counter, with or without a total column and a totals row.
// Sections 23 (found dates) and 31 (placed dates) are this one matrix on their own
// counters, texts and anchor.

#include <QString>
#include <QtGlobal>

#include <array>

class DateCountTable;
class PageContext;

namespace Sections {

// Counts per calendar day: cell[month 1..12][day 1..31]; index 0 of both unused.
struct DayMatrixCounts {
    std::array<std::array<qint64, 32>, 13> cell{};
};

// Sums a date counter over every year it holds.
DayMatrixCounts sumDaysOverYears(const DateCountTable& table);

// 30 February and the 31st of February, April, June, September and November.
bool isImpossibleDay(int month, int day);

// What a section brings to the matrix.
struct DayMatrixSpec {
    int section = 0;     // whose "ColorGradient" chooses the cell colours
    QString anchor;      // of the title bar
    QString headerKey;   // the title
    QString footerKey;   // the footer sentence; its "PL" twin with (0, "UnitPlural")
};

// Writes the whole section: title bar, day numbers, month rows and footer, which
// counts the calendar days with a count out of 366.
void writeDayMatrix(PageContext& page, const DayMatrixSpec& spec, const DayMatrixCounts& counts,
                    bool withTotals);

} // namespace Sections
