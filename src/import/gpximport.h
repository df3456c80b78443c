#pragma once
// The one entry point of an import: choose the finds file, load it whole, reset the
// previous import, scan, and report the outcome. Window work (buttons, the status
// label, the "Please wait..." window) is left to the caller through the outcome and
// the hooks; command-line runs get their exit code back instead of a message.

#include "import/gpxscanner.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class Prompt;
class Settings;
struct AppState;
struct StatisticsData;

namespace Import {

struct ImportHooks {
    std::function<void()> showBusy;        // before the reset and the scan
    std::function<void()> hideBusy;        // after the outcome has been reported
    ServiceEvents serviceEvents;           // now and then during the scan
    std::function<void()> createStatistic; // run by Import_Done under "--html" or "--upload"
};

enum class ImportStatus {
    Done,       // finds were read
    Cancelled,  // no file was chosen: the previous import stands, nothing is shown
    OpenFailed, // the file could not be loaded or read, or memory ran out: the previous import stands
    WrongFile,  // not an accepted finds file: the previous import is gone
    NoFinds,    // an accepted file without a find: the previous import is gone
    Refused,    // an accepted file that is cut or malformed: the previous import stands
};

struct ImportOutcome {
    ImportStatus status = ImportStatus::OpenFailed;
    // With "--quit", the code the program ends with (ExitCode::NoFinds, WrongFile for a
    // wrong or refused file, or CannotOpen, also for a cancelled dialog and for memory
    // that ran out); 0 otherwise.
    int exitCode = 0;
    // The content was loaded, so the previous import was reset ("Next ->" stays
    // disabled unless status is Done).
    bool loaded = false;
    // New caption and colour (0xRRGGBB) of the import status label, when it changes;
    // after a successful import the import button's caption becomes LocDataReadInNew.
    bool statusChanged = false;
    QString statusText;
    quint32 statusColor = 0;
};

// Imports the given file, or asks for one through the prompt when file is empty.
ImportOutcome GPX_Import(StatisticsData& data, AppState& app, Settings& settings, Prompt& prompt,
                         const ImportHooks& hooks = {}, const QString& file = QString());

// After a scan that stored finds: the status caption, and the page generation at once
// in the command-line modes.
void Import_Done(StatisticsData& data, const AppState& app, const ImportHooks& hooks, ImportOutcome& outcome);

// Microseconds of a steady clock, for the import and generation timings.
double microsecondClock();

} // namespace Import
