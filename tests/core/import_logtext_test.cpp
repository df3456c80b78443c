#include "import/logtext.h"
#include "model/statisticsdata.h"

#include <gtest/gtest.h>

using namespace Import;

TEST(ImportLogText, EditNoteIsCutAndCounted)
{
    struct Case {
        QString text;
        bool isFind;
        QString cleaned;
        quint32 words;
        quint32 edited;
    };
    const QString note = QStringLiteral("This entry was edited by Max on Monday, 3 May 2021.");
    const Case cases[] = {
        {QStringLiteral("Thanks for this [") + note, true, QStringLiteral("Thanks for this"), 3, 1},
        {QStringLiteral("Thanks for this ") + note, true, QStringLiteral("Thanks for this"), 3, 1},
        {QStringLiteral("[") + note, true, QString(), 0, 1},
        {note, true, QString(), 0, 1},
        {QStringLiteral("Nice walk this entry WAS EDITED BY me"), true, QStringLiteral("Nice walk"), 2, 1},
        {QStringLiteral("Note text [") + note, false, QStringLiteral("Note text"), 2, 0},
        {QStringLiteral("  plain text\t"), true, QStringLiteral("plain text"), 2, 0},
    };
    for (const Case& c : cases) {
        StatisticsData data;
        QString text = c.text;
        EXPECT_EQ(ProcessLogText(data, text, c.isFind), c.words) << c.text.toStdString();
        EXPECT_EQ(text, c.cleaned) << c.text.toStdString();
        EXPECT_EQ(data.CountLogsEdited, c.edited) << c.text.toStdString();
        EXPECT_EQ(c.isFind ? data.LogsCount : data.NotesCount, 1u);
        EXPECT_EQ(c.isFind ? data.NotesCount : data.LogsCount, 0u);
        EXPECT_EQ(c.isFind ? data.LogsTotalWords : data.NotesTotalWords, c.words);
        EXPECT_EQ(c.isFind ? data.LogsTotalLength : data.NotesTotalLength, quint64(c.cleaned.size()));
    }
}

TEST(ImportLogText, TotalsAddUpOverLogsAndCountCharacters)
{
    StatisticsData data;
    QString a = QStringLiteral("Café \U0001F600 ok"); // 4 + 1 + 1 + 1 + 2 characters
    QString b = QStringLiteral("one two");
    QString c = QStringLiteral("a note");
    ProcessLogText(data, a, true);
    ProcessLogText(data, b, true);
    ProcessLogText(data, c, false);
    EXPECT_EQ(data.LogsCount, 2u);
    EXPECT_EQ(data.LogsTotalLength, 9u + 7u);
    EXPECT_EQ(data.LogsTotalWords, 5u);
    EXPECT_EQ(data.NotesCount, 1u);
    EXPECT_EQ(data.NotesTotalLength, 6u);
    EXPECT_EQ(data.NotesTotalWords, 2u);
}

TEST(ImportLogText, WordsAreSeparatedByBlanksAndTabsOnly)
{
    struct Case {
        const char* text;
        quint32 words;
    };
    const Case cases[] = {
        {"one\ttwo  three", 3},
        {"one - two", 3},
        {"one\ntwo", 1},
        {"one,two.three", 1},
        {"word", 1},
        {"", 0},
        {" lead", 2},   // an empty field before the leading blank counts
        {"trail ", 2},
        {"a \t b", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalcWords(QString::fromUtf8(c.text)), c.words) << c.text;
}
