#pragma once
// The rules behind the main window's list editors (home positions, user maps,
// special-cache lists): what an entry field accepts, the form in which a value is
// stored and shown, and the list operations that keep the parallel arrays of AppState
// in step. No widgets: the editors read a control, call one of these, write back.

#include "model/appstate.h"

#include <QDateTime>
#include <QString>

namespace Editors {

// --- Home positions ----------------------------------------------------------------

// A home's since-date as typed: exactly "YYYY-MM-DD" or "DD.MM.YYYY", digits only in
// the parts, year 1900..2050, month 1..12, day 1..31 (not checked against the month).
bool HomeDate_Valid(QStringView text);
// The row passes: a valid date (an empty one while no home exists) and both
// coordinates readable as latitude and longitude.
bool HomeEntry_Valid(const QString& date, const QString& latitude, const QString& longitude, int homeCount);
// The stored form of an accepted date text: "YYYY-MM-DD" as typed, a day-first text
// rearranged, an empty text "1900-01-01".
QString HomeDate_Stored(const QString& text);
// Whether a valid, non-empty date lies less than 14 days before `today` or after it
// (a day beyond its month counts as the month's last day).
bool HomeDate_IsRecent(const QString& text, const QDateTime& today);
// "+2", "0", "-5".
QString HomeTZ_Text(qint64 hours);
// Row of the time-zone pop-up ("-12" .. "+14"); an offset outside is held at the ends.
int HomeTZ_Row(qint64 hours);
// Removes home r from the four arrays; the homes behind it move down.
void Home_Remove(AppState& app, int r);

// A coordinate field that code filled from a stored value: while the field still shows
// exactly that text the stored value is taken again, so that a shown rounding never
// reaches the store; any edit makes the field's own text count.
struct FilledCoordinate {
    QString text;
    double value = 0.0;
    bool filled = false;
};
// The value of a coordinate field; false when the text is no coordinate of the kind.
bool Coordinate_Read(const FilledCoordinate& filled, const QString& text, bool latitude, double& value);
// The text in which the editors show a coordinate they fill in as a number: C locale,
// shortest exact form, never an exponent ("0.00001", "-180").
QString Coordinate_PlainText(double value);

// --- User maps -----------------------------------------------------------------------

// Rows of the type pop-up: 0 "terrain", 1 "roadmap", 2 "satellite", 3 "hybrid".
QString MapType_Code(int row);
int MapType_Row(const QString& type);
// Zoom pop-up rows "1".."21": a zoom 0 or below selects "1", above 21 selects "21".
int MapZoom_Row(int zoom);
// Grid pop-up rows "4 x 4", "8 x 8", "16 x 16", "32 x 32"; any other grid selects "32 x 32".
int MapGrid_Row(int grid);
int MapGrid_Value(int row); // no row (-1) gives 4
QString MapGrid_Text(int grid); // "16 x 16"
// Size pop-up rows "128".."640" in steps of 32.
constexpr int MapSizeRows = 17;
int MapSize_Row(qint64 pixels);
// The size the editor stores for a pop-up row text: a multiple of 32 held to 256..640,
// so the rows "128" to "224" and no row (an empty text) store 256.
qint64 MapSize_FromText(const QString& rowText);
// Removes map `index`; the maps behind it move down with all their values.
void SpecialMaps_Remove(AppState& app, qint64 index);

// One map preset "label@name@lat@lon@zoom@width@height".
struct MapPreset {
    QString label, name, latitude, longitude;
    int zoom = 1;
    qint64 width = 512;
    qint64 height = 512;
};
MapPreset MapPreset_Parse(const QString& preset);

// --- Special-cache lists ---------------------------------------------------------------

// Appends an empty, switched-off list named "New special cache list"; returns its number.
qint64 SpecialCache_AddList(AppState& app);
// Removes list s (1 or more; list 0 stays): the lists behind it move up one place with
// their names, switches and entries.
void SpecialCache_RemoveList(AppState& app, qint64 s);
// Removes the first entry of the list that holds the find; false when none does.
bool SpecialCache_RemoveFind(AppState& app, qint64 list, qint64 findIndex);
// Sets the comment of the first entry that holds the find; false when none does.
bool SpecialCache_SetComment(AppState& app, qint64 list, qint64 findIndex, const QString& comment);

// --- Names of the settings file's blocks -------------------------------------------------

// Whether a list, map or colour profile name that the user types is taken. Its block
// header in the settings file ("[SPECIALMAP:name]") escapes line breaks and colons,
// but an older version of the program ends the name at a colon: a name with one is refused.
bool BlockName_Acceptable(const QString& name);

} // namespace Editors
