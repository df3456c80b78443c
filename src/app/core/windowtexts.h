#pragma once
// Window texts: the main window's own captions, headings, help tags and messages.
// Each has a key "Class.Name" and a built-in English text, and is fetched through
// Qt's translation lookup each time it is applied, so a translator installed in the
// application could replace it; without one the English text is returned unchanged.
// The page texts of the generated page are another matter (language.h).

#include <QString>

#include <span>

namespace WindowTexts {

struct Entry {
    const char* key;     // "WndStatistics.LocSelectGPX"
    const char* english; // UTF-8
};

// Every built-in window text, in a fixed order.
std::span<const Entry> Table();

// The framework's localized-string lookup: the text stored for the key in the
// language, else the default text. An empty language code means the user's current
// language, which is whatever translator the application has installed; no other
// language is carried, so any other code yields the default text.
QString Get_LocalizedString(const QString& key, const QString& defaultText,
                            const QString& languageCode = QString());

// The text of a key of the table through the lookup (key letter case ignored);
// the empty text for a key that has no built-in text.
QString Text(const QString& key, const QString& languageCode = QString());

// A row of the text-statistics check list: the accessor of its caption, the boolean
// setting it mirrors and the page text that labels the same row on the page.
struct ListRow {
    QString (*caption)(const QString& languageCode);
    const char* settingKey;
    const char* pageTextKey;
};

// Rows of the text-statistics list (section 15 settings), in list order.
std::span<const ListRow> TextSectionRows();

// Rows of the milestone list (section 4 settings): the row over all types, then
// one per cache type code 0 to 14.
struct MilestoneRow {
    int typeCode; // -1 for the row over all types
    const char* settingKey;
};
std::span<const MilestoneRow> MilestoneRows();

// Caption of a milestone row of one cache type: the caption text, one more blank and
// the type's display name ("Milestones for type:  Traditional").
QString MilestoneTypeCaption(const QString& typeDisplayName);

} // namespace WindowTexts

