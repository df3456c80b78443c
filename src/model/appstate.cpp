#include "model/appstate.h"

#include "model/text.h"

#include <algorithm>

namespace {

ColorPalette makePalette(std::initializer_list<std::pair<const char*, const char*>> values)
{
    ColorPalette p;
    int e = 0;
    for (const auto& [back, text] : values) {
        p[e][0] = QString::fromLatin1(back);
        p[e][1] = QString::fromLatin1(text);
        ++e;
    }
    return p;
}

template <typename T>
void resizeTo(QVector<T>& v, qint64 upper, const T& zero = T())
{
    const qsizetype size = qsizetype(std::max<qint64>(upper, 0)) + 1;
    if (v.size() > size)
        v.resize(size);
    else
        while (v.size() < size)
            v.append(zero);
}

} // namespace

const ColorPalette& builtInColorPalette(int index)
{
    static const ColorPalette palettes[2] = {
        makePalette({{"e0ffe0", "000000"}, {"606090", "ffffff"}, {"a0a0c0", "000000"},
                     {"d0d0e0", "000000"}, {"4040e0", "ffffff"}, {"40e040", "000000"},
                     {"e0e040", "000000"}, {"00c800", "ffffff"}, {"c80000", "ffffff"},
                     {"cccccc", "000000"}, {"0", ""}, {"00c800", ""}, {"c80000", ""}}),
        makePalette({{"ffffff", "632900"}, {"632910", "ffffff"}, {"b1886b", "632900"},
                     {"ffe7c6", "632900"}, {"6d9db8", "ffffff"}, {"1f3e5d", "ffffff"},
                     {"4e7794", "ffffff"}, {"6d9db8", "ffffff"}, {"1f3e5d", "ffffff"},
                     {"cccccc", "632900"}, {"0", ""}, {"6d9db8", ""}, {"1f3e5d", ""}}),
    };
    return palettes[index == 0 ? 0 : 1];
}

void AppState::Home_Append(const QString& since, double latitude, double longitude, qint64 tz)
{
    const int n = HomeCount;
    resizeTo(HomeSince, n);
    resizeTo(HomeLatitude, n, 0.0);
    resizeTo(HomeLongitude, n, 0.0);
    resizeTo(HomeTZ, n, qint64(0));
    HomeSince[n] = since;
    HomeLatitude[n] = latitude;
    HomeLongitude[n] = longitude;
    HomeTZ[n] = tz;
    HomeCount = n + 1;
}

void AppState::SpecialCache_Resize(qint64 listUpper)
{
    // Tables only grow here: a list dimension beyond the last list is harmless,
    // and cutting it would lose entries of lists that still exist. Each list's row
    // holds its own entries only, so memory follows the entries, never lists times
    // the longest list.
    const qsizetype lists = qsizetype(std::max<qint64>(listUpper, 0)) + 1;
    if (SpecialCacheCount.size() < lists)
        SpecialCacheCount.resize(lists, 0);
    if (SpecialCacheIndex.size() < lists)
        SpecialCacheIndex.resize(lists);
    if (SpecialCacheText.size() < lists)
        SpecialCacheText.resize(lists);
}

qint64 AppState::SpecialCache_AppendList(const QString& name)
{
    const qint64 n = SpecialCacheListCount;
    resizeTo(SpecialCacheListName, n);
    resizeTo(SpecialCacheListEnabled, n, false);
    SpecialCacheListName[n] = name;
    SpecialCacheListEnabled[n] = false;
    SpecialCache_Resize(n);
    SpecialCacheCount[n] = 0;
    SpecialCacheListCount = n + 1;
    return n;
}

void AppState::SpecialCache_AppendEntry(qint64 list, qint64 findIndex, const QString& comment)
{
    if (list < 0)
        return;
    SpecialCache_Resize(list);
    const qint64 slot = std::max<qint64>(SpecialCacheCount[list], 0);
    QVector<qint64>& indexes = SpecialCacheIndex[list];
    QVector<QString>& texts = SpecialCacheText[list];
    // The row grows by appending (amortised); a slot behind the count that an
    // earlier removal left is used again.
    while (indexes.size() < slot)
        indexes.append(0);
    while (texts.size() < slot)
        texts.append(QString());
    if (indexes.size() == slot)
        indexes.append(findIndex);
    else
        indexes[slot] = findIndex;
    if (texts.size() == slot)
        texts.append(comment);
    else
        texts[slot] = comment;
    SpecialCacheCount[list] = slot + 1;
    SpecialCacheMaxCount = std::max(SpecialCacheMaxCount, slot + 1);
}

