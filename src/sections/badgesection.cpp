/*
 * Writes the badge section. For each of the eleven badge kinds it sums the points of that kind's
 * types and decides from the settings whether to show the badge. A shown badge is an image whose
 * address is the badge script followed by the kind's query and the points, so the server draws the
 * badge from that number. Big badges may start a new table after kinds marked for splitting. A
 * closing row credits the service and spans the badges of the last table.
 */
#include "sections/badgesection.h"

#include "model/statisticsdata.h"
#include "page/images.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "sections/common.h"
#include "settings/settings.h"

#include <array>
#include <initializer_list>

namespace Sections {

namespace {

constexpr int kSection = 32;
constexpr int kBigBadgesPerTable = 7;

// Each kind pairs a query fragment with the type slots whose points it adds up; the fragment ends
// just where the points number is appended.
struct BadgeKind {
    const char* query; // the script's type, with the points key following it
    std::initializer_list<int> types;
    qint64 level;      // the points from which a badge is worth showing
    bool splitAfter;   // a table of big badges may end after this kind
};

const std::array<BadgeKind, 11>& badgeKinds()
{
    // Built once. Its order is the order in which the badges appear, and the splitAfter flags mark
    // the only places where a table of big badges can end.
    static const std::array<BadgeKind, 11> kinds{{
        {"tradi&points=", {0, 14}, 180, false},
        {"multi&points=", {1}, 120, false},
        {"letter&points=", {2}, 55, false},
        {"earth&points=", {4}, 60, false},
        {"myst&points=", {5}, 120, false},
        {"webcam&points=", {6}, 37, false},
        {"virtual&points=", {7, 8}, 12, true},
        {"event&points=", {3, 13}, 37, true},
        {"mega&points=", {9}, 12, true},
        {"cito&points=", {10}, 12, true},
        {"wherigo&points=", {11, 12}, 37, false},
    }};
    return kinds;
}

} // namespace

QString BadgeServiceAddress()
{
    return QStringLiteral("https://www.mygeotools.de/");
}

void Section32_Badges_MGT(PageContext& page)
{
    const TableColors colors(page);
    const bool big = page.settings.Settings_Get_Boolean(kSection, QStringLiteral("BadgesShowBig"));
    const bool hideZero = page.settings.Settings_Get_Boolean(kSection, QStringLiteral("HideZero"));
    const bool hideLow = page.settings.Settings_Get_Boolean(kSection, QStringLiteral("HideBadgePappe"));
    // The size text ends the image tag: it closes the empty alt value and adds the badge
    // dimensions for the chosen size.
    const QString size = big ? QStringLiteral("' height='128' width='93' /></td>")
                             : QStringLiteral("' height='93' width='66' /></td>");
    // The badge script stays on the maker's server whatever image server the user names.
    const QString script = Page::DefaultImagePrefix() + QStringLiteral("awards/mgt.php?type=");
    const QString tableOpening =
        QStringLiteral("<table width='750' align='center' border='0' cellpadding='0' cellspacing='1'>");
    const QString rowOpening =
        QStringLiteral("<tr align='center' valign='bottom' style='font-size: 10px; color: #") + colors.defaultText
        + QStringLiteral("; text-align: center;'>");

    page.Statistic_SectionHeader(QStringLiteral("badges_mgt"), QStringLiteral("Award Badges"), 750);
    page.LanguageQuery(QStringLiteral("Sec32Header"));
    page.Statistic_AddLine(tableOpening);
    page.Statistic_AddLine(QStringLiteral("<tr><td style='") + colors.subtitleStyle()
                           + QStringLiteral(";' align='center' colspan='14'><b>") + page.LanguageBuffer()
                           + QStringLiteral("</b></td></tr>"));
    page.Statistic_AddLine(rowOpening);

    // Counts the badges shown in the current table; it is reset at each split and finally becomes
    // the credit cell's column span.
    int inRow = 0;
    for (const BadgeKind& kind : badgeKinds()) {
        // Each type's total is rounded on its own (the points of the generation's
        // type pass); the sum is 64-bit, so keen cachers' totals are written as they are.
        qint64 points = 0;
        for (const int type : kind.types)
            points += page.data.ArrayTypePoints[size_t(type)];
        // With HideBadgePappe on, a kind below its level is hidden: multi at 119 points is hidden,
        // at 120 it is shown.
        const bool hidden = (hideZero && points == 0) || (hideLow && points < kind.level);
        if (!hidden) {
            ++inRow;
            page.Statistic_AddLine(QStringLiteral("<td><img src='") + script + QLatin1String(kind.query)
                                   + countText(points) + QStringLiteral("' alt='") + size);
        }
        // The check runs only after split kinds and needs exactly seven. If the first six kinds
        // are all shown, virtual makes seven and the table ends there. If one of them is hidden,
        // virtual makes six, and the split waits for event.
        if (kind.splitAfter && big && inRow == kBigBadgesPerTable) {
            page.Statistic_AddLine(QStringLiteral("</tr></table>") + tableOpening);
            page.Statistic_AddLine(rowOpening);
            inRow = 0;
        }
        page.yield();
    }

    // The credit row closes the last table, spanning as many columns as that table shows badges.
    page.Statistic_AddLine(QStringLiteral("</tr><tr align='center' style='font-size: 10px; color: #")
                           + colors.defaultText + QStringLiteral("; text-align: center;'><td colspan='")
                           + countText(inRow) + QStringLiteral("'>Badges provided by <a href='")
                           + BadgeServiceAddress() + QStringLiteral("'>myGEOtools <img src='") + page.DomainPrefix()
                           + QStringLiteral("awards/mgt/right.gif' alt='' width='55' height='16'></a></td></tr></table><br />"));
    page.Statistic_AddLine(u"<br />");
}

void registerBadgeSection(SectionRegistry& registry)
{
    registry.add(QStringLiteral("Section32_Badges_MGT"), &Section32_Badges_MGT);
}

} // namespace Sections
