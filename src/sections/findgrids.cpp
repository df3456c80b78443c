#include "sections/findgrids.h"

#include "model/cacheledger.h"
#include "model/html.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "model/tools.h"
#include "page/images.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "sections/common.h"
#include "settings/settings.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <functional>

namespace Sections {

namespace {

constexpr int kColumns = 40;
constexpr quint16 kPointSteps = 50;

// The picture of a find: its image path below the image server and its alt text.
struct GridImage {
    QString path;
    QString alt;
};
using ImageOf = std::function<GridImage(quint32 index)>;

struct GridKind {
    int section;
    const char16_t* headerKey;
    const char16_t* columnKey;
};

// The frame of a find of a day-framed grid: open towards a neighbour of the same
// day, so that a day's finds form one block.
QString dayFrame(const StatisticsData& data, quint32 k, quint32 count)
{
    const TextColumn& dates = data.ArrayFoundDate;
    const bool sameAsNext = k + 1 < count && dates[k] == dates[k + 1];
    const bool sameAsPrevious = k > 0 && dates[k - 1] == dates[k];
    return QStringLiteral("border-width:1px; border-style:solid ")
        + (sameAsNext ? QStringLiteral("none ") : QStringLiteral("solid ")) + QStringLiteral("solid ")
        + (sameAsPrevious ? QStringLiteral("none; ") : QStringLiteral("solid; "));
}

void writeFindGrid(PageContext& page, const GridKind& kind, const ImageOf& imageOf)
{
    const StatisticsData& data = page.data;
    const TableColors colors(page);
    const bool showPoints = page.settings.Settings_Get_Boolean(kind.section, QStringLiteral("ShowPoints"));
    const bool concatDays = page.settings.Settings_Get_Boolean(kind.section, QStringLiteral("ConcatDays"));
    const qint64 count = std::min<qint64>(
        data.CountFounds,
        std::min({data.ArrayFoundCode.size(), data.ArrayFoundDate.size(), data.ArrayFoundType.size(),
                  data.ArrayFoundDifficulty.size(), data.ArrayFoundTerrain.size()}));

    // The 51 colours of the points gradient, computed once rather than per find.
    std::array<QString, kPointSteps + 1> pointColours;
    if (showPoints) {
        for (quint16 p = 0; p <= kPointSteps; ++p)
            pointColours[p] = colors.gradientBack(kPointSteps, p);
    }
    const QString fillerColour = showPoints ? pointColours[0] : colors.entryBack;

    page.LanguageQuery(QString::fromUtf16(kind.headerKey));
    page.Statistic_SectionHeader(QStringLiteral("cachetype_list"), page.LanguageBuffer(), 750);
    // Framed days touch each other: no cell spacing.
    page.Statistic_AddLine(concatDays
        ? QStringLiteral("<table width='750' border='0' cellpadding='0' cellspacing='0' style='text-align: left;'>")
        : tableOpening(750, false));
    const QString subtitle = colors.subtitleStyle();
    page.LanguageQuery(QStringLiteral("Find"));
    page.Statistic_AddLine(QStringLiteral("<tr><td style='") + subtitle
                           + QStringLiteral("; text-align: center;' width='106'><b>") + page.LanguageBuffer()
                           + QStringLiteral("</b></td>"));
    page.LanguageQuery(QString::fromUtf16(kind.columnKey));
    page.Statistic_AddLine(QStringLiteral("<td style='") + subtitle
                           + QStringLiteral("; font-weight: bold;' colspan='40' align='center'>")
                           + page.LanguageBuffer() + QStringLiteral("</td></tr>"));

    const QString rowLabel = QStringLiteral("<tr><td style='font-size: 11px; ") + subtitle
        + QStringLiteral("; text-align: center;' width='100'><b>");
    const QString filler = QStringLiteral("<td style='font-size: 11px; background: #") + fillerColour
        + QStringLiteral("; color: #") + colors.entryText
        + QStringLiteral("; font-weight: bold;' width='16' align='center'>&nbsp;</td>");
    const QString textColour = QStringLiteral("; color: #") + colors.entryText;
    const QString size = concatDays ? QStringLiteral("15") : QStringLiteral("16");
    const QString cellRest = QStringLiteral("; font-weight: bold;' width='") + size
        + QStringLiteral("' align='center'><a href ='");
    const QString imageOpen = QStringLiteral("' target='_blank'><img src='") + page.DomainPrefix();
    const QString imageRest = QStringLiteral(".png' vspace='1' width='") + size + QStringLiteral("' height='")
        + size + QStringLiteral("' align='top' style='border-style: none;' alt='");

    // Ratings are half steps: each of their texts is written once, not once a find.
    std::array<QString, 256> ratingTexts;
    const auto ratingText = [&ratingTexts](quint8 doubled) -> const QString& {
        QString& text = ratingTexts[doubled];
        if (text.isNull())
            text = numberTextExact(doubled / 2.0);
        return text;
    };

    QString line;
    // Signed: no find, no row.
    for (qint64 s = 0; s <= count - 1; s += kColumns) {
        page.Statistic_AddLine(rowLabel + countText(s + 1) + u'-' + countText(s + kColumns)
                               + QStringLiteral("</b></td>"));
        for (qint64 k = s; k < s + kColumns; ++k) {
            if (k >= count) {
                page.Statistic_AddLine(filler);
                continue;
            }
            const quint32 index = quint32(k);
            const QStringView code = data.ArrayFoundCode[index];
            const QString background = showPoints
                ? pointColours[std::min<qint64>(qint64(CacheLedger::Get_clPoints_Index(data, index)), kPointSteps)]
                : colors.entryBack;
            const GridImage image = imageOf(index);
            line.clear();
            line += QStringLiteral("<td style='");
            if (concatDays)
                line += dayFrame(data, index, quint32(count));
            line += QStringLiteral("font-size: 11px; background: #");
            line += background;
            line += textColour;
            line += cellRest;
            line += CacheLedger::Get_Cache_URL(data, index);
            line += imageOpen;
            line += image.path;
            line += imageRest;
            line += image.alt;
            line += QStringLiteral("' title='");
            line += htmlAttributeEscape(Tools::Conv_StringToHTML(code, true));
            line += QStringLiteral(" (");
            line += ratingText(data.ArrayFoundDifficulty[index]);
            line += u'/';
            line += ratingText(data.ArrayFoundTerrain[index]);
            line += QStringLiteral(")'/></a></td>");
            page.Statistic_AddLine(line);
            page.yield();
        }
        page.Statistic_AddLine(u"</tr>");
        page.yield();
    }
    page.Statistic_AddLine(u"</table><br /><br />");
}

} // namespace

void Section35_CacheTypeList(PageContext& page)
{
    const StatisticsData& data = page.data;
    // One icon path per cache type, shared by its finds.
    std::array<QString, 256> icons;
    writeFindGrid(page, {35, u"Sec35Header", u"Type"}, [&data, &icons](quint32 k) {
        const quint8 type = data.ArrayFoundType[k];
        if (icons[type].isNull())
            icons[type] = QStringLiteral("geocaching/cachetypes/16x16/icon") + Page::CacheTypeIconNumber(type);
        return GridImage{icons[type], htmlAttributeEscape(data.ArrayFoundCode[k])};
    });
}

void Section38_CacheCountryList(PageContext& page)
{
    const StatisticsData& data = page.data;
    // One table lookup and one flag path per country, not per find.
    QHash<QString, GridImage> flags;
    writeFindGrid(page, {38, u"Sec38Header", u"Country"}, [&data, &flags](quint32 k) {
        const QString country = data.ArrayFoundCountry.text(qsizetype(k));
        auto it = flags.constFind(country);
        if (it == flags.constEnd()) {
            const QString code = Page::CountryFlagName(data, country);
            it = flags.insert(country, GridImage{QStringLiteral("countryflags/16x16/") + code, code});
        }
        return *it;
    });
}

void registerFindGrids(SectionRegistry& registry)
{
    registry.add(QStringLiteral("Section35_CacheTypeList"), &Section35_CacheTypeList);
    registry.add(QStringLiteral("Section38_CacheCountryList"), &Section38_CacheCountryList);
}

} // namespace Sections
