// The defaults of the 40 settings sections. They are the complete vocabulary of
// keys before a settings file is read; key spellings ("SeperateFirst", "ListEntrys",
// "ProxyAuthentification") are those of every existing settings file.

#include "app/core/language.h"
#include "model/appstate.h"
#include "settings/settings.h"

#include <initializer_list>

namespace {

struct Default {
    enum Kind { Bool, Int, Text } kind;
    const char16_t* key;
    bool flag = false;
    qint64 number = 0;
    const char16_t* text = u"";
};

Default B(const char16_t* key, bool value) { return {Default::Bool, key, value, 0, u""}; }
Default I(const char16_t* key, qint64 value) { return {Default::Int, key, false, value, u""}; }
Default S(const char16_t* key, const char16_t* value) { return {Default::Text, key, false, 0, value}; }

void apply(Settings& s, int section, std::initializer_list<Default> defaults)
{
    for (const Default& d : defaults) {
        const QString key = QString::fromUtf16(d.key);
        switch (d.kind) {
        case Default::Bool:
            s.Settings_Set_Boolean(section, key, d.flag);
            break;
        case Default::Int:
            s.Settings_Set_Integer(section, key, d.number);
            break;
        case Default::Text:
            s.Settings_Set_String(section, key, QString::fromUtf16(d.text));
            break;
        }
    }
}

// "Name" and "Enabled", which every page section starts with.
void head(Settings& s, int section, const char16_t* name, bool enabled)
{
    apply(s, section, {S(u"Name", name), B(u"Enabled", enabled)});
}

constexpr bool YES = true;
constexpr bool NO = false;

} // namespace

