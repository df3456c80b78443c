#include "sections/oldesthardest.h"

#include "model/cacheledger.h"
#include "model/centroid.h"
#include "model/isodate.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "sections/common.h"
#include "settings/settings.h"

#include <algorithm>
#include <numeric>

namespace Sections {

namespace {

constexpr quint8 kOldestSection = 37;
constexpr quint8 kHardestSection = 39;

QVector<quint32> findIndexes(const StatisticsData& data, qsizetype keys)
{
    QVector<quint32> order(std::min(qsizetype(data.CountFounds), keys));
    std::iota(order.begin(), order.end(), 0u);
    return order;
}

// One of the two lists; they differ only in their order, title and first columns.
class FindList {
public:
    FindList(PageContext& page, quint8 section)
        : m_page(page)
        , m_section(section)
        , m_colors(page)
        , m_archived(page.settings.Settings_Get_Boolean(section, QStringLiteral("ShowArchived")))
    {
    }

    void write(const QVector<quint32>& order)
    {
        Settings& settings = m_page.settings;
        const qint64 limit = settings.Settings_Get_Integer(m_section, QStringLiteral("LimitEntrys"));
        const bool oldest = m_section == kOldestSection;

        m_page.LanguageQuery(oldest ? QStringLiteral("Sec37Header") : QStringLiteral("Sec39Header"));
        m_page.LanguageReplace({{QStringLiteral("COUNT"), countText(limit)}});
        m_page.Statistic_SectionHeader(QStringLiteral("oldest_caches"), m_page.LanguageBuffer(), 750);

        m_page.Statistic_AddLine(tableOpening(750, true));
        for (const char* key : oldest ? std::array{"Age", "Placed", "Found"} : std::array{"Points", "Difficulty", "Terrain"}) {
            m_page.LanguageQuery(QString::fromLatin1(key));
            m_page.Statistic_AddLine(headCell(m_colors, 100, "center", m_page.LanguageBuffer()));
        }
        if (m_archived)
            m_page.Statistic_AddLine(headCell(m_colors, 16, "center", QStringLiteral("X")));
        m_page.LanguageQuery(QStringLiteral("Code"));
        m_page.Statistic_AddLine(headCell(m_colors, 80, "center", m_page.LanguageBuffer()));
        m_page.LanguageQuery(QStringLiteral("Name"));
        m_page.Statistic_AddLine(QStringLiteral("<td style='") + m_colors.subtitleStyle() + QStringLiteral(";'><b>&nbsp;")
                                 + m_page.LanguageBuffer() + QStringLiteral("&nbsp;</b></td></tr>"));

        // A limit above the number of finds lists every find once.
        const qsizetype rows = std::clamp<qint64>(limit, 0, order.size());
        for (qsizetype p = 0; p < rows; ++p) {
            const quint32 find = order[p];
            m_centroid.Add_Centroid(m_page.data, find);
            m_page.Statistic_AddLine(u"<tr>");
            if (oldest)
                writeOldestCells(find);
            else
                writeHardestCells(find);
            if (m_archived)
                m_page.Statistic_AddLine(archivedCell(m_colors, m_page.data.ArrayFoundArchived.value(qsizetype(find))));
            m_page.Statistic_AddLine(cacheCodeCell(m_page, m_colors, find));
            m_page.Statistic_AddLine(findNameCell(m_page, m_colors, m_section, find));
            m_page.Statistic_AddLine(u"</tr>");
            m_page.yield();
        }

        m_page.Statistic_AddLine(footerOpening(m_colors, m_archived ? 6 : 5));
        // No listed find has no centre: the cell stays empty rather than show one.
        const auto centre = m_centroid.Get_Centroid();
        if (settings.Settings_Get_Boolean(m_section, QStringLiteral("ShowCentroid")) && centre)
            m_page.Statistic_AddLine(centroidText(m_page, *centre));
        m_page.Statistic_AddLine(closingLine());
    }

private:
    QString subtitleCell(const QString& text) const
    {
        return QStringLiteral("<td style='") + m_colors.subtitleStyle() + QStringLiteral("; text-align: center;'>") + text
            + QStringLiteral("</td>");
    }

