#include "sections/timesections.h"

#include "analysis/findqueries.h"
#include "import/cachecodes.h"
#include "model/appstate.h"
#include "model/cacheledger.h"
#include "model/centroid.h"
#include "model/html.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "model/tools.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "sections/common.h"
#include "settings/settings.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <optional>

namespace Sections {

namespace {

constexpr int kYearSection = 2;
constexpr int kMonthSection = 3;
constexpr int kMilestoneSection = 4;

QDate foundDate(const StatisticsData& data, quint32 index)
{
    return QDate::fromString(data.ArrayFoundDate.value(qsizetype(index)), QStringLiteral("yyyy-MM-dd"));
}

// The title row, the bar row's opening and its spacer: shared by the year and
// month charts, which differ in their column count.
void writeChartHead(PageContext& page, const TableColors& colors, int columns, const QString& title)
{
    page.Statistic_AddLine(u"<table align='center' border='0' cellpadding='0' cellspacing='1'>");
    page.Statistic_AddLine(QStringLiteral("<tr><td style='background: #") + colors.subtitleBack
                           + QStringLiteral("; color: #") + colors.subtitleText
                           + QStringLiteral(";' align='center' colspan='") + countText(columns)
                           + QStringLiteral("'><b>") + title + QStringLiteral("</b></td></tr>"));
}

void writeBarRowOpening(PageContext& page, const TableColors& colors)
{
    page.Statistic_AddLine(QStringLiteral("<tr align='center' valign='bottom' style='font-size: 10px; color: #")
                           + colors.defaultText + QStringLiteral("; text-align: center;'>"));
    page.Statistic_AddLine(u"<td>&nbsp;<br /><div style='height: 100px;'>&nbsp;</div></td>");
}

QString markRowOpening(const TableColors& colors)
{
    return QStringLiteral("<tr style='background: #") + colors.markBack + QStringLiteral("; color: #")
        + colors.markText + QStringLiteral("; font-size: 10px; text-align: center;'>");
}

void writePanelOpening(PageContext& page, int rows)
{
    page.Statistic_AddLine(QStringLiteral("<td  rowspan='") + countText(rows)
                           + QStringLiteral("' valign='bottom' style='vertical-align:bottom !important;'>"));
    page.Statistic_AddLine(u"<table border='0' cellspacing='1' style='font-size: 13px; text-align: left'>");
}

// One label and value row of the panel beside a chart.
void writePanelRow(PageContext& page, const TableColors& colors, const QString& key, const QString& marker,
                   const QString& value)
{
    page.LanguageQuery(key);
    page.Statistic_AddLine(QStringLiteral("<tr><td style='background: #") + colors.subtitleBack
                           + QStringLiteral("; color: #") + colors.subtitleText + QStringLiteral(";'>")
                           + page.LanguageBuffer() + marker + QStringLiteral("</td>"));
    page.Statistic_AddLine(QStringLiteral("<td style='background: #") + colors.entryBack
                           + QStringLiteral("; color: #") + colors.entryText
                           + QStringLiteral("; font-weight: bold; text-align: right' width='40'>") + value
                           + QStringLiteral("</td></tr>"));
}

void writeCachingDaysLabel(PageContext& page, const QString& key, bool asGraph)
{
    page.LanguageQuery(key);
    page.Statistic_AddLine(QStringLiteral("<td style='text-align: left; vertical-align:top !important; height: ")
                           + QLatin1String(asGraph ? "40" : "14") + QStringLiteral("px;'>")
                           + page.LanguageBuffer() + QStringLiteral("</td>"));
}

// Days from the first find to today: within one year the plain difference of the
// days of the year; across years every full year between counts 365 days.
double spanToToday(const QDate& first, const QDate& today)
{
    if (first.year() == today.year())
        return double(today.dayOfYear() - first.dayOfYear());
    return 365.0 * double(today.year() - first.year() - 1) + double(366 - first.dayOfYear())
        + double(today.dayOfYear());
}

// The days of one year that its averages divide by.
double spanOfYear(int year, const QDate& first, const QDate& today)
{
    if (first.year() == today.year())
        return double(today.dayOfYear() - first.dayOfYear());
    if (year == first.year())
        return double(366 - first.dayOfYear());
    if (year != today.year())
        return 365.0;
    return double(today.dayOfYear());
}

constexpr double kWeeksPerMonth = 4.3452381;

} // namespace

void Section02_FoundsYear(PageContext& page)
{
    const StatisticsData& data = page.data;
    const Settings& settings = page.settings;
    const TableColors colors(page);
    const bool images = barsAsImages(page);
    const bool showNote = settings.Settings_Get_Boolean(kYearSection, QStringLiteral("ShowNote"));
    const bool daysAsGraph = settings.Settings_Get_Boolean(kYearSection, QStringLiteral("DaysAsGraph"));
    const QString marker = showNote ? QStringLiteral("<i style='font-size: 10px;'>*</i>") : QString();

    const int firstYear = data.DateFirstFound.year();
    const qint64 last = qint64(std::max(data.DateLastFound.year(), data.DateToday.year())) - kFirstCalendarYear;
    qint64 start = last - 9;
    if (qint64(firstYear) - kFirstCalendarYear < start)
        start = last - 19;

    const double span = spanToToday(data.DateFirstFound, data.DateToday);
    const double weeks = span / 7.0;
    const double months = weeks / kWeeksPerMonth;
    const double years = months / 12.0;
    const double yearScale = data.MaxFoundsYear > 0 ? 100.0 / double(data.MaxFoundsYear) : 0.0;
    const double dayScale = 40.0 / 366.0;

    page.LanguageQuery(QStringLiteral("Sec05Header"));
    page.Statistic_SectionHeader(QStringLiteral("finds_per_year"), page.LanguageBuffer(), 750);

    for (qint64 b = start; b <= last; b += 10) {
        writeChartHead(page, colors, 12,
                       countText(b + kFirstCalendarYear) + QStringLiteral(" - ") + countText(b + kFirstCalendarYear + 9));
        writeBarRowOpening(page, colors);

        quint64 finds = 0;
        quint64 days = 0;
        for (qint64 i = b; i <= b + 9; ++i) {
            const quint32 n = yearValue(data.CountFoundsYear, i);
            finds += n;
            days += yearValue(data.CountDaysYear, i);
            if (n == 0) {
                page.Statistic_AddLine(emptyColumnCell(30));
            } else {
                const QString& colour = n == data.MaxFoundsYear ? colors.barFirst : colors.barDefault;
                page.Statistic_AddLine(
                    verticalBarCell(page, images, 30, n, colour, roundHalfAway(double(n) * yearScale)));
            }
            page.yield();
        }

        writePanelOpening(page, 3);
        const double f = double(finds);
        writePanelRow(page, colors, QStringLiteral("Sec05Text01"), QString(), countText(qint64(finds)));
        writePanelRow(page, colors, QStringLiteral("Sec05Text02"), QString(), countText(qint64(days)));
        writePanelRow(page, colors, QStringLiteral("Sec05Text03"), QString(), averageText(f, double(days)));
        writePanelRow(page, colors, QStringLiteral("Sec05Text04"), marker, averageText(f, span));
        writePanelRow(page, colors, QStringLiteral("Sec05Text05"), marker, averageText(f, weeks));
        writePanelRow(page, colors, QStringLiteral("Sec05Text06"), marker, averageText(f, months));
        writePanelRow(page, colors, QStringLiteral("Sec05Text07"), marker, averageText(f, years));
        page.Statistic_AddLine(u"</table></td></tr>");

        page.Statistic_AddLine(markRowOpening(colors));
        page.LanguageQuery(QStringLiteral("Year"));
        page.Statistic_AddLine(QStringLiteral("<td style='text-align: left; height: 14px;'>") + page.LanguageBuffer()
                               + QStringLiteral(":</td>"));
        // The labels of a row run together on one line; only the empty ones end a line.
        for (qint64 y = b + kFirstCalendarYear; y <= b + kFirstCalendarYear + 9; ++y) {
            if (qint64(firstYear) <= y)
                page.Statistic_AddText(QStringLiteral("<td>") + countText(y) + QStringLiteral("</td>"));
            else
                page.Statistic_AddLine(u"<td>&nbsp;</td>");
            page.yield();
        }
        page.Statistic_AddLine(u"</tr>");

        page.Statistic_AddLine(markRowOpening(colors));
        writeCachingDaysLabel(page, QStringLiteral("Sec05CacheDays"), daysAsGraph);
        for (qint64 i = b; i <= b + 9; ++i) {
            const quint32 d = yearValue(data.CountDaysYear, i);
            page.Statistic_AddLine(
                dayCell(30, d, daysAsGraph, colors.barDefault, roundHalfAway(double(d) * dayScale)));
            page.yield();
        }
        page.Statistic_AddLine(u"</tr>");
        page.yield();
    }

    if (showNote) {
        page.LanguageQuery(QStringLiteral("Sec02AverageNote"));
        page.Statistic_AddLine(
            QStringLiteral("<tr><td align='center' colspan='12'><i style='font-size: 10px; text-align: center;'>")
            + page.LanguageBuffer() + QStringLiteral("</i></td></tr>"));
    }
    page.Statistic_AddLine(u"</table><br /><br />");
}

void Section03_FoundsMonth(PageContext& page)
{
    const StatisticsData& data = page.data;
    const Settings& settings = page.settings;

    const int lastYear = data.DateLastFound.year();
    if (lastYear < kFirstCalendarYear)
        return;
    const qint64 last = lastYear - kFirstCalendarYear;
    const qint64 firstFound = qint64(data.DateFirstFound.year()) - kFirstCalendarYear;
    const qint64 limit = settings.Settings_Get_Integer(kMonthSection, QStringLiteral("YearLimit"));
    qint64 first = (limit > 0 && limit < 11) ? std::max(last - limit + 1, firstFound) : firstFound;
    // No counter holds a year before 2000.
    first = std::max<qint64>(first, 0);

    const TableColors colors(page);
    const bool images = barsAsImages(page);
    const bool hideEmpty = settings.Settings_Get_Boolean(kMonthSection, QStringLiteral("HideEmpty"));
    const bool daysAsGraph = settings.Settings_Get_Boolean(kMonthSection, QStringLiteral("DaysAsGraph"));
    const double monthScale = data.MaxFoundsAllMonth > 0 ? 100.0 / double(data.MaxFoundsAllMonth) : 0.0;
    const double dayScale = 40.0 / 31.0;

    page.LanguageQuery(QStringLiteral("Sec10Header"));
    page.Statistic_SectionHeader(QStringLiteral("finds_per_month"), page.LanguageBuffer(), 750);

    for (qint64 b = last; b >= first; --b) {
        const qint64 year = b + kFirstCalendarYear;
        const quint32 finds = yearValue(data.CountFoundsYear, b);
        writeChartHead(page, colors, 14, countText(year));

        if (hideEmpty && finds == 0) {
            page.LanguageQuery(QStringLiteral("Sec10NoFounds"));
            page.Statistic_AddLine(QStringLiteral("<tr><td colspan='14' style='background: #") + colors.markBack
                                   + QStringLiteral("; color: #") + colors.markText
                                   + QStringLiteral("; font-size: 13px; text-align: center;'>")
                                   + page.LanguageBuffer() + QStringLiteral("</td>"));
            page.Statistic_AddLine(u"</tr></table><br />");
            page.yield();
            continue;
        }

        writeBarRowOpening(page, colors);
        const quint32 yearBest = yearValue(data.MaxFoundsMonth, b);
        for (int month = 1; month <= 12; ++month) {
            const quint32 n = yearValue(data.CountFoundsMonth, b, month);
            if (n == 0) {
                page.Statistic_AddLine(emptyColumnCell(25));
            } else {
                const QString& colour = n == data.MaxFoundsAllMonth ? colors.barFirst
                    : n == yearBest                                 ? colors.barSecond
                                                                    : colors.barDefault;
                page.Statistic_AddLine(
                    verticalBarCell(page, images, 25, n, colour, roundHalfAway(double(n) * monthScale)));
            }
            page.yield();
        }

        const quint32 days = yearValue(data.CountDaysYear, b);
        const double span = spanOfYear(int(year), data.DateFirstFound, data.DateToday);
        const double weeks = span / 7.0;
        const double months = weeks / kWeeksPerMonth;
        const double f = double(finds);
        writePanelOpening(page, 4);
        writePanelRow(page, colors, QStringLiteral("Sec10Text01"), QString(), countText(finds));
        writePanelRow(page, colors, QStringLiteral("Sec10Text02"), QString(), countText(days));
        writePanelRow(page, colors, QStringLiteral("Sec10Text03"), QString(), averageText(f, double(days)));
        writePanelRow(page, colors, QStringLiteral("Sec10Text04"), QString(), averageText(f, span));
        writePanelRow(page, colors, QStringLiteral("Sec10Text05"), QString(), averageText(f, weeks));
        writePanelRow(page, colors, QStringLiteral("Sec10Text06"), QString(), averageText(f, months));
        page.Statistic_AddLine(u"</table></td></tr>");

        page.Statistic_AddLine(markRowOpening(colors));
        page.LanguageQuery(QStringLiteral("Month"));
        page.Statistic_AddLine(QStringLiteral("<td style='text-align: left; height: 14px;'>") + page.LanguageBuffer()
                               + QStringLiteral(":</td>"));
        page.LanguageQuery(QStringLiteral("Sec10MonthList"));
        page.Statistic_AddLine(page.LanguageBuffer());
        page.Statistic_AddLine(u"</tr>");

        page.Statistic_AddLine(markRowOpening(colors));
        writeCachingDaysLabel(page, QStringLiteral("Sec10CacheDays"), daysAsGraph);
        for (int month = 1; month <= 12; ++month) {
            const quint32 d = yearValue(data.CountDaysMonth, b, month);
            page.Statistic_AddLine(
                dayCell(25, d, daysAsGraph, colors.barDefault, roundHalfAway(double(d) * dayScale)));
            page.yield();
        }
        page.Statistic_AddLine(u"</tr></table><br />");
        page.yield();
    }
    page.Statistic_AddLine(u"<br />");
}

namespace {

// One milestone table: the overall one over every find, or one cache type's over
// the finds of that type.
class MilestoneTable {
public:
    // `finds` lists the table's finds in find order; nullptr stands for all finds.
    MilestoneTable(PageContext& page, const QVector<quint32>* finds, std::optional<quint8> type)
        : m_page(page)
        , m_data(page.data)
        , m_colors(page)
        , m_finds(finds)
        , m_type(type)
        , m_count(finds ? quint32(finds->size()) : page.data.CountFounds)
    {
    }

