#pragma once
// Messages as modal message boxes; in a run with "--quit" they go to standard error
// instead, so that such a run never waits for a click.

#include "model/prompt.h"

struct AppState;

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