void AppState::SpecialMaps_ReDim(qint64 upper)
{
    resizeTo(SpecialMapEnabled, upper, false);
    resizeTo(SpecialMapLat, upper, 0.0);
    resizeTo(SpecialMapLon, upper, 0.0);
    resizeTo(SpecialMapName, upper);
    resizeTo(SpecialMapType, upper);
    resizeTo(SpecialMapGrid, upper, quint8(0));
    resizeTo(SpecialMapZoom, upper, quint8(0));
    resizeTo(SpecialMapWidth, upper, qint64(0));
    resizeTo(SpecialMapHeight, upper, qint64(0));
}

qint64 AppState::SpecialMaps_AddEntry(const QString& name, bool enabled, double lat, double lon,
                                      const QString& type, qint64 grid, qint64 zoom, qint64 width,
                                      qint64 height)
{
    const qint64 n = SpecialMapCount;
    SpecialMaps_ReDim(n);
    SpecialMapName[n] = name;
    SpecialMapEnabled[n] = enabled;
    SpecialMapLat[n] = lat;
    SpecialMapLon[n] = lon;
    SpecialMapType[n] = type;
    SpecialMapGrid[n] = static_cast<quint8>(grid);
    SpecialMapZoom[n] = static_cast<quint8>(zoom);
    SpecialMapWidth[n] = width;
    SpecialMapHeight[n] = height;
    SpecialMapCount = n + 1;
    return n;
}

void AppState::SpecialCountries_ReDim(qint64 upper)
{
    resizeTo(SpecialCountryName, upper);
    resizeTo(SpecialCountryList, upper, false);
    resizeTo(SpecialCountryMap, upper, false);
}

qint64 AppState::SpecialCountries_AddEntry(const QString& name, bool showList, bool showMap)
{
    const qint64 n = SpecialCountryCount;
    SpecialCountries_ReDim(n);
    SpecialCountryName[n] = name;
    SpecialCountryList[n] = showList;
    SpecialCountryMap[n] = showMap;
    SpecialCountryCount = n + 1;
    return n;
}

qint64 AppState::SpecialCountries_GetIndex(const QString& name) const
{
    qint64 found = -1;
    for (qint64 i = 0; i < SpecialCountryCount; ++i) {
        if (textEquals(SpecialCountryName[i], name))
            found = i;
    }
    return found;
}

void AppState::SpecialColorProfile_AddEntry(int element, bool text, const QString& value)
{
    if (element < 0 || element >= kColorElements || SpecialColorProfileImport < 0
        || SpecialColorProfileImport >= SpecialColorProfile.size())
        return;
    SpecialColorProfile[SpecialColorProfileImport][element][text ? 1 : 0] = value;
}

void AppState::SpecialColorProfile_AddProfile(const QString& name)
{
    const int n = SpecialColorProfileCount;
    SpecialColorProfile.resize(n + 1);
    SpecialColorProfileName.resize(n + 1);
    SpecialColorProfileName[n] = name;
    // Fixed values, not a copy of profile 1, which the user may have changed.
    SpecialColorProfile[n] = builtInColorPalette(1);
    SpecialColorProfileImport = n;
    SpecialColorProfileCount = n + 1;
}

void AppState::SpecialColorProfile_RemoveProfile(int index)
{
    const int n = SpecialColorProfileCount;
    if (index < 2 || index >= n)
        return; // the built-ins stay, and there is nothing beyond the list to remove
    if (index < n - 1) {
        for (int p = index; p <= n - 2; ++p)
            SpecialColorProfile[p] = SpecialColorProfile[p + 1];
        SpecialColorProfileName.removeAt(index);
    }
    SpecialColorProfileCount = n - 1;
}

void AppState::Colors_Init()
{
    SpecialColorProfileCount = 2;
    SpecialColorProfileName[0] = QStringLiteral("Default_01");
    SpecialColorProfile[0] = builtInColorPalette(0);
    SpecialColorProfileName[1] = QStringLiteral("Default_02");
    SpecialColorProfile[1] = builtInColorPalette(1);
}
