/*
 * Writes four distribution sections: weekday and container bars side by side, one bar per cache
 * type, difficulty and terrain bars side by side, and a nine-by-nine difficulty-terrain matrix.
 * Each bar row goes through BarRow::scaled and writeBarRow, with the pixels per find set by the
 * largest count of its table. Section05_WeekdayContainer and setBestRatingTotals store their
 * largest counts back into StatisticsData, and writeRatingTable reads them there, so
 * setBestRatingTotals must run before it. Section 8 overwrites the difficulty and terrain bests
 * that section 7 stored with its matrix totals.
 */
#include "sections/distributionsections.h"

#include "import/cachecodes.h"
#include "model/cacheledger.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "page/images.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "sections/common.h"
#include "settings/settings.h"

#include <algorithm>
#include <array>

namespace Sections {

namespace {

constexpr int kWeekdaySection = 5;
// Settings section whose options CacheTypeTable reads.
constexpr int kTypeSection = 6;

// The rows of one side of section 5, codes 1 to 7; returns the two group sums
// (codes 1 to `firstGroupEnd`, and the rest).
std::array<qint64, 2> writeWeekdayContainerRows(PageContext& page, const TableColors& colors, bool images,
                                                const QString& namesKey, const qint64* counts, qint64 best,
                                                int firstGroupEnd)
{
    // Names are taken from one language text by position, listField(names, i) for code i.
    page.LanguageQuery(namesKey);
    const QString names = page.LanguageBuffer();
    // The caller passes a best of at least 1, so this never divides by zero; best 40 gives 3.75
    // pixels per find and 150 pixels for the best row.
    const double scale = 150.0 / double(best);
    std::array<qint64, 2> sums{0, 0};
    for (int i = 1; i <= 7; ++i) {
        const qint64 n = counts[i];
        // Every row equal to best is marked, so tied rows are all marked; the percentage is of all
        // finds.
        writeBarRow(page, colors, images, BarRow::scaled(listField(names, i), n, page.data.CountFounds, n == best, scale));
        // firstGroupEnd 5 splits weekdays 1 to 5 from 6 and 7; 4 splits container codes 1 to 4
        // from 5 to 7. Code 0 is never shown or summed here.
        sums[i <= firstGroupEnd ? 0 : 1] += n;
        page.yield();
    }
    return sums;
}

} // namespace

void Section05_WeekdayContainer(PageContext& page)
{
    StatisticsData& data = page.data;
    const qint64 whole = data.CountFounds;

    std::array<qint64, 8> weekdays{};
    // Copied into an 8-slot array indexed 1 to 7; the rows read it through weekdays.data().
    std::copy(data.ArrayWeekdayCount.begin(), data.ArrayWeekdayCount.end(), weekdays.begin());
    // Starting at 1 keeps the bar scale's divisor above zero when there are no finds.
    qint64 bestWeekday = 1;
    qint64 bestContainer = 1;
    for (int i = 1; i <= 7; ++i) {
        bestWeekday = std::max(bestWeekday, weekdays[size_t(i)]);
        bestContainer = std::max(bestContainer, data.ArrayContainerCount[size_t(i)]);
    }
    data.CountBestWeekday = quint32(bestWeekday);
    data.CountBestContainer = quint32(bestContainer);

    const TableColors colors(page);
    const bool images = barsAsImages(page);
    // Starts the two-table layout; nextSideBySide below moves to the second column, each table 372
    // wide.
    openSideBySide(page);
    page.LanguageQuery(QStringLiteral("Sec20Header"));
    page.Statistic_SectionHeader(QStringLiteral("finds_per_weekday"), page.LanguageBuffer(), 372);
    page.Statistic_AddLine(tableOpening(372, true));
    writeDistributionHead(page, colors, QStringLiteral("Weekday"), 102, "left", 150);
    const auto week = writeWeekdayContainerRows(page, colors, images, QStringLiteral("Sec20DayList"),
                                                weekdays.data(), bestWeekday, 5);
    page.Statistic_AddLine(footerOpening(colors, 4));
    page.LanguageQuery(QStringLiteral("Sec20Footer01"));
    // Percentages are of all finds, not of the sum of the rows.
    page.LanguageReplace({
        {QStringLiteral("WEEK"), countText(week[0])},
        {QStringLiteral("PWEEK"), percentText(week[0], whole, true)},
        {QStringLiteral("WEEKEND"), countText(week[1])},
        {QStringLiteral("PWEEKEND"), percentText(week[1], whole, true)},
    });
    page.Statistic_AddLine(QStringLiteral("<i>") + page.LanguageBuffer() + QStringLiteral("</i></td></tr>"));
    nextSideBySide(page);

    page.LanguageQuery(QStringLiteral("Sec20Header2"));
    page.Statistic_SectionHeader(QStringLiteral("finds_per_container"), page.LanguageBuffer(), 372);
    page.Statistic_AddLine(tableOpening(372, true));
    writeDistributionHead(page, colors, QStringLiteral("Container"), 102, "left", 150);
    const auto sizes = writeWeekdayContainerRows(page, colors, images, QStringLiteral("Sec20ContainerList"),
                                                 data.ArrayContainerCount.data(), bestContainer, 4);
    page.Statistic_AddLine(footerOpening(colors, 4));
    page.LanguageQuery(QStringLiteral("Sec20Footer02"));
    page.LanguageReplace({
        {QStringLiteral("NORMAL"), countText(sizes[0])},
        {QStringLiteral("PNORMAL"), percentText(sizes[0], whole, true)},
        {QStringLiteral("OTHER"), countText(sizes[1])},
        {QStringLiteral("POTHER"), percentText(sizes[1], whole, true)},
    });
    page.Statistic_AddLine(QStringLiteral("<i>") + page.LanguageBuffer());
    // Container code 0 gets no row; its count is added after its own text only when it is above
    // zero.
    if (data.ArrayContainerCount[0] > 0) {
        page.LanguageQuery(QStringLiteral("Sec20Footer03"));
        page.Statistic_AddLine(QStringLiteral("<br />") + page.LanguageBuffer()
                               + countText(data.ArrayContainerCount[0]));
    }
    // Closes the footer row, which stayed open for the optional line, and then the table.
    page.Statistic_AddLine(u"</i></td></tr></table>");
    page.Statistic_AddLine(closingLine());
}

namespace {

struct TypeSlot {
    qint64 count = 0;
    int code = 0;
};

// Reads every setting once in the constructor; m_points refers to the data's points array, so an
// instance must not outlive page.data.
class CacheTypeTable {
public:
    explicit CacheTypeTable(PageContext& page)
        : m_page(page)
        , m_colors(page)
        , m_images(barsAsImages(page))
        , m_showPoints(page.settings.Settings_Get_Boolean(kTypeSection, QStringLiteral("ShowCLCP")))
        , m_showIcons(page.settings.Settings_Get_Boolean(kTypeSection, QStringLiteral("ShowIcons")))
        , m_largeIcons(page.settings.Settings_Get_Integer(kTypeSection, QStringLiteral("IconSize")) != 0)
        , m_hideEmpty(page.settings.Settings_Get_Boolean(kTypeSection, QStringLiteral("HideEmpty")))
        , m_points(page.data.ArrayTypePoints)
    {
    }

