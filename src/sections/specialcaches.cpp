/*
 * Writes one table of section 18 for a single special-cache list. Section18_SpecialCaches checks
 * the list number and runs one SpecialCacheTable, whose write clamps the slot count and calls
 * collect to keep the slots that name a find of this import, sorted by find index. Every valid
 * entry then goes through count, which adds it to the lag, distance and centroid figures and
 * writes a row only for the shown tail. writeFooter reports those figures, and every option is
 * read from section 18's settings group.
 */
#include "sections/specialcaches.h"

#include "model/appstate.h"
#include "model/cacheledger.h"
#include "model/centroid.h"
#include "model/homes.h"
#include "model/html.h"
#include "model/isodate.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "model/tools.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "sections/common.h"
#include "settings/settings.h"

#include <algorithm>
#include <numeric>

namespace Sections {

namespace {

// Settings section passed to every Settings_Get call and to findNameCell.
constexpr quint8 kSection = 18;

// One slot of the list after collect; the comment belongs to the slot it was read from.
struct Entry {
    qint64 find = -1; // -1: a slot that names no find of this import
    QString comment;
};

class SpecialCacheTable {
public:
    // Reads the display options once. m_columns is five fixed columns plus one each for the time
    // lag and the archived marker, so with both switched on the spanning rows cover 7 columns.
    SpecialCacheTable(PageContext& page, int list)
        : m_page(page)
        , m_data(page.data)
        , m_settings(page.settings)
        , m_list(list)
        , m_colors(page)
        , m_showDates(m_settings.Settings_Get_Boolean(kSection, QStringLiteral("ShowDates")))
        , m_showArchived(m_settings.Settings_Get_Boolean(kSection, QStringLiteral("ShowArchived")))
        , m_columns(5 + (m_showDates ? 1 : 0) + (m_showArchived ? 1 : 0))
        , m_kilometres(Tools::DistanceInKilometres(m_settings))
    {
    }

    void write()
    {
        const AppState& app = m_page.app;
        // The stored count is clamped into 0..size of this list's index vector, so a count too
        // large never reads past it and a negative count gives no slots.
        const qint64 slotCount = std::clamp<qint64>(app.SpecialCacheCount.value(m_list), 0,
                                                app.SpecialCacheIndex.value(m_list).size());
        // collect must run before any output, because writeLimitNote needs m_valid and the row
        // loop needs the sorted entries.
        collect(slotCount);

        m_page.Statistic_SectionHeader(QStringLiteral("multisection_specialcaches"),
                                       Tools::Conv_StringToHTML(app.SpecialCacheListName.value(m_list), true), 750);
        m_page.Statistic_AddLine(
            u"<table border='0' cellpadding='0' cellspacing='1' width='750' style='text-align: left;'>");
        // With no slots only the header and footer appear; for the first list the footer then
        // shows a count of 0 and "-" days.
        if (slotCount >= 1) {
            writeLimitNote(slotCount);
            writeHeader();
            // When limited, only the last limit() slots are shown. Example: 12 slots and a limit
            // of 5 give firstShown 7, so slots 7 to 11 get rows while all valid entries still
            // count in the footer. Invalid slots sort to the front, so if more than slotCount -
            // limit of them exist, fewer than limit rows appear.
            const qint64 firstShown = limited(slotCount) ? slotCount - limit() : 0;
            for (qint64 j = 0; j < slotCount; ++j) {
                const Entry& entry = m_entries[j];
                // An invalid slot adds neither a row nor any footer figure.
                if (entry.find >= 0)
                    count(quint32(entry.find), entry.comment, j >= firstShown);
                m_page.yield();
            }
        }
        writeFooter();
    }

private:
    // Valid slotCount in found order behind the invalid ones; a find listed twice stays twice.
    void collect(qint64 slotCount)
    {
        const AppState& app = m_page.app;
        m_entries.resize(slotCount);
        for (qint64 k = 0; k < slotCount; ++k) {
            const qint64 find = app.SpecialCacheIndex[m_list][k];
            // A find is valid only in 0..CountFounds-1; other slots keep find -1 and no comment.
            // The comment is fetched by slot k before sorting, so it moves with its find.
            if (find >= 0 && find < qint64(m_data.CountFounds)) {
                m_entries[k] = {find, app.SpecialCacheText.value(m_list).value(k)};
                ++m_valid;
            }
        }
        // Sorting by find index puts the -1 slots first and the rest in found order; the sort is
        // stable, so duplicates keep their list order.
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const Entry& a, const Entry& b) { return a.find < b.find; });
    }

