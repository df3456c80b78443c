#include "model/cacheledger.h"

#include "model/html.h"
#include "model/isodate.h"
#include "model/mercator.h"
#include "model/text.h"

#include <QUrl>
#include <algorithm>
#include <cmath>
#include <limits>

namespace CacheLedger {

namespace {

bool inRange(const StatisticsData& data, quint32 index)
{
    return index < data.CountFounds;
}

template <typename T>
bool has(const QVector<T>& array, quint32 index)
{
    return qsizetype(index) < array.size();
}

bool has(const TextColumn& column, quint32 index)
{
    return qsizetype(index) < column.size();
}

// One component of an address, percent-encoded so it cannot change the
// address's structure or leave the attribute it is written into.
QString encoded(QStringView component)
{
    // Letters, digits and "-._~" stay as they are; a text of nothing else (a cache
    // code, a log id) needs no encoding pass.
    const bool plain = std::all_of(component.begin(), component.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-'
            || u == u'.' || u == u'_' || u == u'~';
    });
    if (plain)
        return component.toString();
    return QString::fromLatin1(QUrl::toPercentEncoding(component.toString()));
}

bool fromTerraCaching(const StatisticsData& data)
{
    return textEquals(data.GPX_FileSource, u"TC");
}

enum class AttributeKind { None, Yes, Required, Allowed, Present };

struct AttributeEntry {
    const char* name;
    AttributeKind kind;
};

constexpr int kAttributeNames = 66;

// English names of the GPX attribute ids 1..66, at index id - 1.
constexpr AttributeEntry kAttributes[kAttributeNames] = {
    {"Dogs", AttributeKind::Allowed},
    {"Access or Parking Fee", AttributeKind::Required},
    {"Climbing Gear", AttributeKind::Required},
    {"Boat", AttributeKind::Required},
    {"Scuba Gear", AttributeKind::Required},
    {"Recommended for Kids", AttributeKind::Yes},
    {"Takes Less Than an Hour", AttributeKind::Yes},
    {"Scenic View", AttributeKind::Yes},
    {"Significant Hike", AttributeKind::Yes},
    {"Difficult Climbing", AttributeKind::Yes},
    {"May Require Wading", AttributeKind::Yes},
    {"May Require Swimming", AttributeKind::Yes},
    {"Available at All Times", AttributeKind::Yes},
    {"Recommended at Night", AttributeKind::Yes},
    {"Available During Winter", AttributeKind::Yes},
    {"", AttributeKind::None}, // id 16 is not used
    {"Poisonous Plants", AttributeKind::Present},
    {"Snakes", AttributeKind::Present},
    {"Ticks", AttributeKind::Present},
    {"Abandoned Mines", AttributeKind::Present},
    {"Cliff / Falling Rocks", AttributeKind::Present},
    {"Hunting", AttributeKind::Present},
    {"Dangerous Area", AttributeKind::Present},
    {"Wheelchair Accessible", AttributeKind::Yes},
    {"Parking Available", AttributeKind::Yes},
    {"Public Transportation", AttributeKind::Yes},
    {"Drinking Water Nearby", AttributeKind::Yes},
    {"Public Restrooms Nearby", AttributeKind::Yes},
    {"Telephone Nearby", AttributeKind::Yes},
    {"Picnic Tables Nearby", AttributeKind::Yes},
    {"Camping Available", AttributeKind::Yes},
    {"Bicycles", AttributeKind::Allowed},
    {"Motorcycles", AttributeKind::Allowed},
    {"Quads", AttributeKind::Allowed},
    {"Off-Road Vehicles", AttributeKind::Allowed},
    {"Snowmobiles", AttributeKind::Allowed},
    {"Horses", AttributeKind::Allowed},
    {"Campfires", AttributeKind::Allowed},
    {"Thorns", AttributeKind::Present},
    {"Stealth Required", AttributeKind::Yes},
    {"Stroller Accessible", AttributeKind::Yes},
    {"Needs Maintenance", AttributeKind::Yes},
    {"Watch for Livestock", AttributeKind::Yes},
    {"Flashlight", AttributeKind::Required},
    {"Lost and Found Tour", AttributeKind::Yes},
    {"Truck Driver/RV Accessible", AttributeKind::Yes},
    {"Field Puzzle", AttributeKind::Yes},
    {"UV Light Required", AttributeKind::Required},
    {"Snowshoes", AttributeKind::Required},
    {"Cross Country Skis", AttributeKind::Required},
    {"Special Tool Required", AttributeKind::Required},
    {"Night Cache", AttributeKind::Yes},
    {"Park and Grab", AttributeKind::Yes},
    {"Abandoned Structure", AttributeKind::Yes},
    {"Short Hike", AttributeKind::Yes},
    {"Medium Hike", AttributeKind::Yes},
    {"Long Hike", AttributeKind::Yes},
    {"Fuel Nearby", AttributeKind::Yes},
    {"Food Nearby", AttributeKind::Yes},
    {"Wireless Beacon", AttributeKind::Required},
    {"Partnership Cache", AttributeKind::Yes},
    {"Seasonal Access", AttributeKind::Yes},
    {"Tourist Friendly", AttributeKind::Yes},
    {"Tree Climbing", AttributeKind::Required},
    {"Front Yard(Private Residence)", AttributeKind::Yes},
    {"Teamwork Required", AttributeKind::Yes},
};

double typeFactor(int type)
{
    switch (type) {
    case 0: return 1.0;   // Traditional
    case 1: return 2.0;   // Multi
    case 2: return 1.5;   // Letterbox Hybrid
    case 3: return 1.5;   // Event
    case 4: return 1.5;   // Earthcache
    case 5: return 2.0;   // Mystery/Unknown
    case 6: return 1.0;   // Webcam
    case 7: return 0.5;   // Virtual
    case 8: return 0.5;   // Locationless
    case 9: return 1.75;  // Mega-Event
    case 10: return 1.5;  // Cache In Trash Out
    case 11: return 2.0;  // Wherigo
    case 12: return 2.0;  // GPS Adventures Exhibit
    case 13: return 2.0;  // Lost and Found Event
    case 14: return 4.0;  // Project APE
    case 15: return 2.0;  // Giga-Event
    case 16: return 3.0;  // Lab
    default: return 1.0;
    }
}

// "YYYY-MM": the first seven characters of the found dates of that month.
QString monthKey(int year, int month)
{
    const QString twoDigits = QStringLiteral("00") + numberText(month, 0);
    return numberText(year, 0) + u'-' + twoDigits.right(2);
}

// Calls visit(i) for every find of the month, in find order.
template <typename Visit>
void forEachFindOfMonth(const StatisticsData& data, int year, int month, Visit visit)
{
    const QString key = monthKey(year, month);
    const quint32 count = std::min<quint32>(data.CountFounds, quint32(data.ArrayFoundDate.size()));
    for (quint32 i = 0; i < count; ++i) {
        if (QStringView(data.ArrayFoundDate[i]).left(7) == key)
            visit(i);
    }
}

// Shared search of the extreme logs: the first find whose measure is strictly
// better than every earlier one.
template <typename Measure, typename Better>
quint32 extremeLog(const StatisticsData& data, QString& logId, quint32& value, Measure measure, Better better)
{
    quint32 best = 0;
    value = 0;
    logId.clear();
    if (data.CountFounds == 0)
        return 0;
    value = measure(0);
    for (quint32 i = 1; i < data.CountFounds; ++i) {
        const quint32 m = measure(i);
        if (better(m, value)) {
            value = m;
            best = i;
        }
    }
    if (has(data.ArrayFoundLogID, best))
        logId = data.ArrayFoundLogID[best].toString();
    return best;
}

quint32 logLength(const StatisticsData& data, quint32 i)
{
    if (!has(data.ArrayFoundLogText, i))
        return 0;
    const qsizetype n = charLength(data.ArrayFoundLogText[i]);
    return n > qsizetype(std::numeric_limits<quint32>::max()) ? std::numeric_limits<quint32>::max() : quint32(n);
}

quint32 logWords(const StatisticsData& data, quint32 i)
{
    return has(data.ArrayFoundLogWords, i) ? data.ArrayFoundLogWords[i] : 0;
}

// Pixel offset of the map's edge from its centre in the zoom-21 plane.
double zoomScale(int zoom)
{
    return std::pow(2.0, double(21 - zoom));
}

int positionOnMap(double p, double centre, int size, int zoom)
{
    const double s = zoomScale(zoom);
    const double first = centre + (-double(size) / 2.0) * s;
    const double second = centre + (double(size) / 2.0) * s;
    if (!(first < p && p < second))
        return -1;
    const double pixel = (double(size) / std::abs(second - first)) * std::abs(p - first);
    return int(std::trunc(pixel));
}

} // namespace

