#pragma once
// Messages as modal message boxes; in a run with "--quit" they go to standard error
// instead, so that such a run never waits for a click.

#include "model/prompt.h"

struct AppState;
class QWidget;

// A box or dialog that stands alone still opens over the window that asked for it (the
// colour editor is such a window): placed over it by the window system without
// belonging to it, so that it outlives the window all the same. Leaves a box that has
// a parent as it is.
void placeOverAsker(QWidget& box);

class MessageBoxPrompt final : public Prompt {
public:
    explicit MessageBoxPrompt(const AppState& app) : m_app(app) {}

    void message(const QString& text, Icon icon = Icon::None) override;
    bool askYesNo(const QString& question) override;
    QString chooseOpenFile(const QString& filter, const QString& initialDir = QString()) override;
    // The import's file dialog: shown also with "--quit", since a command-line run gets
    // its finds file from it.
    QString chooseOpenFileTitled(const QString& title, const QString& filter, const QString& initialDir) override;
    QString chooseSaveFile(const QString& suggestedName, const QString& initialDir = QString()) override;

private:
    const AppState& m_app;
    StderrPrompt m_console;
};
