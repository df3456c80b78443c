#pragma once
// A request to end the program, made by a termination signal (a polite kill, Ctrl+C,
// a hang-up). The signal handler only sets it; work that runs before the event loop
// can answer the signal, such as reading the settings file at start-up, looks at it
// and stops, and so does the page generation between its steps, so that no phase of
// the program outlasts the signal by more than one step.

namespace Termination {

// Safe to call from a signal handler.
void request();
bool requested();
// Forgets a request (for tests, which run many starts in one process).
void reset();

} // namespace Termination
