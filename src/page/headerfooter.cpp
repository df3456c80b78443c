/*
 * Writes the frame around every section of the page. Statistic_AddHeader writes the style block, a
 * hidden generation date and the optional statistics header (section 28), then opens an outer
 * table cell and a coloured div and, when section 1 is enabled, the headline with finds and
 * points. Statistic_AddFooter writes the data dates, the elapsed time and the credits and closes
 * the div, cell and table the header opened, so the two must run as a pair around the sections.
 * The address helpers build links from host constants, and escapeText keeps text from the data
 * from opening or closing tags.
 */
#include "page/headerfooter.h"

#include "app/core/version.h"
#include "model/appstate.h"
#include "model/cacheledger.h"
#include "model/hosts.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "page/pagecontext.h"
#include "page/dispatcher.h"
#include "settings/settings.h"

namespace Page {

QString ProductPageAddress()
{
    // Built from the maker's web-host constant and a fixed path; CachingPointsAddress appends to
    // it, so a change here moves both links.
    return QStringLiteral("https://") + QLatin1String(Hosts::MakerWebHost)
        + QStringLiteral("/products/CacheLedger/");
}

QString CachingPointsAddress()
{
    return ProductPageAddress() + QStringLiteral("clCachingPoints.html");
}

QString GeocachingHomeAddress()
{
    return QLatin1String(CacheLedger::kGeocachingWeb) + QStringLiteral("/");
}

QString FlagProviderAddress()
{
    return QStringLiteral("https://www.icondrawer.com/");
}

QString escapeText(const QString& text)
{
    // The input length is reserved because most characters pass unchanged; each angle bracket adds
    // three characters. Ampersands are kept, so "a &amp; b" stays as it is while "<b>" becomes
    // "&lt;b&gt;".
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'<')
            result += QLatin1String("&lt;");
        else if (c == u'>')
            result += QLatin1String("&gt;");
        else
            result += c;
    }
    return result;
}

void Statistic_AddHeader(PageContext& page)
{
    // The style block forces separated borders with 1px spacing on every table of the page,
    // overriding what the hosting page sets.
    page.Statistic_AddLine(u"<style type='text/css'>");
    page.Statistic_AddLine(u"table {");
    page.Statistic_AddLine(u"border-collapse: separate !important;");
    page.Statistic_AddLine(u"border-spacing: 1px !important;");
    page.Statistic_AddLine(u"}");
    page.Statistic_AddLine(u"</style>");
    // Hidden with display: none, so the date is in the source but not shown.
    page.Statistic_AddLine(QStringLiteral("<span style='display: none'>Statistics generated on ")
                           + page.dateText(page.data.DateToday) + QStringLiteral("</span>"));
    // Section 28 runs here, by its generator name through RunGenerator, before the outer table
    // opens.
    if (page.settings.Settings_Get_Boolean(28, QStringLiteral("Enabled")))
        RunGenerator(page, 28, QStringLiteral("Section28_StatisticsHeader"));
    // Opens the table and, next, the coloured div that the last line of Statistic_AddFooter
    // closes; alignment() lets only left, center or right into the attribute.
    page.Statistic_AddLine(
        QStringLiteral("<table width='100%' border='0' cellpadding='0' cellspacing='1'><tr><td align='")
        + page.alignment() + QStringLiteral("'>"));
    page.Statistic_AddLine(QStringLiteral("<div align='center' style='background:#") + page.Get_Color(u"B_Default")
                           + QStringLiteral("; font-family:Tahoma,Arial,sans-serif; font-size:12px; color:#")
                           + page.Get_Color(u"T_Default") + QStringLiteral("; margin:1px;'>"));
    // With section 1 disabled the headline is skipped, but the table and div stay open for the
    // sections and the footer.
    if (!page.settings.Settings_Get_Boolean(1, QStringLiteral("Enabled")))
        return;
    if (page.settings.Settings_Get_Boolean(1, QStringLiteral("ShowFinds"))) {
        // The UnitPlural setting picks the plural twin of HeaderMain; the four placeholders are
        // filled in one pass, so a nickname containing "#COUNTFOUND#" is written literally.
        page.LanguageQueryPlural(QStringLiteral("HeaderMain"));
        const QDate firstFind = CacheLedger::Get_Date_FirstFind(page.data, page.data.DateToday);
        page.LanguageReplace({
            page.nicknameValue(),
            {QStringLiteral("COUNTFOUND"), numberText(page.data.CountFounds, 0)},
            {QStringLiteral("COUNTCACHE"), numberText(page.data.CountCaches, 0)},
            {QStringLiteral("DATE"), page.dateText(firstFind)},
        });
        page.Statistic_AddLine(QStringLiteral("<span style='font-size: 14px; font-weight: bold;'>")
                               + page.LanguageBuffer() + QStringLiteral("</span><br />"));
    }
    if (page.settings.Settings_Get_Boolean(1, QStringLiteral("ShowPoints"))) {
        // Points are written without decimals, next to a link to their explanation.
        page.Statistic_AddLine(QStringLiteral("<span style='font-size: 14px; font-weight: bold;'>( ")
                               + numberText(page.data.CachingPoints, 0) + QStringLiteral(" <a href='")
                               + CachingPointsAddress()
                               + QStringLiteral("' target='_blank'>clCachingPoints</a> )</span><br />"));
    }
    // Written only when section 1 is enabled, separating the headline from the first section.
    page.Statistic_AddLine(u"<br />");
}