    void write()
    {
        // Without a find there is nothing to list and nothing to predict from.
        if (m_count == 0)
            return;
        const Settings& settings = m_page.settings;
        const qint64 spacing = settings.Settings_Get_Integer(kMilestoneSection, QStringLiteral("Spacing"));
        const bool repDigits = settings.Settings_Get_Boolean(kMilestoneSection, QStringLiteral("IncludeRepDigits"));

        m_page.LanguageQuery(QStringLiteral("Sec15Header"));
        QString title = m_page.LanguageBuffer();
        if (m_type)
            title += QStringLiteral(":&nbsp;") + Import::Get_CacheTypeDisplay(*m_type);
        m_page.Statistic_SectionHeader(QStringLiteral("milestones"), title, 750);
        m_page.Statistic_AddLine(
            u"<table width='750' border='0' cellpadding='0' cellspacing='1' style='text-align: left;'><tr>");
        writeHeading();

        writeRow(Row::First, 1);
        // The overall table starts with the fifth find, a type's table with its fourth.
        for (quint32 n = m_type ? 4 : 5; n <= m_count; ++n) {
            const bool onSpacing = spacing == 0 || n % spacing == 0;
            if (onSpacing || (repDigits && Analysis::IsRepDigit(n)))
                writeRow(Row::Milestone, n);
            m_page.yield();
        }
        if (findOf(m_count) != m_lastShown
            && settings.Settings_Get_Boolean(kMilestoneSection, QStringLiteral("IncludeLast")))
            writeRow(Row::Last, m_count);

        writePredictions(spacing);
    }

private:
    enum class Row { First, Milestone, Last };

