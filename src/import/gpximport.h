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

inline const QString LocSelectGPX = QStringLiteral("Please select your 'my finds' gpx file");
inline const QString LocErrorOpenGPX = QStringLiteral("Error: can't open the my finds gpx file.");
inline const QString Loc_Error_WrongFile = QStringLiteral(
    "Incorrect file: Please select the special 'my finds' gpx file as querys don't contain all finds. (Use the "
    "button 'Add to queue' below the main query list)");
inline const QString Loc_Error_NoFinds = QStringLiteral("Error: Can't find any log entry in the file.");
inline const QString LocImportNone = QStringLiteral("Actual GPX: -none-");
inline const QString LocActualGPX = QStringLiteral("Actual GPX:");
inline const QString LocDataReadInNew = QStringLiteral("Import new gpx");
// Filter of the open dialog: both kinds together first, then each alone.
inline const QString GpxImportFilter =
    QStringLiteral("GPX or ZIP files (*.gpx *.zip);;GPX files (*.gpx);;ZIP files (*.zip)");

// Exit codes that a "--quit" run ends with when the import fails.
constexpr int kExitNoFinds = 10;
constexpr int kExitWrongFile = 11;
constexpr int kExitCannotOpen = 12;

struct ImportHooks {
    std::function<void()> showBusy;        // before the reset and the scan
    std::function<void()> hideBusy;        // after the outcome has been reported
    ServiceEvents serviceEvents;           // now and then during the scan
    std::function<void()> createStatistic; // run by Import_Done under "--html" or "--upload"
};

enum class ImportStatus {
    Done,       // finds were read
    OpenFailed, // cancelled, or the file could not be loaded: the previous import stands
    WrongFile,  // not an accepted finds file: the previous import is gone
    NoFinds,    // an accepted file without a find: the previous import is gone
};

struct ImportOutcome {
    ImportStatus status = ImportStatus::OpenFailed;
    // With "--quit", the code the program ends with (10, 11 or 12); 0 otherwise.
    int exitCode = 0;
    // The content was loaded, so the previous import was reset ("Next ->" stays
    // disabled unless status is Done).
    bool loaded = false;
    // New caption and colour (0xRRGGBB) of the import status label, when it changes.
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
