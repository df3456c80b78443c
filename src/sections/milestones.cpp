#include "sections/milestones.h"

#include "analysis/findqueries.h"
#include "import/cachecodes.h"
#include "model/cacheledger.h"
#include "model/centroid.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "sections/common.h"
#include "settings/settings.h"

#include <QLocale>

#include <array>
#include <cmath>

namespace Sections {

namespace {

constexpr int kMilestoneSection = 4;
constexpr double kSecondsPerDay = 86400.0;

// Seconds of a moment on a plain day count, free of time zones and clock changes.
double plainSeconds(const QDate& date, const QTime& time)
{
    return double(date.toJulianDay()) * kSecondsPerDay + double(time.msecsSinceStartOfDay()) / 1000.0;
}

} // namespace

qint64 spacingTarget(qint64 count, qint64 spacing)
{
    if (spacing == 0)
        return 0;
    return spacing * (count / spacing + 1);
}

qint64 fiveHundredTarget(qint64 count, qint64 target)
{
    const qint64 next = (count / 500 + 1) * 500;
    return target == next ? next + 500 : next;
}

std::optional<Prediction> predict(qint64 target, qint64 count, const QDate& firstFind, const QDateTime& now,
                                  quint32 cachingDays)
{
    // Without a caching day up to the file date the first find is no date to count from.
    if (count <= 0 || cachingDays == 0)
        return std::nullopt;
    const double nowSeconds = plainSeconds(now.date(), now.time());
    const double spanSeconds = nowSeconds - plainSeconds(firstFind, QTime(0, 0));
    const double spanDays = spanSeconds / kSecondsPerDay;
    const double missing = double(target - count);
    const double predicted = nowSeconds + spanSeconds / double(count) * missing;
    Prediction p;
    p.milestone = target;
    p.date = QDate::fromJulianDay(qint64(std::floor(predicted / kSecondsPerDay)));
    p.days = roundHalfAway(spanDays / double(count) * missing);
    p.cachingDays = roundHalfAway(double(cachingDays) / double(count) * missing);
    return p;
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

        // A type without finds: no rows, only the prediction cell.
        if (m_count > 0)
            writeRows(spacing, repDigits);
        writePredictions(spacing);
    }

private:
    enum class Row { First, Milestone, Last };

    void writeRows(qint64 spacing, bool repDigits)
    {
        writeRow(Row::First, 1);
        // The overall table starts with the fifth find, a type's table with its fourth.
        for (quint32 n = m_type ? 4 : 5; n <= m_count; ++n) {
            const bool onSpacing = spacing == 0 || n % spacing == 0;
            if (onSpacing || (repDigits && Analysis::IsRepDigit(n)))
                writeRow(Row::Milestone, n);
            m_page.yield();
        }
        if (findOf(m_count) != m_lastShown
            && m_page.settings.Settings_Get_Boolean(kMilestoneSection, QStringLiteral("IncludeLast")))
            writeRow(Row::Last, m_count);
    }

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
        const QDate rowDate = CacheLedger::Get_FoundDate(m_data, k);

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

        m_page.Statistic_AddLine(cacheCodeCell(m_page, m_colors, k));
        m_page.Statistic_AddLine(findNameCell(m_page, m_colors, kMilestoneSection, k));
        m_page.Statistic_AddLine(u"</tr>");

        m_previousDate = rowDate;
        m_lastShown = k;
    }

    // Without a pace (no find of the type, or no caching day) the values show the
    // no-value form "-".
    PagePlaceholders predictionValues(qint64 target) const
    {
        const std::optional<Prediction> p = predict(target, m_count, m_data.DateFirstFound, today(), m_data.CountDays);
        const QString none = QStringLiteral("-");
        return {
            {QStringLiteral("MILESTONE"), countText(target)},
            {QStringLiteral("DATE"), p ? m_page.dateText(p->date) : none},
            {QStringLiteral("DAYS"), p ? countText(p->days) : none},
            {QStringLiteral("CACHEDAYS"), p ? countText(p->cachingDays) : none},
        };
    }

    QDateTime today() const
    {
        return m_data.MomentToday.isValid() ? m_data.MomentToday : QDateTime(m_data.DateToday, QTime(0, 0));
    }

    void writePredictions(qint64 spacing)
    {
        const Settings& settings = m_page.settings;
        m_page.Statistic_AddLine(QStringLiteral("<tr><td colspan='5' style='font-size: 12px; background: #")
                                 + m_colors.entryBack + QStringLiteral("; color: #") + m_colors.entryText
                                 + QStringLiteral("; text-align: center;'>"));

        const qint64 target = spacingTarget(m_count, spacing);
        m_page.LanguageQueryPlural(QStringLiteral("Sec15Prediction01"));
        PagePlaceholders values = predictionValues(target);
        values.prepend(m_page.nicknameValue());
        m_page.LanguageReplace(values);
        m_page.Statistic_AddLine(QStringLiteral("<i>") + m_page.LanguageBuffer() + QStringLiteral("</i><br />"));

        m_page.LanguageQuery(QStringLiteral("Sec15Prediction02"));
        m_page.LanguageReplace(predictionValues(fiveHundredTarget(m_count, target)));
        m_page.Statistic_AddLine(QStringLiteral("<i>") + m_page.LanguageBuffer() + QStringLiteral("</i><br />"));

        // A table without rows has no centre, and its line would only link nowhere.
        const auto centre = m_centroid.Get_Centroid();
        if (centre && settings.Settings_Get_Boolean(kMilestoneSection, QStringLiteral("ShowCentroid"))) {
            m_page.Statistic_AddLine(centroidText(m_page, *centre) + QStringLiteral("<br />"));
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

void Section04_MilestonesType(PageContext& page, quint8 typeCode)
{
    static const QVector<quint32> none;
    const QVector<quint32>& finds = typeCode < kCacheTypeCount ? page.data.ArrayTypeFinds[typeCode] : none;
    MilestoneTable(page, &finds, typeCode).write();
}

void Section04_Milestones(PageContext& page)
{
    const Settings& settings = page.settings;
    if (settings.Settings_Get_Boolean(kMilestoneSection, QStringLiteral("Enabled_MSOverall")))
        MilestoneTable(page, nullptr, std::nullopt).write();

    for (size_t type = 0; type < kTypeSwitches.size(); ++type) {
        if (settings.Settings_Get_Boolean(kMilestoneSection, QLatin1String(kTypeSwitches[type])))
            Section04_MilestonesType(page, quint8(type));
        page.yield();
    }
}

void registerMilestoneSection(SectionRegistry& registry)
{
    registry.add(QStringLiteral("Section04_Milestones"), &Section04_Milestones);
}

} // namespace Sections
