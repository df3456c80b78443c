#include "sections/monthcharts.h"

#include "model/cacheledger.h"
#include "model/calendar.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "model/tools.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "sections/common.h"
#include "settings/settings.h"

#include <algorithm>

namespace Sections {

namespace {

constexpr int kChartSection = 24;
constexpr int kMonths = 36;

// What one chart brings to the frame.
struct MonthChart {
    const char* titleKey;
    // The month value from the month's figures.
    double (*value)(const CacheLedger::MonthFigures&);
    // The bar height in pixels of a value, given the chart's largest value.
    qint64 (*height)(double value, double largest);
    // The rating charts open each row with a cell of their own and keep a fixed scale.
    bool leadingCells;
};

qint64 scaledHeight(double value, double largest)
{
    return roundHalfAway(100.0 / largest * value);
}

qint64 ratingHeight(double value, double)
{
    return roundHalfAway(value * 20.0);
}

// The mean rating of the month's rated finds in tenths; 0 for a month without one.
double meanRating(double sum, quint32 finds)
{
    return Tools::Round1(finds == 0 ? 0.0 : sum / double(finds));
}

const MonthChart kPointsTotal{
    "Sec24HeaderPointsTotal",
    [](const CacheLedger::MonthFigures& f) { return double(roundHalfAway(f.points)); },
    &scaledHeight,
    false,
};

const MonthChart kPointsAvg{
    "Sec24HeaderPointsAvg",
    [](const CacheLedger::MonthFigures& f) {
        return f.pointsFinds == 0 ? 0.0 : double(roundHalfAway(f.points / double(f.pointsFinds)));
    },
    &scaledHeight,
    false,
};

const MonthChart kDifficultyAvg{
    "Sec24HeaderDifficulty",
    [](const CacheLedger::MonthFigures& f) { return meanRating(f.difficulty, f.difficultyFinds); },
    &ratingHeight,
    true,
};

const MonthChart kTerrainAvg{
    "Sec24HeaderTerrain",
    [](const CacheLedger::MonthFigures& f) { return meanRating(f.terrain, f.terrainFinds); },
    &ratingHeight,
    true,
};

void writeChart(PageContext& page, const MonthChart& chart)
{
    const int lastYear = page.data.DateLastFound.year();
    if (lastYear < kFirstCalendarYear)
        return;
    const int firstYear = lastYear - 2;

    // The finds are bucketed by month once; the 36 values serve both the scale and the bars.
    const QVector<CacheLedger::MonthFigures> figures = CacheLedger::Get_MonthFigures(page.data, firstYear, kMonths);
    std::array<double, kMonths> values{};
    double largest = 1.0;
    for (int k = 0; k < kMonths; ++k) {
        values[size_t(k)] = chart.value(figures[k]);
        largest = std::max(largest, values[size_t(k)]);
    }

    const TableColors colors(page);
    const bool images = barsAsImages(page);

    page.LanguageQuery(QLatin1String(chart.titleKey));
    page.Statistic_SectionHeader(QStringLiteral("finds_per_month"), page.LanguageBuffer(), 750);
    page.Statistic_AddLine(u"<table width='750' border='0' cellpadding='0' cellspacing='1'>");
    writeBarRowOpening(page, colors, chart.leadingCells);
    for (double v : values) {
        if (v > 0.0) {
            const QString& colour = v == largest ? colors.barFirst : colors.barDefault;
            page.Statistic_AddLine(
                verticalBarCell(page, images, 20, tenthsText(v), colour, chart.height(v, largest)));
        } else {
            page.Statistic_AddLine(emptyColumnCell(20));
        }
    }
    page.Statistic_AddLine(QStringLiteral("</tr>") + markRowOpening(colors));
    if (chart.leadingCells)
        page.Statistic_AddLine(u"<td>&nbsp;</td>");
    page.LanguageQuery(QStringLiteral("Sec10MonthList"));
    page.Statistic_AddLine(page.LanguageBuffer() + page.LanguageBuffer() + page.LanguageBuffer());
    page.Statistic_AddLine(u"</tr>");
    page.Statistic_AddLine(QStringLiteral("<tr style='") + colors.subtitleStyle()
                           + QStringLiteral("; font-size: 10px; text-align: center;'>"));
    if (chart.leadingCells)
        page.Statistic_AddLine(u"<td>&nbsp;</td>");
    for (int year = firstYear; year <= lastYear; ++year) {
        page.Statistic_AddLine(QStringLiteral("<td colspan='12' style='text-align: center; height: 14px;'>")
                               + countText(year) + QStringLiteral("</td>"));
    }
    page.Statistic_AddLine(u"</tr>");
    page.Statistic_AddLine(u"</table><br /><br />");
}

} // namespace

void Section24_PointsTotal(PageContext& page)
{
    writeChart(page, kPointsTotal);
}

void Section24_PointsAvg(PageContext& page)
{
    writeChart(page, kPointsAvg);
}

void Section24_DifficultyAvg(PageContext& page)
{
    writeChart(page, kDifficultyAvg);
}

void Section24_TerrainAvg(PageContext& page)
{
    writeChart(page, kTerrainAvg);
}

void Section24_3YearGraphics(PageContext& page)
{
    const struct {
        const char* key;
        void (*chart)(PageContext&);
    } charts[] = {
        {"PointsTotal", &Section24_PointsTotal},
        {"PointsAvg", &Section24_PointsAvg},
        {"DifficultyAvg", &Section24_DifficultyAvg},
        {"TerrainAvg", &Section24_TerrainAvg},
    };
    for (const auto& c : charts) {
        if (page.settings.Settings_Get_Boolean(kChartSection, QLatin1String(c.key)))
            c.chart(page);
        page.yield();
    }
}

void registerMonthCharts(SectionRegistry& registry)
{
    registry.add(QStringLiteral("Section24_3YearGraphics"), &Section24_3YearGraphics);
}

} // namespace Sections
