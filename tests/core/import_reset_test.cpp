#include "import/importreset.h"
#include "import_test_support.h"
#include "model/appstate.h"

#include <gtest/gtest.h>

using namespace Import;

TEST(ImportReset, CountersTablesAndDatesStartAfresh)
{
    StatisticsData data;
    AppState app;
    data.DateToday = QDate(2024, 5, 1);
    data.CountFounds = 7;
    data.CountCaches = 9;
    data.CountOwners = 3;
    data.CountArchived = 2;
    data.CountLogsEdited = 1;
    data.LogsCount = 5;
    data.LogsTotalLength = 500;
    data.NotesTotalWords = 8;
    data.CachingPoints = 12.5;
    data.GPX_ImportCalculated = true;
    data.ArrayTypeCount[4] = 6;
    data.ArrayContainerCount[2] = 3;
    data.ArrayWeekdayCount[5] = 2;
    data.ArrayTypeIndex = {16, 15, 14};
    data.ArrayDatePlaced(data.Years.index(2012), 3, 4) = 2;
    data.ArrayDateCount(data.Years.index(2013), 0, 0) = 1;
    data.CountDaysMonth(data.Years.index(2013), 5) = 4;
    data.MaxFoundsMonth(data.Years.index(2013)) = 4;
    app.GCNickname = QStringLiteral("Someone");

    ClearArraysAndVariables(data, app);

    EXPECT_EQ(data.CountFounds, 0u);
    EXPECT_EQ(data.CountCaches, 0u);
    EXPECT_EQ(data.CountOwners, 0u);
    EXPECT_EQ(data.CountArchived, 0u);
    EXPECT_EQ(data.CountLogsEdited, 0u);
    EXPECT_EQ(data.LogsCount, 0u);
    EXPECT_EQ(data.LogsTotalLength, 0u);
    EXPECT_EQ(data.NotesTotalWords, 0u);
    EXPECT_EQ(data.CachingPoints, 0.0);
    EXPECT_FALSE(data.GPX_ImportCalculated);
    EXPECT_EQ(data.DateFirstFound, QDate(2050, 1, 1));
    EXPECT_EQ(data.DateLastFound, QDate(1900, 1, 1));
    EXPECT_EQ(data.DateOldestCache, QDate(2050, 1, 1));
    EXPECT_EQ(data.DateNewestCache, QDate(1900, 1, 1));
    EXPECT_EQ(app.GCNickname, QString());
    for (int i = 0; i < kCacheTypeCount; ++i) {
        EXPECT_EQ(data.ArrayTypeCount[size_t(i)], 0);
        EXPECT_EQ(data.ArrayTypeIndex[size_t(i)], i);
    }
    for (qint64 v : data.ArrayContainerCount)
        EXPECT_EQ(v, 0);
    for (quint32 v : data.ArrayWeekdayCount)
        EXPECT_EQ(v, 0u);
    EXPECT_EQ(data.ArrayDatePlaced(data.Years.index(2012), 3, 4), 0u);
    EXPECT_EQ(data.ArrayDateCount(data.Years.index(2013), 0, 0), 0u);
    EXPECT_EQ(data.CountDaysMonth(data.Years.index(2013), 5), 0u);
    EXPECT_EQ(data.MaxFoundsMonth(data.Years.index(2013)), 0u);

    // The calendar reaches today's year, also after 2025.
    data.DateToday = QDate(2031, 7, 1);
    ClearArraysAndVariables(data, app);
    EXPECT_EQ(data.Years.lastYear, 2031);
    EXPECT_EQ(data.ArrayDatePlaced.years(), 32);
}

TEST(ImportReset, HomesAreSortedBySinceDateWithTheirOwnValues)
{
    AppState app;
    app.HomeCount = 3;
    app.HomeSince = {QStringLiteral("2015-06-01"), QStringLiteral("2010-01-01"), QStringLiteral("2012-03-04"),
                     QStringLiteral("2000-01-01")}; // the fourth lies beyond the count
    app.HomeLatitude = {15.0, 10.0, 12.0, 99.0};
    app.HomeLongitude = {-15.0, -10.0, -12.0, 99.0};
    app.HomeTZ = {2, -5, 1, 9};
    SortHomesBySince(app);
    EXPECT_EQ(app.HomeSince,
              (QVector<QString>{QStringLiteral("2010-01-01"), QStringLiteral("2012-03-04"),
                                QStringLiteral("2015-06-01"), QStringLiteral("2000-01-01")}));
    EXPECT_EQ(app.HomeLatitude, (QVector<double>{10.0, 12.0, 15.0, 99.0}));
    EXPECT_EQ(app.HomeLongitude, (QVector<double>{-10.0, -12.0, -15.0, 99.0}));
    EXPECT_EQ(app.HomeTZ, (QVector<qint64>{-5, 1, 2, 9}));

    AppState none;
    StatisticsData data;
    ClearArraysAndVariables(data, none);
    EXPECT_EQ(none.HomeSince.size(), 1);
    EXPECT_EQ(none.HomeTZ, QVector<qint64>{0});
}