void AppState::Section_Init(Settings& s, int section)
{
    switch (section) {
    case 0:
        apply(s, 0, {
            B(u"Disable_GPXCheck", NO),
            B(u"Enable_FinderCheck", NO),
            S(u"DateFormat", u"DD. MMMM YYYY"),
            B(u"Disable_UploadWarning", NO),
            B(u"Disable_HTMLPreview", NO),
            S(u"GCLoginName", u""),
            S(u"GCLoginPW", u""),
            S(u"Language", BuiltInLanguageName),
            S(u"DistanceUnit", u"kilometres"),
            S(u"Align", u"center"),
            B(u"GPXAutoImport", NO),
            B(u"UpdateCheck", YES),
            S(u"InitialDirGPX", u""),
            S(u"InitialFileGPX", u""),
            S(u"InitialDirHTML", u""),
            S(u"UpdateLastCheck", u"2011-01-01"),
            S(u"UpdateInterval", u"Weekly"),
            B(u"ProxyEnabled", NO),
            S(u"ProxyURL", u"127.0.0.1"),
            S(u"ProxyPort", u"8080"),
            B(u"ProxyAuthentification", NO),
            S(u"ProxyUsername", u""),
            S(u"ProxyPassword", u""),
            S(u"GPXRequestLast", u"2000-01-01"),
            B(u"UserIsPremium", NO),
            B(u"Disable_AutoGPXDownload", NO),
            S(u"ColorProfile", u"Default_01"),
            B(u"FirstStartHelp", YES),
            B(u"UnitPlural", NO),
            B(u"UpdateCustomPathEnabled", NO),
            S(u"UpdateCustomPath", u""),
            B(u"GPXCustomPathEnabled", NO),
            S(u"GPXCustomPath", u""),
            B(u"GPXCopyInsteadMove", NO),
            B(u"OwnDomainEnabled", NO),
            S(u"OwnDomainPrefix", u""),
            B(u"QuickStatsBrowser", YES),
            B(u"Disable_PWSave", NO),
        });
        break;
    case 1:
        head(s, 1, u"StatsHeading", YES);
        apply(s, 1, {B(u"ShowFinds", YES), B(u"ShowPoints", YES)});
        break;
    case 2:
        head(s, 2, u"Yearly_Distribution", YES);
        apply(s, 2, {B(u"DaysAsGraph", NO), B(u"ShowNote", YES)});
        break;
    case 3:
        head(s, 3, u"Monthly_Distribution", YES);
        apply(s, 3, {I(u"YearLimit", 0), B(u"HideEmpty", YES), B(u"DaysAsGraph", NO)});
        break;
    case 4:
        head(s, 4, u"Milestones", YES);
        apply(s, 4, {
            I(u"Spacing", 100), B(u"IncludeLast", NO), B(u"ShowIcons", NO), I(u"IconSize", 0),
            B(u"ShowFlags", NO), B(u"ShowCentroid", NO),
            B(u"Enabled_MSOverall", YES),
            B(u"Enabled_MSTraditional", NO),
            B(u"Enabled_MSMulti", NO),
            B(u"Enabled_MSLetterbox", NO),
            B(u"Enabled_MSEvent", NO),
            B(u"Enabled_MSEarth", NO),
            B(u"Enabled_MSMystery", NO),
            B(u"Enabled_MSWebcam", NO),
            B(u"Enabled_MSVirtual", NO),
            B(u"Enabled_MSLocationless", NO),
            B(u"Enabled_MSMegaEvent", NO),
            B(u"Enabled_MSCITO", NO),
            B(u"Enabled_MSWherigo", NO),
            B(u"Enabled_MSGPSAdventures", NO),
            B(u"Enabled_MSLostFound", NO),
            B(u"Enabled_MSProjectAPE", NO),
            B(u"IncludeRepDigits", NO),
        });
        break;
    case 5:
        head(s, 5, u"Weekday_Container", YES);
        break;
    case 6:
        head(s, 6, u"Cachetype", YES);
        apply(s, 6, {B(u"SeperateFirst", NO), B(u"HideEmpty", YES), B(u"SortEntry", YES),
                     B(u"ShowIcons", NO), I(u"IconSize", 0), B(u"ShowCLCP", YES)});
        break;
    case 7:
        head(s, 7, u"Difficulty_Terrain", YES);
        break;
    case 8:
        head(s, 8, u"Matrix_Difficulty_Terrain", YES);
        apply(s, 8, {B(u"ColorGradient", YES), B(u"IncludeVirtual", YES), B(u"IncludeLocationless", YES)});
        break;
    case 9:
        head(s, 9, u"Owner", YES);
        apply(s, 9, {I(u"ListEntrys", 10), B(u"ShowOther", NO), B(u"TwoTables", YES)});
        break;
    case 10:
        head(s, 10, u"Map_World", YES);
        apply(s, 10, {B(u"ShowFlags", YES), B(u"ShowCountFinds", YES), B(u"ShowCountryNames", YES)});
        break;
    case 12:
        head(s, 12, u"Map_Europe", YES);
        apply(s, 12, {B(u"ShowFlags", YES), B(u"ShowCountFinds", YES), B(u"ShowCountryNames", YES)});
        break;
    case 13:
        head(s, 13, u"Countrylist", YES);
        apply(s, 13, {B(u"ShowFlags", YES), B(u"IncludeVirtual", YES), B(u"IncludeLocationless", YES),
                      B(u"SeperateFirst", NO)});
        break;
    case 14:
        head(s, 14, u"Distances", YES);
        apply(s, 14, {B(u"IncludeVirtual", YES), B(u"IncludeLocationless", YES),
                      B(u"IncludeTraveling", NO), B(u"ConflateEntries", YES)});
        break;
    case 15:
        head(s, 15, u"Text_Statistics", YES);
        apply(s, 15, {
            B(u"ShowDistance", YES), B(u"ExactDistance", NO), B(u"IncludeVirtual", YES),
            B(u"IncludeLocationless", YES), B(u"ShowIcons", NO), I(u"IconSize", 0),
            B(u"ShowFlags", NO), B(u"WeeksStartSunday", NO),
            B(u"Enabled_TotalCount", YES),
            B(u"Enabled_AverageCount", YES),
            B(u"Enabled_SpanFinds", YES),
            B(u"Enabled_SpanNoFinds", YES),
            B(u"Enabled_SpanLast", YES),
            B(u"Enabled_MostFindsADay", YES),
            B(u"Enabled_BestWeekend", YES),
            B(u"Enabled_BestWeek", YES),
            B(u"Enabled_TotalDistance", YES),
            B(u"Enabled_CacheNearest", YES),
            B(u"Enabled_CacheFarthest", YES),
            B(u"Enabled_CacheMostNorth", YES),
            B(u"Enabled_CacheMostSouth", YES),
            B(u"Enabled_CacheMostWest", YES),
            B(u"Enabled_CacheMostEast", YES),
            B(u"Enabled_CacheCentroid", YES),
            B(u"Enabled_CacheOldest", YES),
            B(u"Enabled_CacheNewest", YES),
            B(u"Enabled_MostCacheTypes", YES),
            B(u"Enabled_MostCountries", YES),
            B(u"Enabled_MostStates", YES),
            B(u"Enabled_Logs01", YES),
            B(u"Enabled_Logs02", YES),
            B(u"Enabled_Logs03", YES),
            B(u"Enabled_LogLeastWords", YES),
            B(u"Enabled_LogMostWords", YES),
            B(u"Enabled_LogCountEdited", YES),
            B(u"Enabled_NotesWritten", YES),
            B(u"Enabled_Archived01", YES),
        });
        break;
    case 16:
        head(s, 16, u"Personal_Header", YES);
        apply(s, 16, {S(u"Text", u"")});
        break;
    case 17:
        head(s, 17, u"Personal_Footer", YES);
        apply(s, 17, {S(u"Text", u"")});
        break;
    case 18:
        // No "Enabled": every special-cache list has its own switch.
        apply(s, 18, {
            S(u"Name", u"Special_Caches"),
            I(u"LastCheckedCache", 0), B(u"LimitList", YES), B(u"LimitOwnLists", YES),
            I(u"LimitEntrys", 5), I(u"LimitOwnEntrys", 5), B(u"ShowDates", NO), B(u"ShowIcons", NO),
            I(u"IconSize", 0), B(u"ShowFlags", NO), B(u"ShowCentroid", YES), B(u"ShowArchived", NO),
            B(u"ShowDistances", NO),
        });
        // The built-in list 0; the rest of the list record keeps what it holds.
        SpecialCacheListCount = 1;
        SpecialCacheListName[0] = QStringLiteral("FTF");
        SpecialCacheCount[0] = 0;
        break;
    case 19:
        head(s, 19, u"Map_Special", NO);
        apply(s, 19, {B(u"IncludeVirtual", YES), B(u"IncludeLocationless", YES),
                      B(u"UseOwnGoogleAPIKey", NO), S(u"GoogleAPIKey", u"")});
        break;
    case 21:
        head(s, 21, u"Cache_Ratings_DT", YES);
        break;
    case 22:
        head(s, 22, u"Special_Countries", NO);
        apply(s, 22, {
            B(u"IncludeVirtual", YES), B(u"IncludeLocationless", YES), B(u"SortList", YES),
            S(u"SortOrder", u"ALPHA"), B(u"ShowMissingStates", YES), B(u"ShowFlags", YES),
            B(u"ShowStatesBelowMap", YES), B(u"CalcMapCenter", NO), S(u"CalcCenterType", u"EXTRA"),
            B(u"MapColorPercent", YES), B(u"ShowMapFirst", NO),
        });
        break;
    case 23:
        head(s, 23, u"Matrix_FoundDate", YES);
        apply(s, 23, {B(u"ColorGradient", YES), B(u"ShowTotals", NO)});
        break;
    case 24:
        head(s, 24, u"3_Years_Graphics", NO);
        apply(s, 24, {B(u"PointsTotal", YES), B(u"PointsAvg", YES), B(u"DifficultyAvg", YES),
                      B(u"TerrainAvg", YES)});
        break;
    case 25:
        head(s, 25, u"Free_Section01", NO);
        apply(s, 25, {S(u"Text", u"")});
        break;
    case 26:
        head(s, 26, u"Matrix_PlacedDate", YES);
        apply(s, 26, {B(u"ColorGradient", YES), B(u"ShowTotals", NO)});
        break;
    case 27:
        head(s, 27, u"CacheAttributes", NO);
        // One character per attribute index 0..65: "X" chosen, "-" not.
        apply(s, 27, {B(u"HideEmpty", YES), B(u"HideNegative", NO), I(u"IconSize", 0),
                      S(u"AttributesOn",
                        u"--XXX-XXXXXX-X--XXXXXXX---------------XX---XX-XXXXXX-XXXX---XX-XXX")});
        break;
    case 28:
        head(s, 28, u"FreeTopHeader", NO);
        apply(s, 28, {S(u"Text", u"")});
        break;
    case 29:
        head(s, 29, u"Free_Section02", NO);
        apply(s, 29, {S(u"Text", u"")});
        break;
    case 30:
        head(s, 30, u"Free_Section03", NO);
        apply(s, 30, {S(u"Text", u"")});
        break;
    case 31:
        head(s, 31, u"Matrix_PlacedDays", NO);
        apply(s, 31, {B(u"ColorGradient", YES), B(u"ShowTotals", NO)});
        break;
    case 32:
        head(s, 32, u"Badges_MGT", NO);
        apply(s, 32, {B(u"HideZero", YES), B(u"HideBadgePappe", NO), B(u"BadgesShowBig", NO)});
        break;
    case 33:
        head(s, 33, u"Free_FileInclude01", NO);
        apply(s, 33, {S(u"FilePath", u""), S(u"FileName", u""), B(u"AnalyzeText", NO)});
        break;
    case 34:
        head(s, 34, u"Free_Section04", NO);
        apply(s, 34, {S(u"Text", u"")});
        break;
    case 35:
        head(s, 35, u"CacheType_List", NO);
        apply(s, 35, {B(u"ShowPoints", YES), B(u"ConcatDays", NO)});
        break;
    case 36:
        head(s, 36, u"ShortestTime_xFinds", NO);
        apply(s, 36, {B(u"HideEmpty", YES)});
        break;
    case 37:
        head(s, 37, u"OldestCaches_Found", NO);
        apply(s, 37, {I(u"LimitEntrys", 5), B(u"ShowCentroid", NO), B(u"ShowFlags", NO),
                      B(u"ShowIcons", YES), I(u"IconSize", 0), B(u"ShowArchived", YES)});
        break;
    case 38:
        head(s, 38, u"CacheCountry_List", NO);
        apply(s, 38, {B(u"ShowPoints", YES), B(u"ConcatDays", NO)});
        break;
    case 39:
        head(s, 39, u"HardestCaches_Found", NO);
        apply(s, 39, {I(u"LimitEntrys", 5), B(u"ShowCentroid", NO), B(u"ShowFlags", NO),
                      B(u"ShowIcons", YES), I(u"IconSize", 0), B(u"ShowArchived", YES)});
        break;
    default:
        // 11 and 20 are retired sections without defaults; nothing exists above 39.
        break;
    }
}
