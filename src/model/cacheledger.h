#pragma once
// Queries over the find record that the analysis, the page sections and the
// special-cache page share. None of them writes the find record; each reads it
// as it stands at the moment of the call.

#include "model/statisticsdata.h"

#include <QDate>
#include <QString>
#include <array>

namespace CacheLedger {

// Hosts of the two caching services the finds can come from.
inline constexpr const char* kGeocachingShortLink = "https://coord.info";
inline constexpr const char* kGeocachingWeb = "https://www.geocaching.com";
inline constexpr const char* kTerraCachingWeb = "http://www.terracaching.com";

// Type tests of one find; false for an index at or beyond CountFounds.
bool Get_Cache_IsVirtual(const StatisticsData& data, quint32 index);
bool Get_Cache_IsLocationless(const StatisticsData& data, quint32 index);
bool Get_Cache_IsEvent(const StatisticsData& data, quint32 index);
bool Get_Cache_IsArchived(const StatisticsData& data, quint32 index);

// How many finds carry the cache code, letter case ignored.
quint32 Get_Code_CountFinds(const StatisticsData& data, const QString& code);

// Addresses of a cache page, an owner's profile and a log on the service the
// import came from. Each component taken from the file is percent-encoded, so
// the result holds no quote, apostrophe, blank or markup and can stand in an
// attribute as it is. An index out of range gives the empty text.
QString Get_Cache_URL(const StatisticsData& data, quint32 index);
// What every cache's address begins with; the encoded code follows.
QString Get_Cache_URLBase(const StatisticsData& data);
QString Get_Owner_URL(const StatisticsData& data, quint32 ownerIndex);
QString Get_Log_URL(const StatisticsData& data, quint32 index);

// English display text of an attribute (index = GPX attribute id - 1): the
// name alone for state 0, with ": " and the state's word for 1 and -1.
QString Get_Attribute_Name(int index, int state);

// Whether a stored difficulty or terrain code is a rating (1 to 5 in half steps,
// stored times two); the import stores 0 for one it could not read or that lay outside.
constexpr bool isRatingCode(int code)
{
    return code >= 2 && code <= 10;
}

// Points: difficulty x terrain (rating units) x the factor of the cache type.
double Get_clPoints_TypeDT(int type, double difficulty, double terrain);
// Whether a find has points: both its difficulty and its terrain are ratings.
bool hasPoints(const StatisticsData& data, quint32 index);
// Points of one find, recomputed from its type and ratings; 0 out of range and for
// a find without points.
double Get_clPoints_Index(const StatisticsData& data, quint32 index);

// Figures of one calendar month (full year, month 1..12) over every find.
double Get_clPoints_YearMonth(const StatisticsData& data, int year, int month);
quint32 Get_Count_Finds_YearMonth(const StatisticsData& data, int year, int month);
// Mean ratings of the month in rating units over the finds that have that rating;
// 0.0 for a month without such a find.
double Get_TerrainAvg_YearMonth(const StatisticsData& data, int year, int month);
double Get_DifficultyAvg_YearMonth(const StatisticsData& data, int year, int month);

// The figures of one calendar month over every find whose found date lies in it.
struct MonthFigures {
    double points = 0.0;     // sum of the finds' points
    quint32 finds = 0;
    quint32 pointsFinds = 0; // the finds that have points
    double difficulty = 0.0; // sum of the ratings, in rating units, of the finds that have one
    double terrain = 0.0;
    quint32 difficultyFinds = 0; // the finds in each sum
    quint32 terrainFinds = 0;
};
// The figures of `months` consecutive months from January of firstYear, gathered in
// one pass over the finds; element k is month k + 1 counted from that January. The
// same figures as the per-month queries above, without one pass per month.
QVector<MonthFigures> Get_MonthFigures(const StatisticsData& data, int firstYear, int months);

// Total points of all finds of a type, rounded to a whole number.
qint64 Get_clPoints_AllOfType(const StatisticsData& data, int type);

// The found date of a find; an invalid date out of range.
QDate Get_FoundDate(const StatisticsData& data, quint32 index);

// The earliest found date that is not later than today; today when there is none.
QDate Get_Date_FirstFind(const StatisticsData& data, const QDate& today = QDate::currentDate());

// Extreme logs. Each returns the index of the first find with the extreme
// value and passes back that find's log id and its length in characters (or
// word count). Without finds: index 0, empty id, value 0.
quint32 Get_Index_LogText_Shortest(const StatisticsData& data, QString& logId, quint32& length);
quint32 Get_Index_LogText_Longest(const StatisticsData& data, QString& logId, quint32& length);
quint32 Get_Index_LogText_ShortestWords(const StatisticsData& data, QString& logId, quint32& words);
quint32 Get_Index_LogText_LongestWords(const StatisticsData& data, QString& logId, quint32& words);

// Number of finds of a cache type.
quint32 Get_Count_Milestone(const StatisticsData& data, int type);
// Index of the n-th find (from 1, in find order) of a type; -1 when there are
// fewer than n such finds or n is 0.
qint64 Get_Index_Milestone(const StatisticsData& data, int type, quint32 n);

// Bounds of a static map of width x height pixels centred on (lon, lat) at a
// zoom level: south latitude, west longitude, north latitude, east longitude.
// Note the argument order: longitude first.
std::array<double, 4> Get_GM_MapBounds(double lon, double lat, int width, int height, int zoom);
// Pixel column (from the left edge) or row (from the top edge) of a find on
// such a map; -1 when it does not lie strictly inside.
int Get_Cache_PositionOnGMapX(const StatisticsData& data, quint32 index, double centreLon, int width, int zoom);
int Get_Cache_PositionOnGMapY(const StatisticsData& data, quint32 index, double centreLat, int height, int zoom);

} // namespace CacheLedger