    void write()
    {
        const Settings& settings = m_page.settings;
        const StatisticsData& data = m_page.data;

        // A sorted copy: the import's arrays stay as they are, and types with equal
        // counts keep the order of their codes, so every run writes the same page.
        std::array<TypeSlot, kCacheTypeCount> typeSlots;
        qint64 best = 0;
        for (size_t s = 0; s < typeSlots.size(); ++s) {
            // Slot s pairs the count with the type code at the same position of ArrayTypeIndex;
            // best is the largest count over all types.
            typeSlots[s] = {data.ArrayTypeCount[s], int(data.ArrayTypeIndex[s])};
            best = std::max(best, typeSlots[s].count);
        }
        const bool byCount = settings.Settings_Get_Boolean(kTypeSection, QStringLiteral("SortEntry"));
        // With SortEntry on, counts run high to low and ties fall back to the code; with it off
        // the order is by code alone. Counts 50, 10, 10 for codes 0, 3, 1 come out as 0, 1, 3.
        std::stable_sort(typeSlots.begin(), typeSlots.end(), [byCount](const TypeSlot& a, const TypeSlot& b) {
            if (byCount && a.count != b.count)
                return a.count > b.count;
            return a.code < b.code;
        });

        m_page.LanguageQuery(QStringLiteral("Sec25Header"));
        m_page.Statistic_SectionHeader(QStringLiteral("finds_per_cachetype"), m_page.LanguageBuffer(), 750);
        m_page.Statistic_AddLine(tableOpening(750, true));
        m_page.LanguageQuery(QStringLiteral("Type"));
        m_page.Statistic_AddLine(headCell(m_colors, 130, "left", m_page.LanguageBuffer()));
        m_page.LanguageQuery(QStringLiteral("Count"));
        m_page.Statistic_AddLine(headCell(m_colors, 60, "center", m_page.LanguageBuffer()));
        m_page.Statistic_AddLine(headCell(m_colors, 60, "center", QStringLiteral("%")));
        // The clCP column takes 60 of the bar column's 500 pixels, leaving 440.
        if (m_showPoints) {
            m_page.Statistic_AddLine(headCell(m_colors, 60, "center", QStringLiteral("clCP")));
            m_page.Statistic_AddLine(barHeadCell(m_colors, 440));
        } else {
            m_page.Statistic_AddLine(barHeadCell(m_colors, 500));
        }

        // With SeperateFirst off, all types share one table scaled to the largest count.
        if (!settings.Settings_Get_Boolean(kTypeSection, QStringLiteral("SeperateFirst"))) {
            // The max with 1 avoids dividing by zero when no type has finds; best 250 gives 2
            // pixels per find.
            const double scale = 500.0 / double(std::max<qint64>(1, best));
            for (const TypeSlot& slot : typeSlots) {
                writeTypeRow(slot, best, scale);
                m_page.yield();
            }
        } else {
            writeSeparated(typeSlots);
        }

        m_page.Statistic_AddLine(u"</table>");
        m_page.Statistic_AddLine(u"<br /><br />");
    }

private:
    // Adds the points cell, shown only when ShowCLCP is on.
    BarRow row(const QString& name, qint64 count, bool best, qint64 points, double scale) const
    {
        BarRow r = BarRow::scaled(name, count, m_page.data.CountFounds, best, scale);
        r.showPoints = m_showPoints;
        r.points = points;
        return r;
    }

