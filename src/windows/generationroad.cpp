#include "windows/generationroad.h"

#include "app/core/appshell.h"
#include "app/core/exitcodes.h"
#include "model/appstate.h"
#include "model/prompt.h"
#include "model/statisticsdata.h"
#include "page/pagecontext.h"

#include <QCoreApplication>
#include <QDate>

#include <exception>

namespace {

// Busy work keeps the windows painted but takes no input.
void serviceEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The analysis counts days up to today; the main window fixes that date when it opens.
void ensureToday(StatisticsData& data)
{
    if (!data.DateToday.isValid())
        data.DateToday = QDate::currentDate();
}

} // namespace

GenerationRoad::GenerationRoad(AppState& app, Settings& settings, StatisticsData& data, const clLanguage& language,
                               Prompt& prompt, UrlOpener& opener, QWidget* mainWindow)
    : endProgram([](int code) { App::Quit(code); }),
      m_app(app), m_settings(settings), m_data(data), m_language(language), m_prompt(prompt), m_opener(opener),
      m_mainWindow(mainWindow), m_status(mainWindow),
      m_preview([this] {
          return new WndPreview(m_app, m_settings, m_prompt, m_opener, previewServices);
      })
{
}

Import::ImportOutcome GenerationRoad::GPX_Import(const QString& file)
{
    ensureToday(m_data);
    Import::ImportHooks hooks;
    hooks.showBusy = [this] { m_status.show(); };
    hooks.hideBusy = [this] { m_status.close(); };
    hooks.serviceEvents = serviceEvents;
    hooks.createStatistic = [this] { CreateStatistic(); };
    Import::ImportOutcome outcome = Import::GPX_Import(m_data, m_app, m_settings, m_prompt, hooks, file);
    if (outcome.exitCode != 0 && endProgram)
        endProgram(outcome.exitCode);
    return outcome;
}

Page::GenerationHooks GenerationRoad::generationHooks()
{
    Page::GenerationHooks hooks;
    hooks.showStatus = [this] { m_status.show(); };
    hooks.closeStatus = [this] { m_status.close(); };
    hooks.setActionsEnabled = setActionsEnabled;
    hooks.fillSpecialCountries = fillSpecialCountries;
    // The first access builds and opens the window (and runs a command-line save);
    // an open window only receives the new page. The page is done: an import that ran
    // this generation still holds its "Please wait..." window, which must not stand
    // behind the preview or behind a box that the preview shows.
    hooks.handOver = [this](const LargeText::Utf8Text& page) {
        m_status.dismiss();
        WndPreview* preview = m_preview.get();
        if (!preview->ProgramEnding())
            preview->SetSource(page.toString());
    };
    return hooks;
}

bool GenerationRoad::AnalyseOnce()
{
    ensureToday(m_data);
    PageContext page(m_settings, m_app, m_data, m_language, m_prompt);
    page.processEvents = serviceEvents;
    try {
        Page::AnalyseOnce(page, generationHooks());
    } catch (const std::exception& e) {
        m_prompt.error(QStringLiteral("Error: The finds could not be analysed: ") + QString::fromLocal8Bit(e.what()));
        return false;
    }
    return true;
}

Page::GenerationResult GenerationRoad::CreateStatistic()
{
    ensureToday(m_data);
    PageContext page(m_settings, m_app, m_data, m_language, m_prompt);
    page.processEvents = serviceEvents;
    page.textAreaText = textAreaText;
    const Page::GenerationResult result = Page::CreateStatistic(page, generationHooks(), generationSteps);
    // The message went to standard error; a command-line run has nothing left to wait for.
    if (m_app.Flag_CmdQuit && endProgram) {
        if (result.outcome == Page::GenerationOutcome::Failed)
            endProgram(ExitCode::GenerationFailed);
        else if (result.outcome == Page::GenerationOutcome::NoFinds)
            endProgram(ExitCode::NoFinds);
        else if (result.outcome == Page::GenerationOutcome::Ended)
            endProgram(ExitCode::Terminated);
    }
    return result;
}
