/*
 * Sets up an empty analysis. Every table gets one zero element at index 0, the type indexes start
 * in code order and the calendar reaches the current year. resetCalendar resizes and clears the
 * calendar tables; extendCalendar only widens them.
 */
#include "model/statisticsdata.h"

StatisticsData::StatisticsData()
{
    // Every per-find and table array starts with one element holding the zero value.
    forEachFindArray([](auto& values) { values.resize(1); });
    ArrayFoundAttributes[0].fill(0);
    ArrayOwnersName.resize(1);
    ArrayOwnersID.resize(1);
    ArrayOwnersCount.resize(1);
    ArrayCountryName.resize(1);
    ArrayCountryCount.resize(1);
    ArrayStateName.resize(1);
    ArrayStateCount.resize(1);
    for (int i = 0; i < kCacheTypeCount; ++i)
        ArrayTypeIndex[size_t(i)] = i;
    resetCalendar(QDate::currentDate().year());
}

void StatisticsData::resetCalendar(int lastYear)
{
    // The calendar always reaches at least 2025, so resetCalendar(2019) still sizes the tables to
    // 2025.
    Years.lastYear = lastYear < 2025 ? 2025 : lastYear;
    ArrayDateCount.reset(Years);
    ArrayDatePlaced.reset(Years);
    CountFoundsYear.reset(Years);
    CountDaysYear.reset(Years);
    CountFoundsMonth.reset(Years);
    CountDaysMonth.reset(Years);
    MaxFoundsMonth.reset(Years);
}

void StatisticsData::extendCalendar(int lastYear)
{
    // A year the tables already reach changes nothing, so the tables never shrink here.
    if (lastYear <= Years.lastYear)
        return;
    Years.lastYear = lastYear;
    ArrayDateCount.extend(Years);
    ArrayDatePlaced.extend(Years);
    CountFoundsYear.extend(Years);
    CountDaysYear.extend(Years);
    CountFoundsMonth.extend(Years);
    CountDaysMonth.extend(Years);
    MaxFoundsMonth.extend(Years);
}
