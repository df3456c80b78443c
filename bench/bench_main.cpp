// Benchmark of the import and the analysis: writes a synthetic "My Finds" file (or
// takes the given one), then loads, scans and corrects it the way an import does,
// analyses it, and prints the wall time of each stage and the peak memory.

#include "gpxsynth.h"
#include "settingsbench.h"

#include "analysis/analysisbench.h"
#include "analysis/findlist.h"
#include "analysis/findqueries.h"
#include "app/core/language.h"
#include "app/core/runstart.h"
#include "import/gpxcontent.h"
#include "import/gpxload.h"
#include "import/gpxscanner.h"
#include "import/importreset.h"
#include "import/timezone.h"
#include "model/appstate.h"
#include "model/prompt.h"
#include "model/statisticsdata.h"
#include "page/generation.h"
#include "page/pagecontext.h"
#include "page/pagedocument.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

namespace {

class SilentPrompt : public Prompt {
public:
    void message(const QString& text, Icon) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
    bool askYesNo(const QString&) override { return true; }
    QString chooseOpenFile(const QString&, const QString&) override { return QString(); }
};

long peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void usage()
{
    std::fputs("usage: cacheledger_bench [--finds N] [--seed S] [--short-logs] [--zip] [--write PATH] [--page PATH]\n"
               "                         [--now TIME] [--settings] [FILE]\n"
               "  FILE          import this file instead of a synthetic one\n"
               "  --finds N     finds of the synthetic file (default 100000)\n"
               "  --short-logs  logs of 5 to 20 words and short descriptions in the synthetic file\n"
               "  --zip         write the synthetic file into a ZIP archive\n"
               "  --write PATH  only write the synthetic file to PATH (for side-by-side timings)\n"
               "  --page PATH   also save the page's bytes to PATH (to compare builds)\n"
               "  --now TIME    the run's date and time (ISO 8601), so that pages of different days compare\n"
               "  --settings    only time the settings reader on large special-cache lists\n",
               stderr);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    Synth::Options options;
    bool zipped = false;
    QString writeOnly;
    QString pageOut;
    QDateTime now = QDateTime::currentDateTime();
    QString input;
    const QStringList args = application.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--finds") && i + 1 < args.size()) {
            options.finds = args[++i].toUInt();
        } else if (arg == QLatin1String("--seed") && i + 1 < args.size()) {
            options.seed = args[++i].toUInt();
        } else if (arg == QLatin1String("--settings")) {
            return SettingsBench::run();
        } else if (arg == QLatin1String("--short-logs")) {
            options.shortLogs = true;
        } else if (arg == QLatin1String("--zip")) {
            zipped = true;
        } else if (arg == QLatin1String("--write") && i + 1 < args.size()) {
            writeOnly = args[++i];
        } else if (arg == QLatin1String("--now") && i + 1 < args.size()) {
            now = QDateTime::fromString(args[++i], Qt::ISODate);
            if (!now.isValid()) {
                usage();
                return 2;
            }
        } else if (arg == QLatin1String("--page") && i + 1 < args.size()) {
            pageOut = args[++i];
        } else if (!arg.startsWith(QLatin1String("--")) && input.isEmpty()) {
            input = arg;
        } else {
            usage();
            return 2;
        }
    }

    QElapsedTimer timer;
    if (!writeOnly.isEmpty()) {
        timer.start();
        if (!Synth::writeMyFindsFile(writeOnly, options, zipped)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(writeOnly));
            return 1;
        }
        std::printf("wrote %s: %u finds, %lld bytes, %.0f ms\n", qPrintable(writeOnly), options.finds,
                    QFileInfo(writeOnly).size(), double(timer.nsecsElapsed()) / 1e6);
        return 0;
    }

    QTemporaryDir temp;
    if (input.isEmpty()) {
        if (!temp.isValid()) {
            std::fputs("no temporary folder\n", stderr);
            return 1;
        }
        input = temp.filePath(zipped ? QStringLiteral("synthetic.zip") : QStringLiteral("synthetic.gpx"));
        timer.start();
        if (!Synth::writeMyFindsFile(input, options, zipped)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(input));
            return 1;
        }
        std::printf("synthetic file: %u finds, %lld bytes, written in %.0f ms\n", options.finds,
                    QFileInfo(input).size(), double(timer.nsecsElapsed()) / 1e6);
    }

    StatisticsData data;
    AppState app;
    Settings settings;
    SilentPrompt prompt;
    // The state of a fresh start: built-in colours and every section's defaults.
    app.Colors_Init();
    for (int n = 0; n <= settings.Section_Count; ++n)
        app.Section_Init(settings, n);
    // Two home positions with time zones, so the correction has work to do.
    app.HomeCount = 2;
    app.HomeSince = {QStringLiteral("2012-01-01"), QStringLiteral("2000-01-01")};
    app.HomeLatitude = {48.1, 50.1};
    app.HomeLongitude = {11.6, 8.7};
    app.HomeTZ = {2, 1};
    settings.Settings_Set_String(0, QStringLiteral("DistanceUnit"), QStringLiteral("kilometres"));

    // What every run does before its first import: today, the country tables (flags
    // and country names), the page language, the colour profile, the section order.
    clLanguage language;
    Languages_Init(language, QString());
    App::StartRun(app, settings, data, language, prompt, now);

    const long memoryBefore = peakMemoryKiB();
    timer.start();
    std::unique_ptr<Import::GpxContent> content = Import::GPX_OpenContent(data, input);
    if (!content) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(input));
        return 1;
    }
    const double openMs = double(timer.nsecsElapsed()) / 1e6;

    timer.start();
    data.GPX_MemoryOffset = 0;
    Import::ClearArraysAndVariables(data, app);
    Import::GPX_ScanContent(data, app, settings, prompt, {}, content.get());
    const double scanMs = double(timer.nsecsElapsed()) / 1e6;
    // A plain file is read in pieces by the thread that cuts its lines, while the scan
    // runs: that reading lies within the scan's time. An archive is unpacked on opening.
    const auto* file = dynamic_cast<const Import::FileContent*>(content.get());
    const double readMs = file ? double(file->readNanoseconds()) / 1e6 : 0.0;
    const bool plainFile = file != nullptr;
    // As an import does: nothing reads the content after the scan.
    content.reset();
    data.GPX_Memory = QByteArray();
    if (!data.GPX_ImportOK) {
        std::fputs("the file was not accepted\n", stderr);
        return 1;
    }

    timer.start();
    Import::GPX_CorrectLogDates(data, app);
    const double correctMs = double(timer.nsecsElapsed()) / 1e6;

    std::printf("content: %lld bytes%s\n", data.GPX_MemoryLen, plainFile ? "" : " (unpacked from the archive)");
    std::printf("finds: %u (caches %u, owners %u)\n", data.CountFounds, data.CountCaches, data.CountOwners);
    const double importMs = openMs + scanMs + correctMs;
    std::printf("open:            %9.1f ms%s\n", openMs, plainFile ? "" : " (the archive unpacked)");
    if (plainFile)
        std::printf("scan:            %9.1f ms (the file read alongside, %.1f ms, by the thread that cuts its lines)\n",
                    scanMs, readMs);
    else
        std::printf("scan:            %9.1f ms\n", scanMs);
    std::printf("time zones:      %9.1f ms\n", correctMs);
    std::printf("import total:    %9.1f ms\n", importMs);
    std::printf("peak memory:     %9.1f MiB (%.2f x content; %.1f MiB before the import)\n",
                double(peakMemoryKiB()) / 1024.0, double(peakMemoryKiB()) * 1024.0 / double(data.GPX_MemoryLen),
                double(memoryBefore) / 1024.0);

    const Analysis::AnalysisTimings analysis = Analysis::benchAnalysis(data, settings, app, now.date());
    std::printf("analysis:        %9.1f ms\n", analysis.analyzeMs);
    std::printf("generation passes:%8.1f ms\n", analysis.passesMs);
    std::printf("section queries: %9.1f ms\n", analysis.queriesMs);
    std::printf("analysis total:  %9.1f ms (%.2f x the import)\n",
                analysis.analyzeMs + analysis.passesMs + analysis.queriesMs,
                (analysis.analyzeMs + analysis.passesMs + analysis.queriesMs) / importMs);

    // Page 3: the list of finds of the special-cache list "FTF" (filled by the analysis),
    // then the refill after a letter typed into the filter's name field.
    {
        Analysis::FilterReset(data);
        timer.start();
        QVector<Analysis::FindListRow> rows = Analysis::Fill_SpecialCacheList(data, app, 0);
        QHash<QString, quint32> codes = Analysis::CodeFindCounts(data);
        const double fillMs = double(timer.nsecsElapsed()) / 1e6;
        data.FilterCacheName = QStringLiteral("a");
        timer.start();
        const QVector<Analysis::FindListRow> narrowed = Analysis::Fill_SpecialCacheList(data, app, 0);
        codes = Analysis::CodeFindCounts(data);
        const double refillMs = double(timer.nsecsElapsed()) / 1e6;
        std::printf("page 3 fill:     %9.1f ms (%lld rows, %lld codes)\n", fillMs, qint64(rows.size()),
                    qint64(codes.size()));
        std::printf("page 3 keystroke:%9.1f ms (%lld rows)\n", refillMs, qint64(narrowed.size()));
        Analysis::FilterReset(data);
    }

    // The page: every section switched on, all other settings as a fresh start has them.
    // The analysis above stands for the once-per-import part of the first generation.
    for (int n = 1; n <= settings.Section_Count; ++n)
        settings.Settings_Set_Boolean(n, QStringLiteral("Enabled"), true);
    // The repeated sections too: the first-to-find list, one user map, and the state
    // list and map part of every country of the finds.
    app.SpecialCacheListEnabled[0] = true;
    app.SpecialMaps_AddEntry(QStringLiteral("Bench"), true, 50.0, 10.0, QStringLiteral("terrain"), 8, 5, 640, 640);
    QVector<QString> countries;
    const qint64 countryCount = Analysis::Get_Countries_NameList(data, countries);
    for (qint64 c = 0; c < countryCount; ++c)
        app.SpecialCountries_AddEntry(countries[c], true, true);
    data.GPX_ImportCalculated = true;
    PageContext page(settings, app, data, language, prompt);
    timer.start();
    const Page::GenerationResult generated = Page::CreateStatistic(page);
    const double pageMs = double(timer.nsecsElapsed()) / 1e6;
    if (generated.outcome != Page::GenerationOutcome::Done) {
        std::fprintf(stderr, "the page was not generated: %s\n", qPrintable(generated.message));
        return 1;
    }
    std::printf("page:            %9.1f ms (%.2f x the import; %lld bytes)\n", pageMs,
                pageMs / importMs, qint64(app.StatisticBuffer.size()));

    // The saved file: the page's bytes in their XHTML wrapper, the parts a save writes.
    timer.start();
    const PageDocument::SavedParts document =
        PageDocument::SavedDocumentParts(app.StatisticBuffer.bytes(), settings, QStringLiteral("2.1"));
    const double documentMs = double(timer.nsecsElapsed()) / 1e6;
    const qint64 documentBytes = document.head.size() + document.fragment.size() + document.foot.size();
    std::printf("saved document:  %9.1f ms (%lld bytes, %.1f MiB)\n", documentMs, documentBytes,
                double(documentBytes) / (1024.0 * 1024.0));
    // The road of a run: the page makes its calculation passes and queries itself, so
    // of the analysis stages only the once-per-import analysis is added.
    const double wholeMs = importMs + analysis.analyzeMs + pageMs + documentMs;
    std::printf("whole run:       %9.1f ms (import, analysis, page, saved document)\n", wholeMs);
    std::printf("peak memory:     %9.1f MiB after the page (%.2f x the file)\n", double(peakMemoryKiB()) / 1024.0,
                double(peakMemoryKiB()) * 1024.0 / double(data.GPX_MemoryLen));
    if (!pageOut.isEmpty()) {
        QFile out(pageOut);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(document.head) != document.head.size()
            || out.write(document.fragment) != document.fragment.size()
            || out.write(document.foot) != document.foot.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(pageOut));
            return 1;
        }
    }
    return 0;
}
