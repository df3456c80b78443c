#pragma once
// The program's entry: sets up the application, runs it and returns its exit code.

class QObject;

int runProgram(int argc, char** argv);

// A terminal's Ctrl+C, a hang-up or a polite kill (SIGINT, SIGHUP, SIGTERM) end the
// program like its Quit item, so that the settings are written then too; one during
// the start-up ends it before the main window opens, leaving the settings file as it
// was. A "--quit" run stops at the next step of its import and generation, saves no
// page, leaves the settings file as it was and ends with its own exit code. The
// handler only notes the request and wakes the event loop of `context`.
void endOnTerminationSignals(QObject* context);
