/*
 * Supplies the built-in English page texts as a static array of name/text pairs and hands them out
 * through EnglishPageTexts as a span. Any HTML inside a text, such as bold tags, links or the
 * table cells of Sec10MonthList, is part of the text. Some texts hold a whole list in one string:
 * Sec20DayList and Sec20ContainerList separate items with a comma alone, while Sec21Ratings uses a
 * comma and a blank. A placeholder may appear more than once in one text, as #LAT# and #LON# do in
 * Sec70CentroidR.
 */
#include "app/core/language.h"

#include <iterator>

// The English page texts. Blanks at either end and double blanks inside belong to
// the texts; placeholders are names between two "#". A key followed by "PL" is the
// wording for a nickname used as a plural.

namespace {

// The section comments give statistic section numbers, but the keys carry their own codes: section
// 2 uses Sec05 and section 3 uses Sec10. Find a text by its key, not by its section number. R1 and
// R2 endings pair a kilometre version with a mile version. Sec70BestWeekR starts the week on
// Monday, while Sec70BestWeekR2 starts it on Sunday. Some PL rows match their singular form word
// for word, such as Sec15Prediction01PL, yet still have their own row. Sec50Footer1 and
// CountriesCount1 state their figures as fixed text, and Sec08Footer and Sec23Footer fix their
// totals, while Sec26Footer takes #TOTAL#.
const PageTextDefault kEnglishPageTexts[] = {
    // Page header and footer.
    {"HeaderMain", "#NICKNAME# has a total of #COUNTFOUND# finds at #COUNTCACHE# different geocaches since #DATE#"},
    {"HeaderMainPL", "#NICKNAME# have a total of #COUNTFOUND# finds at #COUNTCACHE# different geocaches since #DATE#"},
    {"HeaderDate", "Statistics generated on #DATE2# with data from #DATE1#"},

    // Section 2: yearly distribution.
    {"Sec05Header", "Finds by year"},
    {"Sec05Text01", "Total number of finds"},
    {"Sec05Text02", "Days with a find"},
    {"Sec05Text03", "Average finds per caching day"},
    {"Sec05Text04", "Average finds per day"},
    {"Sec05Text05", "Average finds per week"},
    {"Sec05Text06", "Average finds per month"},
    {"Sec05Text07", "Average finds per year"},
    {"Sec05CacheDays", "Caching days:"},
    {"Sec02AverageNote", "*The 'Average' is an projected average taking into account the exact timespan between first caching day and gpx file date.<br />Example: If you started caching a week ago with 1 find the projected average will be 52 finds/year (1 per week)."},
    {"Year", "Year"},

    // Section 3: monthly distribution.
    {"Sec10Header", "Finds by month"},
    {"Sec10NoFounds", "No finds in this year"},
    {"Sec10Text01", "Total number of finds"},
    {"Sec10Text02", "Days with a find"},
    {"Sec10Text03", "Average finds per caching day"},
    {"Sec10Text04", "Average finds per day"},
    {"Sec10Text05", "Average finds per week"},
    {"Sec10Text06", "Average finds per month"},
    {"Sec10CacheDays", "Caching days:"},
    {"Month", "Month"},

    // Section 4: milestones.
    {"Sec15Header", "Milestones"},
    {"Sec15Milestone", "Milestone"},
    {"Sec15Prediction01", "#NICKNAME#  should reach the milestone <b>'#MILESTONE#'</b> on <b>#DATE#</b>. This is equal to <b>#DAYS#</b> days or <b>#CACHEDAYS# caching days</b>*"},
    {"Sec15Prediction01PL", "#NICKNAME#  should reach the milestone <b>'#MILESTONE#'</b> on <b>#DATE#</b>. This is equal to <b>#DAYS#</b> days or <b>#CACHEDAYS# caching days</b>*"},
    {"Sec15Prediction02", "The milestone <b>'#MILESTONE#'</b> should be reached on <b>#DATE#</b>. This is equal to <b>#DAYS#</b> days or <b>#CACHEDAYS# caching days</b>*"},
    {"Sec15PredictionFooter", "*Predicted values based on actual caching history"},

    // Section 5: weekday and container.
    {"Sec20Header", "Finds by weekday"},
    {"Sec20DayList", "Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday"},
    {"Sec20Footer01", "Weekday to weekend = <b>#WEEK#</b> (#PWEEK#) to <b>#WEEKEND#</b> (#PWEEKEND#)"},
    {"Sec20Header2", "Finds by container"},
    {"Sec20ContainerList", "Micro,Small,Regular,Large,Virtual,Not chosen,Other"},
    {"Sec20Footer02", "Normal to other = <b>#NORMAL#</b> (#PNORMAL#) to <b>#OTHER#</b> (#POTHER#)"},
    {"Sec20Footer03", "Finds with unknown container type: "},
    {"Weekday", "Weekday"},
    {"Container", "Container"},

    // Sections 6, 7 and 8: cache types, difficulty and terrain, difficulty/terrain matrix.
    {"Sec25Header", "Finds by cachetype"},
    {"Sec25Others", "Other types"},
    {"Sec25Breakdown", "Breakdown of the other cachetypes"},
    {"Sec30Header", "Finds by difficulty"},
    {"Sec30Header2", "Finds by terrain"},
    {"Sec30Average", "Average difficulty: "},
    {"Sec30Average2", "Average terrain: "},
    {"Sec08Header", "Difficulty / terrain matrix"},
    {"Sec08Footer", "#NICKNAME# has found <b>#COUNT#</b> out of <b>81</b> possible D/T combinations (<b>#PERCENT#</b>)."},
    {"Sec08FooterPL", "#NICKNAME# have found <b>#COUNT#</b> out of <b>81</b> possible D/T combinations (<b>#PERCENT#</b>)."},

    // Section 9: owners.
    {"Sec40Header", "Finds by cache owner ( top #NUMBER# )"},
    {"Sec40Footer1", "#NICKNAME# has also found <b>#COUNT#</b> caches placed by these <b>#NUMBER#</b> owners: "},
    {"Sec40Footer1PL", "#NICKNAME# have also found <b>#COUNT#</b> caches placed by these <b>#NUMBER#</b> owners: "},
    {"Sec40Footer2", "#NICKNAME# has also found <b>#COUNT#</b> caches (#PERCENT#) placed by another <b>#NUMBER#</b> owners."},
    {"Sec40Footer2PL", "#NICKNAME# have also found <b>#COUNT#</b> caches (#PERCENT#) placed by another <b>#NUMBER#</b> owners."},
    {"Owner", "Owner"},

    // Sections 10, 12 and 13: world map, Europe map, country list.
    {"Sec45Header", "Finds around the world"},
    {"Sec50Header", "Finds in Europe"},
    {"Sec50Footer1", "#NICKNAME# successfully searched in <b>1</b> european country (1.75%)."},
    {"Sec50Footer1PL", "#NICKNAME# successfully searched in <b>1</b> european country (1.75%)."},
    {"Sec50Footer2", "#NICKNAME# successfully searched in <b>#COUNT#</b> european countries (#PERCENT#)."},
    {"Sec50Footer2PL", "#NICKNAME# successfully searched in <b>#COUNT#</b> european countries (#PERCENT#)."},
    {"Sec60Header1", "Finds per country"},
    {"Sec60Header2", "Country with the most finds"},
    {"Sec60Header3", "Finds in other countries"},
    {"CountriesCount1", "#NICKNAME# has successfully searched in <b>1</b> country (0.44%)."},
    {"CountriesCount1PL", "#NICKNAME# have successfully searched in <b>1</b> country (0.44%)."},
    {"CountriesCount2", "#NICKNAME# has successfully searched in <b>#COUNT#</b> countries (#PERCENT#)."},
    {"CountriesCount2PL", "#NICKNAME# have successfully searched in <b>#COUNT#</b> countries (#PERCENT#)."},

    // Section 14: distance from home.
    {"Sec65Header", "Finds by distance from home"},
    {"Sec65AverageKm", "#NICKNAME# has searched at an average distance of <b>#DISTANCE#</b> kilometres from home."},
    {"Sec65AverageKmPL", "#NICKNAME# have searched at an average distance of <b>#DISTANCE#</b> kilometres from home."},
    {"Sec65AverageMiles", "#NICKNAME# has searched in an average distance of <b>#DISTANCE#</b> miles."},
    {"Sec65AverageMilesPL", "#NICKNAME# have searched in an average distance of <b>#DISTANCE#</b> miles."},
    {"Sec65Note", "Note: A total of <b>#COUNT#</b> caches not included due to missing home coordinates."},
    {"Km", "Km"},
    {"Miles", "Miles"},

    // Section 15: other text statistics, captions.
    {"Sec70CountAllCachesL", "Count of all caches found:"},
    {"Sec70AverageL", "Average overall:"},
    {"Sec70PhaseCachingL", "Longest phase with a find:"},
    {"Sec70PhasePauseL", "Longest phase without a find:"},
    {"Sec70PhaseLastL", "Current phase:"},
    {"Sec70MostDayL", "Most finds on a single day:"},
    {"Sec70MostCacheTypesL", "Most cache types within a day:"},
    {"Sec70MostCountriesL", "Most countries within a day:"},
    {"Sec70MostStatesL", "Most federal states within a day:"},
    {"Sec70BestWeekendL", "Best caching weekend:"},
    {"Sec70BestWeekL", "Best calendar week:"},
    {"Sec70TotalDistanceL", "Total cache to cache distance:"},
    {"Sec70FoundNearestL", "Nearest find:"},
    {"Sec70FoundFarthestL", "Farthest find:"},
    {"Sec70FoundMostNorthernL", "Northernmost find:"},
    {"Sec70FoundMostSouthernL", "Southernmost find:"},
    {"Sec70FoundMostWesternL", "Westernmost find:"},
    {"Sec70FoundMostEasternL", "Easternmost find:"},
    {"Sec70CacheOldestL", "Oldest cache found:"},
    {"Sec70CacheNewestL", "Newest cache found:"},
    {"Sec70LogsWrittenL", "Logs written:"},
    {"Sec70NotesWrittenL", "Notes written:"},
    {"Sec70LogShortestL", "Shortest log (chars):"},
    {"Sec70LogLongestL", "Longest log (chars):"},
    {"Sec70LogShortestWordsL", "Shortest log (words):"},
    {"Sec70LogLongestWordsL", "Longest log (words):"},
    {"Sec70ArchivedL", "Archived caches:"},
    {"Sec70LogCountEdited", "Count of logs edited:"},

    // Section 15: other text statistics, values.
    {"Sec70Header", "Other statistics"},
    {"Sec70CountAllCachesR", "<b>#COUNTFOUND#</b> found on <b>#COUNTDAYS#</b> caching days with <b>#DAYSTOTAL#</b> days total (#PERCENTCACHING# caching days)."},
    {"Sec70AverageR", "<b>#PERCACHINGDAY#</b> finds per caching day, <b>#PERDAY#</b> per day, <b>#PERWEEK#</b> per week and <b>#PERMONTH#</b> per month."},
    {"Sec70PhaseR", "<b>#DAYS#</b> days from <b>#START#</b> to <b>#END#</b>"},
    {"Sec70LastRunR", "Find phase: <b>#DAYS#</b> days from <b>#START#</b> to <b>#END#</b>"},
    {"Sec70LastPauseR", "Pause phase: <b>#DAYS#</b> days from <b>#START#</b> to <b>#END#</b>"},
    {"Sec70MostDayR", "<b>#COUNT#</b> finds on <b>#DAY#</b>"},
    {"Sec70MostCacheTypesR", "<b>#COUNT#</b> different cache types on <b>#DATE#</b>"},
    {"Sec70MostCountriesR", "<b>#COUNT#</b> different countries on <b>#DATE#</b>"},
    {"Sec70MostStatesR", "<b>#COUNT#</b> different federal states on <b>#DATE#</b>"},
    {"Sec70BestWeekendR", "<b>#COUNT#</b> found on Saturday <b>#START#</b> and Sunday <b>#END#</b>"},
    {"Sec70BestWeekR", "<b>#COUNT#</b> found from Monday <b>#START#</b> to Sunday <b>#END#</b>"},
    {"Sec70BestWeekR2", "<b>#COUNT#</b> found from Sunday <b>#START#</b> to Saturday <b>#END#</b>"},
    {"Sec70TotalDistanceR1", "<b>#DISTANCE#</b> km"},
    {"Sec70TotalDistanceR2", "<b>#DISTANCE#</b> miles"},
    {"Sec70FoundDistanceR1", "<b>#DISTANCE#</b> Km, #CACHE# (<a href='#URL#' target='_blank'>#CODE#</a>)"},
    {"Sec70FoundDistanceR2", "<b>#DISTANCE#</b> miles, #CACHE# (<a href='#URL#' target='_blank'>#CODE#</a>)"},
    {"Sec70FoundMostPositionR", "<b> #POSITION#</b>, #CACHE# (<a href='#URL#' target='_blank'>#CODE#</a>)"},
    {"Sec70CacheDateR", "Cache placed on <b>#DATE#</b> (#DAYS# days old): #CACHE# (<a href='#URL#' target='_blank'>#CODE#</a>)"},
    {"Sec70LogsWrittenR", "<b>#COUNT#</b> logs - Chars: <b>#LENGTH#</b> total &amp; <b>#AVERAGE#</b> average - Words: <b>#LENGTHW#</b> total &amp; <b>#AVERAGEW#</b> average."},
    {"Sec70NotesWrittenR", "<b>#COUNT#</b> notes - Chars: <b>#LENGTH#</b> total &amp; <b>#AVERAGE#</b> average - Words: <b>#LENGTHW#</b> total &amp; <b>#AVERAGEW#</b> average."},
    {"Sec70LogDetailR", "<b>#COUNT#</b> chars at #CACHE# (<a href='#URL#' target='_blank'>#CODE#</a>): <a href='#LOGURL#' target='_blank'>Show log</a>"},
    {"Sec70LogDetailWords1R", "<b>#COUNT#</b> word at #CACHE# (<a href='#URL#' target='_blank'>#CODE#</a>): <a href='#LOGURL#' target='_blank'>Show log</a>"},
    {"Sec70LogDetailWordsxR", "<b>#COUNT#</b> words at #CACHE# (<a href='#URL#' target='_blank'>#CODE#</a>): <a href='#LOGURL#' target='_blank'>Show log</a>"},
    {"Sec70ArchivedR", "<b>#COUNT#</b> (#PERCENT#)"},

    // Section 18: special-cache lists.
    {"Sec12FTFLimit", "Note: Only the #COUNT# last entries are displayed below (#TOTAL# total)."},
    {"Sec12FarthestR1", "List entry farthest away: <b>#DISTANCE#</b> Km, #CACHE# (<a href='#URL#' target='_blank'>#CODE#</a>)"},
    {"Sec12FarthestR2", "List entry farthest away: <b>#DISTANCE#</b> miles, #CACHE# (<a href='#URL#' target='_blank'>#CODE#</a>)"},
    {"Sec12AverageKm", "Average distance of the caches above: <b>#DISTANCE#</b> kilometres."},
    {"Sec12AverageMiles", "Average distance of the caches above: <b>#DISTANCE#</b> miles."},
    {"Sec12FooterCount", "#NICKNAME# has a total of #COUNT# FTFs (Average found #DAYS# days after publishing)."},
    {"Sec12FooterCountPL", "#NICKNAME# have a total of #COUNT# FTFs (Average found #DAYS# days after publishing)."},
    {"Number", "Number"},
    {"D/T", "D/T"},

    // Sections 19 and 21: user maps, rating by difficulty and terrain.
    {"Sec19Header", "Map: #NAME#"},
    {"Sec21Header", "Rating of finds by D/T"},
    {"Sec21Ratings", "Easy, Normal, Difficult, Extreme, Hardcore (HCC)"},
    {"Rating", "Rating"},

    // Section 22: special countries.
    {"Sec22HeaderList", "Finds by States in: "},
    {"Sec22HeaderMap", "States with finds in: "},
    {"Sec22NoState", "-not specified-"},
    {"Sec22Footer", "There are <b>#COUNT#</b> finds (#PERCENT#) where data about the state/region is missing."},
    {"Sec55Footer1", "#NICKNAME# successfully searched in <b>1</b> (federal) state in this country (#PERCENT#)."},
    {"Sec55Footer1PL", "#NICKNAME# successfully searched in <b>1</b> (federal) state in this country (#PERCENT#)."},
    {"Sec55Footer2", "#NICKNAME# successfully searched in <b>#COUNT#</b> (federal) states in this country  (#PERCENT#)."},
    {"Sec55Footer2PL", "#NICKNAME# successfully searched in <b>#COUNT#</b> (federal) states in this country  (#PERCENT#)."},
    // The suppliers of the state map data are credited with a link to their profile on
    // the geocaching service. Their names and profile ids are still to be filled in.
    {"Copy_Map_DE", "Thanks to the <a href='https://www.geocaching.com/profile/?guid=00000000-0000-0000-0000-000000000000&wid=00000000-0000-0000-0000-000000000000&ds=2' target='_blank'>geocachers</a> in Germany for the map data"},
    {"Copy_Map_SE", "Thanks to <a href='https://www.geocaching.com/profile/?guid=00000000-0000-0000-0000-000000000000' target='_blank'>a fellow geocacher</a> from the geocaching community for the map data"},
    {"State", "State"},

    // Sections 23, 24, 26 and 31: calendar matrices and monthly charts.
    {"Sec23Header", "Finds by calendar day"},
    {"Sec23Footer", "#NICKNAME# has found <b>#COUNT#</b> out of <b>366</b> possible calendar day combinations (<b>#PERCENT#</b>)."},
    {"Sec23FooterPL", "#NICKNAME# have found <b>#COUNT#</b> out of <b>366</b> possible calendar day combinations (<b>#PERCENT#</b>)."},
    {"Sec31Header", "Finds by day of cache placement"},
    {"Sec31Footer", "#NICKNAME# has found <b>#COUNT#</b> out of <b>366</b> possible calendar day combinations (<b>#PERCENT#</b>)."},
    {"Sec31FooterPL", "#NICKNAME# have found <b>#COUNT#</b> out of <b>366</b> possible calendar day combinations (<b>#PERCENT#</b>)."},
    {"Day_Month", "Day and Month"},
    {"Sec26Header", "Finds by date of cache placement"},
    {"Sec26Footer", "#NICKNAME# has found <b>#COUNT#</b> out of <b>#TOTAL#</b> possible cache placement months (<b>#PERCENT#</b>)."},
    {"Sec26FooterPL", "#NICKNAME# have found <b>#COUNT#</b> out of <b>#TOTAL#</b> possible cache placement months (<b>#PERCENT#</b>)."},
    {"Month_Year", "Month and Year"},
    {"Sec24HeaderPointsTotal", "Total clCachingPoints by month"},
    {"Sec24HeaderPointsAvg", "Average clCachingPoints by month"},
    {"Sec24HeaderDifficulty", "Average difficulty by month"},
    {"Sec24HeaderTerrain", "Average terrain by month"},

    // Sections 27, 32 and 35 to 39: attributes, badges, icon lists, shortest intervals, oldest and most difficult caches.
    {"Sec27Header", "Finds by cache attribute"},
    {"Sec27Header2", "Finds by cache attribute (#COUNT# of 65 selected)"},
    {"Sec32Header", "Awards by cachetype"},
    {"Sec35Header", "List of finds with cache type icons"},
    {"Sec38Header", "List of finds with country icons"},
    {"Find", "Find"},
    {"Sec36Header", "Shortest interval for finds"},
    {"TimeLagDays", "Time lag (days)"},
    {"DateFrom", "Date from"},
    {"DateTo", "Date to"},
    {"Sec37Header", "List of #COUNT# oldest caches found"},
    {"Sec39Header", "List of #COUNT# most difficult caches found according to points"},
    {"Age", "Age"},
    {"Placed", "Placed"},
    {"Found", "Found"},
    {"Points", "Points"},

    // Texts used by several sections.
    {"Sec10MonthList", "<td>Jan</td><td>Feb</td><td>Mar</td><td>Apr</td><td>May</td><td>Jun</td><td>Jul</td><td>Aug</td><td>Sep</td><td>Oct</td><td>Nov</td><td>Dec</td>"},
    {"NoteNoVirtuals1", "Note: <b>1</b> virtual cache is not included in the above calculation."},
    {"NoteNoVirtuals2", "Note: The <b>#COUNT#</b> virtual caches are not included in the above calculation."},
    {"NoHome", "Note: No valid home coordinates supplied for entire caching time."},
    {"Sec70CentroidL", "Cache centroid:"},
    {"Sec70CentroidR", "Lat: <b>#LAT#</b>, Lon: <b>#LON#</b> (<a href='http://maps.google.com/maps?q=#LAT#,#LON#' target='_blank'>Show on map</a>)"},
    {"Copy_Map_World66", "Map generated with help from <a href='http://www.world66.com/'>World66</a>"},
    {"Count", "Count"},
    {"Date", "Date"},
    {"TimeLag", "Time lag"},
    {"Code", "Code"},
    {"Name", "Name"},
    {"days", "days"},
    {"Type", "Type"},
    {"Difficulty", "Difficulty"},
    {"Terrain", "Terrain"},
    {"Country", "Country"},
};

} // namespace

// Returns a span over the static array in declaration order. The array has static storage, so the
// span stays valid for the whole program. It offers no index by name, so finding a text means
// scanning the rows.
std::span<const PageTextDefault> EnglishPageTexts()
{
    return {std::begin(kEnglishPageTexts), std::end(kEnglishPageTexts)};
}