    // Index of the n-th find of the table (n from 1).
    quint32 findOf(quint32 n) const { return m_finds ? (*m_finds)[qsizetype(n) - 1] : n - 1; }

    QString entryCell(const char* align) const
    {
        return QStringLiteral("<td style='background: #") + m_colors.entryBack + QStringLiteral("; color: #")
            + m_colors.entryText + QStringLiteral("; text-align: ") + QLatin1String(align);
    }

    void writeHeading()
    {
        const struct {
            const char* key;
            int width;
        } columns[] = {{"Sec15Milestone", 100}, {"Date", 100}, {"TimeLag", 80}, {"Code", 80}};
        for (const auto& column : columns) {
            m_page.LanguageQuery(QLatin1String(column.key));
            m_page.Statistic_AddLine(headCell(m_colors, column.width, "center", m_page.LanguageBuffer()));
        }
        m_page.LanguageQuery(QStringLiteral("Name"));
        m_page.Statistic_AddLine(QStringLiteral("<td style='background: #") + m_colors.subtitleBack
                                 + QStringLiteral("; color: #") + m_colors.subtitleText + QStringLiteral(";'><b>&nbsp;")
                                 + m_page.LanguageBuffer() + QStringLiteral("&nbsp;</b></td></tr>"));
    }

    void writeRow(Row kind, quint32 n)
    {
        const quint32 k = findOf(n);
        m_centroid.Add_Centroid(m_data, k);
        const QDate rowDate = foundDate(m_data, k);

        m_page.Statistic_AddLine(u"<tr>");
        m_page.Statistic_AddLine(QStringLiteral("<td style='background: #") + m_colors.subtitleBack
                                 + QStringLiteral("; color: #") + m_colors.subtitleText
                                 + QStringLiteral("; text-align: center;'>"));
        QString number = countText(n);
        if (m_type)
            number += QStringLiteral(" (") + countText(qint64(k) + 1) + u')';
        m_page.Statistic_AddLine(QStringLiteral("<b>") + number + QStringLiteral("</b></td>"));

        const QString centred = entryCell("center") + QStringLiteral(";'>");
        if (leadingNumber(m_data.ArrayFoundLogID.value(qsizetype(k))) > 0) {
            m_page.Statistic_AddLine(centred + QStringLiteral("<a href='") + CacheLedger::Get_Log_URL(m_data, k)
                                     + QStringLiteral("' target='_blank'>") + m_page.dateText(rowDate)
                                     + QStringLiteral("</a></td>"));
        } else {
            // The first row without a log link keeps the system's short date form.
            const QString date = kind == Row::First ? QLocale().toString(rowDate, QLocale::ShortFormat)
                                                    : m_page.dateText(rowDate);
            m_page.Statistic_AddLine(centred + date + QStringLiteral("</td>"));
        }

        if (kind == Row::First) {
            m_page.Statistic_AddLine(centred + QStringLiteral("-</td>"));
        } else {
            m_page.LanguageQuery(QStringLiteral("days"));
            m_page.Statistic_AddLine(centred + countText(m_previousDate.daysTo(rowDate)) + u' '
                                     + m_page.LanguageBuffer() + QStringLiteral("</td>"));
        }

        m_page.Statistic_AddLine(centred + QStringLiteral("<a href='") + CacheLedger::Get_Cache_URL(m_data, k)
                                 + QStringLiteral("' target='_blank'>")
                                 + htmlAttributeEscape(m_data.ArrayFoundCode.value(qsizetype(k)))
                                 + QStringLiteral("</a></td>"));
        m_page.Statistic_AddLine(entryCell("left") + QStringLiteral("'>&nbsp;")
                                 + m_page.Get_IMGCountryFlag(kMilestoneSection, k)
                                 + m_page.Get_IMGCacheIcon(kMilestoneSection, k)
                                 + Tools::Conv_StringToHTML(m_data.ArrayFoundName.value(qsizetype(k)), true)
                                 + QStringLiteral("</td>"));
        m_page.Statistic_AddLine(u"</tr>");

        m_previousDate = rowDate;
        m_lastShown = k;
    }

