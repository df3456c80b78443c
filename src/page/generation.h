#pragma once
// One page generation, from the analysed finds to the finished page handed to the
// preview. It runs without any window: a window attaches through the hooks.

#include "model/largetext.h"

#include <QString>

#include <functional>

class PageContext;

namespace Page {

// What a window attaches to a generation; every member may stay empty.
struct GenerationHooks {
    // The "Please wait..." window: shown around the one-time analysis and around the page.
    std::function<void()> showStatus;
    std::function<void()> closeStatus;
    // "Generate statistics" and the import actions: off while a generation runs.
    std::function<void(bool enabled)> setActionsEnabled;
    // Refills the special-countries list of the main window after the analysis.
    std::function<void()> fillSpecialCountries;
    // Receives the finished page (the preview window).
    std::function<void(const LargeText::Utf8Text& page)> handOver;
};

// The work around the page itself, replaceable so that a caller can watch or stop it.
struct GenerationSteps {
    // Once per import: the log-date correction and the analysis pass.
    std::function<void(PageContext&)> correctLogDates;
    std::function<void(PageContext&)> analyze;
    // Every generation: the passes that depend on options changed since the last one.
    std::function<void(PageContext&)> calculate;

    static GenerationSteps standard();
};

enum class GenerationOutcome {
    Done,    // the page is in the page buffer and was handed over
    Busy,    // another generation or an import is running; nothing was done
    NoFinds, // refused with a message: there is nothing to count
    Failed,  // a step failed; reported, page buffer empty, nothing handed over
    Ended,   // the program was asked to end (a termination signal): stopped between two steps, nothing handed over
};

struct GenerationResult {
    GenerationOutcome outcome = GenerationOutcome::Done;
    QString message; // what the user was told, when something went wrong
};

// The message for a generation without finds.
QString NoFindsMessage();

// Once per import, before the first page or the step to the section list: the log-date
// correction and the analysis, with the status window shown around them; then the
// import counts as analysed (GPX_ImportCalculated) and the lists that follow the finds
// are filled (fillSpecialCountries). Nothing when they already ran for
// this import. A step that throws leaves the import unanalysed and the window closed.
void AnalyseOnce(PageContext& page, const GenerationHooks& hooks = {},
                 const GenerationSteps& steps = GenerationSteps::standard());

// Generates the statistics page into the page buffer and hands it over. A step that
// throws ends the generation: the status window is closed and the actions enabled
// again, the user is told, and the page buffer is left empty. A termination request
// stops it before it starts, after the analysis or before the hand-over: the loops of
// the steps service the event loop and are not stopped in the middle.
GenerationResult CreateStatistic(PageContext& page, const GenerationHooks& hooks = {},
                                 const GenerationSteps& steps = GenerationSteps::standard());

} // namespace Page
