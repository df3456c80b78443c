/*
 * Builds the main window's first 60 control records as one literal table and joins them with the
 * later records into the full table. Each record names its parent by that parent's .name and a
 * page of the parent's page panel, and in this table every parent is listed before its children.
 * The 60 records form two creation groups of 30 each: group 0 holds the general options page, and
 * group 1 holds the wizard buttons, page 2's frame and the first option pages. Each getter builds
 * its vector on its first call and hands out a reference that stays valid until the program ends.
 */
#include "windows/main/controlrecords.h"

namespace MainWindow {

using namespace Controls;

namespace {

// Builds the time-zone popup rows, one per string, in array order.
std::vector<Text> timeZoneRows()
{
    // There are 27 strings from "-12" to "+14"; counted from zero, entry 12 is "0". The array is
    // static, but each call builds a new vector from it.
    static const char* const zones[] = {"-12", "-11", "-10", "-9", "-8", "-7", "-6", "-5", "-4",
                                        "-3",  "-2",  "-1",  "0",  "+1", "+2", "+3", "+4", "+5",
                                        "+6",  "+7",  "+8",  "+9", "+10", "+11", "+12", "+13", "+14"};
    std::vector<Text> rows;
    // The array order is the row order, so inserting a value shifts the position of every later
    // row.
    for (const char* zone : zones)
        rows.push_back(lit(zone));
    return rows;
}

// Only firstControlRecords calls this, and its static keeps the result, so the table is built
// once.
std::vector<Record> makeFirstRecords()
{
    // These are short names for the two page panels most records hang from, and they must stay
    // equal to the .name of those panel records. PnlMain declares 3 pages, and its children here
    // use pages 1 to 3.
    const char* main = "PnlMain";
    // The option page panel declares 37 pages; the records here use pages 2, 5 to 7 and 9 to 13 of
    // it.
    const char* options = "PnlSectionControl";
    // Designated initializers must name the Record fields in their declared order, or the code
    // does not compile, and a field left out takes its default. A child's .rect uses the same
    // coordinates as its container's .rect, not offsets into it: GroupBox6 starts at x 350 and is
    // 300 wide, and its popup starts at x 438 and is 200 wide, which fits only if both count from
    // the same origin. Records that share a name, such as the three Rbt_00_Align buttons, differ
    // by .index.
    return {
        // Group 0: the page panel, page 1 (general options) and the title of page 3.
        {.kind = Kind::PagePanel, .name = "PnlMain", .rect = {0, 0, 670, 530}, .anchors = L | T | R | B,
         .panelCount = 3},
        {.kind = Kind::GroupBox, .name = "GroupBox6", .parent = main, .page = 1, .rect = {350, 14, 300, 94},
         .anchors = L | T | R, .text = loc("LocColors"), .tabIndex = 10},
        {.kind = Kind::PopupMenu, .name = "PumColorProfileSelect", .parent = "GroupBox6", .page = 1,
         .rect = {438, 38, 200, 24}, .tabIndex = 0},
        {.kind = Kind::Label, .name = "StaticText52", .parent = "GroupBox6", .page = 1, .rect = {358, 39, 72, 20},
         .text = loc("Loc_Profile"), .tabIndex = 1, .align = Align::Right},
        {.kind = Kind::PushButton, .name = "BtnEditColorProfile", .parent = "GroupBox6", .page = 1,
         .rect = {438, 65, 200, 22}, .text = loc("Loc_EditProfiles"), .tabIndex = 2},
        {.kind = Kind::GroupBox, .name = "GroupBox3", .parent = main, .page = 1, .rect = {16, 14, 310, 180},
         .text = loc("LocHomeCoordinates"), .tabIndex = 8},
        {.kind = Kind::ListBox, .name = "LbxHomePosition", .parent = "GroupBox3", .page = 1,
         .rect = {24, 36, 294, 64}, .anchors = L | T | R, .tabIndex = 0, .textSize = 10,
         .rows = {loc("LocDate"), lit("Latitude"), lit("Longitude"), lit("TZ")}, .columnCount = 4,
         .columnWidths = "80,*,*,50", .hasHeading = true, .columnsResizable = true},
        {.kind = Kind::PushButton, .name = "BtnHomeDelete", .parent = "GroupBox3", .page = 1,
         .rect = {24, 152, 94, 22}, .text = loc("Loc_GUI_Delete"), .tabIndex = 1, .enabled = false},
        {.kind = Kind::TextField, .name = "EdfHomeDate", .parent = "GroupBox3", .page = 1, .rect = {24, 102, 78, 24},
         .tabIndex = 2, .help = loc("Loc_HELP_HomeDate"), .cue = lit("1999-12-31"), .textSize = 10},
        {.kind = Kind::TextField, .name = "EdfHomeLat", .parent = "GroupBox3", .page = 1, .rect = {106, 102, 78, 24},
         .tabIndex = 3, .textSize = 10},
        {.kind = Kind::TextField, .name = "EdfHomeLon", .parent = "GroupBox3", .page = 1, .rect = {186, 102, 78, 24},
         .tabIndex = 4, .textSize = 10},
        {.kind = Kind::PushButton, .name = "BtnHomeAdd", .parent = "GroupBox3", .page = 1,
         .rect = {214, 152, 104, 22}, .anchors = L | T | R, .text = loc("LocAdd"), .tabIndex = 5,
         .enabled = false},
        {.kind = Kind::Label, .name = "StaticText8", .parent = "GroupBox3", .page = 1, .rect = {24, 130, 283, 18},
         .text = loc("LocHomeDescription"), .tabIndex = 6, .textSize = 9, .align = Align::Centre,
         .multiline = true},
        {.kind = Kind::PopupMenu, .name = "PumHomeTZ", .parent = "GroupBox3", .page = 1, .rect = {268, 105, 50, 20},
         .tabIndex = 7, .listIndex = 12, .textSize = 10, .rows = timeZoneRows()},
        {.kind = Kind::GroupBox, .name = "GroupBox5", .parent = main, .page = 1, .rect = {16, 206, 310, 90},
         .text = loc("LocFileOptions"), .tabIndex = 9},
        {.kind = Kind::Label, .name = "StaticText5", .parent = "GroupBox5", .page = 1, .rect = {24, 234, 141, 20},
         .text = loc("LocUseLanguage"), .tabIndex = 0, .align = Align::Right},
        {.kind = Kind::PopupMenu, .name = "PumLanguage", .parent = "GroupBox5", .page = 1,
         .rect = {170, 232, 148, 24}, .anchors = L | T | R, .tabIndex = 1, .listIndex = 1,
         .rows = {lit("English")}},
        {.kind = Kind::CheckBox, .name = "Chk_00_GPXAutoImport", .parent = "GroupBox5", .page = 1,
         .rect = {24, 264, 293, 20}, .anchors = L | T | R, .text = loc("Loc_GUI_GPXAutoImport"), .tabIndex = 2},
        {.kind = Kind::GroupBox, .name = "GrpAlignStats", .parent = main, .page = 1, .rect = {350, 118, 300, 60},
         .anchors = L | T | R, .text = loc("LocAlignStats"), .tabIndex = 11},
        {.kind = Kind::RadioButton, .name = "Rbt_00_Align", .index = 0, .parent = "GrpAlignStats", .page = 1,
         .rect = {358, 146, 90, 22}, .text = loc("LocLeft"), .tabIndex = 0},
        {.kind = Kind::RadioButton, .name = "Rbt_00_Align", .index = 1, .parent = "GrpAlignStats", .page = 1,
         .rect = {455, 146, 90, 22}, .text = loc("LocCenter"), .tabIndex = 1},
        {.kind = Kind::RadioButton, .name = "Rbt_00_Align", .index = 2, .parent = "GrpAlignStats", .page = 1,
         .rect = {551, 146, 90, 22}, .text = loc("LocRight"), .tabIndex = 2},
        {.kind = Kind::GroupBox, .name = "GrpAlignStats1", .parent = main, .page = 1, .rect = {350, 258, 300, 84},
         .anchors = L | T | R, .text = loc("LocUnits"), .tabIndex = 12},
        {.kind = Kind::RadioButton, .name = "Rbt_00_DistanceUnit", .index = 0, .parent = "GrpAlignStats1",
         .page = 1, .rect = {358, 286, 130, 22}, .text = loc("LocKilometer"), .tabIndex = 0},
        {.kind = Kind::RadioButton, .name = "Rbt_00_DistanceUnit", .index = 1, .parent = "GrpAlignStats1",
         .page = 1, .rect = {502, 286, 130, 22}, .text = loc("LocMiles"), .tabIndex = 1},
        {.kind = Kind::CheckBox, .name = "Chk_00_UnitPlural", .parent = "GrpAlignStats1", .page = 1,
         .rect = {358, 316, 280, 20}, .anchors = L | T | R, .text = loc("Loc_GUI_UnitUsePlural"), .tabIndex = 2},
        {.kind = Kind::Label, .name = "SttSectionSpecialCache", .parent = main, .page = 3, .rect = {8, 8, 267, 22},
         .text = loc("LocSelectionSpecialCaches"), .align = Align::Right},
        {.kind = Kind::PushButton, .name = "BtnImportGPX", .parent = main, .page = 1, .rect = {330, 492, 158, 22},
         .anchors = R | B, .text = loc("LocDataReadIn"), .tabIndex = 13},
        {.kind = Kind::PushButton, .name = "BtnPnlNext1", .parent = main, .page = 1, .rect = {502, 492, 158, 22},
         .anchors = R | B, .text = loc("LocPnlNext"), .tabIndex = 14, .enabled = false, .isDefault = true},
        // Ends one pixel short of the design's 315, left of "Import GPX" instead of under it.
        {.kind = Kind::Label, .name = "SttImportStatus", .parent = main, .page = 1, .rect = {16, 491, 314, 24},
         .anchors = L | R | B, .text = loc("LocImportNone"), .tabIndex = 15, .align = Align::Centre,
         .textColor = 0x800000},

        // Group 1: wizard buttons, the frame of page 2, the date format, the first options.
        {.kind = Kind::PushButton, .name = "BtnPnlBack3", .parent = main, .page = 2, .rect = {328, 492, 158, 22},
         .anchors = R | B, .text = loc("LocPnlBack"), .tabIndex = 4},
        {.kind = Kind::PushButton, .name = "BtnPnlBack31", .parent = main, .page = 3, .rect = {500, 494, 158, 24},
         .anchors = R | B, .text = loc("LocPnlBack"), .tabIndex = 5, .isDefault = true},
        {.kind = Kind::PushButton, .name = "BtnCreateStats", .parent = main, .page = 2, .rect = {498, 492, 158, 22},
         .anchors = R | B, .text = loc("LocGenerateStats"), .tabIndex = 5, .isDefault = true},
        {.kind = Kind::Label, .name = "StaticText30", .parent = main, .page = 2, .rect = {278, 8, 380, 22},
         .text = loc("LocSettings"), .tabIndex = 6},
        {.kind = Kind::Separator, .name = "Separator1", .parent = main, .page = 2, .rect = {278, 480, 380, 4},
         .anchors = L | R | B, .tabIndex = 7},
        {.kind = Kind::Separator, .name = "Separator2", .parent = main, .page = 2, .rect = {278, 30, 380, 4},
         .tabIndex = 8},
        {.kind = Kind::Label, .name = "SttListName", .parent = main, .page = 3, .rect = {281, 8, 287, 22},
         .anchors = L | T | R, .text = lit("No List"), .tabIndex = 6, .visible = false},
        {.kind = Kind::Label, .name = "StaticText31", .parent = main, .page = 2, .rect = {12, 470, 260, 20},
         .anchors = L | B, .text = loc("LocMoveSection"), .tabIndex = 9, .textSize = 10, .align = Align::Centre},
        {.kind = Kind::GroupBox, .name = "GroupBox16", .parent = main, .page = 1, .rect = {350, 188, 300, 60},
         .anchors = L | T | R, .text = loc("Loc_GUI_DateFormat"), .tabIndex = 16},
        {.kind = Kind::Label, .name = "StaticText26", .parent = "GroupBox16", .page = 1, .rect = {357, 217, 70, 20},
         .text = lit("Format:"), .tabIndex = 0, .align = Align::Right},
        {.kind = Kind::PopupMenu, .name = "Pum_0_DateFormat", .parent = "GroupBox16", .page = 1,
         .rect = {439, 215, 201, 24}, .tabIndex = 1, .listIndex = 1,
         .rows = {lit("DD. MMMM YYYY"), lit("DD.MM.YYYY"), lit("DD/MM/YYYY"), lit("MM/DD/YYYY"), lit("YYYY/MM/DD"),
                  lit("YYYY-MM-DD")}},
        {.kind = Kind::ListBox, .name = "LbxSectionOrder", .parent = main, .page = 2, .rect = {12, 8, 260, 460},
         .anchors = L | T | B, .tabIndex = 0, .rows = {loc("LocShow"), loc("LocSection")}, .columnCount = 2,
         .columnWidths = "50,*", .hasHeading = true, .dragReorder = true},
        {.kind = Kind::PagePanel, .name = "PnlSectionControl", .parent = main, .page = 2,
         .rect = {278, 30, 380, 444}, .anchors = L | T | R | B, .tabIndex = 10, .panelCount = 37},
        {.kind = Kind::CheckBox, .name = "Chk_08_IncludeVirtual", .parent = options, .page = 5,
         .rect = {284, 68, 286, 22}, .text = loc("LocIncludeVirtuals"), .tabIndex = 0},
        {.kind = Kind::CheckBox, .name = "Chk_08_ColorGradient", .parent = options, .page = 5,
         .rect = {284, 38, 286, 22}, .text = loc("LocUseGradient"), .tabIndex = 1},
        {.kind = Kind::CheckBox, .name = "Chk_09_ShowOther", .parent = options, .page = 6,
         .rect = {284, 98, 359, 22}, .anchors = L | T | R, .text = loc("LocOwnersAll"), .tabIndex = 0},
        {.kind = Kind::Label, .name = "StaticText7", .parent = options, .page = 6, .rect = {518, 39, 84, 19},
         .anchors = L | T | R, .text = lit("(min. 2)"), .tabIndex = 1, .textSize = 10},
        // The help tag names the bounds that the field stores.
        {.kind = Kind::TextField, .name = "Edf_09_ListEntrys", .parent = options, .page = 6,
         .rect = {462, 37, 50, 24}, .tabIndex = 2, .help = lit("2 - 100"), .limitText = 3},
        {.kind = Kind::Label, .name = "StaticText6", .parent = options, .page = 6, .rect = {284, 38, 172, 20},
         .text = loc("LocOwnersCount"), .tabIndex = 3, .align = Align::Right},
        {.kind = Kind::CheckBox, .name = "Chk_10_ShowFlags", .parent = options, .page = 7,
         .rect = {284, 38, 286, 22}, .text = loc("LocCountrieshowFlags"), .tabIndex = 0},
        {.kind = Kind::CheckBox, .name = "Chk_12_ShowFlags", .parent = options, .page = 9,
         .rect = {284, 38, 286, 22}, .text = loc("LocCountrieshowFlags"), .tabIndex = 0},
        {.kind = Kind::CheckBox, .name = "Chk_13_ShowFlags", .parent = options, .page = 10,
         .rect = {284, 68, 286, 22}, .text = loc("LocCountrieshowFlags"), .tabIndex = 1},
        {.kind = Kind::CheckBox, .name = "Chk_14_IncludeVirtual", .parent = options, .page = 11,
         .rect = {284, 38, 286, 22}, .text = loc("LocIncludeVirtuals"), .tabIndex = 0},
        {.kind = Kind::CheckBox, .name = "Chk_13_SeperateFirst", .parent = options, .page = 10,
         .rect = {284, 38, 286, 22}, .text = loc("LocCountryWithoutFirst"), .tabIndex = 2},
        {.kind = Kind::TextArea, .name = "Edf_16_Text", .parent = options, .page = 12, .rect = {284, 38, 366, 394},
         .anchors = L | T | R | B, .tabIndex = 0},
        {.kind = Kind::Label, .name = "StaticText3", .parent = options, .page = 12, .rect = {284, 436, 366, 34},
         .anchors = L | R | B, .text = loc("LocPersonalSub"), .tabIndex = 1, .textSize = 10,
         .align = Align::Centre, .multiline = true},
        {.kind = Kind::Label, .name = "StaticText4", .parent = options, .page = 13, .rect = {284, 436, 366, 34},
         .anchors = L | R | B, .text = loc("LocPersonalSub"), .tabIndex = 0, .textSize = 10,
         .align = Align::Centre, .multiline = true},
        {.kind = Kind::TextArea, .name = "Edf_17_Text", .parent = options, .page = 13, .rect = {284, 38, 366, 394},
         .anchors = L | T | R | B, .tabIndex = 1},
        {.kind = Kind::PopupMenu, .name = "Pum_03_YearLimit", .parent = options, .page = 2,
         .rect = {504, 37, 80, 24}, .tabIndex = 0, .listIndex = 0,
         .rows = {loc("LocAll"), lit("1"), lit("2"), lit("3"), lit("4"), lit("5"), lit("6"), lit("7"), lit("8"),
                  lit("9"), lit("10")}},
        {.kind = Kind::Label, .name = "StaticText1", .parent = options, .page = 2, .rect = {284, 38, 208, 20},
         .text = loc("LocShowLastYears"), .tabIndex = 1, .align = Align::Right},
    };
}

} // namespace

// Every call returns the same vector; the first call builds it, and C++ builds a function-local
// static only once, even when first calls happen concurrently.
const std::vector<Record>& firstControlRecords()
{
    static const std::vector<Record> records = makeFirstRecords();
    return records;
}

// The full table copies the first records rather than referring to them: firstControlRecords and
// this table hold separate vectors. Entries 0 to 59 here are the first table's records in the same
// order, and the later records start at 60.
const std::vector<Record>& allControlRecords()
{
    // The lambda runs once, when the static is first reached, and the vector it returns
    // initializes records.
    static const std::vector<Record> records = [] {
        std::vector<Record> all = firstControlRecords();
        // The later records go after the first ones, which keeps the creation order with each
        // container ahead of its controls.
        const std::vector<Record>& later = laterControlRecords();
        // insert copies the range, and all is itself a copy, so neither source vector changes.
        all.insert(all.end(), later.begin(), later.end());
        return all;
    }();
    return records;
}

} // namespace MainWindow
