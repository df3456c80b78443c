#include "model/prompt.h"

#include <cstdio>

static void printLine(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

void StderrPrompt::message(const QString& text, Icon icon)
{
    printLine(icon == Icon::Warning ? QStringLiteral("Warning: ") + text : text);
}

bool StderrPrompt::askYesNo(const QString& question)
{
    printLine(question + QStringLiteral(" [answered No]"));
    return false;
}

QString StderrPrompt::chooseOpenFile(const QString&, const QString&)
{
    return QString();
}
