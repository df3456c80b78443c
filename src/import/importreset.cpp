#include "import/importreset.h"

#include "model/appstate.h"
#include "model/statisticsdata.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace Import {

QDate importToday(const StatisticsData& data)
{
    return data.DateToday.isValid() ? data.DateToday : QDate::currentDate();
}

void ClearArraysAndVariables(StatisticsData& data, AppState& app)
{
    data.GPX_ImportCalculated = false;
    data.LogDatesCorrected = false;
    data.DayFindsOf = -1; // the grouping by day belongs to the previous import

    data.CachingPoints = 0.0;

    data.CountCaches = 0;
    data.CountFounds = 0;
    data.CountOwners = 0;
    data.CountArchived = 0;
    data.CountLogsEdited = 0;
    data.CountVirtuals = 0;
    data.CountBestWeek = 0;
    data.CountBestWeekend = 0;
    data.LogsCount = 0;
    data.NotesCount = 0;
    data.LogsTotalLength = 0;
    data.LogsTotalWords = 0;
    data.NotesTotalLength = 0;
    data.NotesTotalWords = 0;

    // Sentinels that the first real date beats.
    data.DateFirstFound = QDate(2050, 1, 1);
    data.DateLastFound = QDate(1900, 1, 1);
    data.DateOldestCache = QDate(2050, 1, 1);
    data.DateNewestCache = QDate(1900, 1, 1);

    app.GCNickname.clear();

    data.ArrayContainerCount.fill(0);
    data.ArrayWeekdayCount.fill(0);
    data.ArrayTypeCount.fill(0);
    for (size_t i = 0; i < data.ArrayTypeIndex.size(); ++i)
        data.ArrayTypeIndex[i] = qint64(i);

    // The scan accepts no year after today's, so the calendar up to today's year
    // holds every placed date; it grows later if the time-zone shift needs it.
    data.resetCalendar(importToday(data).year());

    SortHomesBySince(app);
}

void SortHomesBySince(AppState& app)
{
    const int count = std::min<int>({app.HomeCount, int(app.HomeSince.size()), int(app.HomeLatitude.size()),
                                     int(app.HomeLongitude.size()), int(app.HomeTZ.size())});
    if (count < 2)
        return;
    std::vector<int> order(static_cast<size_t>(count), 0);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return app.HomeSince[a] < app.HomeSince[b]; });
    auto permute = [&](auto& values) {
        auto copy = values;
        for (int i = 0; i < count; ++i)
            values[i] = copy[order[size_t(i)]];
    };
    permute(app.HomeSince);
    permute(app.HomeLatitude);
    permute(app.HomeLongitude);
    permute(app.HomeTZ);
}

} // namespace Import
