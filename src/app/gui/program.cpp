#include "app/gui/program.h"

#include "app/core/commandline.h"
#include "app/core/version.h"
#include "app/gui/application.h"
#include "model/termination.h"
#include "windows/previewengine.h"

#include <QApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QStringList>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    Termination::request();
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

void endOnTerminationSignals(QObject* context)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[1], &byte, 1);
        QApplication::closeAllWindows();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}

namespace {

// Whether "--quit" is among the arguments, read the way the start-up reads it.
bool endsByItself(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return App::Extract_CMD(arguments, QStringLiteral("--quit"));
}

} // namespace

int runProgram(int argc, char** argv)
{
    // The HTML viewer's own scheme, and its sandbox off only for the superuser (where
    // it cannot run); both before the application exists.
    PreviewEngine::Prepare();
    if (!endsByItself(argc, argv)) {
        // The HTML viewer needs shared GL contexts, set before the application exists.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    } else if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) {
        // A run that ends by itself never starts the viewer, the one user of OpenGL:
        // without it no GL driver is loaded, which with a software driver alone holds
        // tens of megabytes.
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    }

    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("CacheLedger"));
    QApplication::setApplicationVersion(QString::fromLatin1(AppVersion::LongVersion));
    // The main window's close ends the program, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);

    App::StartupEnvironment environment{QCoreApplication::arguments(),
                                        QCoreApplication::applicationDirPath(), QDir::currentPath()};
    Application app(std::move(environment));
    endOnTerminationSignals(&app);
    return app.run();
}
