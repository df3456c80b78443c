#include "app/core/commandline.h"

#include <gtest/gtest.h>

namespace {

struct SwitchCase {
    const char* name;
    QStringList arguments; // after the program path
    bool cmdLine, html, upload, quit;
    QStringList rest;      // what is left after the four searches
};

QStringList withProgram(const QStringList& args, const QString& program = QStringLiteral("/opt/cacheledger/cacheledger"))
{
    return QStringList{program} + args;
}

} // namespace

TEST(CommandLine, SwitchTable)
{
    const QList<SwitchCase> cases = {
        {"none", {}, false, false, false, false, {}},
        {"other text only", {"finds.gpx", "-h"}, false, false, false, false, {"finds.gpx", "-h"}},
        {"html", {"--html"}, true, true, false, false, {}},
        {"upload", {"--upload"}, true, false, true, false, {}},
        {"request alone sets only the command-line flag", {"--request"}, true, false, false, false, {}},
        {"quit", {"--quit"}, true, false, false, true, {}},
        {"capitals", {"--HTML", "--Quit"}, true, true, false, true, {}},
        {"quit before html", {"--quit", "--html"}, true, true, false, true, {}},
        {"all four", {"--request", "--upload", "--quit", "--html"}, true, true, true, true, {}},
        {"twice: the first occurrence is removed", {"--html", "x", "--html"}, true, true, false, false, {"x", "--html"}},
        {"glued to other characters is no switch", {"--htmlx", "x--quit", "--quit=1"}, false, false, false, false,
         {"--htmlx", "x--quit", "--quit=1"}},
        {"path that contains a switch", {"C:/Data/--html/finds.gpx", "/tmp/a --quit b"}, false, false, false, false,
         {"C:/Data/--html/finds.gpx", "/tmp/a --quit b"}},
        {"blanks around a switch make it another argument", {" --html"}, false, false, false, false, {" --html"}},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        AppState app;
        App::ReadCommandLine(app, withProgram(c.arguments));
        EXPECT_EQ(app.Flag_CmdLine, c.cmdLine);
        EXPECT_EQ(app.Flag_CmdHTML, c.html);
        EXPECT_EQ(app.Flag_CmdUpload, c.upload);
        EXPECT_EQ(app.Flag_CmdQuit, c.quit);

        QStringList args = withProgram(c.arguments);
        for (const char* sw : {"--html", "--upload", "--request", "--quit"})
            App::Extract_CMD(args, QString::fromLatin1(sw));
        EXPECT_EQ(args, withProgram(c.rest));
    }
}

TEST(CommandLine, ProgramPathIsNeverASwitch)
{
    AppState app;
    App::ReadCommandLine(app, QStringList{QStringLiteral("--html")});
    EXPECT_FALSE(app.Flag_CmdLine);
    EXPECT_FALSE(app.Flag_CmdHTML);

    QStringList args{QStringLiteral("--quit"), QStringLiteral("--quit")};
    EXPECT_TRUE(App::Extract_CMD(args, QStringLiteral("--QUIT")));
    EXPECT_EQ(args, QStringList{QStringLiteral("--quit")});
}

TEST(CommandLine, ClearResetsEveryFlag)
{
    AppState app;
    App::ReadCommandLine(app, withProgram({"--html", "--upload", "--request", "--quit"}));
    ASSERT_TRUE(app.Flag_CmdLine && app.Flag_CmdHTML && app.Flag_CmdUpload && app.Flag_CmdQuit);
    App::ClearCommandLineFlags(app);
    EXPECT_FALSE(app.Flag_CmdLine || app.Flag_CmdHTML || app.Flag_CmdUpload || app.Flag_CmdRequest
                 || app.Flag_CmdQuit);
}
