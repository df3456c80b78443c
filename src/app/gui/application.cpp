#include "app/gui/application.h"

#include "app/core/exitcodes.h"
#include "app/core/version.h"
#include "app/gui/keychainstore.h"
#include "app/gui/messageboxprompt.h"
#include "app/gui/urlopener.h"
#include "model/prompt.h"
#include "model/termination.h"

#include <QAction>
#include <QApplication>

namespace {

template <typename Interface, typename Own, typename... Args>
Interface& chooseService(Interface* given, std::unique_ptr<Interface>& own, Args&... args)
{
    if (given)
        return *given;
    own = std::make_unique<Own>(args...);
    return *own;
}

} // namespace

Application::Application(App::StartupEnvironment environment, ApplicationServices services,
                         QObject* parent)
    : QObject(parent),
      m_environment(std::move(environment)),
      m_prompt(chooseService<Prompt, MessageBoxPrompt>(services.prompt, m_ownPrompt, m_state)),
      m_secrets(chooseService<SecretStore, KeychainStore>(services.secrets, m_ownSecrets)),
      m_opener(chooseService<UrlOpener, DesktopUrlOpener>(services.opener, m_ownOpener)),
      m_updates(std::make_unique<UpdateService>(
          m_state, m_settings, m_prompt, m_opener, [this] { return m_settingsWindow.existing(); },
          services.updates ? *services.updates : UpdateService::Options())),
      m_settingsWindow([this] {
          WndSettings::Services dialogServices = WndSettings::Services::standard();
          dialogServices.updateChecks = m_updates.get();
          return new WndSettings(m_state, m_settings, m_prompt, std::move(dialogServices));
      }),
      m_about([this] { return new clWndAbout(QString::fromLatin1(AppVersion::LongVersion), m_opener); }),
      m_colorsWindow([this] {
          WndColors::Services colorServices = WndColors::Services::standard();
          colorServices.profilesChanged = [this] {
              if (m_mainWindow)
                  m_mainWindow->Refresh_ColorProfile();
          };
          return new WndColors(m_state, m_settings, m_prompt, std::move(colorServices));
      }),
      m_listFilter([this] {
          WndListFilter::Services filterServices;
          filterServices.refill = [this] {
              if (m_mainWindow)
                  m_mainWindow->Fill_SpecialCacheList();
          };
          filterServices.closed = [this] {
              if (m_mainWindow)
                  m_mainWindow->ListFilterClosed();
          };
          return new WndListFilter(m_data, std::move(filterServices), m_mainWindow);
      })
{
    m_menu = new MnuMain;
    m_menu->bind(QStringLiteral("MnuAbout"), this, [this] { return _MnuAbout_Action(); });
    m_menu->bind(QStringLiteral("MnuPrefs"), this, [this] { return _MnuPrefs_Action(); });
    m_menu->addEnableHandler(this, [this] { Event_EnableMenuItems(); });
}

Application::~Application()
{
    if (m_road)
        delete m_road->preview();
    m_road.reset();
    delete m_settingsWindow.existing();
    delete m_about.existing();
    delete m_colorsWindow.existing();
    delete m_listFilter.existing();
    delete m_mainWindow;
    // Until the main window takes it over, the menu bar is the application's own.
    delete m_menu;
}

int Application::run()
{
    Event_Open();
    // Ended during the start-up: nothing has changed that the settings file lacks. A run
    // that ends by itself says by its code that it made no page.
    if (Termination::requested())
        return m_state.Flag_CmdQuit ? ExitCode::Terminated : ExitCode::Normal;
    const int exitCode = QApplication::exec();
    // A termination signal stopped a run that ends by itself: the settings file stays
    // as the run found it, and the code tells the script why there is no page.
    if (m_state.Flag_CmdQuit && Termination::requested())
        return ExitCode::Terminated;
    const bool stored = Event_Close();
    // A script cannot see the message: a run that would end well says by its code
    // that the settings were not kept. An earlier failure keeps its own code.
    if (!stored && m_state.Flag_CmdQuit && exitCode == ExitCode::Normal)
        return ExitCode::SettingsNotSaved;
    return exitCode;
}

void Application::Event_Open()
{
    App::Event_Open(m_state, m_settings, m_language, m_prompt, m_secrets, m_environment);
    if (Termination::requested())
        return; // no window for a program that is ending
    m_mainWindow = new WndStatistics(m_state, m_settings, m_data, m_language, m_prompt, m_menu, &m_opener);
    m_road = std::make_unique<GenerationRoad>(m_state, m_settings, m_data, m_language, m_prompt, m_opener,
                                              m_mainWindow);
    // The preview's file of a command-line run goes where the settings file lives.
    m_road->previewServices.workingDir = m_environment.workingFolder;
    m_mainWindow->attachRoad(m_road.get());
    m_mainWindow->checkAppUpdate = [this] { Check_AppUpdate(); };
    m_mainWindow->updateServerSet = [this] { return m_updates->serverSet(); };
    m_mainWindow->showColorEditor = [this] { ShowColorEditor(); };
    m_mainWindow->showListFilter = [this] { ShowListFilter(); };
    m_mainWindow->closeListFilter = [this] { CloseListFilter(); };
    m_mainWindow->Open();
    m_mainWindow->show();
}

bool Application::Event_Close()
{
    return App::Event_Close(m_state, m_settings, m_prompt, m_secrets);
}

void Application::Event_EnableMenuItems()
{
    m_menu->item(QStringLiteral("MnuAbout"))->setEnabled(true);
}

bool Application::_MnuAbout_Action()
{
    m_about.present();
    return true;
}

bool Application::_MnuPrefs_Action()
{
    m_settingsWindow.present();
    return true;
}

void Application::ShowColorEditor()
{
    m_colorsWindow.present();
}

void Application::ShowListFilter()
{
    m_listFilter.present();
}

void Application::CloseListFilter()
{
    if (WndListFilter* filter = m_listFilter.existing())
        filter->close();
}

void Application::Check_AppUpdate()
{
    m_updates->Check_AppUpdate(m_mainWindow);
}

void Application::ShowError(const QString& message)
{
    m_prompt.error(message);
}
