#pragma once
// Section 19: one static map picture per user map that is switched on, covered by a
// grid of squares coloured by the number of finds in each (a heat map).

#include <QString>
#include <QtGlobal>

class PageContext;
class SectionRegistry;
struct AppState;

namespace Sections {

// A user map's fields as the section uses them: sizes the editor never stores fall
// back to its defaults (grid 8, 512 x 512) or are brought into its range, and a
// map type the static-map service does not know becomes "terrain".
struct UserMapFrame {
    QString name{};
    double latitude = 0.0;
    double longitude = 0.0;
    int zoom = 1;
    QString type{};
    int grid = 8;
    int width = 512;
    int height = 512;
};
UserMapFrame userMapFrame(const AppState& app, int map);

// The address of the map picture with the built-in key of the static-map service.
QString userMapAddress(const UserMapFrame& frame);

// The section of user map `map`; nothing for a map number the user's maps do not hold.
void Section19_SpecialMap(PageContext& page, int map);

void registerUserMapSection(SectionRegistry& registry);

} // namespace Sections
