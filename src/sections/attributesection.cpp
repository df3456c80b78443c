/*
 * Fills the chosen-attribute flags from the stored setting, then writes a table of attributes.
 * Each chosen attribute gets a row with a negated bar growing left and a set bar growing right. On
 * construction, AttributeTable reads its display settings once. Its write() counts every chosen
 * attribute in a single pass over the finds before any row is written, because the largest tallies
 * of each side scale all the bars and decide which counts are bold. The section is registered
 * under the name of its function.
 */
#include "sections/attributesection.h"

#include "model/cacheledger.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "sections/common.h"
#include "settings/settings.h"

#include <algorithm>
#include <array>

namespace Sections {

namespace {

constexpr int kSection = 27;
constexpr int kOffered = 66;      // attribute indexes 0..65
constexpr int kUnnamed = 15;      // has no attribute of its own and never gets a row
constexpr int kAllOffered = 65;   // every index but the unnamed one
constexpr double kBarScale = 320.0;

// Per-attribute counts are indexed by attribute index. The two largest values are taken over
// chosen attributes only, and chosen is the number of attributes switched on.
struct Tallies {
    std::array<qint64, kAttributeSlots> yes{};
    std::array<qint64, kAttributeSlots> no{};
    qint64 largestYes = 0;
    qint64 largestNo = 0;
    qint64 chosen = 0;
};

// One pass over the finds for every chosen attribute at once.
Tallies countAttributes(PageContext& page)
{
    const StatisticsData& data = page.data;
    Tallies t;
    // The chosen indexes are packed to the front so the inner loop visits only them; with only 3
    // and 40 on, chosen holds {3, 40} and chosenCount is 2.
    std::array<int, kOffered> chosen{};
    int chosenCount = 0;
    for (int i = 0; i < kOffered; ++i) {
        if (data.ArrayFoundAttributesOn[size_t(i)])
            chosen[size_t(chosenCount++)] = i;
    }
    t.chosen = chosenCount;
    // Bounded by both the find count and the stored states, so a find count larger than the states
    // array reads nothing past its end.
    const qsizetype finds = std::min<qsizetype>(data.CountFounds, data.ArrayFoundAttributes.size());
    for (qsizetype k = 0; k < finds; ++k) {
        const auto& states = data.ArrayFoundAttributes[k];
        for (int c = 0; c < chosenCount; ++c) {
            const int i = chosen[size_t(c)];
            // A state of 1 counts as set and -1 as negated; any other value counts on neither
            // side.
            if (states[size_t(i)] == 1)
                ++t.yes[size_t(i)];
            else if (states[size_t(i)] == -1)
                ++t.no[size_t(i)];
        }
        page.yield();
    }
    // Unchosen attributes never set a bar scale, because their tallies stay 0 and are not visited
    // here.
    for (int c = 0; c < chosenCount; ++c) {
        const size_t i = size_t(chosen[size_t(c)]);
        t.largestYes = std::max(t.largestYes, t.yes[i]);
        t.largestNo = std::max(t.largestNo, t.no[i]);
    }
    return t;
}

class AttributeTable {
public:
    explicit AttributeTable(PageContext& page)
        : m_page(page)
        , m_colors(page)
        , m_images(barsAsImages(page))
        , m_hideNegative(page.settings.Settings_Get_Boolean(kSection, QStringLiteral("HideNegative")))
        , m_hideEmpty(page.settings.Settings_Get_Boolean(kSection, QStringLiteral("HideEmpty")))
        , m_largeIcons(page.settings.Settings_Get_Integer(kSection, QStringLiteral("IconSize")) != 0)
        , m_entry(QStringLiteral("<td style='") + m_colors.entryStyle())
    {
    }

    void write()
    {
        const Tallies t = countAttributes(m_page);
        // The header without a number is used only when exactly 65 attributes are chosen; any
        // other count is written into COUNT of the second header.
        if (t.chosen == kAllOffered) {
            m_page.LanguageQuery(QStringLiteral("Sec27Header"));
        } else {
            m_page.LanguageQuery(QStringLiteral("Sec27Header2"));
            m_page.LanguageReplace({{QStringLiteral("COUNT"), countText(t.chosen)}});
        }
        m_page.Statistic_SectionHeader(QStringLiteral("finds_per_attributes"), m_page.LanguageBuffer(), 748);
        m_page.Statistic_AddLine(
            u"<table border='0' cellspacing='0' cellpadding='1' summary='' width='748' style='text-align: left;'>");
        m_page.Statistic_AddLine(QStringLiteral("<tr><td>") + tableOpening(748, true));
        m_page.LanguageQuery(QStringLiteral("Count"));
        const QString countHead = headCell(m_colors, 40, "center", m_page.LanguageBuffer());
        // Hiding the negated side drops its bar column and count head; the set side's bar column
        // widens from 320 to 640, matching the doubled scale in writeRow.
        if (!m_hideNegative) {
            m_page.Statistic_AddLine(u"<td width='320' style='background: #941A00;'>&nbsp;</td>");
            m_page.Statistic_AddLine(countHead);
        }
        m_page.Statistic_AddLine(QStringLiteral("<td width='20' style='background: #") + m_colors.subtitleBack
                                 + QStringLiteral(";'><b>&nbsp;</b></td>"));
        m_page.Statistic_AddLine(countHead);
        m_page.Statistic_AddLine(m_hideNegative ? u"<td width='640' style='background: #005505;'>&nbsp;</td></tr>"
                                                : u"<td width='320' style='background: #005505;'>&nbsp;</td></tr>");

        for (int j = 0; j < kOffered; ++j) {
            const size_t i = size_t(j);
            const bool empty = t.yes[i] == 0 && t.no[i] == 0;
            // A row needs its attribute chosen, must not be the unnamed index, and with HideEmpty
            // on needs at least one set or negated find.
            if (m_page.data.ArrayFoundAttributesOn[i] && j != kUnnamed && !(m_hideEmpty && empty))
                writeRow(j, t);
            m_page.yield();
        }

        m_page.Statistic_AddLine(u"</table></td></tr>");
        m_page.Statistic_AddLine(u"</table>");
        m_page.Statistic_AddLine(u"<br /><br />");
    }

private:
    // A side's count cell, bold when it leads its side.
    QString countCell(qint64 tally, bool leads) const
    {
        // m_entry leaves the style attribute open, so each cell appends the rest of the style and
        // closes the quote itself.
        return m_entry
            + (leads ? QStringLiteral("; font-weight: bold; text-align: center;'>") : QStringLiteral("; text-align: center;'>"))
            + countText(tally) + QStringLiteral("</td>");
    }

