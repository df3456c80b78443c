/*
 * Checks that DateCountTable, reset to a YearRange ending in 2031, counts each date in range per
 * day, repeats included, while dates before 2000, after 2031 or invalid change no count.
 */
#include "model/calendar.h"

#include <gtest/gtest.h>

TEST(DateCountTable, CountsDatesInsideTheYearsAndIgnoresTheRest)
{
    const YearRange years{2031};
    DateCountTable table;
    table.reset(years);
    const QDate inside[] = {QDate(2000, 1, 1), QDate(2031, 12, 31), QDate(2016, 2, 29), QDate(2016, 2, 29)};
    for (const QDate& date : inside)
        table.count(years, date);
    const QDate outside[] = {QDate(1999, 12, 31), QDate(2032, 1, 1), QDate()};
    for (const QDate& date : outside) {
        table.count(years, date);
        EXPECT_EQ(table.countOn(years, date), 0u) << date.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(table.countOn(years, QDate(2000, 1, 1)), 1u);
    EXPECT_EQ(table.countOn(years, QDate(2031, 12, 31)), 1u);
    EXPECT_EQ(table.countOn(years, QDate(2016, 2, 29)), 2u);
    // The call operator reads the same cell by year index, month and day.
    EXPECT_EQ(table(years.index(2016), 2, 29), 2u);
    EXPECT_EQ(table.countOn(years, QDate(2016, 3, 1)), 0u);
}