    qint64 pointsOf(int code) const
    {
        // Codes outside the points array give 0 points instead of indexing out of range.
        return code >= 0 && code < kCacheTypeCount ? m_points[size_t(code)] : 0;
    }

    // A type's row; `best` marks the best rows, `scale` gives the bar pixels per find.
    void writeTypeRow(const TypeSlot& slot, qint64 best, double scale)
    {
        // With HideEmpty on, types with no finds get no row; the summed rows in writeSeparated
        // still take them in.
        if (m_hideEmpty && slot.count < 1)
            return;
        // Marked as best when its count equals the largest of its table, so tied types are all
        // marked.
        BarRow r = row(Import::Get_CacheTypeDisplay(quint8(slot.code)), slot.count, slot.count == best,
                       pointsOf(slot.code), scale);
        if (m_showIcons)
            r.icon = Page::CacheTypeIconTag(m_page.settings, slot.code, m_largeIcons, r.name);
        writeBarRow(m_page, m_colors, m_images, r);
    }

    void writeSeparated(const std::array<TypeSlot, kCacheTypeCount>& typeSlots)
    {
        qint64 traditional = 0;
        qint64 others = 0;
        qint64 othersPoints = 0;
        qint64 breakdownBest = 0;
        // Code 0 stands alone; every other code adds its count and points to the others row, and
        // the largest of them scales the breakdown.
        for (const TypeSlot& slot : typeSlots) {
            if (slot.code == 0) {
                traditional = slot.count;
            } else {
                others += slot.count;
                othersPoints += pointsOf(slot.code);
                breakdownBest = std::max(breakdownBest, slot.count);
            }
            m_page.yield();
        }

        // Code 0 leads only when strictly ahead; on a tie the others row gets the best mark.
        const bool traditionalLeads = traditional > others;
        const qint64 leading = traditionalLeads ? traditional : others;
        // Both rows use the leader's scale: 300 against 200 gives 500/300 pixels per find, so the
        // leader fills 500 pixels and the other about 333.
        const double firstScale = leading > 0 ? 500.0 / double(leading) : 0.0;

        BarRow first = row(Import::Get_CacheTypeDisplay(0), traditional, traditionalLeads, pointsOf(0), firstScale);
        if (m_showIcons)
            first.icon = Page::CacheTypeIconTag(m_page.settings, 0, m_largeIcons, first.name);
        writeBarRow(m_page, m_colors, m_images, first);
        m_page.LanguageQuery(QStringLiteral("Sec25Others"));
        writeBarRow(m_page, m_colors, m_images,
                    row(m_page.LanguageBuffer(), others, !traditionalLeads, othersPoints, firstScale));

        // The breakdown title spans the head's columns: five with the clCP column, four without.
        m_page.Statistic_AddLine(QStringLiteral("<tr><td colspan='") + QLatin1String(m_showPoints ? "5" : "4")
                                 + QStringLiteral("' style='background: #") + m_colors.titleBack
                                 + QStringLiteral("; color: #") + m_colors.titleText
                                 + QStringLiteral("; line-height: 20px; border: 1px solid #000000; text-align: center;'>"));
        m_page.LanguageQuery(QStringLiteral("Sec25Breakdown"));
        m_page.Statistic_AddLine(
            QStringLiteral("<span style='font-family: Tahoma, Arial, sans-serif; font-size: 14px; font-weight: bold;'>")
            + m_page.LanguageBuffer() + QStringLiteral("</span>"));
        m_page.Statistic_AddLine(u"</td></tr>");

        // The breakdown is rescaled to the largest non-zero code, so its bars and best mark are
        // relative to the other types, not to code 0.
        const double breakdownScale = breakdownBest > 0 ? 500.0 / double(breakdownBest) : 0.0;
        for (const TypeSlot& slot : typeSlots) {
            // Code 0 is skipped because its row is already written above.
            if (slot.code != 0)
                writeTypeRow(slot, breakdownBest, breakdownScale);
            m_page.yield();
        }
    }