bool Get_Cache_IsVirtual(const StatisticsData& data, quint32 index)
{
    if (!inRange(data, index))
        return false;
    const quint8 type = data.ArrayFoundType.value(index);
    const quint8 container = data.ArrayFoundContainer.value(index);
    return (container == 5 && type != 8) || type == 7;
}

bool Get_Cache_IsLocationless(const StatisticsData& data, quint32 index)
{
    return inRange(data, index) && data.ArrayFoundType.value(index) == 8;
}

bool Get_Cache_IsEvent(const StatisticsData& data, quint32 index)
{
    if (!inRange(data, index))
        return false;
    const quint8 type = data.ArrayFoundType.value(index);
    return type == 3 || type == 9 || type == 15;
}

bool Get_Cache_IsArchived(const StatisticsData& data, quint32 index)
{
    return inRange(data, index) && data.ArrayFoundArchived.value(index);
}

quint32 Get_Code_CountFinds(const StatisticsData& data, const QString& code)
{
    quint32 count = 0;
    for (quint32 i = 0; i < data.CountFounds && has(data.ArrayFoundCode, i); ++i) {
        if (textEquals(data.ArrayFoundCode[i], code))
            ++count;
    }
    return count;
}

QString Get_Cache_URL(const StatisticsData& data, quint32 index)
{
    if (!inRange(data, index) || !has(data.ArrayFoundCode, index))
        return {};
    return Get_Cache_URLBase(data) + encoded(data.ArrayFoundCode[index]);
}

