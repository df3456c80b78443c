#pragma once
// What the colour profile editor does to the profiles without a window: the palette
// of a new profile, the reset to a built-in palette, the name test and the row of
// the bar-type choice for a stored flag.

#include "model/appstate.h"

#include <QString>

namespace ColorProfiles {

// True when a profile of that name exists already (letter case ignored). The page
// finds the active profile by its name, so a second profile of one name would
// silently take the place of the first.
bool nameTaken(const AppState& app, const QString& name);

// Appends a profile named `name` with the palette of a new profile ("Default_01"
// with white text on the first and second bars; elements 9 to 12 those of
// "Default_02", bar type "0") and returns its index.
int addProfile(AppState& app, const QString& name);

// Sets the colours of `profile` back to a built-in palette: "Default_02" for
// profile 1, "Default_01" for every other. Writes elements 0 to 9 in both kinds and
// the backgrounds of 11 and 12; the bar type stays. A profile outside the list: nothing.
void resetColors(AppState& app, int profile);

// The bar-type row (0 single-colour bars, 1 bar images) for a stored bar-type flag:
// its leading number limited to 0..1 and cut toward zero ("", "0.9", "-3": 0; "1",
// "1.5", "7": 1). The one reading of the flag: the start-up check and the page's
// bars read it through this too.
int barTypeRow(const QString& flag);

} // namespace ColorProfiles