void Statistic_AddFooter(PageContext& page)
{
    // DATE1 is the date of the imported file and DATE2 today's date, both in the user's date
    // format; HeaderDate has no plural form.
    page.LanguageQuery(QStringLiteral("HeaderDate"));
    page.LanguageReplace({
        {QStringLiteral("DATE1"), page.dateText(page.data.DateGPXFile)},
        {QStringLiteral("DATE2"), page.dateText(page.data.DateToday)},
    });
    // Added without a line end, so the time that follows continues inside the same span, which the
    // next line closes.
    page.Statistic_AddText(QStringLiteral("<span style='font-size: 11px; font-weight: bold;'>")
                           + page.LanguageBuffer() + QStringLiteral(" "));
    page.data.GenerationFinish = page.clock();
    // Clock values are microseconds, so dividing by 100000 gives tenths of a second, rounded half
    // away from zero and shown with one decimal: 2,350,000 microseconds in all gives 23.5, rounded
    // to 24, written "2.4". GenerationReadIn is added into the same sum.
    const double tenths = double(roundHalfAway(
        (page.data.GenerationFinish - page.data.GenerationStart + page.data.GenerationReadIn) / 100000.0));
    page.Statistic_AddLine(QStringLiteral("in ") + numberText(tenths / 10.0, 1)
                           + QStringLiteral(" seconds with <b><a href='") + ProductPageAddress()
                           + QStringLiteral("' target='_blank'>CacheLedger V")
                           + QLatin1String(AppVersion::ShortVersion) + QStringLiteral("</a></b> by Brisklane.</span>"));
    bool icons = false;
    // The credits appear when any of sections 4, 6, 15 or 18 shows icons; the flag credit follows
    // the same test.
    for (const int section : {4, 6, 15, 18})
        icons = icons || page.settings.Settings_Get_Boolean(section, QStringLiteral("ShowIcons"));
    if (icons) {
        page.Statistic_AddLine(QStringLiteral("<br /><span style='font-size: 11px;'><a href='") + GeocachingHomeAddress()
                               + QStringLiteral("' target='_blank'>Geocaching</a> icons copyright 2009 Groundspeak "
                                                "Inc.  Used with permission.</span>"));
        page.Statistic_AddLine(QStringLiteral("<br /><span style='font-size: 11px;'>Country flags provided by <a href='")
                               + FlagProviderAddress() + QStringLiteral("' target='_blank'>IconDrawer</a>. </span>"));
    }
    // The date format is a user setting written as element content, so it passes through
    // escapeText.
    page.Statistic_AddLine(QStringLiteral("<br /><span style='font-size: 10px;'>Date format used: <b>")
                           + escapeText(page.dateFormat()) + QStringLiteral("</b>.</span>"));
    // Closes the div, cell, row and table opened in Statistic_AddHeader.
    page.Statistic_AddLine(u"</div></td></tr></table>");
}

} // namespace Page
