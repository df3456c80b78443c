/*
 * Runs one page generation without any window: CreateStatistic checks the busy flag, a termination
 * request and the find count, lets AnalyseOnce run the per-import analysis, then clears the page
 * buffer, writes header, sections and footer into it and hands it over. Window work enters only
 * through GenerationHooks and the analysis work only through GenerationSteps, both sets of
 * std::function whose empty members callHook skips. The status window is shown and closed in
 * pairs, and a counter lets the error path close what is still open. Actions are switched off
 * after the find check and switched on again before each later return.
 */
#include "page/generation.h"

#include "analysis/analyzer.h"
#include "analysis/passes.h"
#include "import/timezone.h"
#include "model/appstate.h"
#include "model/flagguard.h"
#include "model/prompt.h"
#include "model/statisticsdata.h"
#include "model/termination.h"
#include "page/dispatcher.h"
#include "page/headerfooter.h"
#include "page/pagecontext.h"

#include <exception>

namespace Page {

namespace {

// Calls a hook or step only when it holds a target; calling an empty std::function would throw
// std::bad_function_call, so any member of the hook and step sets may stay empty.
template <typename F, typename... Args>
void callHook(const F& hook, Args&&... args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace

GenerationSteps GenerationSteps::standard()
{
    // The standard steps: AnalyseOnce runs the log-date correction and the analysis once per
    // import, and every generation runs the calculate passes in the order listed.
    GenerationSteps steps;
    steps.correctLogDates = [](PageContext& page) { Import::GPX_CorrectLogDates(page.data, page.app); };
    steps.analyze = [](PageContext& page) {
        Analysis::AnalyzeStatistics(page.data, page.settings, page.app, page.data.DateToday);
    };
    steps.calculate = [](PageContext& page) {
        Analysis::Calc_BestWeekWeekend(page.data, page.settings);
        Analysis::Calc_Countries(page.data, page.settings);
        Analysis::Calc_States(page.data, page.settings);
        Analysis::Calc_CachePositionData(page.data, page.settings);
        Analysis::Calc_CacheDistanceData(page.data, page.settings, page.app);
        Analysis::Calc_DiffTerrMatrix(page.data, page.settings);
        Analysis::Calc_TypeFinds(page.data);
    };
    return steps;
}

QString NoFindsMessage()
{
    return QStringLiteral("Error: There are no finds to generate the statistics from. "
                          "Please import your 'my finds' gpx file first.");
}

void AnalyseOnce(PageContext& page, const GenerationHooks& hooks, const GenerationSteps& steps)
{
    // The flag is set only after both steps succeed, so a first or failed run analyses again,
    // while a second page of the same import skips straight on.
    if (page.data.GPX_ImportCalculated)
        return;
    callHook(hooks.showStatus);
    try {
        callHook(steps.correctLogDates, page);
        callHook(steps.analyze, page);
        // The lists that follow the finds are filled from them as analysed.
        page.data.GPX_ImportCalculated = true;
        callHook(hooks.fillSpecialCountries);
    } catch (...) {
        callHook(hooks.closeStatus);
        throw;
    }
    callHook(hooks.closeStatus);
}

GenerationResult CreateStatistic(PageContext& page, const GenerationHooks& hooks, const GenerationSteps& steps)
{
    // Checked before the termination request and the find count, so a call during a running
    // generation returns Busy without a prompt and without touching the buffer.
    if (page.app.Flag_Busy)
        return {GenerationOutcome::Busy, QString()};
    // A program asked to end, for instance during the import that starts this page, starts none.
    if (Termination::requested())
        return {GenerationOutcome::Ended, QString()};
    const FlagGuard busy(page.app.Flag_Busy);

    // Every share and average of the page divides by the number of finds.
    if (page.data.CountFounds == 0) {
        const QString message = NoFindsMessage();
        page.prompt.error(message);
        return {GenerationOutcome::NoFinds, message};
    }

    callHook(hooks.setActionsEnabled, false);
    // Counts only the windows this function opens; AnalyseOnce closes its own. If calculate
    // throws, the count is 1 and the handler closes one window; if AnalyseOnce throws, it is 0 and
    // none is closed here.
    int statusShown = 0;
    auto showStatus = [&] {
        callHook(hooks.showStatus);
        ++statusShown;
    };
    auto closeStatus = [&] {
        callHook(hooks.closeStatus);
        --statusShown;
    };
    const auto ended = [&] {
        callHook(hooks.setActionsEnabled, true);
        return GenerationResult{GenerationOutcome::Ended, QString()};
    };
    try {
        AnalyseOnce(page, hooks, steps);
        if (Termination::requested())
            return ended();
        // Cleared only now, so a Busy, NoFinds or early Ended return leaves the previous page in
        // the buffer.
        page.app.StatisticBuffer.clear();
        // Taken after the analysis, so the footer's time covers the calculation and page writing,
        // with GenerationReadIn added there.
        page.data.GenerationStart = page.clock();
        showStatus();
        callHook(steps.calculate, page);
        Statistic_AddHeader(page);
        Statistic_AddSections(page);
        Statistic_AddFooter(page);
        closeStatus();
    } catch (const std::exception& e) {
        while (statusShown > 0)
            closeStatus();
        // A half-written page is dropped, so no partial page stays in the buffer.
        page.app.StatisticBuffer.clear();
        callHook(hooks.setActionsEnabled, true);
        const QString message = QStringLiteral("Error: The statistics could not be generated: ")
            + QString::fromLocal8Bit(e.what());
        page.prompt.error(message);
        return {GenerationOutcome::Failed, message};
    }
    // A finished page of a program asked to end goes nowhere: no window, no file.
    if (Termination::requested())
        return ended();
    // The buffer is handed over as it stands and stays in AppState afterwards.
    callHook(hooks.handOver, page.app.StatisticBuffer);
    callHook(hooks.setActionsEnabled, true);
    return {GenerationOutcome::Done, QString()};
}

} // namespace Page
