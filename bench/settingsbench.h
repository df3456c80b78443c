#pragma once
// Timing of the settings reader on large special-cache lists: one long list, and many
// lists beside one long one, each at two sizes so that the growth shows.

namespace SettingsBench {

// Prints one line per case; returns 0, or 1 when a case could not be written or read.
int run();

} // namespace SettingsBench
