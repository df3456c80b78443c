/*
 * Builds section 31 from the placed-date counters. Both entry points go through writePlacedDays,
 * which sums the counters over all years with sumDaysOverYears. It then hands them to the shared
 * day-matrix writer under one fixed spec, and the two variants differ only in whether totals are
 * written.
 */
#include "sections/placeddays.h"

#include "model/statisticsdata.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "sections/daymatrix.h"

namespace Sections {

namespace {

void writePlacedDays(PageContext& page, bool withTotals)
{
    const DayMatrixSpec spec{31, QStringLiteral("matrix_daysplaced"), QStringLiteral("Sec31Header"),
                             QStringLiteral("Sec31Footer")};
    writeDayMatrix(page, spec, sumDaysOverYears(page.data.ArrayDatePlaced), withTotals);
}

} // namespace

void Section31_MatrixDaysPlacedDM(PageContext& page)
{
    writePlacedDays(page, false);
}

void Section31_MatrixDaysPlacedDM_WT(PageContext& page)
{
    writePlacedDays(page, true);
}

void registerPlacedDaysSection(SectionRegistry& registry)
{
    // Both names are registered, so a page can ask for either variant.
    registry.add(QStringLiteral("Section31_MatrixDaysPlacedDM"), &Section31_MatrixDaysPlacedDM);
    registry.add(QStringLiteral("Section31_MatrixDaysPlacedDM_WT"), &Section31_MatrixDaysPlacedDM_WT);
}

} // namespace Sections
