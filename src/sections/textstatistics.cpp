/*
 * Writes section 15, a two-column table of text statistics built from values in StatisticsData.
 * Each row is a caption cell and a value cell. TextStatistics writes the rows group by group:
 * activity, distances, positions, busiest days, then log rows (left out for BUILDGPX files), then
 * the archived row and a footer. A row appears only when its "Enabled_" switch is on.
 * Section15_LeftColumn opens a row and leaves the value cell open, and value() or template_()
 * closes it, so each caption needs exactly one closing call. openFindRow closes a row with "-"
 * when there is nothing to name.
 */
#include "sections/textstatistics.h"

#include "analysis/analyzer.h"
#include "analysis/findqueries.h"
#include "analysis/mostdistinct.h"
#include "model/cacheledger.h"
#include "model/html.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "model/tools.h"
#include "page/images.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "sections/common.h"
#include "settings/settings.h"

namespace Sections {

namespace {

// Settings section number for every switch read in this file.
constexpr int kTextSection = 15;
constexpr int kSecondsPerDay = 86400;

// Built per call with references into the page, so it must not outlive the PageContext it was
// given.
class TextStatistics {
public:
    explicit TextStatistics(PageContext& page)
        : m_page(page)
        , m_data(page.data)
        , m_settings(page.settings)
        , m_kilometres(Tools::DistanceInKilometres(page.settings))
    {
    }

    void write()
    {
        const TableColors colors(m_page);
        m_page.LanguageQuery(QStringLiteral("Sec70Header"));
        m_page.Statistic_SectionHeader(QStringLiteral("additions_text"), m_page.LanguageBuffer(), 750);
        m_page.Statistic_AddLine(
            u"<table border='0' cellpadding='0' cellspacing='1' summary='' width='750' style='text-align: left;'>");
        writeActivityRows();
        writeDistanceRows();
        writePositionRows();
        writeBusiestDayRows();
        // The log rows are written for every file type except BUILDGPX.
        if (!textEquals(m_data.GPX_FileType, u"BUILDGPX"))
            writeLogRows();
        // The archived share is taken of all finds.
        if (on("Archived01")) {
            Section15_LeftColumn(m_page, QStringLiteral("Sec70ArchivedL"));
            template_(QStringLiteral("Sec70ArchivedR"),
                      {{QStringLiteral("COUNT"), countText(m_data.CountArchived)},
                       {QStringLiteral("PERCENT"), percentText(m_data.CountArchived, m_data.CountFounds, true)}});
        }
        // The footer always closes the table. The virtuals note is added only when virtual finds
        // are left out.
        m_page.Statistic_AddLine(footerOpening(colors, 12));
        if (!m_settings.Settings_Get_Boolean(kTextSection, QStringLiteral("IncludeVirtual")))
            m_page.Statistic_AddLine(virtualsNoteLine(m_page));
        m_page.Statistic_AddLine(closingLine());
    }

private:
    bool on(const char* row) const
    {
        // A row named "TotalCount" is switched by "Enabled_TotalCount".
        return m_settings.Settings_Get_Boolean(kTextSection, QStringLiteral("Enabled_") + QLatin1String(row));
    }

    // Ends a row with its value text.
    void value(const QString& text) { m_page.Statistic_AddLine(text + QStringLiteral("</td></tr>")); }

    // Ends a row with a page text, its placeholders filled in order.
    void template_(const QString& key, const PagePlaceholders& values, const QString& after = QString())
    {
        // The query must come first: LanguageReplace and LanguageBuffer work on the text the last
        // query loaded. after is added behind the filled text.
        m_page.LanguageQuery(key);
        m_page.LanguageReplace(values);
        value(m_page.LanguageBuffer() + after);
    }

    QString date(const QDate& d) const { return m_page.dateText(d); }

    // A best day, weekend or week that no find won keeps the date it had before the
    // analysis (the day the window opened): with a count of 0 there is no date to name.
    QString bestDate(quint32 count, const QDate& d) const { return count > 0 ? date(d) : QStringLiteral("-"); }

