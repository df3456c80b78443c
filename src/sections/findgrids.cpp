#include "sections/findgrids.h"

#include "model/cacheledger.h"
#include "model/html.h"
#include "model/parallel.h"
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
#include <cstring>
#include <thread>
#include <vector>

namespace Sections {

namespace {

constexpr int kColumns = 40;
constexpr quint16 kPointSteps = 50;

// A picture of the grid, as the page's bytes: its image path below the image server
// and its alt text.
struct GridImage {
    QByteArray path;
    QByteArray alt;
};

// The pictures of the finds, made before the grid is written.
struct GridPictures {
    std::vector<GridImage> images;
    std::vector<quint32> of; // the picture of every find
    bool altIsCode = false;  // the alt text is the find's code, escaped for an attribute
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

// Bytes either measured or written at a place that was measured before.
class RowSink {
public:
    explicit RowSink(char* out) : m_out(out) {}
    void put(QByteArrayView bytes)
    {
        if (m_out && !bytes.isEmpty())
            std::memcpy(m_out + m_size, bytes.data(), size_t(bytes.size()));
        m_size += bytes.size();
    }
    qsizetype size() const { return m_size; }

private:
    char* m_out;
    qsizetype m_size = 0;
};

// The grid of every find, forty to a row.
void writeFindGrid(PageContext& page, const GridKind& kind, const GridPictures& pictures)
{
    const StatisticsData& data = page.data;
    const TableColors colors(page);
    const bool showPoints = page.settings.Settings_Get_Boolean(kind.section, QStringLiteral("ShowPoints"));
    const bool concatDays = page.settings.Settings_Get_Boolean(kind.section, QStringLiteral("ConcatDays"));
    const qint64 count = std::min<qint64>(
        data.CountFounds,
        std::min({data.ArrayFoundCode.size(), data.ArrayFoundDate.size(), data.ArrayFoundType.size(),
                  data.ArrayFoundDifficulty.size(), data.ArrayFoundTerrain.size(), qsizetype(pictures.of.size())}));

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

    const QString size = concatDays ? QStringLiteral("15") : QStringLiteral("16");

    // A cell's line is the same markup around a few texts of its find: the markup and
    // every text that many finds share are made into bytes once, here.
    const QByteArray lineEnd = "\r\n";
    const QByteArray rowLabel = bytesOf(QStringLiteral("<tr><td style='font-size: 11px; ") + subtitle
                                        + QStringLiteral("; text-align: center;' width='100'><b>"));
    const QByteArray rowLabelEnd = "</b></td>\r\n";
    const QByteArray filler = bytesOf(QStringLiteral("<td style='font-size: 11px; background: #") + fillerColour
                                      + QStringLiteral("; color: #") + colors.entryText
                                      + QStringLiteral("; font-weight: bold;' width='16' align='center'>&nbsp;</td>\r\n"));
    const QByteArray rowEnd = "</tr>\r\n";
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
    const QByteArray cellClose = ")'/></a></td>\r\n";
    // Ratings are half steps: each of their texts is written once, not once a find.
    std::array<QByteArray, 256> ratingTexts;
    for (qsizetype k = 0; k < count; ++k) {
        for (const quint8 doubled : {data.ArrayFoundDifficulty[k], data.ArrayFoundTerrain[k]}) {
            if (ratingTexts[doubled].isNull())
                ratingTexts[doubled] = bytesOf(numberTextExact(doubled / 2.0));
        }
    }

    // One cell; what it holds comes from the find, every text made beforehand but
    // those of a code that is not plain.
    const auto writeCell = [&](RowSink& sink, quint32 index) {
        const QStringView code = data.ArrayFoundCode[index];
        const GridImage& image = pictures.images[pictures.of[index]];
        // The address, the title and the alt text of a plain code are the code itself.
        char plain[64];
        QByteArray codeBytes;
        QByteArrayView codeText;
        QByteArray url;
        QByteArray title;
        QByteArray alt;
        const bool isPlain = plainCode(code);
        if (isPlain && code.size() <= qsizetype(sizeof plain)) {
            for (qsizetype i = 0; i < code.size(); ++i)
                plain[i] = char(code[i].unicode());
            codeText = QByteArrayView(plain, code.size());
        } else if (isPlain) {
            codeBytes = bytesOf(code);
            codeText = codeBytes;
        } else {
            url = bytesOf(CacheLedger::Get_Cache_URL(data, index));
            title = bytesOf(htmlAttributeEscape(Tools::Conv_StringToHTML(code, true)));
            if (pictures.altIsCode)
                alt = bytesOf(htmlAttributeEscape(code));
        }
        sink.put(cellOpen);
        if (concatDays)
            sink.put(frames[size_t(dayFrameKind(data, index, quint32(count)))]);
        sink.put(background);
        sink.put(showPoints ? pointBytes[size_t(std::min<qint64>(
                                  qint64(CacheLedger::Get_clPoints_Index(data, index)), kPointSteps))]
                            : entryBack);
        sink.put(textAndCellRest);
        if (isPlain) {
            sink.put(urlBase);
            sink.put(codeText);
        } else {
            sink.put(url);
        }
        sink.put(imageOpen);
        sink.put(image.path);
        sink.put(imageRest);
        sink.put(!pictures.altIsCode ? QByteArrayView(image.alt) : isPlain ? codeText : QByteArrayView(alt));
        sink.put(titleOpen);
        sink.put(isPlain ? codeText : QByteArrayView(title));
        sink.put(ratingsOpen);
        sink.put(ratingTexts[data.ArrayFoundDifficulty[index]]);
        sink.put(ratingsGap);
        sink.put(ratingTexts[data.ArrayFoundTerrain[index]]);
        sink.put(cellClose);
    };
    // One row: its label, its forty cells (fillers after the last find) and its end.
    const auto writeRow = [&](char* out, qint64 row) {
        RowSink sink(out);
        const qint64 s = row * kColumns;
        sink.put(rowLabel);
        sink.put(bytesOf(countText(s + 1) + u'-' + countText(s + kColumns)));
        sink.put(rowLabelEnd);
        for (qint64 k = s; k < s + kColumns; ++k) {
            if (k < count)
                writeCell(sink, quint32(k));
            else
                sink.put(filler);
        }
        sink.put(rowEnd);
        return sink.size();
    };

    // The rows are measured, then written straight to their places in the page, both
    // spread over a few threads; the page's fresh memory is touched by them all.
    const qint64 rows = count > 0 ? (count + kColumns - 1) / kColumns : 0;
    std::vector<qsizetype> rowStart(size_t(rows) + 1, 0);
    Parallel::forEach(size_t(rows), [&](size_t r) { rowStart[r + 1] = writeRow(nullptr, qint64(r)); });
    for (size_t r = 0; r < size_t(rows); ++r)
        rowStart[r + 1] += rowStart[r];
    char* const out = page.Statistic_AddRoom(rowStart.back());
    const std::thread::id caller = std::this_thread::get_id();
    Parallel::forEach(size_t(rows), [&](size_t r) {
        writeRow(out + rowStart[r], qint64(r));
        if (std::this_thread::get_id() == caller)
            page.yield();
    });
    page.Statistic_AddLine(u"</table><br /><br />");
}

} // namespace

void Section35_CacheTypeList(PageContext& page)
{
    const StatisticsData& data = page.data;
    // One icon path per cache type, shared by its finds; the alt text is the code.
    GridPictures pictures;
    pictures.altIsCode = true;
    pictures.images.resize(256);
    const qsizetype count = std::min<qsizetype>(data.CountFounds, data.ArrayFoundType.size());
    pictures.of.resize(size_t(count));
    for (qsizetype k = 0; k < count; ++k) {
        const quint8 type = data.ArrayFoundType[k];
        QByteArray& icon = pictures.images[type].path;
        if (icon.isNull())
            icon = bytesOf(QStringLiteral("geocaching/cachetypes/16x16/icon") + Page::CacheTypeIconNumber(type));
        pictures.of[size_t(k)] = type;
    }
    writeFindGrid(page, {35, u"Sec35Header", u"Type"}, pictures);
}

void Section38_CacheCountryList(PageContext& page)
{
    const StatisticsData& data = page.data;
    // One table lookup and one flag path per country, not per find.
    GridPictures pictures;
    QHash<QStringView, quint32> flagOf;
    const qsizetype count = data.CountFounds;
    pictures.of.resize(size_t(count));
    for (qsizetype k = 0; k < count; ++k) {
        const QStringView country = data.ArrayFoundCountry.value(k);
        auto it = flagOf.constFind(country);
        if (it == flagOf.constEnd()) {
            const QString code = Page::CountryFlagName(data, country.toString());
            it = flagOf.insert(country, quint32(pictures.images.size()));
            pictures.images.push_back(GridImage{bytesOf(QStringLiteral("countryflags/16x16/") + code), bytesOf(code)});
        }
        pictures.of[size_t(k)] = *it;
    }
    writeFindGrid(page, {38, u"Sec38Header", u"Country"}, pictures);
}

void registerFindGrids(SectionRegistry& registry)
{
    registry.add(QStringLiteral("Section35_CacheTypeList"), &Section35_CacheTypeList);
    registry.add(QStringLiteral("Section38_CacheCountryList"), &Section38_CacheCountryList);
}

} // namespace Sections
