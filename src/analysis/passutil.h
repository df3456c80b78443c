#pragma once
// Small pieces that the analysis passes share: the per-section virtual/locationless
// filter and the strict reading of a "YYYY-MM-DD" date text.

#include "model/statisticsdata.h"

#include <QDate>
#include <QStringView>

class Settings;

namespace Analysis {

// Whether a find counts for one page section by its "IncludeVirtual" and
// "IncludeLocationless" switches. A switch the section does not hold counts as on.
// The switches are read once, so a pass tests its finds without settings lookups.
class SectionFilter {
public:
    SectionFilter(const Settings& settings, int section);
    bool accepts(const StatisticsData& data, quint32 index) const;

private:
    bool m_excludeVirtual = false;
    bool m_excludeLocationless = false;
};

// The date of a text of exactly the form "YYYY-MM-DD" naming a real day; an
// invalid date for anything else.
QDate parseDateText(QStringView text);

// The last day that the calendar tables cover.
inline QDate calendarEnd(const StatisticsData& data)
{
    return QDate(data.Years.lastYear, 12, 31);
}

} // namespace Analysis