    // "CACHE", "URL" and "CODE" of a find.
    PagePlaceholders cacheValues(quint32 find) const
    {
        // CACHE combines the country flag, the type icon and the HTML-converted name.
        // QVector::value gives an empty name or code for an index past the end.
        return {
            {QStringLiteral("CACHE"), m_page.Get_IMGCountryFlag(kTextSection, find)
                                          + m_page.Get_IMGCacheIcon(kTextSection, find)
                                          + Tools::Conv_StringToHTML(m_data.ArrayFoundName.value(qsizetype(find)), true)},
            {QStringLiteral("URL"), CacheLedger::Get_Cache_URL(m_data, find)},
            {QStringLiteral("CODE"), htmlAttributeEscape(m_data.ArrayFoundCode.value(qsizetype(find)))},
        };
    }

    // A value with two decimals at most.
    static QString hundredths(double v) { return hundredthsText(v); }

    // A run or a closed pause; without one (no pause ended by a caching day yet) there
    // are no dates to name, and the row holds "-".
    void phaseRow(const char* row, const QString& captionKey, quint32 days, const QDate& start)
    {
        // The end date is the start plus days - 1, so a three-day run ends two days after its
        // start.
        if (!openFindRow(row, captionKey, days > 0))
            return;
        template_(QStringLiteral("Sec70PhaseR"),
                  {{QStringLiteral("DAYS"), countText(days)},
                   {QStringLiteral("START"), date(start)},
                   {QStringLiteral("END"), date(start.addDays(qint64(days) - 1))}});
    }

    void writeActivityRows()
    {
        const StatisticsData& d = m_data;
        if (on("TotalCount")) {
            Section15_LeftColumn(m_page, QStringLiteral("Sec70CountAllCachesL"));
            template_(QStringLiteral("Sec70CountAllCachesR"),
                      {{QStringLiteral("COUNTFOUND"), countText(d.CountFounds)},
                       {QStringLiteral("COUNTDAYS"), countText(d.CountDays)},
                       {QStringLiteral("DAYSTOTAL"), countText(d.CountDaysTotal)},
                       {QStringLiteral("PERCENTCACHING"), percentText(d.CountDays, d.CountDaysTotal, true)}});
        }
        // Written only when there is at least one caching day, which is the divisor of the
        // per-caching-day figure.
        if (openFindRow("AverageCount", QStringLiteral("Sec70AverageL"), d.CountDays > 0)) {
            // A day count of 0 (the first caching day is today) has no finds per day,
            // as in section 2; the finds per caching day still have their divisor.
            const bool span = d.CountDaysTotal > 0;
            // The rate over the whole span: 300 finds over 150 days give 2.00 per day and 14.00
            // per week.
            const double perDay = span ? double(d.CountFounds) / double(d.CountDaysTotal) : 0.0;
            const auto perSpan = [&](double days) { return span ? hundredths(perDay * days) : QStringLiteral("-"); };
            template_(QStringLiteral("Sec70AverageR"),
                      {{QStringLiteral("PERCACHINGDAY"), hundredths(double(d.CountFounds) / double(d.CountDays))},
                       {QStringLiteral("PERDAY"), perSpan(1.0)},
                       {QStringLiteral("PERWEEK"), perSpan(7.0)},
                       {QStringLiteral("PERMONTH"), perSpan(30.416666)}});
        }
        // A run and a pause share one template. A zero length shows "-" through openFindRow.
        phaseRow("SpanFinds", QStringLiteral("Sec70PhaseCachingL"), d.CountBestCacheRun, d.DateCacheRunStart);
        phaseRow("SpanNoFinds", QStringLiteral("Sec70PhasePauseL"), d.CountBestCachePause, d.DateCachePauseStart);
        // Without a caching day up to the file date no run or pause is in progress.
        if (openFindRow("SpanLast", QStringLiteral("Sec70PhaseLastL"), d.LastActivityDays > 0)) {
            // The current phase runs up to the file's date, and its kind picks the run or pause
            // template.
            template_(d.LastActivityWasRun ? QStringLiteral("Sec70LastRunR") : QStringLiteral("Sec70LastPauseR"),
                      {{QStringLiteral("DAYS"), countText(d.LastActivityDays)},
                       {QStringLiteral("START"), date(d.DateLastActivityStart)},
                       {QStringLiteral("END"), date(d.DateGPXFile)}});
        }
        // Shown even with a count of 0; bestDate then puts "-" for the day.
        if (on("MostFindsADay")) {
            Section15_LeftColumn(m_page, QStringLiteral("Sec70MostDayL"));
            template_(QStringLiteral("Sec70MostDayR"),
                      {{QStringLiteral("COUNT"), countText(d.CountBestDay)},
                       {QStringLiteral("DAY"), bestDate(d.CountBestDay, d.DateBestCacheDay)}});
        }
        if (on("BestWeekend")) {
            Section15_LeftColumn(m_page, QStringLiteral("Sec70BestWeekendL"));
            template_(QStringLiteral("Sec70BestWeekendR"),
                      {{QStringLiteral("COUNT"), countText(d.CountBestWeekend)},
                       {QStringLiteral("START"), bestDate(d.CountBestWeekend, d.DateBestWeekendStart)},
                       {QStringLiteral("END"), bestDate(d.CountBestWeekend, d.DateBestWeekendStart.addDays(1))}});
        }
        if (on("BestWeek")) {
            Section15_LeftColumn(m_page, QStringLiteral("Sec70BestWeekL"));
            // WeeksStartSunday only switches the template text; either way the week ends six days
            // after its start.
            const bool sunday = m_settings.Settings_Get_Boolean(kTextSection, QStringLiteral("WeeksStartSunday"));
            template_(sunday ? QStringLiteral("Sec70BestWeekR2") : QStringLiteral("Sec70BestWeekR"),
                      {{QStringLiteral("COUNT"), countText(d.CountBestWeek)},
                       {QStringLiteral("START"), bestDate(d.CountBestWeek, d.DateBestWeekStart)},
                       {QStringLiteral("END"), bestDate(d.CountBestWeek, d.DateBestWeekStart.addDays(6))}});
        }
    }

