#pragma once
// When the automatic update check is due: a pure rule over the update settings and
// today's date, so that the timer of the main window only asks it.

#include <QDate>
#include <QString>

namespace UpdateDue {

// Whole days from the last check (an SQL date "YYYY-MM-DD") to today; a last check
// that is no valid date counts as long ago, so the check becomes due.
qint64 daysSinceCheck(const QString& lastCheck, const QDate& today);

// Due when checking is on and the interval has passed: "Daily" more than 0 days,
// "Weekly" more than 6, "Monthly" more than 30; any other interval never.
bool isDue(bool checkOn, const QString& interval, const QString& lastCheck, const QDate& today);

} // namespace UpdateDue
