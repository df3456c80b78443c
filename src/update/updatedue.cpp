#include "update/updatedue.h"

#include <limits>

namespace UpdateDue {

qint64 daysSinceCheck(const QString& lastCheck, const QDate& today)
{
    const QDate last = QDate::fromString(lastCheck.trimmed(), Qt::ISODate);
    if (!last.isValid() || !today.isValid())
        return std::numeric_limits<qint64>::max();
    return last.daysTo(today);
}

bool isDue(bool checkOn, const QString& interval, const QString& lastCheck, const QDate& today)
{
    if (!checkOn)
        return false;
    const qint64 days = daysSinceCheck(lastCheck, today);
    if (interval == QLatin1String("Daily"))
        return days > 0;
    if (interval == QLatin1String("Weekly"))
        return days > 6;
    if (interval == QLatin1String("Monthly"))
        return days > 30;
    return false;
}

} // namespace UpdateDue