    // List 0 reads the LimitEntrys and LimitList keys and gets the count line in the footer; every
    // other list reads the Own keys.
    bool firstList() const { return m_list == 0; }

    // A negative limit from a hand-edited file shows no entry, like 0.
    qint64 limit() const
    {
        return std::max<qint64>(0, m_settings.Settings_Get_Integer(kSection, firstList() ? QStringLiteral("LimitEntrys")
                                                                                         : QStringLiteral("LimitOwnEntrys")));
    }

    // Limiting needs both the switch and a limit below the slot count; a limit at or above it
    // shows every slot and no note.
    bool limited(qint64 slotCount) const
    {
        return m_settings.Settings_Get_Boolean(kSection, firstList() ? QStringLiteral("LimitList")
                                                                     : QStringLiteral("LimitOwnLists"))
            && limit() < slotCount;
    }

    // A row of one cell over every column.
    QString spanningCellStart(const QString& style) const
    {
        // The caller appends the rest of the style and closes the quote and the tag.
        return QStringLiteral("<tr><td colspan='") + countText(m_columns) + QStringLiteral("' style='") + style;
    }

    void writeLimitNote(qint64 slotCount)
    {
        if (!limited(slotCount))
            return;
        m_page.LanguageQuery(QStringLiteral("Sec12FTFLimit"));
        // COUNT is the configured limit and TOTAL the valid entries only, so invalid slots are not
        // in the total.
        m_page.LanguageReplace({
            {QStringLiteral("COUNT"), countText(limit())},
            {QStringLiteral("TOTAL"), countText(m_valid)},
        });
        m_page.Statistic_AddLine(spanningCellStart(m_colors.entryStyle()) + QStringLiteral("; text-align: center;'><b>") + m_page.LanguageBuffer()
                                 + QStringLiteral("</b></td></tr>"));
    }

    void writeHeader()
    {
        m_page.Statistic_AddLine(u"<tr>");
        auto head = [this](int width, const QString& key) {
            m_page.LanguageQuery(key);
            m_page.Statistic_AddLine(headCell(m_colors, width, "center", m_page.LanguageBuffer()));
        };
        // This column order must match the cell order of writeRow, including the two optional
        // columns.
        head(100, QStringLiteral("Number"));
        head(100, QStringLiteral("Date"));
        if (m_showDates)
            head(80, QStringLiteral("TimeLag"));
        head(80, QStringLiteral("D/T"));
        if (m_showArchived)
            m_page.Statistic_AddLine(headCell(m_colors, 16, "center", QStringLiteral("X")));
        head(80, QStringLiteral("Code"));
        m_page.LanguageQuery(QStringLiteral("Name"));
        m_page.Statistic_AddLine(QStringLiteral("<td style='") + m_colors.subtitleStyle() + QStringLiteral(";'><b>&nbsp;")
                                 + m_page.LanguageBuffer() + QStringLiteral("&nbsp;</b></td>"));
        m_page.Statistic_AddLine(u"</tr>");
    }

    // Counts one valid entry into the footer's figures and writes its row when shown.
    void count(quint32 find, const QString& comment, bool shown)
    {
        // Every valid entry adds to the centroid and to the lag sum whether or not its row is
        // shown, so the footer covers the whole list.
        m_centroid.Add_Centroid(m_data, find);
        const QStringView foundText = m_data.ArrayFoundDate.value(qsizetype(find));
        const QDate found = parseIsoDate(foundText);
        const QDate placed = parseIsoDate(m_data.ArrayFoundCacheDate.value(qsizetype(find)));
        // The lag is counted in days from placement to the find. A date that fails to parse gives
        // 0 but still counts in the average's divisor. Example: placed ten days before the find
        // gives 10.
        const qint64 lag = placed.isValid() && found.isValid() ? placed.daysTo(found) : 0;
        m_lagSum += lag;
        if (shown) {
            writeRow(find, comment, found, lag);
            // m_previousShown follows shown rows only, so the gap column measures from one visible
            // row to the next.
            m_previousShown = found;
        }

        // The home is chosen by the find date; a find with no home counts only in the NoHome note,
        // not in the distances.
        const int home = Get_HomeForDate(m_page.app, foundText);
        if (home < 0) {
            ++m_withoutHome;
            return;
        }
        const double d = Tools::CalcDistanceIn(m_kilometres, m_page.app.HomeLatitude.value(home),
                                               m_page.app.HomeLongitude.value(home),
                                               m_data.ArrayFoundLatitude.value(qsizetype(find)),
                                               m_data.ArrayFoundLongitude.value(qsizetype(find)));
        m_distanceTotal += d;
        ++m_withHome;
        // Strict > keeps the earliest of several equally far finds, and a distance of 0 never sets
        // m_farthest.
        if (d > m_farthestDistance) {
            m_farthestDistance = d;
            m_farthest = find;
        }
    }