    void writeDistanceRows()
    {
        const StatisticsData& d = m_data;
        // R1 or R2 chooses the text for the configured unit; the number itself is only rounded.
        if (on("TotalDistance")) {
            Section15_LeftColumn(m_page, QStringLiteral("Sec70TotalDistanceL"));
            template_(m_kilometres ? QStringLiteral("Sec70TotalDistanceR1") : QStringLiteral("Sec70TotalDistanceR2"),
                      {{QStringLiteral("DISTANCE"), roundedText(d.DistanceCacheToCache)}});
        }
        const QString distanceKey = m_kilometres ? QStringLiteral("Sec70FoundDistanceR1")
                                                 : QStringLiteral("Sec70FoundDistanceR2");
        const bool showDistance = m_settings.Settings_Get_Boolean(kTextSection, QStringLiteral("ShowDistance"));
        // The distance pass found no find with a home: nothing to name.
        const bool anyWithHome = d.DistanceNearest <= d.DistanceFarest;
        if (on("CacheNearest")) {
            Section15_LeftColumn(m_page, QStringLiteral("Sec70FoundNearestL"));
            QString distance; // empty: no distance to show
            // Cases in order: distances switched off give "-". Under 5 with ExactDistance off and
            // no invalid find gives "&lt;5". Otherwise, with no invalid find, the distance shows
            // to tenths, so 3.2 shows as "&lt;5" but 7.46 as tenths. Any invalid find leaves the
            // distance empty.
            if (anyWithHome && !showDistance)
                distance = QStringLiteral("-");
            else if (anyWithHome && d.DistanceNearest < 5.0
                     && !m_settings.Settings_Get_Boolean(kTextSection, QStringLiteral("ExactDistance"))
                     && d.CountDistanceInvalid == 0)
                distance = QStringLiteral("&lt;5");
            else if (anyWithHome && d.CountDistanceInvalid == 0)
                distance = tenthsText(d.DistanceNearest);
            distanceRow(distanceKey, distance, d.CacheNearest);
        }
        if (on("CacheFarthest")) {
            Section15_LeftColumn(m_page, QStringLiteral("Sec70FoundFarthestL"));
            QString distance;
            // Any find without a home leaves this empty even when distances are switched off. The
            // farthest distance is rounded, not shown to tenths.
            if (anyWithHome && d.CountDistanceInvalid == 0)
                distance = showDistance ? roundedText(d.DistanceFarest) : QStringLiteral("-");
            distanceRow(distanceKey, distance, d.CacheFarest);
        }
    }