QString Get_Cache_URLBase(const StatisticsData& data)
{
    if (fromTerraCaching(data))
        return QString::fromLatin1(kTerraCachingWeb) + QStringLiteral("/viewcache.cgi?C=");
    return QString::fromLatin1(kGeocachingShortLink) + u'/';
}

QString Get_Owner_URL(const StatisticsData& data, quint32 ownerIndex)
{
    if (ownerIndex >= data.CountOwners || !has(data.ArrayOwnersID, ownerIndex)
        || !has(data.ArrayOwnersName, ownerIndex))
        return {};
    const QString& id = data.ArrayOwnersID[ownerIndex];
    if (fromTerraCaching(data))
        return QString::fromLatin1(kTerraCachingWeb) + QStringLiteral("/profile.cgi?ID=") + encoded(id);
    // The id as its number: whatever follows the digits in the file stays out of the address.
    if (const double number = std::floor(leadingNumber(id)); number > 0)
        return QString::fromLatin1(kGeocachingWeb) + QStringLiteral("/profile/?id=") + numberText(number, 0);
    // The stored name keeps the entities of the file ("Tom &amp; Jerry"); the
    // profile is addressed by the name itself.
    return QString::fromLatin1(kGeocachingWeb) + QStringLiteral("/profile/?u=")
        + encoded(htmlDecodeEntities(data.ArrayOwnersName[ownerIndex]));
}

QString Get_Log_URL(const StatisticsData& data, quint32 index)
{
    if (!inRange(data, index) || !has(data.ArrayFoundLogID, index))
        return {};
    if (fromTerraCaching(data))
        return QString::fromLatin1(kTerraCachingWeb) + u'/';
    return QString::fromLatin1(kGeocachingWeb) + QStringLiteral("/seek/log.aspx?LID=") + encoded(data.ArrayFoundLogID[index]);
}

QString Get_Attribute_Name(int index, int state)
{
    QString name = QStringLiteral("Unknown attribute");
    AttributeKind kind = AttributeKind::None;
    if (index >= 0 && index < kAttributeNames) {
        name = QString::fromLatin1(kAttributes[index].name);
        kind = kAttributes[index].kind;
    }
    if (state != 1 && state != -1)
        return name;
    const bool on = state == 1;
    const char* word = nullptr;
    switch (kind) {
    case AttributeKind::Required: word = on ? "Required" : "Not required"; break;
    case AttributeKind::Allowed: word = on ? "Allowed" : "Not allowed"; break;
    case AttributeKind::Present: word = on ? "Present" : "Not present"; break;
    case AttributeKind::Yes:
    case AttributeKind::None: word = on ? "Yes" : "No"; break;
    }
    return name + QStringLiteral(": ") + QString::fromLatin1(word);
}

