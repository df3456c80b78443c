/*
 * Turns the process arguments into AppState's command-line flags. Each known switch is searched
 * for in a local copy of the list and removed when found, and finding any switch also sets
 * Flag_CmdLine.
 */
#include "app/core/commandline.h"

#include "model/text.h"

namespace App {

bool Extract_CMD(QStringList& arguments, const QString& switchText)
{
    // Index 0 is the program's own path: a folder named "--html" must not switch anything.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (textEquals(arguments.at(i), switchText)) {
            // Only the first occurrence is removed, so "--html --html" leaves one copy behind. The
            // list is a by-value copy in ReadCommandLine, so the caller's arguments stay
            // untouched.
            arguments.removeAt(i);
            return true;
        }
    }
    return false;
}

void ClearCommandLineFlags(AppState& app)
{
    app.Flag_CmdLine = false;
    app.Flag_CmdHTML = false;
    app.Flag_CmdUpload = false;
    app.Flag_CmdRequest = false;
    app.Flag_CmdQuit = false;
}

void ReadCommandLine(AppState& app, QStringList arguments)
{
    if (Extract_CMD(arguments, QStringLiteral("--html"))) {
        app.Flag_CmdLine = true;
        app.Flag_CmdHTML = true;
    }
    if (Extract_CMD(arguments, QStringLiteral("--upload"))) {
        app.Flag_CmdLine = true;
        app.Flag_CmdUpload = true;
    }
    if (Extract_CMD(arguments, QStringLiteral("--request"))) {
        app.Flag_CmdLine = true;
        app.Flag_CmdRequest = true; // accepted, without effect of its own
    }
    if (Extract_CMD(arguments, QStringLiteral("--quit"))) {
        app.Flag_CmdLine = true;
        app.Flag_CmdQuit = true;
    }
}

} // namespace App
