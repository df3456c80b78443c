/*
 * Answers every prompt without blocking a command-line run: messages and questions go to standard
 * error one line each (a warning prefixed "Warning: "), questions come back No and file choices
 * empty. quotedInMessage walks the text one UTF-16 unit at a time and swaps each hidden unit for
 * its code; quotedFileText decodes character references first.
 */
#include "model/prompt.h"

#include "model/html.h"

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

QString quotedInMessage(QStringView text)
{
    const auto hidden = [](char16_t c) {
        return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F
            || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    };
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        // For ESC, 0x1B: "1b", upper-cased "1B", padded "001B", giving "[U+001B]".
        if (hidden(c.unicode()))
            shown += QStringLiteral("[U+") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0') + u']';
        else
            shown += c;
    }
    return shown;
}

QString quotedFileText(QStringView text)
{
    // Decoding before quoting means a reference such as "&#x202E;" is also shown by its code.
    return quotedInMessage(htmlTextAsShown(text));
}