double Get_clPoints_TypeDT(int type, double difficulty, double terrain)
{
    return difficulty * terrain * typeFactor(type);
}

bool hasPoints(const StatisticsData& data, quint32 index)
{
    return inRange(data, index) && has(data.ArrayFoundDifficulty, index) && has(data.ArrayFoundTerrain, index)
        && has(data.ArrayFoundType, index) && isRatingCode(data.ArrayFoundDifficulty[index])
        && isRatingCode(data.ArrayFoundTerrain[index]);
}

double Get_clPoints_Index(const StatisticsData& data, quint32 index)
{
    if (!hasPoints(data, index))
        return 0.0;
    return Get_clPoints_TypeDT(data.ArrayFoundType[index], data.ArrayFoundDifficulty[index] / 2.0,
                               data.ArrayFoundTerrain[index] / 2.0);
}

double Get_clPoints_YearMonth(const StatisticsData& data, int year, int month)
{
    double sum = 0.0;
    forEachFindOfMonth(data, year, month, [&](quint32 i) { sum += Get_clPoints_Index(data, i); });
    return sum;
}

quint32 Get_Count_Finds_YearMonth(const StatisticsData& data, int year, int month)
{
    quint32 count = 0;
    forEachFindOfMonth(data, year, month, [&](quint32) { ++count; });
    return count;
}

double Get_TerrainAvg_YearMonth(const StatisticsData& data, int year, int month)
{
    double sum = 0.0;
    quint32 count = 0;
    forEachFindOfMonth(data, year, month, [&](quint32 i) {
        const quint8 terrain = data.ArrayFoundTerrain.value(i);
        if (isRatingCode(terrain)) {
            sum += terrain / 2.0;
            ++count;
        }
    });
    return count > 0 ? sum / double(count) : 0.0;
}

double Get_DifficultyAvg_YearMonth(const StatisticsData& data, int year, int month)
{
    double sum = 0.0;
    quint32 count = 0;
    forEachFindOfMonth(data, year, month, [&](quint32 i) {
        const quint8 difficulty = data.ArrayFoundDifficulty.value(i);
        if (isRatingCode(difficulty)) {
            sum += difficulty / 2.0;
            ++count;
        }
    });
    return count > 0 ? sum / double(count) : 0.0;
}

QVector<MonthFigures> Get_MonthFigures(const StatisticsData& data, int firstYear, int months)
{
    QVector<MonthFigures> figures(std::max(months, 0));
    const auto digits = [](QStringView text, qsizetype from, qsizetype count) {
        int value = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            if (!text[i].isDigit() || text[i].unicode() > 127)
                return -1;
            value = value * 10 + (text[i].unicode() - '0');
        }
        return value;
    };
    const quint32 count = std::min<quint32>(data.CountFounds, quint32(data.ArrayFoundDate.size()));
    for (quint32 i = 0; i < count; ++i) {
        // The month key "YYYY-MM" that the per-month queries compare with.
        const QStringView date(data.ArrayFoundDate[i]);
        if (date.size() < 7 || date[4] != u'-')
            continue;
        const int year = digits(date, 0, 4);
        const int month = digits(date, 5, 2);
        if (year < 1000 || month < 1 || month > 12)
            continue;
        const qint64 slot = qint64(year - firstYear) * 12 + (month - 1);
        if (slot < 0 || slot >= figures.size())
            continue;
        MonthFigures& f = figures[slot];
        ++f.finds;
        // A find without a readable rating has no points, and no part in their average.
        if (hasPoints(data, i)) {
            f.points += Get_clPoints_Index(data, i);
            ++f.pointsFinds;
        }
        const quint8 difficulty = data.ArrayFoundDifficulty.value(i);
        const quint8 terrain = data.ArrayFoundTerrain.value(i);
        if (isRatingCode(difficulty)) {
            f.difficulty += difficulty / 2.0;
            ++f.difficultyFinds;
        }
        if (isRatingCode(terrain)) {
            f.terrain += terrain / 2.0;
            ++f.terrainFinds;
        }
    }
    return figures;
}