    // A nearest or farthest row: the template with the distance, "NoHome" when finds
    // lack a home and no distance was chosen, and "-" when no find qualified at all.
    void distanceRow(const QString& key, const QString& distance, quint32 find)
    {
        // A distance fills the template, with the cache values after DISTANCE. Otherwise NoHome
        // wins over "-" whenever any find lacked a valid distance.
        if (!distance.isEmpty()) {
            PagePlaceholders values{{QStringLiteral("DISTANCE"), distance}};
            values += cacheValues(find);
            template_(key, values);
        } else if (m_data.CountDistanceInvalid > 0) {
            m_page.LanguageQuery(QStringLiteral("NoHome"));
            value(m_page.LanguageBuffer());
        } else {
            value(QStringLiteral("-"));
        }
    }

    // Opens a row that names a find or a phase, or averages over caching days; without
    // one it holds "-" alone. True when the row still waits for its value.
    bool openFindRow(const char* row, const QString& captionKey, bool any)
    {
        // A disabled row writes nothing. An enabled row without content gets its caption and a
        // "-", and the false result tells the caller not to close it again.
        if (!on(row))
            return false;
        Section15_LeftColumn(m_page, captionKey);
        if (!any)
            value(QStringLiteral("-"));
        return any;
    }

    void positionRow(const char* row, const QString& captionKey, double position, bool latitude, quint32 find,
                     bool any)
    {
        if (!openFindRow(row, captionKey, any))
            return;
        // latitude picks the north/south or east/west form of the degree string.
        PagePlaceholders values{{QStringLiteral("POSITION"), Tools::Conv_DecToDegString(position, latitude, true)}};
        values += cacheValues(find);
        template_(QStringLiteral("Sec70FoundMostPositionR"), values);
    }

    void cacheDateRow(const char* row, const QString& captionKey, bool any, const QDate& placed, quint32 find)
    {
        if (!openFindRow(row, captionKey, any))
            return;
        // DAYS counts from the placing date to DateToday: ten days before today gives 10.
        PagePlaceholders values{{QStringLiteral("DATE"), date(placed)},
                                {QStringLiteral("DAYS"), countText(placed.daysTo(m_data.DateToday))}};
        values += cacheValues(find);
        template_(QStringLiteral("Sec70CacheDateR"), values);
    }

    void writePositionRows()
    {
        const StatisticsData& d = m_data;
        // The positions pass admitted no find when the north stayed below the south.
        const bool any = d.PositionNorth >= d.PositionSouth;
        positionRow("CacheMostNorth", QStringLiteral("Sec70FoundMostNorthernL"), d.PositionNorth, true, d.CacheMostNorth, any);
        positionRow("CacheMostSouth", QStringLiteral("Sec70FoundMostSouthernL"), d.PositionSouth, true, d.CacheMostSouth, any);
        positionRow("CacheMostWest", QStringLiteral("Sec70FoundMostWesternL"), d.PositionWest, false, d.CacheMostWest, any);
        positionRow("CacheMostEast", QStringLiteral("Sec70FoundMostEasternL"), d.PositionEast, false, d.CacheMostEast, any);
        if (on("CacheCentroid")) {
            // Computed only when the row is on. No centre, for example when no find qualifies,
            // shows "-".
            const auto centre = Analysis::Get_Geographic_Center(d, m_settings, kTextSection, QString());
            Section15_LeftColumn(m_page, QStringLiteral("Sec70CentroidL"));
            if (!centre) {
                value(QStringLiteral("-"));
            } else {
                template_(QStringLiteral("Sec70CentroidR"),
                          {{QStringLiteral("LAT"), Tools::Conv_DecToDegString(centre->latitude, true, true)},
                           {QStringLiteral("LON"), Tools::Conv_DecToDegString(centre->longitude, false, true)}});
            }
        }
        // Analysis decides whether an oldest or newest cache exists; without one the row shows
        // "-".
        cacheDateRow("CacheOldest", QStringLiteral("Sec70CacheOldestL"), Analysis::HasOldestCache(d), d.DateOldestCache,
                     d.CacheOldest);
        cacheDateRow("CacheNewest", QStringLiteral("Sec70CacheNewestL"), Analysis::HasNewestCache(d), d.DateNewestCache,
                     d.CacheNewest);
    }

