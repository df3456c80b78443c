// When the automatic update check is due, from the update settings and today.

#include "update/updatedue.h"

#include <gtest/gtest.h>

TEST(UpdateDue, IntervalsAgainstDaysSinceTheLastCheck)
{
    const QDate today(2024, 5, 10);
    const struct {
        bool on;
        const char* interval;
        const char* last;
        bool due;
    } cases[] = {
        {true, "Weekly", "2024-05-03", true},   // 7 days
        {true, "Weekly", "2024-05-04", false},  // 6 days
        {true, "Monthly", "2024-04-09", true},  // 31 days
        {true, "Monthly", "2024-04-10", false}, // 30 days
        {true, "Daily", "2024-05-09", true},
        {true, "Daily", "2024-05-10", false},   // checked today
        {true, "Daily", "2024-06-01", false},   // a last check in the future
        {true, "Monthly", "2030-01-01", false},
        {true, "Yearly", "2011-01-01", false},  // no such interval: never
        {false, "Daily", "2011-01-01", false},  // switched off
        {true, "Weekly", "2011-01-01", true},   // the default date
        {true, "Weekly", "not a date", true},   // unreadable: long ago
        {true, "Weekly", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.interval) + " " + c.last);
        EXPECT_EQ(UpdateDue::isDue(c.on, QLatin1String(c.interval), QLatin1String(c.last), today), c.due);
    }
    EXPECT_EQ(UpdateDue::daysSinceCheck(QStringLiteral("2024-05-03"), today), 7);
}
