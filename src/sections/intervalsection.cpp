/*
 * Writes the shortest-interval table: a head row, then one row per entry of a fixed list of find
 * counts, each row holding the count, the days taken and the start and end dates. The dates and
 * days come from Get_ShortestIntervals, which is handed that same list. The rows are then labelled
 * by index from the list, so the result is read as running parallel to it. A count that is not
 * reached shows a dash in every value cell, or no row at all when the section's HideEmpty setting
 * is on.
 */
#include "sections/intervalsection.h"

#include "model/shortestinterval.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "sections/common.h"
#include "settings/settings.h"

namespace Sections {

namespace {

// The section number under which HideEmpty is read from the settings.
constexpr int kSection = 36;

// The counts whose shortest interval is shown, in row order. Get_ShortestIntervals receives this
// list, and row i is labelled with counts[i], so its order and the result's order must stay the
// same. It is a function-local static, so both uses read one instance.
const QVector<quint32>& intervalCounts()
{
    static const QVector<quint32> counts{10, 20, 25, 50, 75, 100, 200, 250, 500, 750,
                                         1000, 2000, 2500, 5000, 7500, 10000};
    return counts;
}

} // namespace

void Section36_ShortestInterval(PageContext& page)
{
    const TableColors colors(page);
    const QString subtitle = QStringLiteral("<td style='") + colors.subtitleStyle();
    const QString headRest = QStringLiteral("; font-weight: bold;' align='center' width='");
    // Every row opens with this subtitle-styled count cell, the head row included, so the first
    // column lines up.
    const auto countCell = [&](const QString& text) {
        return QStringLiteral("<tr>") + subtitle + QStringLiteral("; text-align: center;' width='100'><b>") + text
            + QStringLiteral("</b></td>");
    };
    const QString valueCell = QStringLiteral("<td style='") + colors.entryStyle() + QStringLiteral(";' align='center'>");

    page.LanguageQuery(QStringLiteral("Sec36Header"));
    page.Statistic_SectionHeader(QStringLiteral("cachetype_list"), page.LanguageBuffer(), 750);
    page.Statistic_AddLine(
        u"<table width='750' border='0' cellpadding='0' cellspacing='1' style='text-align: center;'>");
    page.LanguageQuery(QStringLiteral("Count"));
    page.Statistic_AddLine(countCell(page.LanguageBuffer()));
    page.LanguageQuery(QStringLiteral("TimeLagDays"));
    page.Statistic_AddLine(subtitle + headRest + QStringLiteral("150'>") + page.LanguageBuffer()
                           + QStringLiteral("</td>"));
    page.LanguageQuery(QStringLiteral("DateFrom"));
    page.Statistic_AddLine(subtitle + headRest + QStringLiteral("248'>") + page.LanguageBuffer()
                           + QStringLiteral("</td>"));
    page.LanguageQuery(QStringLiteral("DateTo"));
    page.Statistic_AddLine(subtitle + headRest + QStringLiteral("248'>") + page.LanguageBuffer()
                           + QStringLiteral("</td></tr>"));

    const bool hideEmpty = page.settings.Settings_Get_Boolean(kSection, QStringLiteral("HideEmpty"));
    const QVector<CacheLedger::ShortestInterval> intervals =
        CacheLedger::Get_ShortestIntervals(page.data, page.settings, intervalCounts());
    // The index i picks both the result and its label in intervalCounts().
    for (qsizetype i = 0; i < intervals.size(); ++i) {
        const CacheLedger::ShortestInterval& run = intervals[i];
        // A count that was not reached is skipped only when HideEmpty is set; otherwise its three
        // value cells show the dash.
        if (!run.Reached && hideEmpty)
            continue;
        const QString none = QStringLiteral(" - ");
        page.Statistic_AddLine(countCell(countText(intervalCounts()[i])));
        page.Statistic_AddLine(valueCell + (run.Reached ? countText(run.Days) : none) + QStringLiteral("</td>"));
        page.Statistic_AddLine(valueCell + (run.Reached ? run.Start : none) + QStringLiteral("</td>"));
        page.Statistic_AddLine(valueCell + (run.Reached ? run.End : none) + QStringLiteral("</td></tr>"));
        // Yields once per written row.
        page.yield();
    }
    page.Statistic_AddLine(u"</table><br /><br />");
}

void registerIntervalSection(SectionRegistry& registry)
{
    registry.add(QStringLiteral("Section36_ShortestInterval"), &Section36_ShortestInterval);
}

} // namespace Sections
