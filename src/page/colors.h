#pragma once
// Colours of the page: the role names by which the page asks for a colour of the
// active profile, and gradients between two colours for shaded cells.

#include <QString>
#include <QStringView>
#include <QtGlobal>

struct AppState;
class Settings;

namespace Page {

// True for exactly six hexadecimal digits (either letter case), the only colour
// form the page writes behind "#".
bool isColorText(QStringView text);

// The colour of a role ("B_Title", "T_Entry", ...) in the active profile, as the
// profile stores it. A stored value that is not six hexadecimal digits gives the
// built-in "Default_01" colour of that role, so a hand-edited settings file cannot
// put anything else into the page's style attributes. Not a role: "000000".
QString Get_Color(const AppState& app, QStringView role);

// The colour at `position` of a scale of `steps` steps from `start` to `end`,
// six lower-case hexadecimal digits. Positions beyond the scale give the end
// colour; every channel is rounded to the nearest whole value. A pair that is not
// hexadecimal reads as 0; a scale of no steps stays at the start colour.
QString Calc_Gradient(const QString& start, const QString& end, quint16 steps, quint16 position);

// Makes the profile named by (0, "ColorProfile") the active one (the last of that
// name, letter case ignored) and returns its index; profile 0 when none has the name.
int Refresh_ColorProfile(AppState& app, const Settings& settings);

} // namespace Page