    PagePlaceholders predictionValues(const Prediction& p) const
    {
        return {
            {QStringLiteral("MILESTONE"), countText(p.milestone)},
            {QStringLiteral("DATE"), m_page.dateText(p.date)},
            {QStringLiteral("DAYS"), countText(p.days)},
            {QStringLiteral("CACHEDAYS"), countText(p.cachingDays)},
        };
    }

    void writePredictions(qint64 spacing)
    {
        const Settings& settings = m_page.settings;
        m_page.Statistic_AddLine(QStringLiteral("<tr><td colspan='5' style='font-size: 12px; background: #")
                                 + m_colors.entryBack + QStringLiteral("; color: #") + m_colors.entryText
                                 + QStringLiteral("; text-align: center;'>"));

        const qint64 target = spacingTarget(m_count, spacing);
        const Prediction first = predict(target, m_count, m_data.DateFirstFound, m_data.DateToday, m_data.CountDays);
        m_page.LanguageQueryPlural(QStringLiteral("Sec15Prediction01"));
        PagePlaceholders values = predictionValues(first);
        values.prepend({QStringLiteral("NICKNAME"), Tools::Conv_StringToHTML(m_page.app.GCNickname, true)});
        m_page.LanguageReplace(values);
        m_page.Statistic_AddLine(QStringLiteral("<i>") + m_page.LanguageBuffer() + QStringLiteral("</i><br />"));

        const Prediction second = predict(fiveHundredTarget(m_count, target), m_count, m_data.DateFirstFound,
                                          m_data.DateToday, m_data.CountDays);
        m_page.LanguageQuery(QStringLiteral("Sec15Prediction02"));
        m_page.LanguageReplace(predictionValues(second));
        m_page.Statistic_AddLine(QStringLiteral("<i>") + m_page.LanguageBuffer() + QStringLiteral("</i><br />"));

        if (settings.Settings_Get_Boolean(kMilestoneSection, QStringLiteral("ShowCentroid"))) {
            // Every table lists at least its first find, so the centre exists.
            const auto centre = m_centroid.Get_Centroid().value_or(CacheLedger::Centroid::Position{0.0, 0.0});
            m_page.LanguageQuery(QStringLiteral("Sec70CentroidL"));
            m_page.Statistic_AddText(QStringLiteral("<i>") + m_page.LanguageBuffer() + u' ');
            m_page.LanguageQuery(QStringLiteral("Sec70CentroidR"));
            m_page.LanguageReplace({
                {QStringLiteral("LAT"), Tools::Conv_DecToDegString(centre[0], true, true)},
                {QStringLiteral("LON"), Tools::Conv_DecToDegString(centre[1], false, true)},
            });
            m_page.Statistic_AddLine(m_page.LanguageBuffer() + QStringLiteral("</i><br />"));
        }

        m_page.LanguageQuery(QStringLiteral("Sec15PredictionFooter"));
        m_page.Statistic_AddLine(QStringLiteral("<i style='font-size: 10px; text-align: center;'>")
                                 + m_page.LanguageBuffer() + QStringLiteral("</i>"));
        m_page.Statistic_AddLine(u"</td></tr></table><br /><br />");
    }

