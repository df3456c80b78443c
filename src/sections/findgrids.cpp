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

namespace Sections {

namespace {

constexpr int kColumns = 40;
constexpr quint16 kPointSteps = 50;

// The picture of a find, as the page's bytes: its image path below the image server
// and its alt text.
struct GridImage {
    QByteArray path;
    QByteArray alt;
};

struct GridKind {
    int section;
    const char16_t* headerKey;
    const char16_t* columnKey;
};

QByteArray bytesOf(QStringView text)
{
    return text.toUtf8();
}

// A code of letters, digits and "-._~" alone reads the same percent-encoded, escaped
// for markup and escaped for an attribute: its bytes stand for all three.
bool plainCode(QStringView code)
{
    return std::all_of(code.begin(), code.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-'
            || u == u'.' || u == u'_' || u == u'~';
    });
}

// The frame of a find of a day-framed grid: open towards a neighbour of the same
// day, so that a day's finds form one block. Index: 2 when open to the next, 1 when
// open to the previous.
int dayFrameKind(const StatisticsData& data, quint32 k, quint32 count)
{
    const TextColumn& dates = data.ArrayFoundDate;
    const bool sameAsNext = k + 1 < count && dates[k] == dates[k + 1];
    const bool sameAsPrevious = k > 0 && dates[k - 1] == dates[k];
    return (sameAsNext ? 2 : 0) + (sameAsPrevious ? 1 : 0);
}

QString dayFrame(int kind)
{
    return QStringLiteral("border-width:1px; border-style:solid ")
        + ((kind & 2) ? QStringLiteral("none ") : QStringLiteral("solid ")) + QStringLiteral("solid ")
        + ((kind & 1) ? QStringLiteral("none; ") : QStringLiteral("solid; "));
}

// The grid of every find, forty to a row. imageOf(k) gives the picture of find k.
template <typename ImageOf>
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
    const QString size = concatDays ? QStringLiteral("15") : QStringLiteral("16");

    // A cell's line is the same markup around a few texts of its find: the markup and
    // every text that many finds share are made into bytes once, here.
    const QByteArray cellOpen = "<td style='";
    const QByteArray background = "font-size: 11px; background: #";
    std::array<QByteArray, 4> frames;
    if (concatDays) {
        for (int f = 0; f < 4; ++f)
            frames[size_t(f)] = bytesOf(dayFrame(f));
    }
    std::array<QByteArray, kPointSteps + 1> pointBytes;
    for (quint16 p = 0; p <= kPointSteps && showPoints; ++p)
        pointBytes[p] = bytesOf(pointColours[p]);
    const QByteArray entryBack = bytesOf(colors.entryBack);
    const QByteArray textAndCellRest = bytesOf(QStringLiteral("; color: #") + colors.entryText
                                               + QStringLiteral("; font-weight: bold;' width='") + size
                                               + QStringLiteral("' align='center'><a href ='"));
    const QByteArray urlBase = bytesOf(CacheLedger::Get_Cache_URLBase(data));
    const QByteArray imageOpen = bytesOf(QStringLiteral("' target='_blank'><img src='") + page.DomainPrefix());
    const QByteArray imageRest = bytesOf(QStringLiteral(".png' vspace='1' width='") + size
                                         + QStringLiteral("' height='") + size
                                         + QStringLiteral("' align='top' style='border-style: none;' alt='"));
    const QByteArray titleOpen = "' title='";
    const QByteArray ratingsOpen = " (";
    const QByteArray ratingsGap = "/";
    const QByteArray cellClose = ")'/></a></td>";

    // Ratings are half steps: each of their texts is written once, not once a find.
    std::array<QByteArray, 256> ratingTexts;
    const auto ratingText = [&ratingTexts](quint8 doubled) -> const QByteArray& {
        QByteArray& text = ratingTexts[doubled];
        if (text.isNull())
            text = bytesOf(numberTextExact(doubled / 2.0));
        return text;
    };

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
            const GridImage& image = imageOf(index);
            // The address, the title and (of section 35) the alt text of a plain code are
            // the code itself; any other goes through the escaping of each.
            QByteArray url;
            QByteArray title;
            if (plainCode(code)) {
                url = urlBase + bytesOf(code);
                title = bytesOf(code);
            } else {
                url = bytesOf(CacheLedger::Get_Cache_URL(data, index));
                title = bytesOf(htmlAttributeEscape(Tools::Conv_StringToHTML(code, true)));
            }
            const QByteArray& back = showPoints
                ? pointBytes[size_t(std::min<qint64>(qint64(CacheLedger::Get_clPoints_Index(data, index)), kPointSteps))]
                : entryBack;
            const QByteArrayView frame = concatDays ? QByteArrayView(frames[size_t(dayFrameKind(data, index, quint32(count)))])
                                                    : QByteArrayView();
            page.Statistic_AddUtf8Line({cellOpen, frame, background, back, textAndCellRest, url, imageOpen,
                                        image.path, imageRest, image.alt, titleOpen, title, ratingsOpen,
                                        ratingText(data.ArrayFoundDifficulty[index]), ratingsGap,
                                        ratingText(data.ArrayFoundTerrain[index]), cellClose});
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
    // One icon path per cache type, shared by its finds; the alt text is the code.
    std::array<QByteArray, 256> icons;
    GridImage image;
    writeFindGrid(page, {35, u"Sec35Header", u"Type"}, [&](quint32 k) -> const GridImage& {
        const quint8 type = data.ArrayFoundType[k];
        if (icons[type].isNull())
            icons[type] = bytesOf(QStringLiteral("geocaching/cachetypes/16x16/icon") + Page::CacheTypeIconNumber(type));
        const QStringView code = data.ArrayFoundCode[k];
        image.path = icons[type];
        image.alt = plainCode(code) ? bytesOf(code) : bytesOf(htmlAttributeEscape(code));
        return image;
    });
}

void Section38_CacheCountryList(PageContext& page)
{
    const StatisticsData& data = page.data;
    // One table lookup and one flag path per country, not per find; the country texts
    // stay in place for the whole section.
    QHash<QStringView, GridImage> flags;
    writeFindGrid(page, {38, u"Sec38Header", u"Country"}, [&](quint32 k) -> const GridImage& {
        const QStringView country = data.ArrayFoundCountry.value(qsizetype(k));
        auto it = flags.constFind(country);
        if (it == flags.constEnd()) {
            const QString code = Page::CountryFlagName(data, country.toString());
            it = flags.insert(country, GridImage{bytesOf(QStringLiteral("countryflags/16x16/") + code), bytesOf(code)});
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
