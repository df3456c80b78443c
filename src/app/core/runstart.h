#pragma once
// The start of a run once the settings are read, as far as it needs no window: the
// day the run counts as today, the country and state tables, the page language and
// colour profile the settings name, and the order of the page's sections. The
// command-line road runs it at start-up; the main window's opening runs the same.

#include <QDateTime>

struct AppState;
struct StatisticsData;
class Settings;
class clLanguage;
class Prompt;

namespace App {

// The earliest day the program accepts as today; an earlier clock is raised to it.
inline constexpr int kEarliestTodayYear = 2017;
inline constexpr int kEarliestTodayMonth = 4;
inline constexpr int kEarliestTodayDay = 16;

// In this order: today (`now`, raised to 2017-04-16 with a warning through the
// prompt when the clock is earlier) into DateToday and MomentToday; the country and
// state tables; the nickname cleared; the language of (0,"Language") loaded (the
// built-in English texts when no file has that name or the file cannot be read,
// whose name is then stored); the colour profile of (0,"ColorProfile") made
// the active one; the section order read from every section's "Position".
void StartRun(AppState& app, Settings& settings, StatisticsData& data, clLanguage& language, Prompt& prompt,
              const QDateTime& now);

} // namespace App
