#pragma once
// The one way core code talks to the user: message boxes, yes/no questions and file
// dialogs. The GUI shows real dialogs; tests answer from a script; command-line runs
// print to standard error and never wait for a click.

#include <QString>

class Prompt {
public:
    virtual ~Prompt() = default;
    // A modal message; warning adds the warning icon.
    virtual void message(const QString& text, bool warning = false) = 0;
    // A yes/no question; true on Yes.
    virtual bool askYesNo(const QString& text) = 0;
    // The chosen file, or an empty text when the user cancels.
    virtual QString chooseOpenFile(const QString& title, const QString& initialDir, const QString& filter) = 0;
    virtual QString chooseSaveFile(const QString& title, const QString& suggestedName) = 0;
};