    void writeRow(quint32 find, const QString& comment, const QDate& found, qint64 lag)
    {
        const QString entry = entryCellStart(m_colors);
        m_page.Statistic_AddLine(u"<tr>");
        // A comment makes the number cell span two rows, covering the comment row written below.
        m_page.Statistic_AddLine(QStringLiteral("<td ") + (comment.isEmpty() ? QString() : QStringLiteral("rowspan='2' "))
                                 + QStringLiteral("style='") + m_colors.subtitleStyle()
                                 + QStringLiteral("; text-align: center;'>"));
        // The shown number is the find index counted from 1.
        m_page.Statistic_AddLine(QStringLiteral("<b>") + countText(qint64(find) + 1) + QStringLiteral("</b></td>"));

        const QString date = m_page.dateText(found);
        // Only a log ID whose leading number is above 5000 gets a link to its log; otherwise the
        // date is plain text.
        if (leadingNumber(m_data.ArrayFoundLogID.value(qsizetype(find))) > 5000) {
            m_page.Statistic_AddLine(entry + QStringLiteral("<a href='") + CacheLedger::Get_Log_URL(m_data, find)
                                     + QStringLiteral("' target='_blank'>") + date + QStringLiteral("</a></td>"));
        } else {
            m_page.Statistic_AddLine(entry + date + QStringLiteral("</td>"));
        }
        if (m_showDates) {
            // The first shown row has no earlier row and shows "-"; later rows show the days since
            // the previous shown find, then the placed-to-found lag.
            const QString gap = m_firstRow ? QStringLiteral("-") : countText(m_previousShown.daysTo(found));
            m_firstRow = false;
            m_page.LanguageQuery(QStringLiteral("days"));
            m_page.Statistic_AddLine(entry + gap + QStringLiteral(" / ") + countText(lag) + u' '
                                     + m_page.LanguageBuffer() + QStringLiteral("</td>"));
        }
        // Stored ratings are doubled, so halving turns 3 into 1.5.
        m_page.Statistic_AddLine(entry + numberTextExact(m_data.ArrayFoundDifficulty.value(qsizetype(find)) / 2.0)
                                 + u'/' + numberTextExact(m_data.ArrayFoundTerrain.value(qsizetype(find)) / 2.0)
                                 + QStringLiteral("</td>"));
        if (m_showArchived)
            m_page.Statistic_AddLine(archivedCell(m_colors, m_data.ArrayFoundArchived.value(qsizetype(find))));
        m_page.Statistic_AddLine(cacheCodeCell(m_page, m_colors, find));
        m_page.Statistic_AddLine(findNameCell(m_page, m_colors, kSection, find));
        m_page.Statistic_AddLine(u"</tr>");
        // The user's comment is the user's own markup and goes in as written.
        if (!comment.isEmpty()) {
            m_page.Statistic_AddLine(spanningCellStart(m_colors.subtitleStyle()) + QStringLiteral("; text-align: left;'>&nbsp;") + comment
                                     + QStringLiteral("</td></tr>"));
        }
    }

