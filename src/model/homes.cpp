#include "model/homes.h"

#include "model/text.h"

#include <algorithm>

int Get_HomeForDate(const AppState& app, QStringView date)
{
    // Since-dates are "YYYY-MM-DD", so text order is date order; an empty
    // since-date is valid for every date.
    const int count = static_cast<int>(std::min<qsizetype>(app.HomeCount, app.HomeSince.size()));
    int best = -1;
    for (int n = 0; n < count; ++n) {
        const QString& since = app.HomeSince.at(n);
        if (textCompare(date, since) < 0)
            continue;
        if (best < 0 || textCompare(since, app.HomeSince.at(best)) >= 0)
            best = n;
    }
    return best;
}
