#pragma once
// Every message, yes/no question and file choice that the program puts to the user
// goes through this interface, so that the windows answer them with dialogs, tests
// answer them from a script and command-line runs never wait for a click.

#include <QString>

class Prompt {
public:
    enum class Icon { None, Warning, Question };

    virtual ~Prompt() = default;

    // A modal message with one OK button.
    virtual void message(const QString& text, Icon icon = Icon::None) = 0;
    // A message with the warning icon.
    void error(const QString& text) { message(text, Icon::Warning); }
    // A modal question with the buttons Yes and No; true for Yes.
    virtual bool askYesNo(const QString& question) = 0;
    // The open-file dialog limited by a name filter such as "text/prefs (*.pref *.ini *.conf)";
    // the chosen path, or an empty text when the user cancels.
    virtual QString chooseOpenFile(const QString& filter, const QString& initialDir = QString()) = 0;
    // The same dialog with its own window title; without a titled dialog, the plain one.
    virtual QString chooseOpenFileTitled(const QString& title, const QString& filter, const QString& initialDir)
    {
        Q_UNUSED(title);
        return chooseOpenFile(filter, initialDir);
    }
    // The save-file dialog proposing a file name; the chosen path, or an empty text
    // when the user cancels (or where no dialog can be shown).
    virtual QString chooseSaveFile(const QString& suggestedName, const QString& initialDir = QString())
    {
        Q_UNUSED(suggestedName);
        Q_UNUSED(initialDir);
        return QString();
    }
};

// For runs with "--quit": messages go to standard error, questions are answered
// No and no file is chosen, so the run never blocks on a dialog.
class StderrPrompt : public Prompt {
public:
    void message(const QString& text, Icon icon = Icon::None) override;
    bool askYesNo(const QString& question) override;
    QString chooseOpenFile(const QString& filter, const QString& initialDir = QString()) override;
};

// Text from a file (a cache code, the name of an archive's entry) as a message quotes
// it. Control characters, line breaks and tabs among them, and the characters that set
// the direction of text are shown by their code ("[U+001B]"), so that a quoted text can
// neither drive the terminal of a command-line run nor turn the rest of a box around.
// Any other text comes back as it is.
QString quotedInMessage(QStringView text);
// A text of the finds file as a message quotes it: its character references read as
// a browser reads them ("Catch &amp; Release" shows "Catch & Release"), then quoted so.
QString quotedFileText(QStringView text);
