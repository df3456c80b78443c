/*
 * Holds inline helpers the importer shares: entity conversion of text, the home lookup by date,
 * point distance, a type scoring factor and two checks on found caches. The entity converters
 * apply a fixed table by plain replacement in table order. The cache checks read the parallel
 * ArrayFoundType and ArrayFoundContainer arrays of StatisticsData and treat any index at or past
 * CountFounds as false.
 */
#pragma once
// Stand-ins for shared tools that are being written elsewhere; removed once they land.

#include "model/appstate.h"
#include "model/text.h"
#include "settings/settings.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace Import::pending {

inline QString Conv_StringToHTML(QString text, bool escapeMarkup)
{
    static const std::pair<const char16_t*, const char16_t*> kEntities[] = {
        {u"ä", u"&auml;"}, {u"Ä", u"&Auml;"}, {u"ö", u"&ouml;"}, {u"Ö", u"&Ouml;"},
        {u"ü", u"&uuml;"}, {u"Ü", u"&Uuml;"}, {u"ß", u"&szlig;"}, {u"´", u"&#180;"},
        {u"å", u"&#229;"}, {u"é", u"&#233;"}, {u"Î", u"&#206;"}, {u"ô", u"&#244;"},
    };
    for (const auto& [from, to] : kEntities)
        text.replace(QString::fromUtf16(from), QString::fromUtf16(to), Qt::CaseSensitive);
    // Markup escaping comes after the table, so the produced entities are never touched again; an
    // existing "&" is left unescaped.
    if (escapeMarkup) {
        text.replace(QStringLiteral("<"), QStringLiteral("&#60;"));
        text.replace(QStringLiteral(">"), QStringLiteral("&#62;"));
        text.replace(QStringLiteral("\""), QStringLiteral("&quot;"));
    }
    return text;
}

inline QString Conv_HTMLToString(QString text)
{
    static const std::pair<const char16_t*, const char16_t*> kEntities[] = {
        {u"&auml;", u"ä"}, {u"&Auml;", u"Ä"}, {u"&ouml;", u"ö"}, {u"&Ouml;", u"Ö"},
        {u"&uuml;", u"ü"}, {u"&Uuml;", u"Ü"}, {u"&szlig;", u"ß"}, {u"&#180;", u"´"},
        {u"&#229;", u"å"}, {u"&#233;", u"é"}, {u"&#206;", u"Î"}, {u"&#244;", u"ô"},
        {u"&#39;", u"'"}, {u"&apos;", u"'"}, {u"&quot;", u"\""}, {u"&lt;", u"<"},
        {u"&gt;", u">"}, {u"&#60;", u"<"}, {u"&#62;", u">"}, {u"&amp;", u"&"},
    };
    // The "&amp;" pair comes last, so "&amp;lt;" turns into the text "&lt;" rather than into "<".
    for (const auto& [from, to] : kEntities)
        text.replace(QString::fromUtf16(from), QString::fromUtf16(to), Qt::CaseSensitive);
    return text;
}

inline int Get_HomeForDate(const AppState& app, const QString& date)
{
    int best = -1;
    // Only the first HomeCount entries are scanned, and never more than HomeSince holds.
    const int count = std::min<int>(app.HomeCount, int(app.HomeSince.size()));
    for (int i = 0; i < count; ++i) {
        // Dates are compared as strings: the latest start not after date wins, a tie keeps the
        // later index, and -1 means no entry qualifies.
        if (app.HomeSince[i] <= date && (best < 0 || app.HomeSince[i] >= app.HomeSince[best]))
            best = i;
    }
    return best;
}

inline double CalcDistance(const Settings& settings, double lat1, double lon1, double lat2, double lon2)
{
    if (lat1 == lat2)
        lat2 += 0.00001;
    if (lon1 == lon2)
        lon2 += 0.00001;
    const double r = M_PI / 180.0;
    double c = std::sin(lat1 * r) * std::sin(lat2 * r)
        + std::cos(lat1 * r) * std::cos(lat2 * r) * std::cos((lon2 - lon1) * r);
    // Rounding can push the cosine just past ±1, which would make acos return NaN.
    c = std::clamp(c, -1.0, 1.0);
    double km = std::acos(c) * 6378.16;
    // Any unit text other than "kilometres" gives miles.
    if (!textEquals(settings.Settings_Get_String(0, QStringLiteral("DistanceUnit")), u"kilometres"))
        km /= 1.609344;
    return roundTo(km, 3);
}

inline double Get_clPoints_TypeDT(quint8 type, double difficulty, double terrain)
{
    double factor = 1.0;
    switch (type) {
    case 2: case 3: case 4: case 10: factor = 1.5; break;
    case 7: case 8: factor = 0.5; break;
    case 9: factor = 1.75; break;
    case 14: factor = 4.0; break;
    case 16: factor = 3.0; break;
    case 1: case 5: case 11: case 12: case 13: case 15: factor = 2.0; break;
    default: break;
    }
    // For example, type 9 with difficulty 2 and terrain 3 gives 2 × 3 × 1.75 = 10.5; unlisted
    // types keep factor 1.
    return difficulty * terrain * factor;
}

} // namespace Import::pending

#include "model/statisticsdata.h"

namespace Import::pending {

inline bool Get_Cache_IsVirtual(const StatisticsData& data, quint32 index)
{
    if (index >= data.CountFounds)
        return false;
    // True for type 7, or for container 5 unless the type is 8.
    return data.ArrayFoundType[index] == 7 || (data.ArrayFoundContainer[index] == 5 && data.ArrayFoundType[index] != 8);
}

inline bool Get_Cache_IsLocationless(const StatisticsData& data, quint32 index)
{
    return index < data.CountFounds && data.ArrayFoundType[index] == 8;
}

} // namespace Import::pending
