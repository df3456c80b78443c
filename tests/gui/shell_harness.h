#pragma once
// The whole application built on scripted services in a temporary working folder,
// for tests that drive it through its menus.

#include "app/gui/application.h"
#include "gui_testing.h"

#include "../core/settings_testing.h"
#include "../core/shell_testing.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

struct Shell {
    QTemporaryDir work;
    ScriptedPrompt prompt;
    MemorySecretStore secrets;
    RecordingUrlOpener opener;
    std::unique_ptr<Application> app;

    // `programFolder` is where the program file lives (its language files beside it).
    explicit Shell(QStringList arguments = {}, QString folder = QString(), QString programFolder = QString(),
                   const UpdateService::Options* updates = nullptr)
    {
        App::StartupEnvironment env;
        env.arguments = QStringList{QStringLiteral("cacheledger")} + arguments;
        env.workingFolder = folder.isEmpty() ? work.path() : folder;
        env.programFolder = programFolder;
        app = std::make_unique<Application>(env, ApplicationServices{&prompt, &secrets, &opener, updates});
    }
    QString path(const char* name) const { return work.filePath(QLatin1String(name)); }
    // Starts the program without a settings file (declining to take an older one over).
    Application& started()
    {
        prompt.answers = {false};
        app->Event_Open();
        return *app;
    }
    QString iniPath() const { return work.filePath(QStringLiteral("CacheLedger.ini")); }
};

// A count of finds for the tests of large files, from an environment variable.
inline quint32 findsFromEnvironment(const char* variable, quint32 fallback)
{
    return qEnvironmentVariableIsSet(variable) ? quint32(qEnvironmentVariableIntValue(variable)) : fallback;
}
