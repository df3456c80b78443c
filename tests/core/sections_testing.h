#pragma once
// Shared pieces of the section tests: finds entered the way the import leaves them,
// the analysis run over them, one section written alone, and the golden fragments
// under fixtures/sections.

#include "analysis/analyzer.h"
#include "analysis/geotables.h"
#include "page/generation.h"
#include "findfixture.h"
#include "page_testing.h"

#include <QRegularExpression>

#include <functional>

struct SectionFind {
    QString date{};
    quint8 type = 0;
    quint8 container = 2;
    QString name{};         // empty: "Cache <n>"
    QString country = QStringLiteral("Germany");
    qint64 logId = -1;      // -1: numbered in order of entry
    quint8 difficulty = 3;  // rating x 2
    quint8 terrain = 4;
    double latitude = 50.0;
    double longitude = 10.0;
    QString code{};         // empty: "GC<n>"
};

struct SectionFixture : PageFixture {
    SectionFixture()
    {
        Analysis::Init_Countries(data);
        app().GCNickname = QStringLiteral("Fizzy Bear");
    }

    void add(const SectionFind& f)
    {
        const quint32 n = data.CountFounds;
        FindEntry entry;
        entry.code = f.code.isEmpty() ? QStringLiteral("GC") + numberText(100 + n, 0) : f.code;
        entry.date = f.date;
        entry.type = f.type;
        entry.container = f.container;
        entry.difficulty = f.difficulty;
        entry.terrain = f.terrain;
        const qint64 logId = f.logId >= 0 ? f.logId : 5000 + n;
        entry.logId = (QStringLiteral("000000000000") + numberText(double(logId), 0)).right(12);
        entry.latitude = f.latitude;
        entry.longitude = f.longitude;
        addFind(data, entry);

        const qsizetype size = qsizetype(n) + 1;
        for (auto* array : {&data.ArrayFoundName, &data.ArrayFoundCountry, &data.ArrayFoundState,
                            &data.ArrayFoundSortID, &data.ArrayFoundTime, &data.ArrayFoundCacheDate,
                            &data.ArrayFoundOwner})
            array->resize(size);
        data.ArrayFoundDistance.resize(size);
        data.ArrayFoundPoints.resize(size);
        data.ArrayFoundName.set(n, f.name.isEmpty() ? QStringLiteral("Cache ") + numberText(n + 1, 0) : f.name);
        data.ArrayFoundCountry.set(n, f.country);
        data.ArrayFoundSortID.set(n, f.date + u':' + entry.logId);
        data.ArrayFoundTime.set(n, QStringLiteral("12:00:00"));
        data.ArrayFoundCacheDate.set(n, QStringLiteral("2000-05-03"));
        data.ArrayFoundOwner.set(n, QStringLiteral("Owner"));
        // The import's per-type and per-container tallies.
        ++data.ArrayTypeCount[f.type];
        ++data.ArrayContainerCount[f.container];
    }

    void addOn(const QString& date, int count, SectionFind pattern = {})
    {
        pattern.date = date;
        for (int i = 0; i < count; ++i)
            add(pattern);
    }

    // Today and the file date, then the analysis and the calculation passes as the
    // generation runs them.
    void analyse(const QDate& today) { analyse(today, today); }
    // A file written on another day than today.
    void analyse(const QDate& today, const QDate& fileDate)
    {
        data.DateToday = today;
        data.DateGPXFile = fileDate;
        Analysis::AnalyzeStatistics(data, settings(), app(), today);
        calculate();
    }
    // The passes of every generation, again after a change of settings.
    void calculate() { Page::GenerationSteps::standard().calculate(page); }

    // The output of one section generator alone.
    QString write(const std::function<void(PageContext&)>& generator)
    {
        app().StatisticBuffer.clear();
        generator(page);
        return app().StatisticBuffer.toString();
    }

    // The active colour profile draws its bars as images.
    void useImageBars()
    {
        app().SpecialColorProfile[app().SpecialColorProfileSelected][10][0] = QStringLiteral("1");
    }
};

inline QString sectionGolden(const QString& name)
{
    return goldenIn(QStringLiteral("sections"), name);
}

#define EXPECT_SECTION(actual, goldenName) \
    EXPECT_EQ((actual).toStdString(), sectionGolden(QStringLiteral(goldenName)).toStdString())

// The values of a panel beside a chart, in order.
inline QStringList panelValues(const QString& html)
{
    static const QRegularExpression value(QStringLiteral("width='40'>([^<]*)</td></tr>"));
    QStringList values;
    for (const auto& match : value.globalMatch(html))
        values << match.captured(1);
    return values;
}

// The lengths of the block bars, in order.
inline QStringList barWidths(const QString& html)
{
    static const QRegularExpression width(QStringLiteral("; width:(\\d+)px;'>&nbsp;</div>"));
    QStringList values;
    for (const auto& match : width.globalMatch(html))
        values << match.captured(1);
    return values;
}

// Every capture of the first group of a pattern, in order.
inline QStringList capturesOf(const QString& html, const QString& pattern)
{
    const QRegularExpression re(pattern);
    QStringList values;
    for (const auto& match : re.globalMatch(html))
        values << match.captured(1);
    return values;
}
