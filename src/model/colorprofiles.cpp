#include "model/colorprofiles.h"

#include "model/text.h"

#include <algorithm>
#include <cmath>

namespace ColorProfiles {

bool nameTaken(const AppState& app, const QString& name)
{
    const int count = std::min<qsizetype>(app.SpecialColorProfileCount, app.SpecialColorProfileName.size());
    for (int i = 0; i < count; ++i) {
        if (textEquals(app.SpecialColorProfileName[i], name))
            return true;
    }
    return false;
}

int addProfile(AppState& app, const QString& name)
{
    app.SpecialColorProfile_AddProfile(name);
    const ColorPalette& base = builtInColorPalette(0);
    for (int element = 0; element <= 8; ++element) {
        app.SpecialColorProfile_AddEntry(element, false, base[element][0]);
        // Text on the first and second bars is white, unlike in "Default_01".
        const bool whiteText = element == 5 || element == 6;
        app.SpecialColorProfile_AddEntry(element, true, whiteText ? QStringLiteral("ffffff") : base[element][1]);
    }
    return app.SpecialColorProfileImport;
}

void resetColors(AppState& app, int profile)
{
    if (profile < 0 || profile >= app.SpecialColorProfileCount || profile >= app.SpecialColorProfile.size())
        return;
    const ColorPalette& palette = builtInColorPalette(profile == 1 ? 1 : 0);
    ColorPalette& target = app.SpecialColorProfile[profile];
    for (int element = 0; element <= 9; ++element)
        target[element] = palette[element];
    target[11][0] = palette[11][0];
    target[12][0] = palette[12][0];
}

int barTypeRow(const QString& flag)
{
    const double value = std::clamp(leadingNumber(flag), 0.0, 1.0);
    return int(std::trunc(value));
}

} // namespace ColorProfiles
