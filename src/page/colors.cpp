/*
 * Looks up colours for named page roles in the active profile and interpolates gradients between
 * two colours. Get_Color depends on SpecialColorProfileSelected, which Refresh_ColorProfile sets
 * from the settings. Get_Color still checks that index against the stored profiles, so a stale
 * index falls back to profile 0. A role with no usable stored colour takes its colour from
 * built-in palette 0.
 */
#include "page/colors.h"

#include "model/appstate.h"
#include "model/text.h"
#include "settings/settings.h"

#include <array>
#include <cmath>

namespace Page {

namespace {

// A role names one cell of a profile, indexed as [element][kind].
struct Role {
    const char16_t* name;
    int element;
    int kind; // 0 background, 1 text
};

// Tested in this order; element 10 (bar style) has no role, and the map gradient
// elements have no text role.
constexpr std::array<Role, 22> kRoles{{
    {u"B_Default", 0, 0},          {u"T_Default", 0, 1},
    {u"B_Title", 1, 0},            {u"T_Title", 1, 1},
    {u"B_Subtitle", 2, 0},         {u"T_Subtitle", 2, 1},
    {u"B_Entry", 3, 0},            {u"T_Entry", 3, 1},
    {u"B_BarDefault", 4, 0},       {u"T_BarDefault", 4, 1},
    {u"B_BarFirst", 5, 0},         {u"T_BarFirst", 5, 1},
    {u"B_BarSecond", 6, 0},        {u"T_BarSecond", 6, 1},
    {u"B_GradientStart", 7, 0},    {u"T_GradientStart", 7, 1},
    {u"B_GradientEnd", 8, 0},      {u"T_GradientEnd", 8, 1},
    {u"B_Mark", 9, 0},             {u"T_Mark", 9, 1},
    {u"B_MapGradientStart", 11, 0}, {u"B_MapGradientEnd", 12, 0},
}};

// The value of the leading hexadecimal digits of a pair; 0 without one.
int channel(const QString& colour, int offset)
{
    return leadingHexValue(QStringView(colour).mid(offset, 2));
}

} // namespace

bool isColorText(QStringView text)
{
    if (text.size() != 6)
        return false;
    for (const QChar c : text) {
        if (hexDigitValue(c) < 0)
            return false;
    }
    return true;
}

QString Get_Color(const AppState& app, QStringView role)
{
    // Taking the smaller of the declared count and the stored profiles keeps a count larger than
    // the vector from selecting a profile that does not exist.
    const int count = std::min<qsizetype>(app.SpecialColorProfileCount, app.SpecialColorProfile.size());
    int profile = app.SpecialColorProfileSelected;
    if (profile < 0 || profile >= count)
        profile = 0;
    for (const Role& r : kRoles) {
        if (!textEquals(role, QStringView(r.name)))
            continue;
        const size_t element = size_t(r.element);
        const size_t kind = size_t(r.kind);
        // Profile 0 may also be missing when no profiles are stored, so this check stays even
        // after the index is clamped.
        if (profile < app.SpecialColorProfile.size()) {
            const QString& stored = app.SpecialColorProfile[profile][element][kind];
            if (isColorText(stored))
                return stored;
        }
        return builtInColorPalette(0)[element][kind];
    }
    // A name that matches no role.
    return QStringLiteral("000000");
}

QString Calc_Gradient(const QString& start, const QString& end, quint16 steps, quint16 position)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    QString result;
    result.reserve(6);
    // Positions past the scale are clamped to the end colour.
    const double reached = double(std::min(steps, position));
    for (int offset = 0; offset < 6; offset += 2) {
        const double from = channel(start, offset);
        const double to = channel(end, offset);
        double value = from;
        // With steps 5 and position 2, a red channel going from 00 to ff gives 255 / 5 * 2 = 102,
        // which is written as "66".
        if (steps > 0)
            value = (to - from) / double(steps) * reached + from;
        // Clamping to 0..255 keeps both digit indexes inside kDigits.
        const int whole = int(std::clamp<qint64>(roundHalfAway(value), 0, 255));
        result += QLatin1Char(kDigits[whole / 16]);
        result += QLatin1Char(kDigits[whole % 16]);
    }
    return result;
}

int Refresh_ColorProfile(AppState& app, const Settings& settings)
{
    const QString wanted = settings.Settings_Get_String(0, QStringLiteral("ColorProfile"));
    const int count = std::min<qsizetype>(app.SpecialColorProfileCount, app.SpecialColorProfileName.size());
    int selected = 0;
    // There is no break, so the last matching name wins; with no match the selection stays 0.
    for (int i = 0; i < count; ++i) {
        if (textEquals(app.SpecialColorProfileName[i], wanted))
            selected = i;
    }
    app.SpecialColorProfileSelected = selected;
    return selected;
}

} // namespace Page