    // A side's bar; a side whose largest tally is 0 has nothing to scale by and
    // draws no bar width.
    QString bar(qint64 tally, qint64 largest, double scale, bool alignRight) const
    {
        // The scale is shared out by the side's largest tally: a tally of 25 against a largest of
        // 50 with scale 320 passes the factor 6.4 to barWidth. When the largest is 0, every tally
        // equals it, so each bar takes the first colour with width 0.
        const qint64 width = largest > 0 ? barWidth(tally, scale / double(largest)) : 0;
        return horizontalBar(m_page, m_images, percentTitle(tally, m_page.data.CountFounds),
                             tally == largest ? m_colors.barFirst : m_colors.barDefault, countText(width), alignRight);
    }

    void writeRow(int j, const Tallies& t)
    {
        const size_t i = size_t(j);
        m_page.Statistic_AddText(u"<tr>");
        if (!m_hideNegative) {
            m_page.Statistic_AddLine(m_entry + QStringLiteral("; text-align:right;' title='")
                                     + CacheLedger::Get_Attribute_Name(j, -1) + QStringLiteral("'>"));
            m_page.Statistic_AddLine(bar(t.no[i], t.largestNo, kBarScale, true));
            m_page.Statistic_AddLine(countCell(t.no[i], t.no[i] == t.largestNo));
        }
        const QString size = m_largeIcons ? QStringLiteral("20") : QStringLiteral("16");
        // The icon file name is the index padded to two digits: 7 gives "07", and 42 gives "042"
        // cut to "42".
        m_page.Statistic_AddLine(QStringLiteral("<td style='") + m_colors.subtitleStyle() + QStringLiteral(";'><img src='")
                                 + m_page.DomainPrefix() + QStringLiteral("geocaching/attributes/24x24/")
                                 + (QStringLiteral("0") + countText(j)).right(2)
                                 + QStringLiteral(".gif' vspace='1' width='") + size + QStringLiteral("' height='")
                                 + size + QStringLiteral("' align='top' alt='") + countText(j)
                                 + QStringLiteral("' title='") + CacheLedger::Get_Attribute_Name(j, 0)
                                 + (m_largeIcons ? QStringLiteral("'></td>") : QStringLiteral("'/></td>")));
        m_page.Statistic_AddLine(countCell(t.yes[i], t.yes[i] == t.largestYes));
        m_page.Statistic_AddLine(m_entry + QStringLiteral("; text-align:left;' title='")
                                 + CacheLedger::Get_Attribute_Name(j, 1) + QStringLiteral("'>"));
        // With the negated side hidden, the set bar may grow over both halves, so its scale
        // doubles to 640.
        m_page.Statistic_AddLine(bar(t.yes[i], t.largestYes, m_hideNegative ? 2 * kBarScale : kBarScale, false));
        m_page.Statistic_AddText(u"</tr>");
    }

    PageContext& m_page;
    const TableColors m_colors;
    const bool m_images;
    const bool m_hideNegative;
    const bool m_hideEmpty;
    const bool m_largeIcons;
    const QString m_entry;
};

} // namespace

// The string is read from its first character: a missing or shorter setting leaves the remaining
// attributes off, and only an uppercase X switches one on.
void AttributesOnFromSettings(const Settings& settings, StatisticsData& data)
{
    const QString chosen = settings.Settings_Get_String(kSection, QStringLiteral("AttributesOn"));
    for (int i = 0; i < kOffered; ++i)
        data.ArrayFoundAttributesOn[size_t(i)] = i < chosen.size() && chosen[i] == u'X';
}

void Section27_CacheAttributes(PageContext& page)
{
    // A fresh table is built for each call, so settings changed between runs take effect.
    AttributeTable(page).write();
}

void registerAttributeSection(SectionRegistry& registry)
{
    registry.add(QStringLiteral("Section27_CacheAttributes"), &Section27_CacheAttributes);
}

} // namespace Sections
