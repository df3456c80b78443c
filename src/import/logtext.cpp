#include "import/logtext.h"

#include "model/statisticsdata.h"
#include "model/text.h"

namespace Import {

quint32 ProcessLogText(StatisticsData& data, QString& logText, bool isFind)
{
    static const QString kEditMarker = QStringLiteral("This entry was edited by ");
    const qsizetype marker = textIndexOf(logText, kEditMarker);
    if (marker >= 0) {
        if (isFind)
            ++data.CountLogsEdited;
        qsizetype keep = marker;
        if (keep > 0 && logText.at(keep - 1) == u'[')
            --keep;
        logText.truncate(keep);
    }
    logText = logText.trimmed();

    const quint32 words = CalcWords(logText);
    const quint64 length = quint64(charLength(logText));
    if (isFind) {
        ++data.LogsCount;
        data.LogsTotalLength += length;
        data.LogsTotalWords += words;
    } else {
        ++data.NotesCount;
        data.NotesTotalLength += length;
        data.NotesTotalWords += words;
    }
    return words;
}

quint32 CalcWords(QStringView text)
{
    if (text.isEmpty())
        return 0;
    // One pass: a field starts after every run of blanks and tabs.
    quint32 separators = 0;
    bool inRun = false;
    for (const QChar c : text) {
        const bool blank = c == u' ' || c == u'\t';
        if (blank && !inRun)
            ++separators;
        inRun = blank;
    }
    return separators + 1;
}

} // namespace Import
