#pragma once
// Exit codes of the program, as scripts that start it with command-line switches see them.

namespace ExitCode {

inline constexpr int Normal = 0;          // normal end, also after a command-line run
inline constexpr int NoSaveFile = 3;      // "--html": the page file could not be obtained
inline constexpr int NoFinds = 10;        // "--quit": the file holds no find
inline constexpr int WrongFile = 11;      // "--quit": not an accepted finds file
inline constexpr int CannotOpen = 12;     // "--quit": the file cannot be opened or read, or memory ran out
inline constexpr int GenerationFailed = 13; // "--html --quit": the page could not be generated
inline constexpr int SettingsNotSaved = 14; // "--quit": the settings could not be stored at exit
inline constexpr int Terminated = 15;     // "--quit": a termination signal ended the run before its page was saved

} // namespace ExitCode
