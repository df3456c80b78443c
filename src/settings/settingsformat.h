#pragma once
// Pieces of the settings file format shared by the store, the reader, the writer
// and the migrations.

#include <QString>

#include <array>
#include <charconv>

// The decimal text of a whole number, "-" before a negative one; never locale-dependent.
inline QString integerText(qint64 value)
{
    char buf[24];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return QString::fromLatin1(buf, result.ptr - buf);
}

// The 23 colour keys of a profile block, in the order they are written: the element
// they address and the kind (0 background, 1 text). The spellings "Subitles_TEXT"
// and "Gradiend..." are those of every existing settings file.
struct ColorKey {
    const char16_t* key;
    int element;
    int kind;
};

inline constexpr std::array<ColorKey, 23> kColorKeys{{
    {u"Default_BACK", 0, 0},
    {u"Default_TEXT", 0, 1},
    {u"Titles_BACK", 1, 0},
    {u"Titles_TEXT", 1, 1},
    {u"Subtitles_BACK", 2, 0},
    {u"Subitles_TEXT", 2, 1},
    {u"Entries_BACK", 3, 0},
    {u"Entries_TEXT", 3, 1},
    {u"BarDefault_BACK", 4, 0},
    {u"BarDefault_TEXT", 4, 1},
    {u"BarFirst_BACK", 5, 0},
    {u"BarFirst_TEXT", 5, 1},
    {u"BarSecond_BACK", 6, 0},
    {u"BarSecond_TEXT", 6, 1},
    {u"GradiendStart_BACK", 7, 0},
    {u"GradiendStart_TEXT", 7, 1},
    {u"GradiendEnd_BACK", 8, 0},
    {u"GradiendEnd_TEXT", 8, 1},
    {u"Mark_BACK", 9, 0},
    {u"Mark_TEXT", 9, 1},
    {u"BarDefault_TYPE", 10, 0},
    {u"GradiendMapStart_BACK", 11, 0},
    {u"GradiendMapEnd_BACK", 12, 0},
}};

// Keys of section 0 that hold secrets; the settings file never carries their values.
inline constexpr std::array<const char16_t*, 2> kSecretKeys{{u"ProxyPassword", u"GCLoginPW"}};

// Limits the reader puts on a user map's grid cell and image size.
qint64 limitMapGrid(double value);
qint64 limitMapSize(double value);
