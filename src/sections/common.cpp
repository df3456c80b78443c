#include "sections/common.h"

#include "model/appstate.h"
#include "model/cacheledger.h"
#include "model/calendar.h"
#include "model/colorprofiles.h"
#include "model/html.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "model/tools.h"
#include "page/pagecontext.h"

#include <algorithm>
#include <cmath>

namespace Sections {

// --- Numbers.

QString countText(qint64 value)
{
    return numberText(double(value), 0);
}

QString roundedText(double value)
{
    return countText(roundHalfAway(value));
}

QString tenthsText(double value)
{
    const qint64 tenths = roundHalfAway(value * 10.0);
    if (tenths % 10 == 0)
        return countText(tenths / 10);
    return numberText(double(tenths) / 10.0, 1);
}

QString hundredthsText(double value)
{
    const qint64 hundredths = roundHalfAway(value * 100.0);
    if (hundredths % 100 == 0)
        return countText(hundredths / 100);
    if (hundredths % 10 == 0)
        return numberText(double(hundredths) / 100.0, 1);
    return numberText(double(hundredths) / 100.0, 2);
}

QString averageText(double part, double divisor)
{
    if (part == 0.0)
        return QStringLiteral("0");
    if (!(divisor > 0.0))
        return QStringLiteral("-");
    return tenthsText(part / divisor);
}

QString percentTitle(qint64 count, qint64 whole)
{
    if (whole == 0)
        return QStringLiteral("0");
    return tenthsText(100.0 / double(whole) * double(count));
}

QString percentText(qint64 part, qint64 whole, bool withSign)
{
    return Tools::Conv_NumbersToPercent(part, whole, withSign);
}

QString virtualsNoteLine(PageContext& page)
{
    return virtualsNoteLine(page, page.data.CountVirtuals);
}

QString virtualsNoteLine(PageContext& page, qint64 virtuals)
{
    if (virtuals == 1) {
        page.LanguageQuery(QStringLiteral("NoteNoVirtuals1"));
    } else {
        page.LanguageQuery(QStringLiteral("NoteNoVirtuals2"));
        page.LanguageReplace({{QStringLiteral("COUNT"), countText(virtuals)}});
    }
    return noteLine(page.LanguageBuffer());
}

quint32 yearValue(const YearTable<quint32>& table, qint64 yearIndex, int column)
{
    if (yearIndex < 0 || yearIndex >= table.years() || column < 0 || column >= table.columns())
        return 0;
    return table.at(int(yearIndex), column);
}

QString listField(const QString& list, int number)
{
    if (number < 1)
        return QString();
    return list.section(u',', number - 1, number - 1);
}

QString monthLabel(const QString& monthList, int month)
{
    if (month < 1)
        return QString();
    const QStringList fields = monthList.split(QStringLiteral("</td>"));
    if (month > fields.size())
        return QString();
    return charMid(fields[month - 1], 4);
}

// --- Colours.

TableColors::TableColors(const PageContext& page)
    : subtitleBack(page.Get_Color(u"B_Subtitle"))
    , subtitleText(page.Get_Color(u"T_Subtitle"))
    , entryBack(page.Get_Color(u"B_Entry"))
    , entryText(page.Get_Color(u"T_Entry"))
    , markBack(page.Get_Color(u"B_Mark"))
    , markText(page.Get_Color(u"T_Mark"))
    , titleBack(page.Get_Color(u"B_Title"))
    , titleText(page.Get_Color(u"T_Title"))
    , defaultText(page.Get_Color(u"T_Default"))
    , barFirst(page.Get_Color(u"B_BarFirst"))
    , barSecond(page.Get_Color(u"B_BarSecond"))
    , barDefault(page.Get_Color(u"B_BarDefault"))
    , barFirstText(page.Get_Color(u"T_BarFirst"))
    , barSecondText(page.Get_Color(u"T_BarSecond"))
    , barDefaultText(page.Get_Color(u"T_BarDefault"))
    , gradientStartBack(page.Get_Color(u"B_GradientStart"))
    , gradientEndBack(page.Get_Color(u"B_GradientEnd"))
    , gradientStartText(page.Get_Color(u"T_GradientStart"))
    , gradientEndText(page.Get_Color(u"T_GradientEnd"))
{
}

QString TableColors::subtitleStyle() const
{
    return QStringLiteral("background: #") + subtitleBack + QStringLiteral("; color: #") + subtitleText;
}

QString TableColors::entryStyle() const
{
    return QStringLiteral("background: #") + entryBack + QStringLiteral("; color: #") + entryText;
}

QString TableColors::gradientBack(quint16 steps, quint16 position) const
{
    return PageContext::Calc_Gradient(gradientStartBack, gradientEndBack, steps, position);
}

QString TableColors::gradientText(quint16 steps, quint16 position) const
{
    return PageContext::Calc_Gradient(gradientStartText, gradientEndText, steps, position);
}

bool barsAsImages(const PageContext& page)
{
    constexpr size_t kBarStyle = 10;
    const AppState& app = page.app;
    const qsizetype count = std::min<qsizetype>(app.SpecialColorProfileCount, app.SpecialColorProfile.size());
    const int profile = app.SpecialColorProfileSelected;
    const QString& style = (profile >= 0 && profile < count)
        ? app.SpecialColorProfile[profile][kBarStyle][0]
        : builtInColorPalette(0)[kBarStyle][0];
    // The one reading of the flag, shared with the colour editor and the start-up check.
    return ColorProfiles::barTypeRow(style) == 1;
}

// --- Tables.

QString tableOpening(int width, bool openRow)
{
    return QStringLiteral("<table width='") + countText(width)
        + QStringLiteral("' border='0' cellpadding='0' cellspacing='1' style='text-align: left;'>")
        + (openRow ? QStringLiteral("<tr>") : QString());
}

QString footerOpening(const TableColors& colors, int colspan)
{
    QString line = QStringLiteral("<tr><td ");
    if (colspan > 0)
        line += QStringLiteral("colspan='") + countText(colspan) + QStringLiteral("' ");
    return line + QStringLiteral("style='font-size: 12px; ") + colors.entryStyle()
        + QStringLiteral("; text-align: center;'>");
}

QString noteLine(const QString& text)
{
    return QStringLiteral("<i>") + text + QStringLiteral("</i><br />");
}

QString closingLine()
{
    return QStringLiteral("</td></tr></table><br /><br />");
}

void openSideBySide(PageContext& page)
{
    page.Statistic_AddLine(u"<table border='0' cellpadding='0' cellspacing='1'>");
    page.Statistic_AddLine(u"<tr>");
    page.Statistic_AddLine(u"<td valign='top'>");
}

void nextSideBySide(PageContext& page)
{
    page.Statistic_AddLine(u"</table>");
    page.Statistic_AddLine(u"</td>");
    page.Statistic_AddLine(u"<td  valign='top'>");
}

// --- Vertical charts.

void writeChartHead(PageContext& page, const TableColors& colors, int columns, const QString& title)
{
    page.Statistic_AddLine(u"<table align='center' border='0' cellpadding='0' cellspacing='1'>");
    page.Statistic_AddLine(QStringLiteral("<tr><td style='") + colors.subtitleStyle()
                           + QStringLiteral(";' align='center' colspan='") + countText(columns)
                           + QStringLiteral("'><b>") + title + QStringLiteral("</b></td></tr>"));
}

void writeBarRowOpening(PageContext& page, const TableColors& colors, bool spacer)
{
    page.Statistic_AddLine(QStringLiteral("<tr align='center' valign='bottom' style='font-size: 10px; color: #")
                           + colors.defaultText + QStringLiteral("; text-align: center;'>"));
    if (spacer)
        page.Statistic_AddLine(u"<td>&nbsp;<br /><div style='height: 100px;'>&nbsp;</div></td>");
}

QString markRowOpening(const TableColors& colors)
{
    return QStringLiteral("<tr style='background: #") + colors.markBack + QStringLiteral("; color: #")
        + colors.markText + QStringLiteral("; font-size: 10px; text-align: center;'>");
}

// --- Cells and rows.

QString headCell(const TableColors& colors, int width, const char* align, const QString& text)
{
    return QStringLiteral("<td width='") + countText(width) + QStringLiteral("' style='background: #")
        + colors.subtitleBack + QStringLiteral("; color: #") + colors.subtitleText
        + QStringLiteral("; text-align: ") + QLatin1String(align) + QStringLiteral(";'><b>&nbsp;") + text
        + QStringLiteral("&nbsp;</b></td>");
}

QString barHeadCell(const TableColors& colors, int width)
{
    return QStringLiteral("<td width='") + countText(width) + QStringLiteral("' style='background: #")
        + colors.subtitleBack + QStringLiteral(";'>&nbsp;</td></tr>");
}

void writeDistributionHead(PageContext& page, const TableColors& colors, const QString& labelKey, int labelWidth,
                           const char* labelAlign, int barWidth)
{
    page.LanguageQuery(labelKey);
    page.Statistic_AddLine(headCell(colors, labelWidth, labelAlign, page.LanguageBuffer()));
    page.LanguageQuery(QStringLiteral("Count"));
    page.Statistic_AddLine(headCell(colors, 60, "center", page.LanguageBuffer()));
    page.Statistic_AddLine(headCell(colors, 60, "center", QStringLiteral("%")));
    page.Statistic_AddLine(barHeadCell(colors, barWidth));
}

QString emptyColumnCell(int width)
{
    return QStringLiteral("<td style='width: ") + countText(width) + QStringLiteral("px'>&nbsp;</td>");
}

QString verticalBarCell(const PageContext& page, bool images, int width, const QString& value,
                        const QString& colour, qint64 height)
{
    const QString w = countText(width);
    QString cell = QStringLiteral("<td style='width: ") + w + QStringLiteral("px;vertical-align:bottom !important;'>")
        + value + QStringLiteral("<br />");
    if (images) {
        cell += QStringLiteral("<img src='") + page.DomainPrefix() + QStringLiteral("bars/v_") + w
            + QStringLiteral(".php?c=") + colour + QStringLiteral("' alt='") + value + QStringLiteral("' width='") + w
            + QStringLiteral("' height='") + countText(height) + QStringLiteral("' /></td>");
    } else {
        cell += QStringLiteral("<div title='") + value + QStringLiteral("' style='background: #") + colour
            + QStringLiteral("; height: ") + countText(height) + QStringLiteral("px;'>&nbsp;</div></td>");
    }
    return cell;
}

QString dayCell(int width, qint64 days, bool asGraph, const QString& colour, qint64 height)
{
    if (days == 0)
        return emptyColumnCell(width);
    const QString w = countText(width);
    const QString d = countText(days);
    if (!asGraph)
        return QStringLiteral("<td style='width: ") + w + QStringLiteral("px'>") + d + QStringLiteral("</td>");
    return QStringLiteral("<td style='width: ") + w + QStringLiteral("px;vertical-align:top !important;'><div title='")
        + d + QStringLiteral("' style='background: #") + colour + QStringLiteral("; height: ") + countText(height)
        + QStringLiteral("px;'>") + d + QStringLiteral("</div></td>");
}

QString horizontalBar(const PageContext& page, bool images, const QString& hint, const QString& colour,
                      const QString& width, bool alignRight)
{
    if (images) {
        return QStringLiteral("<img src='") + page.DomainPrefix() + QStringLiteral("bars/h_15.php?c=") + colour
            + QStringLiteral("' alt='") + hint + QStringLiteral("' width='") + width
            + QStringLiteral("' height='15' /></td>");
    }
    return QStringLiteral("<div title='") + hint
        + (alignRight ? QStringLiteral("' style='margin-left:auto; margin-right:0; background: #")
                      : QStringLiteral("' style='background: #"))
        + colour + QStringLiteral("; width:") + width + QStringLiteral("px;'>&nbsp;</div></td>");
}

QString horizontalBarLine(const PageContext& page, bool images, const QString& hint,
                          const QString& colour, const QString& width)
{
    return horizontalBar(page, images, hint, colour, width) + QStringLiteral("</tr>");
}

QString horizontalBarLine(const PageContext& page, bool images, const QString& hint,
                          const QString& colour, qint64 width)
{
    return horizontalBarLine(page, images, hint, colour, countText(width));
}

BarRow BarRow::scaled(const QString& name, qint64 count, qint64 whole, bool best, double scale)
{
    BarRow row;
    row.name = name;
    row.best = best;
    row.count = count;
    row.whole = whole;
    row.barWidth = Sections::barWidth(count, scale);
    return row;
}

void writeBarRow(PageContext& page, const TableColors& colors, bool images, const BarRow& row)
{
    const QString cellEnd = row.centred
        ? (row.best ? QStringLiteral("; font-weight: bold; text-align: center;'>") : QStringLiteral("; text-align: center;'>"))
        : (row.best ? QStringLiteral("; font-weight: bold;'>") : QStringLiteral(";'>"));
    QString nameCell = QStringLiteral("<tr><td style='") + colors.subtitleStyle();
    if (!row.icon.isEmpty() || row.nowrap) {
        nameCell += (row.best ? QStringLiteral("; font-weight: bold; white-space: nowrap;'>")
                              : QStringLiteral("; white-space: nowrap;'>"))
            + row.icon;
    } else {
        nameCell += cellEnd;
    }
    page.Statistic_AddLine(nameCell + row.name + QStringLiteral("</td>"));

    const QString entryStart = QStringLiteral("<td style='") + colors.entryStyle();
    const QString valueStyle = row.best ? QStringLiteral("; font-weight: bold; text-align: center;'>")
                                        : QStringLiteral("; text-align: center;'>");
    page.Statistic_AddLine(entryStart + valueStyle + countText(row.count) + QStringLiteral("</td>"));
    page.Statistic_AddLine(entryStart + valueStyle + percentText(row.count, row.whole, false)
                           + QStringLiteral("</td>"));
    if (row.showPoints) {
        page.Statistic_AddLine(entryStart + QStringLiteral("; text-align: center;'>") + countText(row.points)
                               + QStringLiteral("</td>"));
    }
    page.Statistic_AddLine(entryStart + QStringLiteral(";'>"));
    const QString& colour = row.best ? colors.barFirst : colors.barDefault;
    const QString hint = percentTitle(row.count, row.whole);
    page.Statistic_AddLine(row.fixedBarWidth.isEmpty()
                               ? horizontalBarLine(page, images, hint, colour, row.barWidth)
                               : horizontalBarLine(page, images, hint, colour, row.fixedBarWidth));
}

qint64 barWidth(qint64 count, double scale)
{
    return roundHalfAway(double(count) * scale);
}

// --- Count matrices.

MatrixColors::MatrixColors(const TableColors& colors, bool gradient, qint64 largest, quint32 finds)
    : m_colors(colors)
    , m_gradient(gradient)
    , m_largest(largest)
    , m_tenth(double(finds) / 10.0)
{
}

CellColors MatrixColors::first() const
{
    return {m_colors.barFirst, m_colors.barFirstText};
}

CellColors MatrixColors::second() const
{
    return {m_colors.barSecond, m_colors.barSecondText};
}

CellColors MatrixColors::of(qint64 count) const
{
    if (m_gradient) {
        constexpr int kSteps = 250;
        // Only counts above 0 come here, so the largest is at least 1.
        const quint16 position = quint16(std::clamp<qint64>(
            roundHalfAway(double(kSteps) / double(std::max<qint64>(m_largest, 1)) * double(count)), 0, kSteps));
        return {m_colors.gradientBack(kSteps, position), m_colors.gradientText(kSteps, position)};
    }
    if (count == m_largest)
        return first();
    if (double(count) >= m_tenth)
        return second();
    return {m_colors.barDefault, m_colors.barDefaultText};
}

QString matrixCountCell(const TableColors& colors, const MatrixColors& rule, qint64 count, int width)
{
    const QString w = countText(width);
    if (count == 0)
        return QStringLiteral("<td style='") + colors.entryStyle() + QStringLiteral(";' width='") + w
            + QStringLiteral("' align='center'>&nbsp;</td>");
    const CellColors c = rule.of(count);
    return QStringLiteral("<td style='font-size: 11px; background: #") + c.back + QStringLiteral("; color: #")
        + c.text + QStringLiteral(";' width='") + w + QStringLiteral("' align='center'>") + countText(count)
        + QStringLiteral("</td>");
}

QString matrixDashCell(const TableColors& colors, int width)
{
    return QStringLiteral("<td style='") + colors.subtitleStyle() + QStringLiteral(";' width='") + countText(width)
        + QStringLiteral("' align='center'>-</td>");
}

namespace {

QString widthAttribute(int width)
{
    return width > 0 ? QStringLiteral(" width='") + countText(width) + u'\'' : QString();
}

QString boldSubtitleStyle(const TableColors& colors)
{
    return QStringLiteral("<td style='font-size: 11px; ") + colors.subtitleStyle()
        + QStringLiteral("; font-weight: bold;");
}

} // namespace

QString matrixLabelCell(const TableColors& colors, int width, const QString& text)
{
    return boldSubtitleStyle(colors) + u'\'' + widthAttribute(width) + QStringLiteral(" align='center'>") + text
        + QStringLiteral("</td>");
}

QString matrixTotalCell(const TableColors& colors, int width, qint64 total, const CellColors* mark)
{
    QString cell = boldSubtitleStyle(colors);
    if (mark)
        cell += QStringLiteral(" background: #") + mark->back + QStringLiteral("; color: #") + mark->text + u';';
    return cell + u'\'' + widthAttribute(width) + QStringLiteral(" align='center'><i>") + countText(total)
        + QStringLiteral("</i></td>");
}

QString matrixGrandTotalCell(const MatrixColors& rule, qint64 total)
{
    const CellColors c = rule.first();
    return QStringLiteral("<td style='font-size: 11px; background: #") + c.back + QStringLiteral("; color: #") + c.text
        + QStringLiteral("; font-weight: bold;' align='center'>") + countText(total) + QStringLiteral("</td></tr>");
}

QString matrixBlankCell(const TableColors& colors, int width)
{
    return QStringLiteral("<td style='background: #") + colors.subtitleBack + QStringLiteral(";'")
        + widthAttribute(width) + QStringLiteral(">&nbsp;</td>");
}

QString matrixCaptionRow(const TableColors& colors, int columns, const QString& caption)
{
    return QStringLiteral("<tr><td style='") + colors.subtitleStyle() + QStringLiteral("; font-weight: bold;' colspan='")
        + countText(columns) + QStringLiteral("' align='center'>") + caption + QStringLiteral("</td></tr>");
}

QString matrixFooterOpening(const TableColors& colors, int columns)
{
    return QStringLiteral("<tr><td colspan='") + countText(columns) + QStringLiteral("' style='font-size: 11px; ")
        + colors.entryStyle() + QStringLiteral("; text-align: center;'>");
}

// --- Find rows of the lists.

QString entryCellStart(const TableColors& colors)
{
    return QStringLiteral("<td style='") + colors.entryStyle() + QStringLiteral("; text-align: center;'>");
}

QString archivedCell(const TableColors& colors, bool archived)
{
    return QStringLiteral("<td style='background: #") + colors.entryBack
        + (archived ? QStringLiteral("; text-align: center;'><div title='Cache is archived' style='margin-left:auto; "
                                     "margin-right:0; background: #FF0000; width:16px;'>&nbsp;</div></td>")
                    : QStringLiteral("; text-align: center;'><div title='Cache is active' style='margin-left:auto; "
                                     "margin-right:0; background: #00FF00; width:16px;'>&nbsp;</div></td>"));
}

QString cacheCodeCell(const PageContext& page, const TableColors& colors, quint32 find)
{
    return entryCellStart(colors) + QStringLiteral("<a href='") + CacheLedger::Get_Cache_URL(page.data, find)
        + QStringLiteral("' target='_blank'>") + htmlAttributeEscape(page.data.ArrayFoundCode.value(qsizetype(find)))
        + QStringLiteral("</a></td>");
}

QString findNameCell(const PageContext& page, const TableColors& colors, quint8 section, quint32 find)
{
    return QStringLiteral("<td style='") + colors.entryStyle() + QStringLiteral("; text-align: left'>&nbsp;")
        + page.Get_IMGCountryFlag(section, find) + page.Get_IMGCacheIcon(section, find)
        + Tools::Conv_StringToHTML(page.data.ArrayFoundName.value(qsizetype(find)), true) + QStringLiteral("</td>");
}

QString centroidText(PageContext& page, const CacheLedger::Centroid::Position& centre)
{
    page.LanguageQuery(QStringLiteral("Sec70CentroidL"));
    const QString caption = page.LanguageBuffer();
    page.LanguageQuery(QStringLiteral("Sec70CentroidR"));
    page.LanguageReplace({
        {QStringLiteral("LAT"), Tools::Conv_DecToDegString(centre[0], true, true)},
        {QStringLiteral("LON"), Tools::Conv_DecToDegString(centre[1], false, true)},
    });
    return QStringLiteral("<i>") + caption + u' ' + page.LanguageBuffer() + QStringLiteral("</i>");
}

} // namespace Sections