    // Rows 20 and 21: the count alone for at most one name, else the sentence and the names.
    void distinctRow(const QString& captionKey, const QString& templateKey, const QVector<QString>& names, quint32 n,
                     const QDate& day, bool flags)
    {
        // Names are listed up to n or up to the number of names, whichever is smaller. With n = 3
        // and names A, B, C the list reads ": A,&nbsp;B,&nbsp;C", appended after the filled
        // template.
        Section15_LeftColumn(m_page, captionKey);
        if (n <= 1) {
            value(QStringLiteral("<b>") + countText(n) + QStringLiteral("</b>"));
            return;
        }
        QString list = QStringLiteral(": ");
        for (qsizetype i = 0; i < qsizetype(n) && i < names.size(); ++i) {
            if (i > 0)
                list += QStringLiteral(",&nbsp;");
            if (flags)
                list += m_page.Get_IMGCountryNameFlag(kTextSection, names[i]);
            list += names[i];
        }
        template_(templateKey, {{QStringLiteral("DATE"), date(day)}, {QStringLiteral("COUNT"), countText(n)}}, list);
    }

    void writeBusiestDayRows()
    {
        // Taken from the page without const because the Calc_ functions below receive it writable.
        StatisticsData& d = m_page.data;
        if (on("MostCacheTypes")) {
            const auto flags = Analysis::Calc_MostCacheTypes(d);
            QString icons;
            if (m_settings.Settings_Get_Boolean(kTextSection, QStringLiteral("ShowIcons"))) {
                // Any nonzero IconSize selects the large icons. One icon follows for each type
                // index whose flag is set, in index order.
                const bool large = m_settings.Settings_Get_Integer(kTextSection, QStringLiteral("IconSize")) != 0;
                icons = QStringLiteral(": ");
                for (size_t t = 0; t < flags.size(); ++t) {
                    if (flags[t])
                        icons += Page::CacheTypeIconTag(m_settings, int(t), large, QString());
                }
            }
            Section15_LeftColumn(m_page, QStringLiteral("Sec70MostCacheTypesL"));
            template_(QStringLiteral("Sec70MostCacheTypesR"),
                      {{QStringLiteral("DATE"), date(d.DateMostCacheTypes)},
                       {QStringLiteral("COUNT"), countText(d.CountMostCacheTypes)}},
                      icons);
        }
        if (on("MostCountries")) {
            const QVector<QString> names = Analysis::Calc_MostCountries(d, m_settings);
            distinctRow(QStringLiteral("Sec70MostCountriesL"), QStringLiteral("Sec70MostCountriesR"), names,
                        d.CountMostCountries, d.DateMostCountries, true);
        }
        if (on("MostStates")) {
            const QVector<QString> names = Analysis::Calc_MostStates(d, m_settings);
            distinctRow(QStringLiteral("Sec70MostStatesL"), QStringLiteral("Sec70MostStatesR"), names,
                        d.CountMostStates, d.DateMostStates, false);
        }
    }

    void writtenRow(const char* row, const QString& captionKey, const QString& templateKey, quint32 count,
                    quint64 length, quint64 words)
    {
        if (!on(row))
            return;
        Section15_LeftColumn(m_page, captionKey);
        // A count of 0 shows "0" rather than dividing; 4 logs of 1000 characters give an average
        // of 250.
        const auto average = [count](quint64 total) {
            return count == 0 ? QStringLiteral("0") : roundedText(double(total) / double(count));
        };
        template_(templateKey, {{QStringLiteral("COUNT"), countText(count)},
                                {QStringLiteral("LENGTH"), countText(qint64(length))},
                                {QStringLiteral("AVERAGE"), average(length)},
                                {QStringLiteral("LENGTHW"), countText(qint64(words))},
                                {QStringLiteral("AVERAGEW"), average(words)}});
    }

