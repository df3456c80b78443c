#include "sections/common.h"

#include "model/appstate.h"
#include "model/calendar.h"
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
{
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
    return style != u"0";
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

QString emptyColumnCell(int width)
{
    return QStringLiteral("<td style='width: ") + countText(width) + QStringLiteral("px'>&nbsp;</td>");
}

QString verticalBarCell(const PageContext& page, bool images, int width, qint64 count,
                        const QString& colour, qint64 height)
{
    const QString w = countText(width);
    const QString n = countText(count);
    QString cell = QStringLiteral("<td style='width: ") + w + QStringLiteral("px;vertical-align:bottom !important;'>")
        + n + QStringLiteral("<br />");
    if (images) {
        cell += QStringLiteral("<img src='") + page.DomainPrefix() + QStringLiteral("bars/v_") + w
            + QStringLiteral(".php?c=") + colour + QStringLiteral("' alt='") + n + QStringLiteral("' width='") + w
            + QStringLiteral("' height='") + countText(height) + QStringLiteral("' /></td>");
    } else {
        cell += QStringLiteral("<div title='") + n + QStringLiteral("' style='background: #") + colour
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
                      qint64 width, bool alignRight)
{
    if (images) {
        return QStringLiteral("<img src='") + page.DomainPrefix() + QStringLiteral("bars/h_15.php?c=") + colour
            + QStringLiteral("' alt='") + hint + QStringLiteral("' width='") + countText(width)
            + QStringLiteral("' height='15' /></td>");
    }
    return QStringLiteral("<div title='") + hint
        + (alignRight ? QStringLiteral("' style='margin-left:auto; margin-right:0; background: #")
                      : QStringLiteral("' style='background: #"))
        + colour + QStringLiteral("; width:") + countText(width) + QStringLiteral("px;'>&nbsp;</div></td>");
}

QString horizontalBarLine(const PageContext& page, bool images, const QString& hint,
                          const QString& colour, qint64 width)
{
    return horizontalBar(page, images, hint, colour, width) + QStringLiteral("</tr>");
}

void writeBarRow(PageContext& page, const TableColors& colors, bool images, const BarRow& row)
{
    QString nameCell = QStringLiteral("<tr><td style='background: #") + colors.subtitleBack
        + QStringLiteral("; color: #") + colors.subtitleText + u';';
    if (row.best)
        nameCell += QStringLiteral(" font-weight: bold;");
    if (!row.icon.isEmpty()) {
        nameCell += QStringLiteral(" white-space: nowrap;'>") + row.icon;
    } else {
        nameCell += QStringLiteral("'>");
    }
    page.Statistic_AddLine(nameCell + row.name + QStringLiteral("</td>"));

    const QString entryStart = QStringLiteral("<td style='background: #") + colors.entryBack
        + QStringLiteral("; color: #") + colors.entryText;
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
    page.Statistic_AddLine(horizontalBarLine(page, images, percentTitle(row.count, row.whole), row.barColour,
                                             row.barWidth));
}

qint64 barWidth(qint64 count, double scale)
{
    return roundHalfAway(double(count) * scale);
}

// --- Count matrices.

MatrixColors::MatrixColors(const PageContext& page, bool gradient, qint64 largest, quint32 finds)
    : m_gradient(gradient)
    , m_largest(largest)
    , m_tenth(double(finds) / 10.0)
    , m_first{page.Get_Color(u"B_BarFirst"), page.Get_Color(u"T_BarFirst")}
    , m_second{page.Get_Color(u"B_BarSecond"), page.Get_Color(u"T_BarSecond")}
    , m_default{page.Get_Color(u"B_BarDefault"), page.Get_Color(u"T_BarDefault")}
    , m_gradientBack{page.Get_Color(u"B_GradientStart"), page.Get_Color(u"B_GradientEnd")}
    , m_gradientText{page.Get_Color(u"T_GradientStart"), page.Get_Color(u"T_GradientEnd")}
{
}

CellColors MatrixColors::of(qint64 count) const
{
    if (m_gradient) {
        constexpr int kSteps = 250;
        // Only counts above 0 come here, so the largest is at least 1.
        const qint64 position = std::clamp<qint64>(
            roundHalfAway(double(kSteps) / double(std::max<qint64>(m_largest, 1)) * double(count)), 0, kSteps);
        return {PageContext::Calc_Gradient(m_gradientBack[0], m_gradientBack[1], kSteps, quint16(position)),
                PageContext::Calc_Gradient(m_gradientText[0], m_gradientText[1], kSteps, quint16(position))};
    }
    if (count == m_largest)
        return m_first;
    if (double(count) >= m_tenth)
        return m_second;
    return m_default;
}

QString matrixCountCell(const TableColors& colors, const MatrixColors& rule, qint64 count, int width)
{
    const QString w = countText(width);
    if (count == 0) {
        return QStringLiteral("<td style='background: #") + colors.entryBack + QStringLiteral("; color: #")
            + colors.entryText + QStringLiteral(";' width='") + w + QStringLiteral("' align='center'>&nbsp;</td>");
    }
    const CellColors c = rule.of(count);
    return QStringLiteral("<td style='font-size: 11px; background: #") + c.back + QStringLiteral("; color: #")
        + c.text + QStringLiteral(";' width='") + w + QStringLiteral("' align='center'>") + countText(count)
        + QStringLiteral("</td>");
}

QString matrixDashCell(const TableColors& colors, int width)
{
    return QStringLiteral("<td style='background: #") + colors.subtitleBack + QStringLiteral("; color: #")
        + colors.subtitleText + QStringLiteral(";' width='") + countText(width)
        + QStringLiteral("' align='center'>-</td>");
}

namespace {

QString widthAttribute(int width)
{
    return width > 0 ? QStringLiteral(" width='") + countText(width) + u'\'' : QString();
}

QString boldSubtitleStyle(const TableColors& colors)
{
    return QStringLiteral("<td style='font-size: 11px; background: #") + colors.subtitleBack
        + QStringLiteral("; color: #") + colors.subtitleText + QStringLiteral("; font-weight: bold;");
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

// --- Predictions.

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

Prediction predict(qint64 target, qint64 count, const QDate& firstFind, const QDate& today,
                   quint32 cachingDays)
{
    constexpr double kSecondsPerDay = 86400.0;
    Prediction p;
    p.milestone = target;
    const double missing = double(target - count);
    // Seconds, like the date arithmetic of the page elsewhere: a whole number of days
    // divides without a remainder far more often than days alone would.
    const double spanSeconds = double(firstFind.daysTo(today)) * kSecondsPerDay;
    const double spanDays = spanSeconds / kSecondsPerDay;
    const double ahead = spanSeconds / double(count) * missing;
    p.date = today.addDays(qint64(std::floor(ahead / kSecondsPerDay)));
    p.days = roundHalfAway(spanDays / double(count) * missing);
    p.cachingDays = roundHalfAway(double(cachingDays) / double(count) * missing);
    return p;
}

} // namespace Sections