// The main window's texts: X(name, English text).
#define CACHELEDGER_WNDSTATISTICS_TEXTS(X) \
    /* Messages, prompts and help tags */ \
    X(LocErrorOpenGPX, "Error: can't open the my finds gpx file.") \
    X(Loc_Error_WrongFile, "Incorrect file: Please select the special 'my finds' gpx file as querys don't contain all finds. (Use the button 'Add to queue' below the main query list)") \
    X(Loc_Error_NoFinds, "Error: Can't find any log entry in the file.") \
    X(Loc_Warning_AttributeError, "Warning: Malformed gpx file. Some cache attribute ids are missing!") \
    X(LocErrorHomeMissing, "Distance calculation not possible without a home coordinate.") \
    X(Loc_Warning_HomeDate, "Note: The date for the first home should be older than your first cache find.") \
    X(LocErrorFileTooLong, "Error: The selected file has a length greater than 25kb!") \
    X(LocErrorSystemDate, "Warning: Please check your computers system date! An incorrect date may produce strange results in some calculations.") \
    X(LocWarnOwnDomainNeeded, "Please add your own domain for graphics in the settings window to use 3d bars or country maps.") \
    X(LocSelectGPX, "Please select your 'my finds' gpx file") \
    X(LocSelectFile, "Please select the file to be included") \
    X(LocSelectIncludeFile, "Select file (max. 25kb)") \
    X(LocSelectSection, "Select another section (not just the checkbox) on the left to access further settings in this half.") \
    X(LocSelectionSpecialCaches, "Select caches for the selected list:") \
    X(Loc_HELP_HomeDate, "This is the date since you are living at the position to the right. The first date should be older than your first find.") \
    \
    /* Section titles of the section list and its title column */ \
    X(Loc_Title_Section_01, "Headline") \
    X(Loc_Title_Section_02, "Yearly distribution") \
    X(Loc_Title_Section_03, "Monthly distribution") \
    X(Loc_Title_Section_04, "Milestones") \
    X(Loc_Title_Section_05, "Weekday & Container") \
    X(Loc_Title_Section_06, "Cachetypes") \
    X(Loc_Title_Section_07, "Difficulty & Terrain") \
    X(Loc_Title_Section_08, "Matrix: Difficulty/Terrain") \
    X(Loc_Title_Section_09, "Ownerlist") \
    X(Loc_Title_Section_10, "Map: World") \
    X(Loc_Title_Section_12, "Map: Europe") \
    X(Loc_Title_Section_13, "Countrylist") \
    X(Loc_Title_Section_14, "Distance distribution") \
    X(Loc_Title_Section_15, "Other text statistics") \
    X(Loc_Title_Section_16, "Personal header") \
    X(Loc_Title_Section_17, "Personal footer") \
    X(Loc_Title_Section_18, "Cachelists (FTF...)") \
    X(Loc_Title_Section_19, "Map: Own selection") \
    X(Loc_Title_Section_21, "Rating acc. D/T") \
    X(Loc_Title_Section_22, "Countrymaps") \
    X(Loc_Title_Section_23, "Matrix: Days cached") \
    X(Loc_Title_Section_24, "Graphics: Last 3 years") \
    X(Loc_Title_Section_25, "Free section 01") \
    X(Loc_Title_Section_26, "Matrix: Caches placed") \
    X(Loc_Title_Section_27, "Cache attributes") \
    X(Loc_Title_Section_28, "Statistics header") \
    X(Loc_Title_Section_29, "Free section 02") \
    X(Loc_Title_Section_30, "Free section 03") \
    X(Loc_Title_Section_31, "Matrix: Days placed") \
    X(Loc_Title_Section_32, "Badges: myGEOtools") \
    X(Loc_Title_Section_33, "Text file include") \
    X(Loc_Title_Section_34, "Free section 04") \
    X(Loc_Title_Section_35, "All founds iconlist") \
    X(Loc_Title_Section_36, "Shortest intervals") \
    X(Loc_Title_Section_37, "Oldest caches") \
    X(Loc_Title_Section_38, "All founds country list") \
    X(Loc_Title_Section_39, "Most difficult caches") \
    X(LocSection, "Section") \
    \
    /* Captions of the option controls and rows of their pop-up menus */ \
    X(Loc_GUI_Delete, "Delete") \
    X(Loc_GUI_GPXAutoImport, "Import last gpx file on start") \
    X(Loc_GUI_DateFormat, "Date format to use:") \
    X(Loc_GUI_UnitUsePlural, "Use plural when nickname is mentioned") \
    X(Loc_GUI_Distance, "Distance") \
    X(Loc_GUI_03_ShowDayBars, "Show days as opposing graph") \
    X(Loc_GUI_02_ShowNote, "Show note explaining the average calculation") \
    X(Loc_GUI_03_HideEmpty, "No graphics for years without a find") \
    X(Loc_GUI_ShowIconsCache, "Show icons in front of cache name:") \
    X(Loc_GUI_ShowTypeIcons, "Show icons in front of cachetypes:") \
    X(Loc_GUI_TwoColumn, "Show owners in two tables side by side") \
    X(Loc_GUI_TextSectionHeader, "Entries to be included in the text section:") \
    X(Loc_GUI_ShowTotals, "Show total sum for days and month") \
    X(Loc_GUI_24_PointsTotal, "clCachingPoints: Sum per month") \
    X(Loc_GUI_24_PointsAvg, "clCachingPoints: Average per month") \
    X(Loc_GUI_24_DifficultyAvg, "Difficulty: Average per month") \
    X(Loc_GUI_24_TerrainAvg, "Terrain: Average per month") \
    X(Loc_GUI_IconSize, "Select icon size used for attributes:") \
    X(Loc_GUI_HideZeroPoints, "Hide badges with 0 points/level") \
    X(Loc_GUI_BadgesHidePappe, "Hide badges with level 'Pappe'") \
    X(Loc_GUI_BigBadges, "Show bigger badges") \
    X(Loc_GUI_Add, "Add") \
    X(Loc_GUI_Modify, "Modify values") \
    X(Loc_GUI_Preset, "Preset:") \
    X(Loc_GUI_SelectManual, "Select manual below") \
    X(Loc_GUI_CenterLatitude, "Center (Lat.):") \
    X(Loc_GUI_Longitude, "Lon.:") \
    X(Loc_GUI_MapType, "Type:") \
    X(Loc_GUI_MapWidth, "Width (px):") \
    X(Loc_GUI_MapHeight, "Height:") \
    X(Loc_GUI_Grid, "Grid:") \
    X(Loc_GUI_GoogleAPIKey, "Own Google API Key for local oputput:") \
    X(Loc_GUI_MapAT, "AT - Austria") \
    X(Loc_GUI_MapCA, "CA - Canada") \
    X(Loc_GUI_MapCH, "CH - Swiss") \
    X(Loc_GUI_MapCY, "CY - Cypern") \
    X(Loc_GUI_MapDE, "DE - Germany") \
    X(Loc_GUI_MapES, "ES - Spain") \
    X(Loc_GUI_MapFR, "FR - France") \
    X(Loc_GUI_MapHU, "HU - Hungary") \
    X(Loc_GUI_MapJP, "JP - Japan") \
    X(Loc_GUI_MapSE, "SE - Sweden") \
    X(Loc_GUI_MapUK, "UK - United Kingdom") \
    X(Loc_GUI_Country, "Country") \
    X(Loc_GUI_Finds, "Finds") \
    X(Loc_GUI_ShowMapFirst, "Show maps first in front of lists") \
    X(Loc_GUI_SortList, "Sort list:") \
    X(Loc_GUI_Alphabetic, "Alphabetic states") \
    X(Loc_GUI_AccordingFinds, "According Finds") \
    X(Loc_GUI_ShowEmptyStates, "Show entry where state is missing") \
    X(Loc_GUI_MapColorPercent, "Color each state according finds") \
    X(Loc_GUI_ShowStatesBelowMap, "Show list of (federal) states below map") \
    X(Loc_GUI_MapCenter, "Country centroid:") \
    X(Loc_GUI_BelowList, "Below lists") \
    X(Loc_GUI_BelowMap, "Below maps") \
    X(Loc_GUI_BelowListMap, "Below lists and maps") \
    \
    /* Rows of the text-statistics and milestone lists */ \
    X(Loc_Lbx15_00_TotalCount, "Count of all caches found") \
    X(Loc_Lbx15_01_AverageCount, "Average overall") \
    X(Loc_Lbx15_02_SpanFinds, "Longest phase with a find") \
    X(Loc_Lbx15_03_SpanNoFinds, "Longest phase without a find") \
    X(Loc_Lbx15_03a_SpanLast, "Current phase") \
    X(Loc_Lbx15_04_MostFindsADay, "Most finds on a single day") \
    X(Loc_Lbx15_05_BestWeekend, "Best caching weekend") \
    X(Loc_Lbx15_06_BestWeek, "Best calendar week") \
    X(Loc_Lbx15_07_TotalDistance, "Total cache to cache distance") \
    X(Loc_Lbx15_08_CacheNearest, "Nearest find") \
    X(Loc_Lbx15_09_CacheFarthest, "Farthest find") \
    X(Loc_Lbx15_10_CacheMostNorth, "Northernmost find") \
    X(Loc_Lbx15_11_CacheMostSouth, "Southernmost find") \
    X(Loc_Lbx15_12_CacheMostWest, "Westernmost find") \
    X(Loc_Lbx15_13_CacheMostEast, "Easternmost find") \
    X(Loc_Lbx15_14_CacheCentroid, "Cache centroid") \
    X(Loc_Lbx15_15_CacheOldest, "Oldest cache found") \
    X(Loc_Lbx15_16_CacheNewest, "Newest cache found") \
    X(Loc_Lbx15_17_MostCacheTypes, "Most cache types within a day") \
    X(Loc_Lbx15_18_MostCountries, "Most countries within a day") \
    X(Loc_Lbx15_19_MostStates, "Most federal states within a day") \
    X(Loc_Lbx15_27_NotesWritten, "Notes written") \
    X(Loc_Lbx15_20_Logs01, "Logs written") \
    X(Loc_Lbx15_21_Logs02, "Shortest log (chars)") \
    X(Loc_Lbx15_22_Logs03, "Longest log (chars)") \
    X(Loc_Lbx15_23_LogLeastWords, "Shortest log (words)") \
    X(Loc_Lbx15_24_LogMostWords, "Longest log (words)") \
    X(Loc_Lbx15_25_LogCountEdited, "Count of logs edited") \
    X(Loc_Lbx15_26_Archived01, "Archived caches") \
    X(Loc_MilestonDisplay, "Show following milestones:") \
    X(Loc_Lbx04_00_MSOverall, "Milestones over all cache types") \
    X(Loc_Lbx04_00_MS, "Milestones for type: ") \
    \
    /* Window title, captions and labels of the three pages */ \
    X(LocWndTitle, "Cache Ledger Tool (CacheLedger)") \
    X(LocColors, "Color profile to be used:") \
    X(Loc_Profile, "Profile:") \
    X(Loc_EditProfiles, "Edit color profiles") \
    X(LocHomeCoordinates, "Home coordinates:") \
    X(LocDate, "Date") \
    X(LocAdd, "Add") \
    X(LocChange, "Change") \
    X(LocHomeDescription, "Format: 2000-12-31 and 50.123456 or N 50° 12.345") \
    X(LocFileOptions, "File options:") \
    X(LocUseLanguage, "Generate statistics in:") \
    X(LocAlignStats, "Align statistics inside profile:") \
    X(LocLeft, "Left") \
    X(LocCenter, "Center") \
    X(LocRight, "Right") \
    X(LocUnits, "Unit to be used:") \
    X(LocKilometer, "Kilometres") \
    X(LocMiles, "Miles") \
    X(LocDataReadIn, "Import GPX") \
    X(LocDataReadInNew, "Import new gpx") \
    X(LocImportNone, "Actual GPX: -none-") \
    X(LocActualGPX, "Actual GPX:") \
    X(LocPnlNext, "Next ->") \
    X(LocShow, "Show") \
    X(LocSettings, "Settings for the selected section:") \
    X(LocMoveSection, "Sections above can be reordered") \
    X(LocGenerateStats, "Generate statistics") \
    X(LocPnlBack, "<- Back") \
    X(LocFoundDate, "Date found") \
    X(LocCode, "Code") \
    X(LocFinds, "Finds") \
    X(LocCacheName, "Cache name") \
    X(LocSpecialLog, "Log entry for the above selected cache:") \
    \
    /* Captions on the option pages of the sections */ \
    X(LocIncludeVirtuals, "Include 'Virtual' caches") \
    X(LocIncludeLocationless, "Include 'Locationless (Reverse)' caches") \
    X(LocGeneralCountrySetting, "General setting for country maps and list:") \
    X(LocCountrieshowFlags, "Show country flags in front of names") \
    X(LocCountrieShowCountFinds, "Show number of finds for each country") \
    X(LocCountrieshowCountryNames, "Show name for countries below map") \
    X(LocUseGradient, "Use color gradients in the matrix") \
    X(LocShowCentroid, "Show centroid below table") \
    X(Loc_18_ShowArchived, "Show archived status in the table") \
    X(LocShowPoints, "Show clPoints for icons as gradient") \
    X(LocConcatDays, "Border around finds on same day") \
    X(LocPersonalSub, "Start with '$' for section, '#' for header and '-' for entry.  You can also use more or less any xhtml tag here.") \
    X(LocShowFindsCount, "Show count of finds and caches") \
    X(LocShowclCachingPoint, "Show clCachingPoint") \
    X(LocShowLastYears, "Only show the last 'x' years:") \
    X(LocAll, "All") \
    X(LocMilestoneDistance, "Create Milestones every:") \
    X(LocIncludeLast, "Include last found as milestone") \
    X(LocIncludeRepDigit, "Include repdigits as milestones") \
    X(LocSeperateTraditionals, "Seperate traditionals in list") \
    X(LocHideEmptyTypes, "Hide cachetypes not found") \
    X(LocSortEntry, "Sort list according number of finds") \
    X(LocShowCLCP, "Show clCachingPoints in table") \
    X(LocOwnersCount, "Count of Owners in list:") \
    X(LocOwnersAll, "Show other owners below list") \
    X(LocCountryWithoutFirst, "Seperate country with most finds") \
    X(LocIncludeTraveling, "Include traveling caches") \
    X(LocHideEmptyDistance, "Conflate empty entries at end of list") \
    X(LocNearestExact, "Show exact distance to nearest found") \
    X(LocShowDistances, "Show distances to caches") \
    X(LocWeeksStartSunday, "Weeks start at Sunday (Sun-Sat)") \
    X(LocListTitle, "Title of the list") \
    X(LocCount, "Count") \
    X(LocDelList, "Remove list") \
    X(LocAddList, "Add list") \
    X(LocEditSpecialList, "Edit this list") \
    X(LocLimitFTF, "Limit list to the latest 'x' FTFs:") \
    X(LocLimitEntries, "Limit own lists to latest 'x' entries:") \
    X(Loc_18_ShowDates, "Show distance in days in the table") \
    X(Loc18ShowDistances, "Show distance from home below table") \
    X(Loc_StateList, "Show list") \
    X(Loc_StateMap, "Show map") \
    X(LocAttrToShow, "Attributes to show in table") \
    X(LocHideEmptyAttributes, "Hide attributes not found") \
    X(LocHideNoAttributes, "Hide attributes showing 'no'") \
    X(LocNeed101, "Only available with a gpx version 1.0.1 file") \
    X(LocStatisticHeadSub, "This is your free text above the statistics. You can use any (x)html tag here.") \
    X(Loc_33_AnalyzeContent, "Analyse file content ($#- tags)") \
    X(Loc33HintText, "The selected file should only contain plain text that can be pasted into the profile page. It is possible to add html tags but check that they do not break the surrounding structure. If you activate the above option the content is searched for the special tags ($#-) allowed in the free section and the coresponding html structure will be created.") \
    X(LocHideEmpty, "Hide intervals not reached yet") \
    X(LocLimitOldest, "Limit list to the oldest x caches:") \
    X(LocLimitHardest, "Limit list to the x most difficult caches:")

// One accessor per main-window text, looked up under "WndStatistics." + its name.
namespace WndStatisticsTexts {
#define CACHELEDGER_DECLARE_TEXT(name, english) QString name(const QString& languageCode = QString());
CACHELEDGER_WNDSTATISTICS_TEXTS(CACHELEDGER_DECLARE_TEXT)
#undef CACHELEDGER_DECLARE_TEXT
} // namespace WndStatisticsTexts