    void writeOldestCells(quint32 find)
    {
        const StatisticsData& data = m_page.data;
        const QDate placed = parseIsoDate(data.ArrayFoundCacheDate.value(qsizetype(find)));
        const QDate found = parseIsoDate(data.ArrayFoundDate.value(qsizetype(find)));
        m_page.LanguageQuery(QStringLiteral("days"));
        // Whole days from the placed day to the day the program started.
        const qint64 age = placed.isValid() ? placed.daysTo(data.DateToday) : 0;
        m_page.Statistic_AddLine(subtitleCell(countText(age) + u' ' + m_page.LanguageBuffer()));
        m_page.Statistic_AddLine(entryCellStart(m_colors));
        m_page.Statistic_AddLine(QStringLiteral("<b>") + m_page.dateText(placed) + QStringLiteral("</b></td>"));
        const QString foundText = m_page.dateText(found);
        if (leadingNumber(data.ArrayFoundLogID.value(qsizetype(find))) > 0) {
            m_page.Statistic_AddLine(entryCellStart(m_colors) + QStringLiteral("<a href='")
                                     + CacheLedger::Get_Log_URL(data, find) + QStringLiteral("' target='_blank'>")
                                     + foundText + QStringLiteral("</a></td>"));
        } else {
            m_page.Statistic_AddLine(entryCellStart(m_colors) + foundText + QStringLiteral("</td>"));
        }
    }

    void writeHardestCells(quint32 find)
    {
        const StatisticsData& data = m_page.data;
        m_page.Statistic_AddLine(subtitleCell(numberTextExact(data.ArrayFoundPoints.value(qsizetype(find)))));
        m_page.Statistic_AddLine(entryCellStart(m_colors)
                                 + numberTextExact(data.ArrayFoundDifficulty.value(qsizetype(find)) / 2.0)
                                 + QStringLiteral("</td>"));
        m_page.Statistic_AddLine(entryCellStart(m_colors)
                                 + numberTextExact(data.ArrayFoundTerrain.value(qsizetype(find)) / 2.0)
                                 + QStringLiteral("</td>"));
    }

    PageContext& m_page;
    quint8 m_section;
    TableColors m_colors;
    bool m_archived;
    CacheLedger::Centroid m_centroid;
};

} // namespace

QVector<quint32> oldestCachesOrder(const StatisticsData& data)
{
    QVector<quint32> order = findIndexes(data, data.ArrayFoundCacheDate.size());
    // Placed dates are "YYYY-MM-DD": text order is date order.
    std::stable_sort(order.begin(), order.end(), [&data](quint32 a, quint32 b) {
        return data.ArrayFoundCacheDate[a] < data.ArrayFoundCacheDate[b];
    });
    return order;
}

QVector<quint32> hardestCachesOrder(const StatisticsData& data)
{
    QVector<quint32> order = findIndexes(data, data.ArrayFoundPoints.size());
    std::reverse(order.begin(), order.end());
    std::stable_sort(order.begin(), order.end(), [&data](quint32 a, quint32 b) {
        return data.ArrayFoundPoints[a] > data.ArrayFoundPoints[b];
    });
    return order;
}

void Section37_OldestCaches(PageContext& page)
{
    FindList(page, kOldestSection).write(oldestCachesOrder(page.data));
}

void Section39_HardestCaches(PageContext& page)
{
    FindList(page, kHardestSection).write(hardestCachesOrder(page.data));
}

void registerOldestHardestSections(SectionRegistry& registry)
{
    registry.add(QStringLiteral("Section37_OldestCaches"), &Section37_OldestCaches);
    registry.add(QStringLiteral("Section39_HardestCaches"), &Section39_HardestCaches);
}

} // namespace Sections
