#include "import/gpximport.h"

#include "app/core/exitcodes.h"
#include "app/core/filetypes.h"
#include "app/core/windowtexts.h"
#include "import/gpxload.h"
#include "import/importreset.h"
#include "model/appstate.h"
#include "model/prompt.h"
#include "model/statisticsdata.h"
#include "settings/settings.h"

#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <new>
#include <optional>

namespace Import {

namespace {

// A failure is a message (on standard error in a command-line run), and under
// "--quit" the exit code the program ends with.
void report(const AppState& app, Prompt& prompt, const QString& text, int exitCode, ImportOutcome& outcome)
{
    prompt.error(text);
    if (app.Flag_CmdQuit)
        outcome.exitCode = exitCode;
}

// Memory ran out while the file was loaded or scanned, on whichever thread: reported
// as a file that cannot be read, with the previous import in place.
void reportOutOfMemory(const AppState& app, Prompt& prompt, const QString& path, ImportOutcome& outcome)
{
    outcome.status = ImportStatus::OpenFailed;
    report(app, prompt,
           QStringLiteral("Error: There is not enough memory to import the file %1. Close other programs and try "
                          "again.")
               .arg(QDir::toNativeSeparators(path)),
           ExitCode::CannotOpen, outcome);
}

QString initialFolder(const Settings& settings)
{
    const QString saved = settings.Settings_Get_String(0, QStringLiteral("InitialDirGPX"));
    if (!saved.isEmpty() && QFileInfo(saved).isDir())
        return QFileInfo(saved).absoluteFilePath();
    return QDir::currentPath();
}

} // namespace

double microsecondClock()
{
    using namespace std::chrono;
    return double(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

ImportOutcome GPX_Import(StatisticsData& data, AppState& app, Settings& settings, Prompt& prompt,
                         const ImportHooks& hooks, const QString& file)
{
    ImportOutcome outcome;
    data.GPX_MemoryOK = false;
    data.GPX_MemoryOffset = 0;

    QString path = file;
    if (path.isEmpty())
        path = prompt.chooseOpenFileTitled(WndStatisticsTexts::LocSelectGPX(),
                                           myFileType::DialogFilter({&myFileType::GPX(), &myFileType::ZIP()}),
                                           initialFolder(settings));
    if (path.isEmpty()) {
        // The user changed their mind: nothing to tell them. A command-line run that
        // waited for this file has nothing left to do and ends saying why.
        outcome.status = ImportStatus::Cancelled;
        if (app.Flag_CmdQuit)
            report(app, prompt, QStringLiteral("The import was cancelled: no finds file was chosen."),
                   ExitCode::CannotOpen, outcome);
        return outcome;
    }
    QString openProblem;
    std::unique_ptr<GpxContent> content;
    // A file that cannot be read to its end, or is cut or malformed, leaves the previous
    // import as it was. The copy shares the find arrays until the scan replaces them.
    std::optional<StatisticsData> previous;
    try {
        content = GPX_OpenContent(data, path, &openProblem);
        if (content && data.GPX_MemoryOK)
            previous.emplace(data);
    } catch (const std::bad_alloc&) {
        reportOutOfMemory(app, prompt, path, outcome);
        return outcome;
    }
    if (!content || !data.GPX_MemoryOK) {
        outcome.status = ImportStatus::OpenFailed;
        report(app, prompt, openProblem.isEmpty() ? WndStatisticsTexts::LocErrorOpenGPX() : openProblem,
               ExitCode::CannotOpen, outcome);
        return outcome;
    }
    data.GPX_MemoryOffset = 0;
    const QString previousNickname = app.GCNickname;
    const QString previousFile = app.GPXFile;
    outcome.loaded = true;

    data.GPX_ImportOK = false;
    data.GPX_FileType.clear();
    const QFileInfo info(path);
    app.GPXFile = info.absoluteFilePath();
    settings.Settings_Set_String(0, QStringLiteral("InitialDirGPX"), info.absolutePath());
    settings.Settings_Set_String(0, QStringLiteral("InitialFileGPX"), info.fileName());
    data.GenerationStart = microsecondClock();
    if (hooks.showBusy)
        hooks.showBusy();

    ScanProblem problem;
    bool outOfMemory = false;
    try {
        ClearArraysAndVariables(data, app);
        problem = GPX_ScanContent(data, app, settings, prompt, hooks.serviceEvents, content.get());
    } catch (const std::bad_alloc&) {
        // The scan's own structures are gone with it; the previous import comes back below.
        outOfMemory = true;
    }
    // Nothing reads the content after the scan; an unpacked archive entry can be large.
    content.reset();
    const bool readWhole = data.GPX_MemoryOK;
    if (outOfMemory || !readWhole || problem) {
        // Moved back, not copied: nothing to allocate when memory is short.
        data = std::move(*previous);
        app.GCNickname = previousNickname;
        app.GPXFile = previousFile;
        outcome.loaded = false;
    }
    data.GPX_Memory = QByteArray();

    if (outOfMemory) {
        reportOutOfMemory(app, prompt, path, outcome);
    } else if (!readWhole) {
        // The file could not be read to its end: reported like a file that cannot be
        // opened; nothing of it is kept.
        outcome.status = ImportStatus::OpenFailed;
        report(app, prompt, WndStatisticsTexts::LocErrorOpenGPX(), ExitCode::CannotOpen, outcome);
    } else if (problem) {
        outcome.status = ImportStatus::Refused;
        report(app, prompt, scanProblemMessage(problem, path), ExitCode::WrongFile, outcome);
    } else if (data.GPX_ImportOK && data.CountFounds > 0) {
        outcome.status = ImportStatus::Done;
        Import_Done(data, app, hooks, outcome);
    } else if (data.GPX_ImportOK) {
        data.GPX_ImportOK = false;
        outcome.status = ImportStatus::NoFinds;
        report(app, prompt, WndStatisticsTexts::Loc_Error_NoFinds(), ExitCode::NoFinds, outcome);
    } else {
        outcome.status = ImportStatus::WrongFile;
        report(app, prompt, WndStatisticsTexts::Loc_Error_WrongFile(), ExitCode::WrongFile, outcome);
        outcome.statusChanged = true;
        outcome.statusText = WndStatisticsTexts::LocImportNone();
        outcome.statusColor = 0x800000;
    }

    if (outcome.loaded) {
        data.GenerationFinish = microsecondClock();
        data.GenerationReadIn = data.GenerationFinish - data.GenerationStart;
    }
    if (hooks.hideBusy)
        hooks.hideBusy();
    return outcome;
}

void Import_Done(StatisticsData& data, const AppState& app, const ImportHooks& hooks, ImportOutcome& outcome)
{
    outcome.statusChanged = true;
    outcome.statusText = WndStatisticsTexts::LocActualGPX() + u' ' + quotedFileText(data.GPXNickname)
        + QStringLiteral(" (") + quotedFileText(data.GPXDate) + u')';
    outcome.statusColor = 0x006400;
    data.GPX_ImportCalculated = false;
    if ((app.Flag_CmdHTML || app.Flag_CmdUpload) && hooks.createStatistic)
        hooks.createStatistic();
}

} // namespace Import
