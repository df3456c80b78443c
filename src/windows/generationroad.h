#pragma once
// Carries an import and a page generation through the windows: the "Please wait..."
// window stands in front of the main window during the long steps, and the finished
// page goes to the preview window, whose opening also ends a command-line run.

#include "import/gpximport.h"
#include "page/generation.h"
#include "windows/singlewindow.h"
#include "windows/wndgeneratestatus.h"
#include "windows/wndpreview.h"

#include <functional>
#include <optional>

class Prompt;
class Settings;
class UrlOpener;
class clLanguage;
struct AppState;
struct StatisticsData;

class GenerationRoad {
public:
    GenerationRoad(AppState& app, Settings& settings, StatisticsData& data, const clLanguage& language,
                   Prompt& prompt, UrlOpener& opener, QWidget* mainWindow);

    // Imports the file, or asks for one through the prompt when none is given. Under
    // "--html" or "--upload" the page is generated right after; under "--quit" an
    // import that fails ends the program with its exit code.
    Import::ImportOutcome GPX_Import(const QString& file = QString());

    // One generation; the page goes to the preview window. Under "--quit" a generation
    // that fails ends the program with its exit code.
    Page::GenerationResult CreateStatistic();

    // The log-date correction and the analysis, once per import, behind the "Please
    // wait..." window (the same step that a generation runs first). False, after
    // telling the user, when it failed.
    bool AnalyseOnce();

    // The open preview window, or null.
    WndPreview* preview() const { return m_preview.existing(); }
    GenerationStatus& status() { return m_status; }

    // What the preview window is built with; tests put their own in place.
    WndPreview::Services previewServices = WndPreview::Services::standard();
    // The work of a generation; tests put their own in place.
    Page::GenerationSteps generationSteps = Page::GenerationSteps::standard();
    // Ends the program with an exit code.
    std::function<void(int)> endProgram;
    // Turns the main window's actions off while a generation runs.
    std::function<void(bool enabled)> setActionsEnabled;
    // Refills the main window's special-countries list after the analysis.
    std::function<void()> fillSpecialCountries;
    // The current text of a free-text section's text area, where the window holds one.
    std::function<std::optional<QString>(int section)> textAreaText;

private:
    Page::GenerationHooks generationHooks();

    AppState& m_app;
    Settings& m_settings;
    StatisticsData& m_data;
    const clLanguage& m_language;
    Prompt& m_prompt;
    UrlOpener& m_opener;
    QWidget* m_mainWindow;
    GenerationStatus m_status;
    SingleWindow<WndPreview> m_preview;
};
