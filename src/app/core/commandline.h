#pragma once
// Command-line switches of the program: "--html", "--upload", "--request", "--quit".

#include "model/appstate.h"

#include <QString>
#include <QStringList>

namespace App {

// Looks for the switch among the arguments (the program path in front is never a
// switch). A switch counts only as a whole argument, in any letter case; its first
// occurrence is removed. True when it was there.
bool Extract_CMD(QStringList& arguments, const QString& switchText);

// Sets the four command-line flags and Flag_CmdLine to false.
void ClearCommandLineFlags(AppState& app);

// Reads the switches from the process arguments (program path first) into the flags.
// Other arguments are ignored; no argument is an error.
void ReadCommandLine(AppState& app, QStringList arguments);

} // namespace App
