#pragma once
// The image server that the page's pictures live on (the user's own web space or
// the maker's default server) and the flag and cache-type icon tags that sections
// put in front of a name.

#include <QString>
#include <QtGlobal>

class Settings;
struct StatisticsData;

namespace Page {

// The maker's default image folder.
QString DefaultImagePrefix();

// The base address of every image, ending in "/": the user's own web space when
// (0, "OwnDomainEnabled") is on and (0, "OwnDomainPrefix") is not empty, else the
// default. Characters that could end the attribute it is written into (quotes,
// angle brackets, blanks and other controls) are percent-encoded.
QString DomainPrefix(const Settings& settings);

// The flag file name (without ".png") of a country: its two-letter world code, also
// for the countries off the world map (their code's "-" dropped); "" when the world
// table does not know the country.
QString CountryFlagName(const StatisticsData& data, const QString& country);
// The two-digit number of a cache type's icon file (code from 0): "01" to "17".
QString CacheTypeIconNumber(int typeCode);

// The 16 x 16 flag of a find's country, or "" when (section, "ShowFlags") is off.
QString Get_IMGCountryFlag(const Settings& settings, const StatisticsData& data, quint8 section,
                           quint32 index);
// The same for a country given by name.
QString Get_IMGCountryNameFlag(const Settings& settings, const StatisticsData& data,
                               quint8 section, const QString& country);
// The cache-type icon of a find (small, or large when (section, "IconSize") is not
// 0), or "" when (section, "ShowIcons") is off.
QString Get_IMGCacheIcon(const Settings& settings, const StatisticsData& data, quint8 section,
                         quint32 index);
// The icon of a cache type (code from 0) with `alt` as its alternative text, followed
// by a non-breaking space: the 16 x 16 set, or the large set drawn at 20 x 20.
QString CacheTypeIconTag(const Settings& settings, int typeCode, bool large, const QString& alt);

} // namespace Page
