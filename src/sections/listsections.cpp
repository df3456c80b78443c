/*
 * Writes three bar-table sections: finds per owner, finds per country and finds per distance band.
 * Each clamps the number of entries it reads to the stated count and the array lengths, writes a
 * head with writeDistributionHead, one writeBarRow per entry, and a footer of language texts. The
 * owner list can split into two half-width tables and tracks the finds its listed owners leave
 * over. The country list reads its arrays from the last entry down. The distance section stores
 * its largest band in CountBestDistance before it scales the bars.
 */
#include "sections/listsections.h"

#include "analysis/passes.h"
#include "model/cacheledger.h"
#include "model/html.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "model/tools.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "sections/common.h"
#include "settings/settings.h"

#include <algorithm>

namespace Sections {

namespace {

// Settings section numbers for reading this file's switches; the header and footer texts use their
// own language keys.
constexpr int kOwnerSection = 9;
constexpr int kCountrySection = 13;
constexpr int kDistanceSection = 14;

// An owner's name linked to the profile: the address is encoded, the name escaped
// for the markup (real names read as they are stored).
QString ownerLink(const StatisticsData& data, qint64 owner)
{
    // The name is read with value(), so an owner index past the end of the names array gives an
    // empty name rather than reading out of range.
    return QStringLiteral("<a href= '") + CacheLedger::Get_Owner_URL(data, quint32(owner))
        + QStringLiteral("' target='_blank'>") + htmlAttributeEscape(data.ArrayOwnersName.value(owner))
        + QStringLiteral("</a>");
}

// Ties marks every row whose count equals CountBestOwner. FirstRow marks only owner 0, for the
// left table of the two-table layout. None marks nothing and is used for the right table, which
// starts after owner 0.
enum class OwnerHighlight { Ties, FirstRow, None };

// One owner table in its cell of the outer table (`cellOpening` + the table opening),
// its head row and the rows of owners [from, to); lowers rest by their finds.
void writeOwnerTable(PageContext& page, const TableColors& colors, bool images, const QString& cellOpening, int width,
                     int labelWidth, int barScale, qint64 from, qint64 to, OwnerHighlight highlight, qint64& rest)
{
    const StatisticsData& data = page.data;
    page.Statistic_AddLine(cellOpening + tableOpening(width, true));
    writeDistributionHead(page, colors, QStringLiteral("Owner"), labelWidth, "left", barScale);
    // The bar scale maps CountBestOwner to barScale pixels, e.g. 400 / 80 = 5 per find. The max
    // with 1 keeps a zero best count from dividing by zero.
    const double scale = double(barScale) / double(std::max<quint32>(1, data.CountBestOwner));
    for (qint64 k = from; k < to; ++k) {
        // value() gives 0 for an index past the end of the counts array.
        const qint64 n = data.ArrayOwnersCount.value(k);
        const bool best = highlight == OwnerHighlight::Ties ? n == qint64(data.CountBestOwner)
                                                            : highlight == OwnerHighlight::FirstRow && k == 0;
        // What rest still holds after the last table is the number of finds of owners not listed,
        // and it decides whether the footer is written.
        rest -= n;
        writeBarRow(page, colors, images, BarRow::scaled(ownerLink(data, k), n, data.CountFounds, best, scale));
        page.yield();
    }
}

} // namespace

void Section09_OwnerList(PageContext& page)
{
    const StatisticsData& data = page.data;
    const Settings& settings = page.settings;
    const bool twoTables = settings.Settings_Get_Boolean(kOwnerSection, QStringLiteral("TwoTables"));
    // A hand-edited negative count lists nobody.
    const qint64 wanted = std::max<qint64>(0, settings.Settings_Get_Integer(kOwnerSection, QStringLiteral("ListEntrys")));
    // Clamped to the shortest of CountOwners and the two arrays, so every index below owners can
    // be read from both.
    const qint64 owners = std::min<qint64>(data.CountOwners, std::min(data.ArrayOwnersName.size(), data.ArrayOwnersCount.size()));
    qint64 listed = std::min(wanted, owners);
    // Two tables need an even count: 7 wanted becomes 6, three a side. The seventh owner's finds
    // then stay in rest and appear in the footer.
    if (twoTables)
        listed = 2 * (listed / 2);

    const TableColors colors(page);
    const bool images = barsAsImages(page);
    page.LanguageQuery(QStringLiteral("Sec40Header"));
    // The header names the count actually listed, after any rounding down for two tables.
    page.LanguageReplace({{QStringLiteral("NUMBER"), countText(listed)}});
    page.Statistic_SectionHeader(QStringLiteral("finds_per_owner"), page.LanguageBuffer(), 750);
    page.Statistic_AddLine(
        u"<table border='0' cellspacing='0' cellpadding='1' summary='' width='750' style='text-align: left;'>");
    qint64 rest = data.CountFounds;
    const QString firstCell = QStringLiteral("<tr><td>");
    // A single table is 750 wide with a 400-pixel bar. The two-table layout gives each half 375
    // with a 150-pixel bar.
    if (!twoTables) {
        writeOwnerTable(page, colors, images, firstCell, 750, 230, 400, 0, listed, OwnerHighlight::Ties, rest);
    } else {
        writeOwnerTable(page, colors, images, firstCell, 375, 105, 150, 0, listed / 2, OwnerHighlight::FirstRow, rest);
        // Closes the left inner table and its cell; the right table opens in a plain new cell in
        // the same row.
        page.Statistic_AddLine(u"</table></td>");
        writeOwnerTable(page, colors, images, QStringLiteral("<td>"), 375, 105, 150, listed / 2, listed,
                        OwnerHighlight::None, rest);
    }
    page.Statistic_AddLine(u"</table></td></tr>");

    if (rest > 0) {
        page.Statistic_AddLine(footerOpening(colors, twoTables ? 2 : 0));
        // The number of others is taken from CountOwners, while the list below runs only up to
        // owners, the clamped count.
        const QString others = countText(qint64(data.CountOwners) - listed);
        if (settings.Settings_Get_Boolean(kOwnerSection, QStringLiteral("ShowOther"))) {
            QString list;
            for (qint64 k = listed; k < owners; ++k) {
                list += ownerLink(data, k);
                // A separator follows every name but the last.
                if (k < owners - 1)
                    list += QStringLiteral(", ");
                page.yield();
            }
            page.LanguageQueryPlural(QStringLiteral("Sec40Footer1"));
            page.LanguageReplace({page.nicknameValue(), {QStringLiteral("COUNT"), countText(rest)},
                                  {QStringLiteral("NUMBER"), others}});
            page.Statistic_AddLine(QStringLiteral("<i>") + page.LanguageBuffer() + QStringLiteral("<br />") + list
                                   + QStringLiteral("</i><br /></td></tr>"));
        } else {
            page.LanguageQueryPlural(QStringLiteral("Sec40Footer2"));
            page.LanguageReplace({page.nicknameValue(), {QStringLiteral("COUNT"), countText(rest)},
                                  {QStringLiteral("PERCENT"), percentText(rest, data.CountFounds, true)},
                                  {QStringLiteral("NUMBER"), others}});
            page.Statistic_AddLine(QStringLiteral("<i>") + page.LanguageBuffer() + QStringLiteral("</i><br /></td></tr>"));
        }
    }
    page.Statistic_AddLine(u"</table><br /><br />");
}

void Section13_CountryList(PageContext& page)
{
    const StatisticsData& data = page.data;
    const Settings& settings = page.settings;
    const bool separate = settings.Settings_Get_Boolean(kCountrySection, QStringLiteral("SeperateFirst"));
    const qint64 count = std::min<qint64>(data.CountCountries, std::min(data.ArrayCountryName.size(), data.ArrayCountryCount.size()));
    const TableColors colors(page);
    const bool images = barsAsImages(page);

    page.LanguageQuery(separate ? QStringLiteral("Sec60Header2") : QStringLiteral("Sec60Header1"));
    page.Statistic_SectionHeader(QStringLiteral("finds_per_country"), page.LanguageBuffer(), 750);
    if (separate) {
        page.Statistic_AddLine(
            u"<table border='0' cellpadding='0' cellspacing='1' summary='' width='750' style='text-align: left;'>");
        page.Statistic_AddLine(u"<tr>");
    } else {
        page.Statistic_AddLine(tableOpening(750, true));
    }
    writeDistributionHead(page, colors, QStringLiteral("Country"), 180, "left", 450);

    // With fixed set, the bar is drawn at the full 450 pixels whatever the scale. This is how the
    // top country is shown in the separated mode, where it is passed a scale of 0.
    auto countryRow = [&](qint64 k, bool best, double scale, bool fixed) {
        const QString& name = data.ArrayCountryName[k];
        BarRow row = BarRow::scaled(page.Get_IMGCountryNameFlag(kCountrySection, name) + name,
                                    data.ArrayCountryCount[k], data.CountFounds, best, scale);
        if (fixed)
            row.fixedBarWidth = QStringLiteral("450");
        writeBarRow(page, colors, images, row);
        page.yield();
    };

    if (!separate) {
        if (count > 0) {
            // The last entry is treated as the top country: it is marked best and sets the scale.
            // For example, 90 finds there gives 5 pixels per find. The rows are written from it
            // down to entry 0.
            const double scale = 450.0 / double(data.ArrayCountryCount[count - 1]);
            for (qint64 k = count - 1; k >= 0; --k)
                countryRow(k, k == count - 1, scale, false);
        }
    } else if (count > 0) {
        // The top country alone, then the title row and the others scaled to the second.
        countryRow(count - 1, true, 0.0, true);
        page.Statistic_AddLine(QStringLiteral("<tr><td colspan='4' style='background: #") + colors.titleBack
                               + QStringLiteral("; color: #") + colors.titleText
                               + QStringLiteral("; line-height: 20px; border: 1px solid #000000; text-align: center;'>"));
        page.LanguageQuery(QStringLiteral("Sec60Header3"));
        page.Statistic_AddLine(
            QStringLiteral("<span style='font-family: Tahoma, Arial, sans-serif; font-size: 14px; font-weight: bold;'>")
            + page.LanguageBuffer() + QStringLiteral("</span>"));
        page.Statistic_AddLine(u"</td></tr>");
        // The other countries are scaled to the second entry, so the widest of them also reaches
        // 450. With a single country only the top row and the title row are written.
        if (count > 1) {
            const double scale = 450.0 / double(data.ArrayCountryCount[count - 2]);
            for (qint64 k = count - 2; k >= 0; --k)
                countryRow(k, false, scale, false);
        }
    }

    page.Statistic_AddLine(footerOpening(colors, 4));
    // A single country uses its own text, which takes only the nickname; every other count, zero
    // included, uses the COUNT and PERCENT form.
    if (count == 1) {
        page.LanguageQueryPlural(QStringLiteral("CountriesCount1"));
        page.LanguageReplace({page.nicknameValue()});
    } else {
        page.LanguageQueryPlural(QStringLiteral("CountriesCount2"));
        page.LanguageReplace({page.nicknameValue(), {QStringLiteral("COUNT"), countText(count)},
                              {QStringLiteral("PERCENT"), percentText(count, 228, true)}});
    }
    page.Statistic_AddLine(noteLine(page.LanguageBuffer()));
    // The note on virtual caches appears only when they are excluded and the data holds at least
    // one.
    if (!settings.Settings_Get_Boolean(kCountrySection, QStringLiteral("IncludeVirtual")) && data.CountVirtuals > 0)
        page.Statistic_AddLine(virtualsNoteLine(page));
    page.Statistic_AddLine(closingLine());
}

void Section14_Distance(PageContext& page)
{
    // The data is written here: CountBestDistance is stored in it for this table's scale.
    StatisticsData& data = page.data;
    const Settings& settings = page.settings;
    const bool kilometres = Tools::DistanceInKilometres(settings);
    const bool conflate = settings.Settings_Get_Boolean(kDistanceSection, QStringLiteral("ConflateEntries"));
    const Analysis::DistanceBands bands = Analysis::GetDistanceBands(data, settings);
    const auto& bound = Analysis::kDistanceBounds;
    // Bands are read at indices 1 to 13; index 0 of counts is not read in this section.
    constexpr size_t kBands = 13;

    // Starting at 1 keeps the scale below from dividing by zero when every band is empty.
    data.CountBestDistance = 1;
    // The highest band holding any find, left at 0 when none does.
    size_t last = 0;
    for (size_t k = 1; k <= kBands; ++k) {
        if (bands.counts[k] > 0)
            last = k;
        data.CountBestDistance = std::max(data.CountBestDistance, bands.counts[k]);
    }

    const TableColors colors(page);
    const bool images = barsAsImages(page);
    page.LanguageQuery(QStringLiteral("Sec65Header"));
    page.Statistic_SectionHeader(QStringLiteral("finds_per_distance"), page.LanguageBuffer(), 750);
    page.Statistic_AddLine(tableOpening(750, true));
    writeDistributionHead(page, colors, kilometres ? QStringLiteral("Km") : QStringLiteral("Miles"), 130, "left", 500);

    const double scale = 500.0 / double(data.CountBestDistance);
    for (size_t k = 1; k <= kBands; ++k) {
        // With ConflateEntries set, the rows stop at the last band that has finds. With no finds
        // at all, last is 0 and the table has no rows.
        if (conflate && k > last)
            break;
        const quint32 c = bands.counts[k];
        QString label;
        // Band 1 reads "< bound[1]", band k reads "bound[k-1] - bound[k]" (band 3: bound[2] -
        // bound[3]) and band 13 reads "> bound[12]". A conflated last band, e.g. 5, is labelled
        // open-ended as "> bound[4]".
        if (k == 1)
            label = QStringLiteral("&lt; ") + countText(bound[1]);
        else if (k == kBands || (conflate && k == last))
            label = QStringLiteral("&gt; ") + countText(bound[k - 1]);
        else
            label = countText(bound[k - 1]) + QStringLiteral(" - ") + countText(bound[k]);
        writeBarRow(page, colors, images,
                    BarRow::scaled(label, c, data.CountFounds, c > 0 && c == data.CountBestDistance, scale));
        page.yield();
    }

    page.Statistic_AddLine(footerOpening(colors, 12));
    page.LanguageQueryPlural(kilometres ? QStringLiteral("Sec65AverageKm") : QStringLiteral("Sec65AverageMiles"));
    // Without a find that has a home there is no average: the no-value form.
    const QString average = bands.counted > 0 ? tenthsText(bands.sum / double(bands.counted)) : QStringLiteral("-");
    page.LanguageReplace({page.nicknameValue(), {QStringLiteral("DISTANCE"), average}});
    page.Statistic_AddLine(noteLine(page.LanguageBuffer()));
    // Finds whose distance could not be used are counted separately and named in their own note.
    if (data.CountDistanceInvalid > 0) {
        page.LanguageQuery(QStringLiteral("Sec65Note"));
        page.LanguageReplace({{QStringLiteral("COUNT"), countText(data.CountDistanceInvalid)}});
        page.Statistic_AddLine(noteLine(page.LanguageBuffer()));
    }
    // Unlike the country list, this note is written whenever virtual caches are excluded, even if
    // there are none.
    if (!settings.Settings_Get_Boolean(kDistanceSection, QStringLiteral("IncludeVirtual")))
        page.Statistic_AddLine(virtualsNoteLine(page));
    page.Statistic_AddLine(closingLine());
}

// These names are the keys by which the page looks up each generator in the registry.
void registerListSections(SectionRegistry& registry)
{
    registry.add(QStringLiteral("Section09_OwnerList"), &Section09_OwnerList);
    registry.add(QStringLiteral("Section13_CountryList"), &Section13_CountryList);
    registry.add(QStringLiteral("Section14_Distance"), &Section14_Distance);
}

} // namespace Sections
