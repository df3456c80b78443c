#pragma once
// Shared pieces of the settings tests: a prompt answered from a script, the state of
// a fresh start (built-in colours, every section's defaults) and small file helpers.

#include "model/appstate.h"
#include "model/prompt.h"
#include "settings/settings.h"

#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

class ScriptedPrompt : public Prompt {
public:
    // Answers and chosen files are taken in order; running out of them is a test failure.
    QList<bool> answers;
    QStringList files;

    QStringList messages;
    QList<Icon> icons;
    QStringList questions;
    QStringList filters;

    // Messages also go to standard error, as the program's own prompt sends them in a
    // command-line run.
    bool echoToStderr = false;
    // Runs while a message stands, where a test looks at the screen as the user sees it.
    std::function<void(const QString&)> whileShown;

    void message(const QString& text, Icon icon = Icon::None) override
    {
        messages << text;
        icons << icon;
        if (echoToStderr)
            StderrPrompt().message(text, icon);
        if (whileShown)
            whileShown(text);
    }
    bool askYesNo(const QString& question) override
    {
        questions << question;
        if (answers.isEmpty()) {
            ADD_FAILURE() << "unexpected question: " << question.toStdString();
            return false;
        }
        return answers.takeFirst();
    }
    QString chooseOpenFile(const QString& filter, const QString& = QString()) override
    {
        filters << filter;
        if (files.isEmpty()) {
            ADD_FAILURE() << "unexpected open-file dialog";
            return QString();
        }
        return files.takeFirst();
    }
    // Save dialogs: the suggested names are recorded, the answers taken in order.
    QStringList saveFiles;
    QStringList suggestedNames;
    QString chooseSaveFile(const QString& suggestedName, const QString& = QString()) override
    {
        suggestedNames << suggestedName;
        if (saveFiles.isEmpty()) {
            ADD_FAILURE() << "unexpected save-file dialog";
            return QString();
        }
        return saveFiles.takeFirst();
    }
};

// The state right before the settings file is read.
struct StartUp {
    AppState app;
    Settings settings;
    StartUp()
    {
        app.Colors_Init();
        settings.createSections(39);
        for (int n = 0; n <= settings.Section_Count; ++n)
            app.Section_Init(settings, n);
    }
};

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// A settings file of the given lines (CR LF after each) read into a fresh start.
struct ReadResult {
    StartUp state;
    ScriptedPrompt prompt;
};

inline void readSettingsText(ReadResult& r, const QTemporaryDir& dir, const QString& body)
{
    const QString path = dir.filePath(QStringLiteral("CacheLedger.ini"));
    QString text = QStringLiteral("Version: Cacheledger02\r\n") + body;
    writeBytes(path, text.toUtf8());
    r.state.settings.Settings_File = path;
    r.state.settings.Settings_File_Import(r.state.app, r.prompt);
}