qint64 Get_clPoints_AllOfType(const StatisticsData& data, int type)
{
    double sum = 0.0;
    for (quint32 i = 0; i < data.CountFounds && has(data.ArrayFoundType, i); ++i) {
        if (data.ArrayFoundType[i] == type)
            sum += Get_clPoints_Index(data, i);
    }
    return roundHalfAway(sum);
}

QDate Get_Date_FirstFind(const StatisticsData& data, const QDate& today)
{
    QDate first = today;
    for (quint32 i = 0; i < data.CountFounds && has(data.ArrayFoundDate, i); ++i) {
        // A date text that does not read as a date cannot be the first find.
        const QDate date = parseIsoDate(data.ArrayFoundDate[i]);
        if (date.isValid() && date < first)
            first = date;
    }
    return first;
}

quint32 Get_Index_LogText_Shortest(const StatisticsData& data, QString& logId, quint32& length)
{
    return extremeLog(data, logId, length, [&](quint32 i) { return logLength(data, i); },
                      [](quint32 m, quint32 best) { return m < best; });
}

quint32 Get_Index_LogText_Longest(const StatisticsData& data, QString& logId, quint32& length)
{
    return extremeLog(data, logId, length, [&](quint32 i) { return logLength(data, i); },
                      [](quint32 m, quint32 best) { return best < m; });
}

quint32 Get_Index_LogText_ShortestWords(const StatisticsData& data, QString& logId, quint32& words)
{
    return extremeLog(data, logId, words, [&](quint32 i) { return logWords(data, i); },
                      [](quint32 m, quint32 best) { return m < best; });
}

quint32 Get_Index_LogText_LongestWords(const StatisticsData& data, QString& logId, quint32& words)
{
    return extremeLog(data, logId, words, [&](quint32 i) { return logWords(data, i); },
                      [](quint32 m, quint32 best) { return best < m; });
}

QDate Get_FoundDate(const StatisticsData& data, quint32 index)
{
    return QDate::fromString(data.ArrayFoundDate.value(qsizetype(index)), QStringLiteral("yyyy-MM-dd"));
}

quint32 Get_Count_Milestone(const StatisticsData& data, int type)
{
    quint32 count = 0;
    for (quint32 i = 0; i < data.CountFounds && has(data.ArrayFoundType, i); ++i) {
        if (data.ArrayFoundType[i] == type)
            ++count;
    }
    return count;
}

qint64 Get_Index_Milestone(const StatisticsData& data, int type, quint32 n)
{
    if (n == 0)
        return -1;
    quint32 remaining = n;
    for (quint32 i = 0; i < data.CountFounds && has(data.ArrayFoundType, i); ++i) {
        if (data.ArrayFoundType[i] == type && --remaining == 0)
            return qint64(i);
    }
    return -1;
}

std::array<double, 4> Get_GM_MapBounds(double lon, double lat, int width, int height, int zoom)
{
    const double s = zoomScale(zoom);
    const double halfWidth = double(width) / 2.0;
    const double halfHeight = double(height) / 2.0;
    return {
        Mercator::YToL(Mercator::LToY(lat) + halfHeight * s),
        Mercator::XToL(Mercator::LToX(lon) + (-halfWidth) * s),
        Mercator::YToL(Mercator::LToY(lat) + (-halfHeight) * s),
        Mercator::XToL(Mercator::LToX(lon) + halfWidth * s),
    };
}

int Get_Cache_PositionOnGMapX(const StatisticsData& data, quint32 index, double centreLon, int width, int zoom)
{
    if (!inRange(data, index) || !has(data.ArrayFoundLongitude, index))
        return -1;
    return positionOnMap(Mercator::LToX(data.ArrayFoundLongitude[index]), Mercator::LToX(centreLon), width, zoom);
}

int Get_Cache_PositionOnGMapY(const StatisticsData& data, quint32 index, double centreLat, int height, int zoom)
{
    if (!inRange(data, index) || !has(data.ArrayFoundLatitude, index))
        return -1;
    return positionOnMap(Mercator::LToY(data.ArrayFoundLatitude[index]), Mercator::LToY(centreLat), height, zoom);
}

} // namespace CacheLedger
