#pragma once
// The application object: owns the program-wide state and the settings, runs the
// start-up and the shut-down around the event loop, answers the About menu item
// and offers the warning message box to the windows.

#include "app/core/appshell.h"
#include "app/core/language.h"
#include "model/appstate.h"
#include "model/statisticsdata.h"
#include "settings/settings.h"

#include <QObject>
#include <QPointer>

#include <memory>

#include "app/gui/mnumain.h"
#include "app/gui/wndabout.h"
#include "windows/colors/wndcolors.h"
#include "windows/filter/wndlistfilter.h"
#include "windows/generationroad.h"
#include "windows/main/wndstatistics.h"
#include "windows/singlewindow.h"
#include "windows/update/updateservice.h"
#include "windows/wndsettings.h"

class Prompt;
class SecretStore;
class UrlOpener;

// Stand-ins for tests; a null entry takes the program's own (message boxes, system
// keyring, desktop browser and mail program).
struct ApplicationServices {
    Prompt* prompt = nullptr;
    SecretStore* secrets = nullptr;
    UrlOpener* opener = nullptr;
    // Where the update check asks and whom it trusts; null: the update server.
    const UpdateService::Options* updates = nullptr;
};

class Application : public QObject {
    Q_OBJECT
public:
    // The menu bar is created here, before the start-up.
    explicit Application(App::StartupEnvironment environment, ApplicationServices services = {},
                         QObject* parent = nullptr);
    ~Application() override;

    // Start-up, event loop and shut-down; the exit code of the loop, or, in a run with
    // "--quit" that would end normally, SettingsNotSaved when the shut-down could not
    // store the settings. A "--quit" run ended by a termination signal after the
    // start-up skips the shut-down (no settings written) and returns Terminated.
    int run();

    // The start-up: everything of App::Event_Open, then the main window is shown.
    void Event_Open();
    // The shut-down; false when the password or the settings file could not be stored.
    bool Event_Close();

    // Enables the About item each time the menus are prepared.
    void Event_EnableMenuItems();
    // Shows the about window, or brings the open one to the front.
    bool _MnuAbout_Action();
    // Shows the preferences dialog, not modal, or brings the open one to the front.
    bool _MnuPrefs_Action();
    // Shows the colour profile editor, not modal, or brings the open one to the front.
    void ShowColorEditor();
    // Shows the list filter beside the main window, or brings the open one up; and closes it.
    void ShowListFilter();
    void CloseListFilter();
    // Starts an update check over the main window (the Help menu item; the main
    // window's update timer when a check is due). Returns at once.
    void Check_AppUpdate();
    // A modal warning box with an OK button (standard error in a "--quit" run).
    void ShowError(const QString& message);

    AppState& state() { return m_state; }
    Settings& settings() { return m_settings; }
    clLanguage& language() { return m_language; }
    StatisticsData& data() { return m_data; }
    MnuMain* menu() const { return m_menu; }
    WndStatistics* mainWindow() const { return m_mainWindow; }
    clWndAbout* aboutWindow() const { return m_about.existing(); }
    // Import and generation through their windows; null before the start-up.
    GenerationRoad* road() const { return m_road.get(); }
    // The update client: the check and offer windows and the announced version.
    UpdateService& updates() { return *m_updates; }
    // The open preferences dialog, or null.
    WndSettings* settingsWindow() const { return m_settingsWindow.existing(); }
    // The open colour profile editor, or null.
    WndColors* colorsWindow() const { return m_colorsWindow.existing(); }
    // The open list filter, or null.
    WndListFilter* listFilterWindow() const { return m_listFilter.existing(); }

private:
    App::StartupEnvironment m_environment;
    AppState m_state;
    std::unique_ptr<Prompt> m_ownPrompt;
    std::unique_ptr<SecretStore> m_ownSecrets;
    std::unique_ptr<UrlOpener> m_ownOpener;
    Prompt& m_prompt;
    SecretStore& m_secrets;
    UrlOpener& m_opener;


    Settings m_settings;
    clLanguage m_language;
    StatisticsData m_data;

    QPointer<MnuMain> m_menu;
    QPointer<WndStatistics> m_mainWindow;
    std::unique_ptr<UpdateService> m_updates;
    SingleWindow<WndSettings> m_settingsWindow;
    SingleWindow<clWndAbout> m_about;
    SingleWindow<WndColors> m_colorsWindow;
    SingleWindow<WndListFilter> m_listFilter;
    std::unique_ptr<GenerationRoad> m_road;
};
