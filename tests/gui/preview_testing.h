#pragma once
// Stand-ins shared by the tests of the preview, status and preferences windows.

#include "model/prompt.h"

#include <QFile>
#include <QStringList>

// Records every message and answers questions and file choices from a script.
class RecordingPrompt final : public Prompt {
public:
    void message(const QString& text, Icon) override { messages.append(text); }
    bool askYesNo(const QString& question) override
    {
        questions.append(question);
        return answerYes;
    }
    QString chooseOpenFile(const QString&, const QString&) override
    {
        return openFiles.isEmpty() ? QString() : openFiles.takeFirst();
    }

    QStringList messages;
    QStringList questions;
    QStringList openFiles;
    bool answerYes = false;
};

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}