    using LogQuery = quint32 (*)(const StatisticsData&, QString&, quint32&);

    void extremeLogRow(const char* row, const QString& captionKey, LogQuery query, bool words)
    {
        if (!on(row))
            return;
        Section15_LeftColumn(m_page, captionKey);
        QString logId;
        quint32 v = 0;
        // The query returns the find and fills v with the measured length or word count; LOGURL is
        // built from that find.
        const quint32 find = query(m_data, logId, v);
        // Only the word rows take a singular form, chosen when v is exactly 1.
        const QString key = !words ? QStringLiteral("Sec70LogDetailR")
            : v == 1               ? QStringLiteral("Sec70LogDetailWords1R")
                                   : QStringLiteral("Sec70LogDetailWordsxR");
        PagePlaceholders values{{QStringLiteral("COUNT"), countText(v)}};
        values += cacheValues(find);
        values.append({QStringLiteral("LOGURL"), CacheLedger::Get_Log_URL(m_data, find)});
        template_(key, values);
    }

    void writeLogRows()
    {
        const StatisticsData& d = m_data;
        // Notes and logs share one template shape but are read from separate totals.
        writtenRow("NotesWritten", QStringLiteral("Sec70NotesWrittenL"), QStringLiteral("Sec70NotesWrittenR"),
                   d.NotesCount, d.NotesTotalLength, d.NotesTotalWords);
        writtenRow("Logs01", QStringLiteral("Sec70LogsWrittenL"), QStringLiteral("Sec70LogsWrittenR"), d.LogsCount,
                   d.LogsTotalLength, d.LogsTotalWords);
        extremeLogRow("Logs02", QStringLiteral("Sec70LogShortestL"), &CacheLedger::Get_Index_LogText_Shortest, false);
        extremeLogRow("Logs03", QStringLiteral("Sec70LogLongestL"), &CacheLedger::Get_Index_LogText_Longest, false);
        extremeLogRow("LogLeastWords", QStringLiteral("Sec70LogShortestWordsL"),
                      &CacheLedger::Get_Index_LogText_ShortestWords, true);
        extremeLogRow("LogMostWords", QStringLiteral("Sec70LogLongestWordsL"),
                      &CacheLedger::Get_Index_LogText_LongestWords, true);
        if (on("LogCountEdited")) {
            Section15_LeftColumn(m_page, QStringLiteral("Sec70LogCountEdited"));
            // The edited share is taken of all finds, not of written logs.
            value(QStringLiteral("<b>") + countText(d.CountLogsEdited) + QStringLiteral("</b> (")
                  + percentText(d.CountLogsEdited, d.CountFounds, true) + u')');
        }
    }

    PageContext& m_page;
    const StatisticsData& m_data;
    const Settings& m_settings;
    const bool m_kilometres;
};

} // namespace

// Writes the right-aligned caption cell and opens the value cell with a leading space, leaving
// both it and the row open for the value that follows.
void Section15_LeftColumn(PageContext& page, const QString& captionKey)
{
    const TableColors colors(page);
    page.LanguageQuery(captionKey);
    page.Statistic_AddLine(QStringLiteral("<tr><td style='text-align: right; ") + colors.subtitleStyle()
                           + QStringLiteral(";'>") + page.LanguageBuffer() + QStringLiteral("&nbsp;</td><td style='")
                           + colors.entryStyle() + QStringLiteral(";'>&nbsp;"));
}

void Section15_TextStatistic(PageContext& page)
{
    // A temporary per call, so nothing is kept between page builds.
    TextStatistics(page).write();
}

void registerTextStatisticsSection(SectionRegistry& registry)
{
    // Registered once per page, unlike section 22, which runs per country.
    registry.add(QStringLiteral("Section15_TextStatistic"), &Section15_TextStatistic);
}

} // namespace Sections
