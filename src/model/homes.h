#pragma once
// Which of the user's home positions is valid on a given date.

#include "model/appstate.h"

#include <QString>

// Index of the home position valid on date ("YYYY-MM-DD"): the one with the latest
// since-date that is not after the date, whatever the order of the list; of equal
// since-dates the later list entry wins. -1 when no home position qualifies.
int Get_HomeForDate(const AppState& app, const QString& date);
