#pragma once
// Log text statistics: the edit note of an edited log is cut off, the text trimmed
// and its words counted into the find-log or other-log totals.

#include <QString>
#include <QStringView>
#include <QtGlobal>

struct StatisticsData;

namespace Import {

// Cleans the log text in place (edit note cut, trimmed), adds the log to the totals
// of find logs (isFind) or other logs, and returns the word count of the cleaned text.
quint32 ProcessLogText(StatisticsData& data, QString& logText, bool isFind);

// Words separated by blanks or tabs; runs of them count once. An empty text has no
// words; a blank at either end of a non-empty text leaves an empty field that counts.
quint32 CalcWords(QStringView text);

} // namespace Import
