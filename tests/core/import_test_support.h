#pragma once
// Shared helpers of the import tests: a prompt that records what it is asked and
// answers from a script, and quick ways to load content or a fixture.

#include "model/prompt.h"
#include "model/statisticsdata.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

class RecordingPrompt : public Prompt {
public:
    void message(const QString& text, Icon) override { messages.append(text); }
    bool askYesNo(const QString& text) override
    {
        questions.append(text);
        return answerYes;
    }
    QString chooseOpenFile(const QString& filter, const QString& initialDir) override
    {
        return chooseOpenFileTitled(QString(), filter, initialDir);
    }
    QString chooseOpenFileTitled(const QString& title, const QString& filter, const QString& initialDir) override
    {
        openTitles.append(title);
        openFilters.append(filter);
        openDirs.append(initialDir);
        return openAnswer;
    }
    QString chooseSaveFile(const QString& suggestedName, const QString&) override
    {
        saveSuggestions.append(suggestedName);
        return saveAnswer;
    }

    QStringList messages;
    QStringList questions;
    QStringList openTitles;
    QStringList openDirs;
    QStringList openFilters;
    QStringList saveSuggestions;
    bool answerYes = true;
    QString openAnswer;
    QString saveAnswer;
};

inline QString gpxFixture(const char* name)
{
    return QStringLiteral(CACHELEDGER_FIXTURES "/gpx/") + QString::fromUtf8(name);
}

inline QByteArray readFixture(const char* name)
{
    QFile file(gpxFixture(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Puts content into the import's memory as a completed load would.
inline void setContent(StatisticsData& data, const QByteArray& content)
{
    data.GPX_Memory = content;
    data.GPX_MemoryLen = content.size();
    data.GPX_MemoryOffset = 0;
    data.GPX_MemoryOK = true;
}