    void writeFooter()
    {
        const bool distances = m_settings.Settings_Get_Boolean(kSection, QStringLiteral("ShowDistances"));
        m_page.Statistic_AddLine(footerOpening(m_colors, m_columns));
        // Only the first list writes the count line; DAYS is the mean lag to tenths, or "-" when
        // there is no valid entry.
        if (firstList()) {
            m_page.LanguageQueryPlural(QStringLiteral("Sec12FooterCount"));
            m_page.LanguageReplace({
                m_page.nicknameValue(),
                {QStringLiteral("COUNT"), countText(m_valid)},
                {QStringLiteral("DAYS"), m_valid >= 1 ? tenthsText(double(m_lagSum) / double(m_valid))
                                                      : QStringLiteral("-")},
            });
            m_page.Statistic_AddLine(noteLine(m_page.LanguageBuffer()));
        }
        // m_farthest is set only by a find that has a home and lies farther than 0.
        if (distances && m_farthest >= 0) {
            const quint32 f = quint32(m_farthest);
            m_page.LanguageQuery(m_kilometres ? QStringLiteral("Sec12FarthestR1") : QStringLiteral("Sec12FarthestR2"));
            // The qint64 cast drops the fraction, so 12.9 shows as 12.
            m_page.LanguageReplace({
                {QStringLiteral("DISTANCE"), countText(qint64(m_farthestDistance))},
                {QStringLiteral("CACHE"), Tools::Conv_StringToHTML(m_data.ArrayFoundName.value(qsizetype(f)), true)},
                {QStringLiteral("URL"), CacheLedger::Get_Cache_URL(m_data, f)},
                {QStringLiteral("CODE"), htmlAttributeEscape(m_data.ArrayFoundCode.value(qsizetype(f)))},
            });
            m_page.Statistic_AddLine(noteLine(m_page.LanguageBuffer()));
        }
        if (distances && m_withHome >= 1) {
            m_page.LanguageQuery(m_kilometres ? QStringLiteral("Sec12AverageKm") : QStringLiteral("Sec12AverageMiles"));
            // The average is over finds with a home only; finds without one get the NoHome line
            // below.
            m_page.LanguageReplace({{QStringLiteral("DISTANCE"), tenthsText(m_distanceTotal / double(m_withHome))}});
            m_page.Statistic_AddLine(noteLine(m_page.LanguageBuffer()));
        }
        // A list without a valid entry has no centre to show.
        const auto centre = m_centroid.Get_Centroid();
        if (m_settings.Settings_Get_Boolean(kSection, QStringLiteral("ShowCentroid")) && centre)
            m_page.Statistic_AddLine(centroidText(m_page, *centre) + QStringLiteral("<br />"));
        if (distances && m_withoutHome >= 1) {
            m_page.LanguageQuery(QStringLiteral("NoHome"));
            m_page.LanguageReplace({{QStringLiteral("COUNT"), countText(m_withoutHome)}});
            m_page.Statistic_AddLine(noteLine(m_page.LanguageBuffer()));
        }
        m_page.Statistic_AddLine(u"</td></tr>");
        m_page.Statistic_AddLine(u"</table><br /><br />");
    }

    PageContext& m_page;
    const StatisticsData& m_data;
    const Settings& m_settings;
    int m_list;
    TableColors m_colors;
    bool m_showDates;
    bool m_showArchived;
    int m_columns;
    bool m_kilometres;

    QVector<Entry> m_entries;
    // All valid entries, shown or not; the divisor of the mean lag.
    qint64 m_valid = 0;
    qint64 m_lagSum = 0;
    // True until the first shown row is written.
    bool m_firstRow = true;
    QDate m_previousShown;
    qint64 m_withHome = 0;
    qint64 m_withoutHome = 0;
    double m_distanceTotal = 0.0;
    double m_farthestDistance = 0.0;
    // Stays -1 until a find with a home lies farther than 0.
    qint64 m_farthest = -1;
    CacheLedger::Centroid m_centroid;
};

} // namespace

void Section18_SpecialCaches(PageContext& page, int list)
{
    // A list number out of range for either the list count or the index lists writes nothing, not
    // even a header.
    if (list < 0 || list >= page.app.SpecialCacheListCount || list >= page.app.SpecialCacheIndex.size())
        return;
    SpecialCacheTable(page, list).write();
}

void registerSpecialCacheSection(SectionRegistry& registry)
{
    // The indexed form fits the extra list argument of Section18_SpecialCaches.
    registry.addIndexed(QStringLiteral("Section18_SpecialCaches"), &Section18_SpecialCaches);
}

} // namespace Sections
