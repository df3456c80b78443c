/*
 * Times the settings import on generated settings files with large special-cache lists, one case
 * after another. For each case, run writes the file to the same temporary path, then forks. The
 * child reads the file five times into a fresh application state, prints one line with the median
 * read time and the table sizes, and exits with 0 only when the read succeeded and counted every
 * written entry. Because each case runs in its own process, the peak resident size from getrusage
 * belongs to that case alone. The parent waits for each child before it writes the next file.
 */
#include "settingsbench.h"

#include "model/appstate.h"
#include "model/prompt.h"
#include "settings/settings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace SettingsBench {

namespace {

// One benchmark shape: list 0 holds longEntries entries, and lists further lists hold entriesEach
// entries each.
struct Case {
    const char* name;
    int lists;        // lists beside list 0
    int longEntries;  // entries of list 0
    int entriesEach;  // entries of every other list
};

// Builds the whole file in memory with CRLF line ends: the version line, then list 0 named FTF and
// enabled, then lists disabled lists named by number. Returns true only when every byte was
// written. Opening write-only truncates, so each case replaces the previous case's file.
bool writeFile(const QString& path, const Case& c)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = "Version: Cacheledger02\r\n[SPECIALCACHE:FTF]\r\nEnabled: YES\r\n";
    for (int k = 0; k < c.longEntries; ++k)
        text += "Entry: " + QByteArray::number(k) + ", comment " + QByteArray::number(k % 97) + "\r\n";
    for (int l = 1; l <= c.lists; ++l) {
        text += "[SPECIALCACHE:List " + QByteArray::number(l) + "]\r\nEnabled: NO\r\n";
        for (int k = 0; k < c.entriesEach; ++k)
            text += "Entry: " + QByteArray::number(l + k) + "\r\n";
    }
    return file.write(text) == text.size();
}

// One timed read. lists and entries are what the tables count, held is the slots they have
// reserved, and complete is the reader's own success flag.
struct Reading {
    double ms = 0.0;
    qint64 lists = 0;
    qint64 entries = 0;
    qint64 held = 0; // slots the tables hold
    bool complete = false;
};

// Reads the file into a fresh start, as the program's start-up does.
Reading readOnce(const QString& path)
{
    AppState app;
    Settings settings;
    StderrPrompt prompt; // the file is there: no question, and a message goes to standard error
    app.Colors_Init();
    for (int n = 0; n <= settings.Section_Count; ++n)
        app.Section_Init(settings, n);
    settings.Settings_File = path;
    QElapsedTimer timer;
    timer.start();
    settings.Settings_File_Import(app, prompt);
    Reading r;
    r.ms = double(timer.nsecsElapsed()) / 1e6;
    r.lists = app.SpecialCacheListCount;
    for (qint64 l = 0; l < app.SpecialCacheListCount; ++l) {
        r.held += app.SpecialCacheIndex[l].size();
        r.entries += app.SpecialCacheCount[l];
    }
    r.complete = settings.Settings_Flag_OK;
    return r;
}

// Reads the file five times in this (forked) process and prints the median.
int readAndReport(const QString& path, const Case& c)
{
    QVector<Reading> runs;
    for (int i = 0; i < 5; ++i)
        runs.append(readOnce(path));
    // After sorting by time, the third of the five runs is the median, and its counts are reported
    // with it.
    std::sort(runs.begin(), runs.end(), [](const Reading& a, const Reading& b) { return a.ms < b.ms; });
    const Reading& r = runs[runs.size() / 2];
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Lines written: the three before list 0's entries, plus two (section and Enabled) for each
    // other list. For example, 20,000 lists with 5,000 long entries and 2 each give 5,000 + 20,000
    // × 4 + 3 = 85,003.
    const qint64 lines = qint64(c.longEntries) + qint64(c.lists) * (2 + c.entriesEach) + 3;
    std::printf("%-36s %8lld lines %6.2f MiB  read %7.1f ms (%4.2f us a line)  lists %6lld  entries %7lld  "
                "slots %7lld  peak %6.1f MiB\n",
                c.name, lines, double(QFileInfo(path).size()) / (1024.0 * 1024.0), r.ms, r.ms * 1000.0 / double(lines),
                r.lists, r.entries, r.held, double(usage.ru_maxrss) / 1024.0);
    // A case fails when the reader reported failure or its entry total differs from the number
    // written.
    return r.complete && r.entries == qint64(c.longEntries) + qint64(c.lists) * c.entriesEach ? 0 : 1;
}

} // namespace

int run()
{
    QTemporaryDir temp;
    if (!temp.isValid())
        return 1;
    // Each size and its double and fourfold: a linear reader takes twice and four times as long.
    const Case cases[] = {
        {"one list, 100,000 entries", 0, 100000, 0},
        {"one list, 200,000 entries", 0, 200000, 0},
        {"one list, 400,000 entries", 0, 400000, 0},
        {"20,000 lists, one of 5,000 entries", 20000, 5000, 2},
        {"40,000 lists, one of 5,000 entries", 40000, 5000, 2},
        {"80,000 lists, one of 5,000 entries", 80000, 5000, 2},
    };
    std::printf("settings reader (median of five reads; each case in a process of its own, peak memory of that "
                "process):\n");
    int result = 0;
    for (const Case& c : cases) {
        const QString path = temp.filePath(QStringLiteral("CacheLedger.ini"));
        if (!writeFile(path, c)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        // Flushed before the fork, so the child does not inherit the parent's buffered output and
        // print it again.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            const int code = readAndReport(path, c);
            // _exit skips the stdio flush, so the child's report line must be flushed here.
            std::fflush(stdout);
            _exit(code);
        }
        int status = 0;
        // A failed fork, a failed wait, an abnormal exit or a nonzero code marks the run failed,
        // but the remaining cases still run.
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            result = 1;
    }
    return result;
}

} // namespace SettingsBench
