#pragma once
// Program-wide state that lives for the whole run: the user's lists (home positions,
// special-cache lists, user maps, special countries, colour profiles), the proxy
// credentials, the page buffer and the command-line flags. Each list is a set of
// parallel arrays with its own count; elements at and beyond the count mean nothing.
// Every array starts with one element holding the zero value.

#include "model/largetext.h"

#include <QString>
#include <QVector>
#include <array>

class Settings;

// One colour profile: 13 elements, each a background (kind 0) and a text (kind 1) value.
// Element 10 kind 0 is the bar style ("0" blocks, anything else images); the text
// values of elements 10 to 12 are always empty.
constexpr int kColorElements = 13;
using ColorPalette = std::array<std::array<QString, 2>, kColorElements>;

// The built-in palettes: 0 "Default_01", 1 "Default_02".
const ColorPalette& builtInColorPalette(int index);

struct AppState {
    // Home positions, in file or entry order; the import sorts them by since-date.
    int HomeCount = 0;
    QVector<QString> HomeSince{QString()};  // "YYYY-MM-DD"
    QVector<double> HomeLatitude{0.0};
    QVector<double> HomeLongitude{0.0};
    QVector<qint64> HomeTZ{0};              // whole hours added to log times
    // Appends a home position: the arrays get exactly HomeCount + 1 elements.
    void Home_Append(const QString& since, double latitude, double longitude, qint64 tz);

    // Special-cache lists. List 0 is the built-in "FTF". The tables are indexed
    // [list][slot]; slots 0 .. SpecialCacheCount[list]-1 are the entries. Each list's
    // row holds at least its own count of slots (not the longest list's).
    qint64 SpecialCacheListCount = 0;
    QVector<QString> SpecialCacheListName{QString()};
    QVector<bool> SpecialCacheListEnabled{false};
    QVector<qint64> SpecialCacheCount{0};
    QVector<QVector<qint64>> SpecialCacheIndex{QVector<qint64>{0}}; // find index, -1 an empty slot
    QVector<QVector<QString>> SpecialCacheText{QVector<QString>{QString()}};
    qint64 SpecialCacheMaxCount = 0; // the longest list there has been; only grows
    // Grows the list dimension of the tables and SpecialCacheCount to listUpper;
    // every stored value keeps its place.
    void SpecialCache_Resize(qint64 listUpper);
    // Appends a list (switched off, no entries) and returns its number.
    qint64 SpecialCache_AppendList(const QString& name);
    // Appends an entry to list `list`.
    void SpecialCache_AppendEntry(qint64 list, qint64 findIndex, const QString& comment);

    // User maps of section 19.
    qint64 SpecialMapCount = 0;
    QVector<QString> SpecialMapName{QString()};
    QVector<bool> SpecialMapEnabled{false};
    QVector<double> SpecialMapLat{0.0};
    QVector<double> SpecialMapLon{0.0};
    QVector<QString> SpecialMapType{QString()};
    QVector<quint8> SpecialMapZoom{0};
    QVector<quint8> SpecialMapGrid{0};   // edge of a counting cell in pixels
    QVector<qint64> SpecialMapWidth{0};  // pixels
    QVector<qint64> SpecialMapHeight{0}; // pixels
    // Sets the upper bound of the nine arrays; the count stays.
    void SpecialMaps_ReDim(qint64 upper);
    // Appends a map and returns its index. Grid and zoom keep their low 8 bits.
    qint64 SpecialMaps_AddEntry(const QString& name, bool enabled, double lat, double lon,
                                const QString& type, qint64 grid, qint64 zoom, qint64 width,
                                qint64 height);

    // Special countries of section 22.
    qint64 SpecialCountryCount = 0;
    QVector<QString> SpecialCountryName{QString()};
    QVector<bool> SpecialCountryList{false}; // table of finds per state
    QVector<bool> SpecialCountryMap{false};  // state map
    void SpecialCountries_ReDim(qint64 upper);
    qint64 SpecialCountries_AddEntry(const QString& name, bool showList, bool showMap);
    // Index of the last entry named `name` (ignoring case), or -1.
    qint64 SpecialCountries_GetIndex(const QString& name) const;

    // Colour profiles, indexed [profile][element][kind]; 0 and 1 are the built-ins.
    QVector<ColorPalette> SpecialColorProfile = QVector<ColorPalette>(2);
    QVector<QString> SpecialColorProfileName = QVector<QString>(2);
    int SpecialColorProfileCount = 0;
    int SpecialColorProfileSelected = 0; // the profile the page uses
    int SpecialColorProfileImport = 0;   // where SpecialColorProfile_AddEntry writes
    // Stores one value into the import target (text colour when `text`, else background).
    void SpecialColorProfile_AddEntry(int element, bool text, const QString& value);
    // Appends a profile holding the "Default_02" palette and makes it the import target.
    void SpecialColorProfile_AddProfile(const QString& name);
    // Removes a user profile (index 2 .. count-1); the ones behind it move down.
    void SpecialColorProfile_RemoveProfile(int index);
    // Creates the two built-in profiles.
    void Colors_Init();

    // Writes the defaults of one settings section; for section 18 also creates list 0 "FTF".
    void Section_Init(Settings& settings, int section);

    // Proxy credentials. The password is never written to the settings file; the
    // system keyring keeps it. ProxyPasswordScrambled holds a scrambled password that
    // an older settings file carried, for the start-up to unscramble and move to the
    // keyring once; it is empty otherwise.
    QString ProxyUsername;
    QString ProxyPassword;
    QString ProxyPasswordScrambled;

    // The page being generated, appended to line by line, as the bytes it is saved as.
    LargeText::Utf8Text StatisticBuffer;

    // Command-line switches; Flag_CmdLine is set when any of them was given.
    bool Flag_CmdLine = false;
    bool Flag_CmdHTML = false;
    bool Flag_CmdUpload = false;
    bool Flag_CmdRequest = false;
    bool Flag_CmdQuit = false;
    bool Flag_IgnoreAction = false;

    // A page generation or an import is running; no second one may start inside it.
    bool Flag_Busy = false;

    // Shell state shared by several windows.
    bool Flag_SettingsOpen = false; // the preferences window is open
    QString GCNickname;             // taken from the imported file
    QString GPXFile;                // path of the last imported file
};