    PageContext& m_page;
    const StatisticsData& m_data;
    const TableColors m_colors;
    const QVector<quint32>* m_finds;
    const std::optional<quint8> m_type;
    const quint32 m_count;
    CacheLedger::Centroid m_centroid;
    QDate m_previousDate;
    qint64 m_lastShown = -1;
};

// The switches of the per-type tables, by type code.
constexpr std::array<const char*, 15> kTypeSwitches{
    "Enabled_MSTraditional", "Enabled_MSMulti",    "Enabled_MSLetterbox",     "Enabled_MSEvent",
    "Enabled_MSEarth",       "Enabled_MSMystery",  "Enabled_MSWebcam",        "Enabled_MSVirtual",
    "Enabled_MSLocationless", "Enabled_MSMegaEvent", "Enabled_MSCITO",        "Enabled_MSWherigo",
    "Enabled_MSGPSAdventures", "Enabled_MSLostFound", "Enabled_MSProjectAPE",
};

} // namespace

void Section04_MilestonesType(PageContext& page, quint8 typeCode, const QVector<quint32>& finds)
{
    MilestoneTable(page, &finds, typeCode).write();
}

void Section04_Milestones(PageContext& page)
{
    const Settings& settings = page.settings;
    const StatisticsData& data = page.data;
    if (settings.Settings_Get_Boolean(kMilestoneSection, QStringLiteral("Enabled_MSOverall")))
        MilestoneTable(page, nullptr, std::nullopt).write();

    // The finds of every type, listed in one pass and only when a type table is on.
    std::array<QVector<quint32>, kCacheTypeCount> byType;
    bool listed = false;
    for (size_t type = 0; type < kTypeSwitches.size(); ++type) {
        if (!settings.Settings_Get_Boolean(kMilestoneSection, QLatin1String(kTypeSwitches[type])))
            continue;
        if (!listed) {
            const quint32 count = std::min<quint32>(data.CountFounds, quint32(data.ArrayFoundType.size()));
            for (quint32 i = 0; i < count; ++i) {
                const quint8 t = data.ArrayFoundType[qsizetype(i)];
                if (t < kCacheTypeCount)
                    byType[t].append(i);
            }
            listed = true;
        }
        Section04_MilestonesType(page, quint8(type), byType[type]);
        page.yield();
    }
}

void registerTimeSections(SectionRegistry& registry)
{
    registry.add(QStringLiteral("Section02_FoundsYear"), &Section02_FoundsYear);
    registry.add(QStringLiteral("Section03_FoundsMonth"), &Section03_FoundsMonth);
    registry.add(QStringLiteral("Section04_Milestones"), &Section04_Milestones);
}

} // namespace Sections
