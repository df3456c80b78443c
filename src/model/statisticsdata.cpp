#include "model/statisticsdata.h"

StatisticsData::StatisticsData()
{
    // Every per-find and table array starts with one element holding the zero value.
    ArrayFoundLogID.resize(1);
    ArrayFoundCode.resize(1);
    ArrayFoundName.resize(1);
    ArrayFoundDate.resize(1);
    ArrayFoundTime.resize(1);
    ArrayFoundCacheDate.resize(1);
    ArrayFoundLatitude.resize(1);
    ArrayFoundLongitude.resize(1);
    ArrayFoundDistance.resize(1);
    ArrayFoundType.resize(1);
    ArrayFoundContainer.resize(1);
    ArrayFoundDifficulty.resize(1);
    ArrayFoundTerrain.resize(1);
    ArrayFoundCountry.resize(1);
    ArrayFoundState.resize(1);
    ArrayFoundArchived.resize(1);
    ArrayFoundLogText.resize(1);
    ArrayFoundLogWords.resize(1);
    ArrayFoundOwner.resize(1);
    ArrayFoundPoints.resize(1);
    ArrayFoundSortID.resize(1);
    ArrayFoundAttributes.resize(1);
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
