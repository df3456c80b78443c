#include "import/timezone.h"

#include "import/importreset.h"
#include "model/isodate.h"
#include "model/appstate.h"
#include "model/homes.h"
#include "model/statisticsdata.h"
#include "model/text.h"

#include <QDate>
#include <cmath>

namespace Import {

namespace {

// The placed-date calendar is the only calendar table filled before the analysis;
// when a shifted log date needs a later year, widen the tables and count it again.
void widenCalendar(StatisticsData& data, int lastYear)
{
    data.resetCalendar(lastYear);
    for (quint32 i = 0; i < data.CountFounds; ++i)
        data.ArrayDatePlaced.count(data.Years, parseIsoDate(data.ArrayFoundCacheDate[i]));
}

} // namespace

void GPX_CorrectLogDates(StatisticsData& data, const AppState& app)
{
    if (data.LogDatesCorrected)
        return;
    data.LogDatesCorrected = true;
    const QDate firstDay(kFirstCalendarYear, 1, 1);
    int latestYear = data.Years.lastYear;
    for (quint32 i = 0; i < data.CountFounds; ++i) {
        const QStringView dateText = data.ArrayFoundDate[i];
        const int home = Get_HomeForDate(app, dateText);
        if (home < 0 || home >= app.HomeTZ.size())
            continue;
        // Bounded, so that no sum below can overflow and a date moves a day at most.
        const qint64 tz = validHomeTZ(app.HomeTZ[home]);
        if (tz == 0)
            continue;
        const QDate date = parseIsoDate(dateText);
        if (!date.isValid())
            continue;
        const QStringView time = data.ArrayFoundTime[i];
        qint64 hour = leadingInteger(time.first(std::min<qsizetype>(2, time.size()))) + tz;
        // Whole days out of the sum, so that offsets of more than a day still give an hour 0..23.
        const qint64 days = hour >= 0 ? hour / 24 : -((-hour + 23) / 24);
        hour -= days * 24;
        const QDate shifted = date.addDays(days);
        // Nothing is counted before the first calendar year; such a find keeps its date.
        if (shifted < firstDay)
            continue;
        if (days != 0)
            data.ArrayFoundDate.set(i, isoDateText(shifted));
        // Two digits of the hour, then minutes and seconds as they were.
        const QStringView tail = time.right(6);
        QString shiftedTime;
        shiftedTime.reserve(2 + tail.size());
        shiftedTime += QChar(u'0' + int(hour / 10));
        shiftedTime += QChar(u'0' + int(hour % 10));
        shiftedTime += tail;
        data.ArrayFoundTime.set(i, shiftedTime);
        latestYear = std::max(latestYear, shifted.year());
    }
    latestYear = std::min(latestYear, latestFindYear(importToday(data)));
    if (latestYear > data.Years.lastYear)
        widenCalendar(data, latestYear);
}

} // namespace Import
