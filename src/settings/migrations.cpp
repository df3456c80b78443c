// Migrations of older settings. Each one is triggered by the old keys it finds and
// removes them, so settings already in the current layout pass through unchanged and
// running a migration twice changes nothing more.

#include "model/appstate.h"
#include "model/colorprofiles.h"
#include "model/prompt.h"
#include "model/text.h"
#include "settings/settings.h"
#include "settings/settingsformat.h"

#include <cmath>

void Settings::Settings_Transform_1_5(AppState& app)
{
    // The single map of old section 19 becomes a user map.
    const int s = 19;
    const QString mapType = QStringLiteral("MapType");
    const QString centerLat = QStringLiteral("CenterLatitude");
    const QString centerLon = QStringLiteral("CenterLongitude");
    const QString zoomLevel = QStringLiteral("ZoomLevel");
    const QString detailLevel = QStringLiteral("DetailLevel");
    if (!hasKey(s, mapType) && !hasKey(s, centerLat) && !hasKey(s, centerLon) && !hasKey(s, zoomLevel)
        && !hasKey(s, detailLevel))
        return;

    const qint64 i = app.SpecialMapCount;
    app.SpecialMaps_ReDim(i);
    // The old map had no name, switch or size. It gets the size and grid of every new
    // map, and an old grid value passes the reader's limits: a map of 0 x 0 pixels or
    // a grid of 0 would break the page's cell counting.
    app.SpecialMapName[i] = QString();
    app.SpecialMapEnabled[i] = false;
    app.SpecialMapType[i] = QString();
    app.SpecialMapLat[i] = 0.0;
    app.SpecialMapLon[i] = 0.0;
    app.SpecialMapZoom[i] = 0;
    app.SpecialMapGrid[i] = 8;
    app.SpecialMapWidth[i] = 512;
    app.SpecialMapHeight[i] = 512;

    auto number = [this, s](const QString& key) {
        const double v = leadingNumber(section(s).value(key));
        return std::isfinite(v) ? v : 0.0;
    };
    if (hasKey(s, mapType)) {
        app.SpecialMapType[i] = Settings_Get_String(s, mapType);
        Setting_Remove_Old(s, mapType);
    }
    if (hasKey(s, centerLat)) {
        app.SpecialMapLat[i] = number(centerLat);
        Setting_Remove_Old(s, centerLat);
    }
    if (hasKey(s, centerLon)) {
        app.SpecialMapLon[i] = number(centerLon);
        Setting_Remove_Old(s, centerLon);
    }
    if (hasKey(s, zoomLevel)) {
        app.SpecialMapZoom[i] = static_cast<quint8>(Settings_Get_Integer(s, zoomLevel));
        Setting_Remove_Old(s, zoomLevel);
    }
    if (hasKey(s, detailLevel)) {
        app.SpecialMapGrid[i] = static_cast<quint8>(limitMapGrid(double(Settings_Get_Integer(s, detailLevel))));
        Setting_Remove_Old(s, detailLevel);
    }
    app.SpecialMapCount = i + 1;
}

void Settings::Settings_Transform_1_6(AppState& app)
{
    // The retired sections 11 (United States) and 20 (Canada) become special countries.
    const QString enabled = QStringLiteral("Enabled");
    auto country = [&app](const QString& name) {
        qint64 index = app.SpecialCountries_GetIndex(name);
        if (index == -1)
            index = app.SpecialCountries_AddEntry(name, false, false);
        app.SpecialCountryMap[index] = true;
    };
    if (hasKey(11, enabled))
        country(QStringLiteral("United States"));
    if (hasKey(11, QStringLiteral("ShowFlags")))
        Settings_Set_Boolean(22, QStringLiteral("ShowFlags"), true);
    if (hasKey(11, QStringLiteral("IncludeVirtual")))
        Settings_Set_Boolean(22, QStringLiteral("IncludeVirtual"), true);
    for (const char16_t* key : {u"Enabled", u"ShowFlags", u"Position", u"IncludeVirtual", u"Name"})
        Setting_Remove_Old(11, QString::fromUtf16(key));

    if (hasKey(20, enabled))
        country(QStringLiteral("Canada"));
    for (const char16_t* key : {u"Enabled", u"Position", u"Name"})
        Setting_Remove_Old(20, QString::fromUtf16(key));

    Setting_Remove_Old(0, QStringLiteral("Disable_FinderCheck"));
}

void Settings::Settings_Transform_1_7(AppState&)
{
    const QString old = QStringLiteral("ShowNearest");
    if (!hasKey(15, old))
        return;
    Settings_Set_Boolean(15, QStringLiteral("Enabled_CacheNearest"), Settings_Get_Boolean(15, old));
    Setting_Remove_Old(15, old);
}

void Settings::Settings_Transform_1_8(AppState& app)
{
    if (hasKey(25, QStringLiteral("Name")))
        Settings_Set_String(25, QStringLiteral("Name"), QStringLiteral("Free_Section01"));

    // The colour keys of old section 0 go into profile 0.
    struct OldColor {
        const char16_t* key;
        int element;
        int kind;
    };
    static constexpr OldColor oldColors[] = {
        {u"ColorBackground", 0, 0},    {u"ColorText", 0, 1},      {u"ColorTitle", 1, 0},
        {u"ColorTextHeader", 1, 1},    {u"ColorSubTitle", 2, 0},  {u"ColorEntry", 3, 0},
        {u"ColorBarDefault", 4, 0},    {u"ColorBarFirst", 5, 0},  {u"ColorBarSecond", 6, 0},
        {u"ColorGradientStart", 7, 0}, {u"ColorTextHeader", 7, 1}, {u"ColorGradientEnd", 8, 0},
        {u"ColorTextHeader", 8, 1},
    };
    for (const OldColor& c : oldColors) {
        const QString key = QString::fromUtf16(c.key);
        if (hasKey(0, key))
            app.SpecialColorProfile[0][c.element][c.kind] = Settings_Get_String(0, key);
    }
    // Removed only after all copies: "ColorTextHeader" feeds three elements.
    for (const OldColor& c : oldColors)
        Setting_Remove_Old(0, QString::fromUtf16(c.key));
}

void Settings::Settings_Transform_1_9(AppState& app, Prompt& prompt)
{
    // Graphical bars come from the user's own image domain; without one they fall back to blocks.
    bool warned = false;
    for (int p = 0; p < app.SpecialColorProfileCount; ++p) {
        QString& barStyle = app.SpecialColorProfile[p][10][0];
        // Read as the colour editor reads it, so that a flag it shows as graphical is checked.
        if (ColorProfiles::barTypeRow(barStyle) != 1)
            continue;
        const bool usable = Settings_Get_Boolean(0, QStringLiteral("OwnDomainEnabled"))
            && !Settings_Get_String(0, QStringLiteral("OwnDomainPrefix")).isEmpty();
        if (usable)
            continue;
        barStyle = QStringLiteral("0");
        if (!warned) {
            prompt.message(LocWarnOwnDomainNeeded());
            warned = true;
        }
    }
}
