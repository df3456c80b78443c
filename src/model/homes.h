#pragma once
// Which of the user's home positions is valid on a given date.

#include "model/appstate.h"

#include <QString>

// The time-zone offsets of a home in whole hours, the range the time-zone pop-up offers.
constexpr qint64 kMinHomeTZ = -12;
constexpr qint64 kMaxHomeTZ = 14;

// The offset as given, or 0 for one outside that range.
constexpr qint64 validHomeTZ(qint64 tz)
{
    return tz >= kMinHomeTZ && tz <= kMaxHomeTZ ? tz : 0;
}

// Index of the home position valid on date ("YYYY-MM-DD"): the one with the latest
// since-date that is not after the date, whatever the order of the list; of equal
// since-dates the later list entry wins. -1 when no home position qualifies.
int Get_HomeForDate(const AppState& app, QStringView date);