    PageContext& m_page;
    const TableColors m_colors;
    const bool m_images;
    const bool m_showPoints;
    const bool m_showIcons;
    const bool m_largeIcons;
    const bool m_hideEmpty;
    // Points per type code, read only through pointsOf.
    const std::array<qint64, kCacheTypeCount>& m_points;
};

} // namespace

void Section06_CacheType(PageContext& page)
{
    CacheTypeTable(page).write();
}

namespace {

constexpr int kMatrixSection = 8;

// The finds of rating index i (2 to 10) in one direction: section 7 counts every find
// with that rating, section 8 only those in its matrix, which need both ratings.
quint32 ratingTotal(const StatisticsData& data, bool matrix, bool difficulty, size_t i)
{
    // In the matrix, column 0 of row i holds difficulty i's total and row 0 of column i holds
    // terrain i's total.
    if (matrix)
        return difficulty ? data.ArrayDiffTerrCount[i][0] : data.ArrayDiffTerrCount[0][i];
    return difficulty ? data.ArrayDifficultyCount[i] : data.ArrayTerrainCount[i];
}

// The largest of 1 and the rating totals of indexes 2 to 10, in both directions.
void setBestRatingTotals(StatisticsData& data, bool matrix)
{
    // Starting at 1 keeps the bar scale's divisor above zero.
    data.CountBestDifficulty = 1;
    data.CountBestTerrain = 1;
    // Index 2 to 10 is the rating doubled, covering 1 to 5 in half steps.
    for (size_t i = 2; i <= 10; ++i) {
        data.CountBestDifficulty = std::max(data.CountBestDifficulty, ratingTotal(data, matrix, true, i));
        data.CountBestTerrain = std::max(data.CountBestTerrain, ratingTotal(data, matrix, false, i));
    }
}

// A rating index as the rating it stands for: "1", "1.5", ... "5".
QString ratingText(size_t index)
{
    // Index 3 gives 1.5 and index 10 gives 5.
    return tenthsText(double(index) / 2.0);
}

// One table of section 7: title bar, head row, the nine ratings and the average.
void writeRatingTable(PageContext& page, const TableColors& colors, bool images, bool difficulty)
{
    const StatisticsData& data = page.data;
    // Read from the values setBestRatingTotals stored, so that call must come first.
    const quint32 best = difficulty ? data.CountBestDifficulty : data.CountBestTerrain;
    page.LanguageQuery(difficulty ? QStringLiteral("Sec30Header") : QStringLiteral("Sec30Header2"));
    page.Statistic_SectionHeader(difficulty ? QStringLiteral("finds_per_difficulty") : QStringLiteral("finds_per_terrain"),
                                 page.LanguageBuffer(), 372);
    page.Statistic_AddLine(tableOpening(372, true));
    writeDistributionHead(page, colors, difficulty ? QStringLiteral("Difficulty") : QStringLiteral("Terrain"), 102,
                          "center", 150);
    double weighted = 0.0;
    qint64 counted = 0;
    const double scale = 150.0 / double(best);
    for (size_t i = 2; i <= 10; ++i) {
        // Always the per-rating totals, never the matrix ones, whichever section last set the
        // bests.
        const quint32 n = ratingTotal(data, false, difficulty, i);
        // Each find weighs its rating: 4 finds at index 3 and 2 at index 6 give (4 × 1.5 + 2 × 3)
        // / 6, a mean of 2.
        weighted += double(n) * (double(i) / 2.0);
        counted += n;
        BarRow row = BarRow::scaled(ratingText(i), n, data.CountFounds, n == best, scale);
        row.centred = true;
        writeBarRow(page, colors, images, row);
        page.yield();
    }
    page.Statistic_AddLine(footerOpening(colors, 4));
    page.LanguageQuery(difficulty ? QStringLiteral("Sec30Average") : QStringLiteral("Sec30Average2"));
    // The mean of the finds counted above: those left out, or without this rating, take no part.
    const QString average = counted > 0 ? hundredthsText(weighted / double(counted)) : QStringLiteral("-");
    page.Statistic_AddLine(QStringLiteral("<i>") + page.LanguageBuffer() + QStringLiteral("<b>") + average
                           + QStringLiteral("</b></i></td></tr>"));
}

// A head or total cell of the matrix in the subtitle colours, 60 wide and centred.
QString matrixCell(const TableColors& colors, const QString& extraStyle, const QString& text)
{
    return QStringLiteral("<td style='") + colors.subtitleStyle() + QStringLiteral("; font-weight: bold;") + extraStyle
        + QStringLiteral("' width='60' align='center'>") + text + QStringLiteral("</td>");
}

// A row or column total, highlighted in the second bar colours when it is the best.
QString matrixTotalCell(const TableColors& colors, quint32 total, quint32 best)
{
    // best is at least 1, so a zero total is never highlighted.
    const QString extra = total == best ? QStringLiteral(" background: #") + colors.barSecond
            + QStringLiteral("; color: #") + colors.barSecondText + u';'
                                        : QString();
    return matrixCell(colors, extra, QStringLiteral("<i>") + countText(total) + QStringLiteral("</i>"));
}

} // namespace

void Section07_DiffTerr(PageContext& page)
{
    // Per-rating bests, not the matrix totals, scale both tables.
    setBestRatingTotals(page.data, false);
    const TableColors colors(page);
    const bool images = barsAsImages(page);
    openSideBySide(page);
    writeRatingTable(page, colors, images, true);
    nextSideBySide(page);
    writeRatingTable(page, colors, images, false);
    // Closes the side-by-side layout table.
    page.Statistic_AddLine(u"</table>");
    page.Statistic_AddLine(closingLine());
}

void Section08_DiffTerrMatrix(PageContext& page)
{
    StatisticsData& data = page.data;
    // Replaces section 7's bests with the matrix's row and column totals; matrixTotalCell compares
    // against these.
    setBestRatingTotals(data, true);
    const TableColors colors(page);
    const auto& m = data.ArrayDiffTerrCount;
    const bool gradient = page.settings.Settings_Get_Boolean(kMatrixSection, QStringLiteral("ColorGradient"));
    // Empty filler cell in the subtitle background, used at row ends and under the difficulty
    // label.
    const QString subtitleBack = QStringLiteral("<td style='background: #") + colors.subtitleBack + QStringLiteral(";'>&nbsp;</td>");

    page.LanguageQuery(QStringLiteral("Sec08Header"));
    page.Statistic_SectionHeader(QStringLiteral("finds_per_dtmatrix"), page.LanguageBuffer(), 750);
    page.Statistic_AddLine(tableOpening(750, false));
    page.LanguageQuery(QStringLiteral("Terrain"));
    // The terrain caption spans the blank head cell and the nine terrain ratings, ten columns in
    // all.
    page.Statistic_AddLine(QStringLiteral("<tr><td width='100' style='background: #") + colors.subtitleBack
                           + QStringLiteral(";'>&nbsp;</td><td style='") + colors.subtitleStyle()
                           + QStringLiteral("; font-weight: bold;' colspan='10' align='center'>") + page.LanguageBuffer()
                           + QStringLiteral("</td>") + subtitleBack + QStringLiteral("</tr>"));
    page.LanguageQuery(QStringLiteral("Difficulty"));
    // Spans the head row and the nine difficulty rows; this row goes on with the head cells and is
    // closed after them.
    page.Statistic_AddLine(QStringLiteral("<tr><td style='") + colors.subtitleStyle()
                           + QStringLiteral("; font-weight: bold;' rowspan='10' width='90' align='center'>")
                           + page.LanguageBuffer() + QStringLiteral("</td>"));
    const QString blankHead = QStringLiteral("<td style='") + colors.subtitleStyle() + QStringLiteral(";' width='60'>&nbsp;</td>");
    page.Statistic_AddLine(blankHead);
    for (size_t t = 2; t <= 10; ++t)
        page.Statistic_AddLine(matrixCell(colors, QString(), ratingText(t)));
    page.Statistic_AddLine(blankHead + QStringLiteral("</tr>"));

    // Cell colours scale with CountBestDiffTerrMatrix and the number of finds.
    const MatrixColors rule(colors, gradient, data.CountBestDiffTerrMatrix, data.CountFounds);
    int filled = 0;
    qint64 grandTotal = 0;
    for (size_t d = 2; d <= 10; ++d) {
        page.Statistic_AddLine(QStringLiteral("<tr>") + matrixCell(colors, QString(), ratingText(d)));
        for (size_t t = 2; t <= 10; ++t) {
            const quint32 n = m[d][t];
            // A zero cell stays blank and does not count as filled.
            if (n == 0) {
                page.Statistic_AddLine(QStringLiteral("<td style='") + colors.entryStyle()
                                       + QStringLiteral(";' width='60' align='center'>&nbsp;</td>"));
                continue;
            }
            ++filled;
            const CellColors cell = rule.of(n);
            page.Statistic_AddLine(QStringLiteral("<td style='background: #") + cell.back + QStringLiteral("; color: #") + cell.text
                                   + QStringLiteral(";' width='60' align='center'>") + countText(n)
                                   + QStringLiteral("</td>"));
        }
        // The row total comes from column 0, not from summing the cells, and the grand total adds
        // up those row totals.
        page.Statistic_AddLine(matrixTotalCell(colors, m[d][0], data.CountBestDifficulty) + QStringLiteral("</tr>"));
        grandTotal += m[d][0];
        page.yield();
    }
    // Two fillers sit under the difficulty label and the rating column.
    page.Statistic_AddLine(QStringLiteral("<tr>") + subtitleBack + subtitleBack);
    for (size_t t = 2; t <= 10; ++t)
        page.Statistic_AddLine(matrixTotalCell(colors, m[0][t], data.CountBestTerrain));
    page.Statistic_AddLine(QStringLiteral("<td style='background: #") + colors.barFirst + QStringLiteral("; color: #")
                           + colors.barFirstText + QStringLiteral("; font-weight: bold;' align='center'>")
                           + countText(grandTotal) + QStringLiteral("</td></tr>"));

    page.Statistic_AddLine(footerOpening(colors, 12));
    page.LanguageQueryPlural(QStringLiteral("Sec08Footer"));
    page.LanguageReplace({page.nicknameValue(), {QStringLiteral("COUNT"), countText(filled)},
                          {QStringLiteral("PERCENT"), percentText(filled, 81, true)}});
    page.Statistic_AddLine(noteLine(page.LanguageBuffer()));
    // Unlike the map sections, the note depends only on this section's setting, not on whether
    // virtual finds exist.
    if (!page.settings.Settings_Get_Boolean(kMatrixSection, QStringLiteral("IncludeVirtual")))
        page.Statistic_AddLine(virtualsNoteLine(page));
    page.Statistic_AddLine(closingLine());
}

void registerDistributionSections(SectionRegistry& registry)
{
    // Binds each section name to its writer.
    registry.add(QStringLiteral("Section07_DiffTerr"), &Section07_DiffTerr);
    registry.add(QStringLiteral("Section08_DiffTerrMatrix"), &Section08_DiffTerrMatrix);
    registry.add(QStringLiteral("Section05_WeekdayContainer"), &Section05_WeekdayContainer);
    registry.add(QStringLiteral("Section06_CacheType"), &Section06_CacheType);
}

} // namespace Sections
