/*
 * Sorts each find into one of five rating classes and writes section 21 as a bar table.
 * ratingClassCounts walks the difficulty and terrain arrays side by side, and ratingClass picks
 * the class for each find. Section21_CacheRatingDT scales every bar against the largest class,
 * writes one row per class and closes with a legend of the class rules.
 */
#include "sections/ratingsection.h"

#include "model/cacheledger.h"
#include "model/statisticsdata.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "sections/common.h"

#include <algorithm>

namespace Sections {

int ratingClass(int difficulty, int terrain)
{
    // Halved ratings as the rules state them; the product is of the halves.
    const double d = difficulty / 2.0;
    const double t = terrain / 2.0;
    if (d > 4.0 && t > 4.0)
        return 4;
    if (d == 5.0 || t == 5.0 || t * d > 13.0)
        return 3;
    if (d > 3.0 || t > 3.0 || t * d > 7.0)
        return 2;
    if (d > 1.5 || t > 1.5)
        return 1;
    return 0;
}

std::array<qint64, 5> ratingClassCounts(const StatisticsData& data)
{
    std::array<qint64, 5> counts{};
    // The loop stops at the smallest of the find count and both array sizes, so an index never
    // runs past either array.
    const qsizetype n = std::min({qsizetype(data.CountFounds), data.ArrayFoundDifficulty.size(),
                                  data.ArrayFoundTerrain.size()});
    for (qsizetype i = 0; i < n; ++i) {
        // A class needs both ratings.
        const quint8 difficulty = data.ArrayFoundDifficulty[i];
        const quint8 terrain = data.ArrayFoundTerrain[i];
        // A find with a non-rating code in either array joins no class, so the five counts can add
        // up to less than CountFounds.
        if (CacheLedger::isRatingCode(difficulty) && CacheLedger::isRatingCode(terrain))
            ++counts[size_t(ratingClass(difficulty, terrain))];
    }
    return counts;
}

void Section21_CacheRatingDT(PageContext& page)
{
    const std::array<qint64, 5> counts = ratingClassCounts(page.data);
    // The floor of 1 keeps the scale below from dividing by zero when no find has a class. The
    // largest class gets the full 500-pixel bar, and n == best marks its row.
    const qint64 best = std::max<qint64>(1, *std::max_element(counts.begin(), counts.end()));
    const qint64 whole = page.data.CountFounds;
    const TableColors colors(page);
    const bool images = barsAsImages(page);

    page.LanguageQuery(QStringLiteral("Sec21Header"));
    page.Statistic_SectionHeader(QStringLiteral("finds_per_dtrating"), page.LanguageBuffer(), 750);
    page.Statistic_AddLine(tableOpening(750, true));
    writeDistributionHead(page, colors, QStringLiteral("Rating"), 130, "left", 500);

    page.LanguageQuery(QStringLiteral("Sec21Ratings"));
    const QString labels = page.LanguageBuffer();
    const double scale = 500.0 / double(best);
    for (int c = 0; c < 5; ++c) {
        const qint64 n = counts[size_t(c)];
        // Label field c + 1 names class c, the same numbering the legend below uses (field 5 for
        // class 4).
        writeBarRow(page, colors, images, BarRow::scaled(listField(labels, c + 1), n, whole, n == best, scale));
        page.yield();
    }

    page.Statistic_AddLine(QStringLiteral("<tr><td colspan='4' style='font-size: 11px; ") + colors.entryStyle()
                           + QStringLiteral("; text-align: center'>"));
    page.Statistic_AddLine(QStringLiteral("<b>") + listField(labels, 5) + QStringLiteral(":</b> D&T > 4;  <b>")
                           + listField(labels, 4) + QStringLiteral(":</b> D*T > 13, D/T = 5;  <b>")
                           + listField(labels, 3) + QStringLiteral(":</b> D*T > 7, D/T > 3;  <b>")
                           + listField(labels, 2) + QStringLiteral(":</b> D/T > 1.5;  <b>")
                           + listField(labels, 1) + QStringLiteral(":</b> D&T < 2"));
    page.Statistic_AddLine(u"</td></tr>");
    page.Statistic_AddLine(u"</table>");
    page.Statistic_AddLine(u"<br /><br />");
}

void registerRatingSection(SectionRegistry& registry)
{
    registry.add(QStringLiteral("Section21_CacheRatingDT"), &Section21_CacheRatingDT);
}

} // namespace Sections
