#include "import/gpxcontent.h"
#include "import/gpximport.h"
#include "import/gpxscanner.h"
#include "import/importreset.h"
#include "import_test_support.h"
#include "model/appstate.h"
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <zip.h>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

using namespace Import;

namespace {

struct Entry {
    QString name;
    QByteArray content;
    bool deflate = true;
};

bool writeZip(const QString& path, const std::vector<Entry>& entries)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    for (const Entry& e : entries) {
        zip_fileinfo info{};
        const QByteArray name = e.name.toUtf8();
        ok = ok
            && zipOpenNewFileInZip(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                   e.deflate ? Z_DEFLATED : 0, e.deflate ? Z_DEFAULT_COMPRESSION : 0)
                == ZIP_OK
            && zipWriteInFileInZip(zip, e.content.constData(), unsigned(e.content.size())) == ZIP_OK
            && zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

struct Importer {
    StatisticsData data;
    AppState app;
    Settings settings;
    RecordingPrompt prompt;
    ImportHooks hooks;
    int busyShown = 0;
    int busyHidden = 0;
    int generations = 0;

    Importer()
    {
        data.DateToday = QDate(2024, 5, 1);
        hooks.showBusy = [this] { ++busyShown; };
        hooks.hideBusy = [this] { ++busyHidden; };
        hooks.createStatistic = [this] { ++generations; };
    }
    ImportOutcome run(const QString& file) { return GPX_Import(data, app, settings, prompt, hooks, file); }
    ImportOutcome choose(const QString& answer)
    {
        prompt.openAnswer = answer;
        return GPX_Import(data, app, settings, prompt, hooks);
    }
};

// Sets the unpacked size that the single entry of a stored archive declares, in its
// local header and in the central directory; false when a header is missing.
bool declareUnpackedSize(QByteArray& bytes, quint32 declared)
{
    for (const char* signature : {"PK\x03\x04", "PK\x01\x02"}) {
        const qsizetype header = bytes.indexOf(QByteArray(signature, 4));
        if (header < 0)
            return false;
        const qsizetype sizeField = header + (signature[2] == 3 ? 22 : 24);
        for (int i = 0; i < 4; ++i)
            bytes[sizeField + i] = char((declared >> (8 * i)) & 0xFF);
    }
    return true;
}

} // namespace

TEST(ImportFile, SuccessfulImportReportsNicknameAndDate)
{
    Importer im;
    const QString file = gpxFixture("myfinds_101.gpx");
    const ImportOutcome out = im.choose(file);
    EXPECT_EQ(out.status, ImportStatus::Done);
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_TRUE(out.loaded);
    EXPECT_TRUE(out.statusChanged);
    EXPECT_EQ(out.statusText, QStringLiteral("Actual GPX: Max & Moritz (2017-04-16)"));
    EXPECT_EQ(out.statusColor, 0x006400u);
    EXPECT_EQ(im.data.CountFounds, 6u);
    EXPECT_TRUE(im.data.GPX_ImportOK);
    EXPECT_FALSE(im.data.GPX_ImportCalculated);
    EXPECT_EQ(im.app.GPXFile, QFileInfo(file).absoluteFilePath());
    EXPECT_EQ(im.settings.Settings_Get_String(0, QStringLiteral("InitialDirGPX")), QFileInfo(file).absolutePath());
    EXPECT_EQ(im.settings.Settings_Get_String(0, QStringLiteral("InitialFileGPX")), QStringLiteral("myfinds_101.gpx"));
    EXPECT_EQ(im.busyShown, 1);
    EXPECT_EQ(im.busyHidden, 1);
    EXPECT_EQ(im.generations, 0);
    EXPECT_GT(im.data.GenerationReadIn, 0.0);

    // The dialog: its title and filter, first in the working folder, then in the
    // folder of the file last loaded.
    ASSERT_EQ(im.prompt.openTitles.size(), 1);
    EXPECT_EQ(im.prompt.openTitles[0], QStringLiteral("Please select your 'my finds' gpx file"));
    EXPECT_TRUE(im.prompt.openFilters[0].contains(QStringLiteral("*.gpx *.zip")));
    EXPECT_EQ(im.prompt.openDirs[0], QDir::currentPath());
    im.choose(QString());
    EXPECT_EQ(im.prompt.openDirs[1], QFileInfo(file).absolutePath());

    // With "--html" the page is generated before the import returns.
    Importer html;
    html.app.Flag_CmdHTML = true;
    EXPECT_EQ(html.run(file).status, ImportStatus::Done);
    EXPECT_EQ(html.generations, 1);
    // "--quit" alone neither generates nor ends the program after a good import.
    Importer quiet;
    quiet.app.Flag_CmdQuit = true;
    EXPECT_EQ(quiet.run(file).exitCode, 0);
    EXPECT_EQ(quiet.generations, 0);
}

// The status line quotes the file's date as read: a terminal escape or a bidi
// override in it is shown by its code.
// The status line reads the finder and the file date as a browser shows them, with
// control and bidi characters shown by their code.
TEST(ImportFile, StatusLineShowsTheFinderAndTheFileDateAsABrowserShowsThem)
{
    const struct {
        const char* from;
        const char* to;
        const char* status;
    } cases[] = {
        {"<time>2017-04-16T", "<time>2\x1b\xe2\x80\xae" "7-04-16T", "Actual GPX: Max & Moritz (2[U+001B][U+202E]7-04-16)"},
        {">Max &amp; Moritz<", ">Ren&#233; &amp;lt;3<", "Actual GPX: Ren\u00e9 <3 (2017-04-16)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QByteArray gpx = readFixture("myfinds_101.gpx");
        ASSERT_TRUE(gpx.contains(c.from));
        gpx.replace(c.from, c.to);
        const QString path = dir.filePath(QStringLiteral("finds.gpx"));
        ASSERT_TRUE(writeAll(path, gpx));
        Importer im;
        const ImportOutcome out = im.run(path);
        EXPECT_EQ(out.status, ImportStatus::Done);
        EXPECT_EQ(out.statusText, QString::fromUtf8(c.status));
    }
}

TEST(ImportFile, FailuresReportTheirMessageOrExitCode)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString notZip = dir.filePath(QStringLiteral("finds.zip"));
    ASSERT_TRUE(writeAll(notZip, readFixture("myfinds_10.gpx")));

    struct Case {
        QString file;
        ImportStatus status;
        int exitCode;
        const char* message;
        bool loaded;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("missing.gpx")), ImportStatus::OpenFailed, 12,
         "Error: can't open the my finds gpx file.", false},
        {dir.path(), ImportStatus::OpenFailed, 12, "Error: can't open the my finds gpx file.", false},
        {notZip, ImportStatus::OpenFailed, 12, "Error: can't open the my finds gpx file.", false},
        {gpxFixture("wrongfile.gpx"), ImportStatus::WrongFile, 11,
         "Incorrect file: Please select the special 'my finds' gpx file as querys don't contain all finds. (Use "
         "the button 'Add to queue' below the main query list)",
         true},
        {gpxFixture("nofinds.gpx"), ImportStatus::NoFinds, 10, "Error: Can't find any log entry in the file.", true},
        {gpxFixture("empty.gpx"), ImportStatus::NoFinds, 10, "Error: Can't find any log entry in the file.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        for (bool quit : {false, true}) {
            Importer im;
            im.app.Flag_CmdQuit = quit;
            ASSERT_EQ(im.run(gpxFixture("myfinds_101.gpx")).status, ImportStatus::Done);
            im.prompt.messages.clear();
            const ImportOutcome out = im.choose(c.file);
            EXPECT_EQ(out.status, c.status);
            EXPECT_EQ(out.loaded, c.loaded);
            // Only a file that loaded replaces the previous import.
            EXPECT_EQ(im.data.GPX_ImportOK, !c.loaded);
            // A command-line run has its message printed (on standard error) too.
            EXPECT_EQ(out.exitCode, quit ? c.exitCode : 0);
            EXPECT_EQ(im.prompt.messages, QStringList{QString::fromUtf8(c.message)});
            if (c.loaded) {
                // The previous import is gone once a file has been loaded.
                EXPECT_EQ(im.data.CountFounds, 0u);
            } else {
                EXPECT_EQ(im.data.CountFounds, 6u);
                EXPECT_EQ(im.app.GPXFile, QFileInfo(gpxFixture("myfinds_101.gpx")).absoluteFilePath());
            }
            EXPECT_EQ(im.generations, 0);
        }
    }

    // A rejected file shows "-none-" in dark red; a file without finds leaves the label.
    Importer im;
    const ImportOutcome wrong = im.run(gpxFixture("wrongfile.gpx"));
    EXPECT_TRUE(wrong.statusChanged);
    EXPECT_EQ(wrong.statusText, QStringLiteral("Actual GPX: -none-"));
    EXPECT_EQ(wrong.statusColor, 0x800000u);
    EXPECT_FALSE(im.run(gpxFixture("nofinds.gpx")).statusChanged);
}

// A cancelled dialog is the user's choice, not a failure: nothing is said and the
// previous import stays. A command-line run that waited for the file ends all the same.
TEST(ImportFile, CancelledDialogIsNoErrorButEndsACommandLineRun)
{
    const QString cancelled = QStringLiteral("The import was cancelled: no finds file was chosen.");
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "--quit" : "windows");
        Importer im;
        im.app.Flag_CmdQuit = quit;
        ASSERT_EQ(im.run(gpxFixture("myfinds_101.gpx")).status, ImportStatus::Done);
        im.data.GPX_ImportCalculated = true;
        im.prompt.messages.clear();
        const QString before = im.settings.Settings_Get_String(0, QStringLiteral("InitialFileGPX"));
        const ImportOutcome out = im.choose(QString());
        EXPECT_EQ(out.status, ImportStatus::Cancelled);
        EXPECT_EQ(out.exitCode, quit ? 12 : 0);
        EXPECT_FALSE(out.loaded);
        EXPECT_FALSE(out.statusChanged);
        EXPECT_EQ(im.prompt.messages, quit ? QStringList{cancelled} : QStringList());
        EXPECT_EQ(im.busyShown, 1) << "no waiting window for a cancel";
        EXPECT_TRUE(im.data.GPX_ImportOK);
        EXPECT_TRUE(im.data.GPX_ImportCalculated);
        EXPECT_EQ(im.data.CountFounds, 6u);
        EXPECT_EQ(im.app.GPXFile, QFileInfo(gpxFixture("myfinds_101.gpx")).absoluteFilePath());
        EXPECT_EQ(im.settings.Settings_Get_String(0, QStringLiteral("InitialFileGPX")), before);
    }

    // The prompt of a command-line run, which answers every dialog with a cancel, puts
    // the line on standard error.
    StatisticsData data;
    AppState app;
    app.Flag_CmdQuit = true;
    Settings settings;
    StderrPrompt console;
    testing::internal::CaptureStderr();
    const ImportOutcome out = GPX_Import(data, app, settings, console);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out.exitCode, 12);
    EXPECT_EQ(err, "Warning: " + cancelled.toStdString() + "\n");
}

// An interrupted download or a broken file is refused with a message naming the file
// (and the line, where one shows the fault), exit code 11 under "--quit"; the
// previous import stays in place.
TEST(ImportFile, IncompleteOrMalformedFileIsRefusedAndThePreviousImportStays)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray whole = readFixture("myfinds_101.gpx");
    auto lineOf = [](const QByteArray& content, qsizetype at) { return content.left(at).count('\n') + 1; };
    auto without = [](QByteArray content, const QByteArray& tag, int which) {
        qsizetype at = -1;
        for (int i = 0; i <= which; ++i)
            at = content.indexOf(tag, at + 1);
        return content.remove(at, tag.size());
    };

    struct Case {
        const char* name;
        QByteArray content;
        QString message; // after the file name
    };
    std::vector<Case> cases;
    cases.push_back({"cut at half", whole.left(whole.size() / 2), QString()});
    cases.push_back({"cut before the root ends", whole.left(whole.lastIndexOf("</gpx>")), QString()});
    // The second log of the first waypoint misses its end: the third log starts while it is open.
    const QByteArray noLogEnd = without(whole, "</groundspeak:log>", 1);
    const qsizetype thirdLog = noLogEnd.indexOf("<groundspeak:log ", noLogEnd.indexOf("<groundspeak:log ",
                                                                                        noLogEnd.indexOf("<groundspeak:log ") + 1) + 1);
    cases.push_back({"log end missing", noLogEnd,
                     QStringLiteral(" is malformed: in line %1 a log starts while the previous one is still open.")
                         .arg(lineOf(noLogEnd, thirdLog))});
    const QByteArray noWptEnd = without(whole, "</wpt>", 0);
    const qsizetype secondWpt = noWptEnd.indexOf("<wpt ", noWptEnd.indexOf("<wpt ") + 1);
    cases.push_back({"waypoint end missing", noWptEnd,
                     QStringLiteral(" is malformed: in line %1 a waypoint starts while the previous one is still open.")
                         .arg(lineOf(noWptEnd, secondWpt))});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("broken.gpx"));
        ASSERT_TRUE(writeAll(path, c.content));
        const QString expected = c.message.isEmpty()
            ? QStringLiteral("Error: The file %1 is incomplete: it ends before the gpx file is closed, as a download "
                             "that was cut off does. Please download it again.")
                  .arg(QDir::toNativeSeparators(path))
            : QStringLiteral("Error: The file ") + QDir::toNativeSeparators(path) + c.message;
        for (bool quit : {false, true}) {
            Importer im;
            im.app.Flag_CmdQuit = quit;
            ASSERT_EQ(im.run(gpxFixture("myfinds_101.gpx")).status, ImportStatus::Done);
            im.data.GPX_ImportCalculated = true;
            im.prompt.messages.clear();
            const ImportOutcome out = im.run(path);
            EXPECT_EQ(out.status, ImportStatus::Refused);
            EXPECT_FALSE(out.loaded);
            EXPECT_FALSE(out.statusChanged);
            EXPECT_EQ(out.exitCode, quit ? 11 : 0);
            EXPECT_EQ(im.prompt.messages, QStringList{expected});
            EXPECT_TRUE(im.data.GPX_ImportOK);
            EXPECT_TRUE(im.data.GPX_ImportCalculated);
            EXPECT_EQ(im.data.CountFounds, 6u);
            EXPECT_EQ(im.data.ArrayFoundCode.size(), 6);
            EXPECT_EQ(im.app.GPXFile, QFileInfo(gpxFixture("myfinds_101.gpx")).absoluteFilePath());
            EXPECT_EQ(im.app.GCNickname, QStringLiteral("Max & Moritz"));
            EXPECT_EQ(im.generations, 0);
        }
    }

    // Wherever a download is cut off, nothing of it is imported.
    for (qsizetype cut = 0; cut < whole.lastIndexOf("</gpx>") + 5; cut += 397) {
        SCOPED_TRACE(cut);
        const QString path = dir.filePath(QStringLiteral("cut.gpx"));
        ASSERT_TRUE(writeAll(path, whole.left(cut)));
        Importer im;
        const ImportOutcome out = im.run(path);
        EXPECT_NE(out.status, ImportStatus::Done);
        EXPECT_EQ(im.data.CountFounds, 0u);
    }
}

TEST(ImportFile, AnyExtensionButZipIsReadAsPlainText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"finds.txt", "finds.xml", "finds"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(writeAll(path, readFixture("myfinds_10.gpx")));
        Importer im;
        EXPECT_EQ(im.run(path).status, ImportStatus::Done) << name;
        EXPECT_EQ(im.data.CountFounds, 2u) << name;
    }
}

TEST(ImportFile, ZipArchivesUnderBothEntryNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray gpx = readFixture("myfinds_101.gpx");
    struct Case {
        const char* archive;
        const char* entry;
        bool deflate;
    };
    const Case cases[] = {
        {"1234.zip", "1234.gpx", true},
        {"1234.zip", "1234_MyFindsPocketQuery.gpx", true},
        {"Stored.zip", "Stored.gpx", false},
        {"UPPER.ZIP", "upper.GPX", true},          // upper-case ".ZIP", entry name case ignored
        {"Mixed.Zip", "MIXED_myfindspocketquery.gpx", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive + std::string(" ") + c.entry);
        const QString path = dir.filePath(QString::fromLatin1(c.archive));
        QFile::remove(path);
        ASSERT_TRUE(writeZip(path, {{QStringLiteral("readme.txt"), "other entry"},
                                    {QString::fromLatin1(c.entry), gpx, c.deflate}}));
        Importer im;
        const ImportOutcome out = im.run(path);
        EXPECT_EQ(out.status, ImportStatus::Done);
        EXPECT_EQ(im.data.CountFounds, 6u);
        EXPECT_EQ(im.data.GPX_MemoryLen, gpx.size());
        EXPECT_EQ(im.data.ArrayFoundLogText[1], QStringLiteral("Again; with &quot;friends&quot;"));
        // The unpacked content is not kept once it has been scanned.
        EXPECT_TRUE(im.data.GPX_Memory.isEmpty());
        EXPECT_EQ(im.app.GPXFile, QFileInfo(path).absoluteFilePath());
        EXPECT_EQ(im.settings.Settings_Get_String(0, QStringLiteral("InitialFileGPX")), QString::fromLatin1(c.archive));
    }
}

// An archive that opens but holds the finds under another name (a pocket query
// download, a renamed file) is told apart from a damaged one: the message names the
// names looked for and the first few files the archive holds.
TEST(ImportFile, ArchiveWithoutTheExpectedEntrySaysWhatItHolds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray gpx = readFixture("myfinds_10.gpx");
    struct Case {
        const char* archive;
        std::vector<Entry> entries;
        QString holds; // the message after the names looked for
    };
    const QString hint = QStringLiteral(". Unpack the finds file and import it, or name it after the archive.");
    const Case cases[] = {
        {"1234.zip", {{QStringLiteral("5678.gpx"), gpx}, {QStringLiteral("5678-wpts.gpx"), "<gpx/>"}},
         QStringLiteral(" It holds: 5678.gpx, 5678-wpts.gpx") + hint},
        {"many.zip",
         {{QStringLiteral("folder/"), ""}, {QStringLiteral("a.gpx"), gpx}, {QStringLiteral("folder/b.gpx"), gpx},
          {QStringLiteral("c.txt"), "c"}, {QStringLiteral("d.gpx"), gpx}, {QStringLiteral("e.gpx"), gpx},
          {QStringLiteral("f.gpx"), gpx}, {QStringLiteral("g.gpx"), gpx}},
         QStringLiteral(" It holds: a.gpx, folder/b.gpx, c.txt, d.gpx, e.gpx and 2 more") + hint},
        {"folders.zip", {{QStringLiteral("folder/"), ""}}, QStringLiteral(" It holds no file at all.")},
        // Names with a terminal escape, a bell, a bidi override and a line break are
        // shown with those characters made visible.
        {"hostile.zip", {{QStringLiteral("a\u001b]0;x\u0007\u202e.gpx"), gpx}, {QStringLiteral("b\nc.gpx"), gpx}},
         QStringLiteral(" It holds: a[U+001B]]0;x[U+0007][U+202E].gpx, b[U+000A]c.gpx") + hint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive);
        const QString path = dir.filePath(QString::fromLatin1(c.archive));
        ASSERT_TRUE(writeZip(path, c.entries));
        const QString base = QString::fromLatin1(c.archive).chopped(4);
        const QString expected = QStringLiteral("Error: The archive ") + QDir::toNativeSeparators(path)
            + QStringLiteral(" holds no finds file of the expected name (") + base + QStringLiteral(".gpx or ") + base
            + QStringLiteral("_MyFindsPocketQuery.gpx).") + c.holds;
        for (bool quit : {false, true}) {
            Importer im;
            im.app.Flag_CmdQuit = quit;
            ASSERT_EQ(im.run(gpxFixture("myfinds_101.gpx")).status, ImportStatus::Done);
            im.prompt.messages.clear();
            const ImportOutcome out = im.run(path);
            EXPECT_EQ(out.status, ImportStatus::OpenFailed);
            EXPECT_EQ(out.exitCode, quit ? 12 : 0);
            EXPECT_EQ(im.prompt.messages, QStringList{expected});
            EXPECT_EQ(im.data.CountFounds, 6u);
        }
    }
}

TEST(ImportFile, BrokenArchivesFailWholeAndKeepThePreviousImport)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray gpx = readFixture("myfinds_101.gpx");

    // No entry of either name.
    const QString wrongName = dir.filePath(QStringLiteral("finds.zip"));
    ASSERT_TRUE(writeZip(wrongName, {{QStringLiteral("other.gpx"), gpx}}));

    // A stored entry with one byte changed: the checksum does not match.
    const QString corrupt = dir.filePath(QStringLiteral("corrupt.zip"));
    ASSERT_TRUE(writeZip(corrupt, {{QStringLiteral("corrupt.gpx"), gpx, false}}));
    QByteArray bytes = readAll(corrupt);
    const qsizetype at = bytes.indexOf("GC1003");
    ASSERT_GT(at, 0);
    bytes[at + 2] = '9';
    ASSERT_TRUE(writeAll(corrupt, bytes));

    // A stored entry that declares more bytes than it holds: a short read.
    const QString shortEntry = dir.filePath(QStringLiteral("short.zip"));
    ASSERT_TRUE(writeZip(shortEntry, {{QStringLiteral("short.gpx"), gpx, false}}));
    bytes = readAll(shortEntry);
    const quint32 declared = quint32(gpx.size() + 100);
    ASSERT_TRUE(declareUnpackedSize(bytes, declared));
    ASSERT_TRUE(writeAll(shortEntry, bytes));

    // A damaged archive: the file cut in half.
    const QString truncated = dir.filePath(QStringLiteral("truncated.zip"));
    ASSERT_TRUE(writeZip(truncated, {{QStringLiteral("truncated.gpx"), gpx}}));
    bytes = readAll(truncated);
    ASSERT_TRUE(writeAll(truncated, bytes.left(bytes.size() / 2)));

    for (const QString& path : {wrongName, corrupt, shortEntry, truncated}) {
        SCOPED_TRACE(path.toStdString());
        Importer im;
        im.app.Flag_CmdQuit = true;
        ASSERT_EQ(im.run(gpxFixture("myfinds_10.gpx")).status, ImportStatus::Done);
        const ImportOutcome out = im.run(path);
        EXPECT_EQ(out.status, ImportStatus::OpenFailed);
        EXPECT_EQ(out.exitCode, 12);
        EXPECT_EQ(im.data.CountFounds, 2u);
        EXPECT_TRUE(im.data.GPX_ImportOK);
        EXPECT_EQ(im.data.ArrayFoundCode[0], QStringLiteral("GC2001"));
        EXPECT_EQ(im.app.GPXFile, QFileInfo(gpxFixture("myfinds_10.gpx")).absoluteFilePath());
    }
}

TEST(ImportFile, FileThatShrinksWhileReadLeavesNoPartialImport)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Large enough that the reader fetches it in several pieces.
    QByteArray content = "<gpx>\n<name>My Finds Pocket Query</name>\n";
    for (int i = 0; content.size() < (12 << 20); ++i) {
        content += "<wpt lat=\"1\" lon=\"2\">\n<name>GC" + QByteArray::number(i)
            + "</name>\n<groundspeak:log id=\"1\">\n<groundspeak:date>2012-01-01T00:00:00Z</groundspeak:date>\n"
              "<groundspeak:type>Found it</groundspeak:type>\n</groundspeak:log>\n</wpt>\n";
    }
    const QString path = dir.filePath(QStringLiteral("big.gpx"));
    ASSERT_TRUE(writeAll(path, content));

    FileContent file(path);
    ASSERT_TRUE(file.isOpen());
    ASSERT_TRUE(QFile::resize(path, content.size() / 2));

    StatisticsData data;
    AppState app;
    Settings settings;
    RecordingPrompt prompt;
    data.GPX_MemoryLen = file.size();
    data.GPX_MemoryOffset = 0;
    data.GPX_MemoryOK = true;
    ClearArraysAndVariables(data, app);
    GPX_ScanContent(data, app, settings, prompt, {}, &file);
    EXPECT_TRUE(file.failed());
    EXPECT_FALSE(data.GPX_MemoryOK);
    EXPECT_FALSE(data.GPX_ImportOK);
    EXPECT_EQ(data.CountFounds, 0u);
    EXPECT_EQ(data.CountCaches, 0u);
    EXPECT_EQ(data.LogsCount, 0u);
    EXPECT_TRUE(prompt.messages.isEmpty());
}

TEST(ImportFile, LargeFileIsReadInPiecesWithTheSameResult)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Waypoints until the file spans several reads, with one log line longer than a read.
    QByteArray content = readFixture("myfinds_101.gpx");
    const qsizetype end = content.lastIndexOf("</gpx>");
    const QByteArray header = content.left(content.indexOf("<wpt "));
    const QByteArray waypoint = content.mid(content.indexOf("<wpt "), end - content.indexOf("<wpt "));
    QByteArray big = header;
    while (big.size() < (9 << 20))
        big += waypoint;
    const QByteArray longText(5 << 20, 'x');
    big += "<wpt lat=\"1\" lon=\"2\">\r\n<name>GC9999</name>\r\n<groundspeak:log id=\"9\">\r\n"
           "<groundspeak:date>2012-01-01T00:00:00Z</groundspeak:date>\r\n"
           "<groundspeak:type>Found it</groundspeak:type>\r\n<groundspeak:text encoded=\"False\">"
        + longText + "</groundspeak:text>\r\n</groundspeak:log>\r\n</wpt>\r\n</gpx>\r\n";
    const QString path = dir.filePath(QStringLiteral("big.gpx"));
    ASSERT_TRUE(writeAll(path, big));

    Importer fromFile;
    fromFile.prompt.answerYes = true;
    ASSERT_EQ(fromFile.run(path).status, ImportStatus::Done);

    Importer fromMemory;
    setContent(fromMemory.data, big);
    ClearArraysAndVariables(fromMemory.data, fromMemory.app);
    GPX_ScanContent(fromMemory.data, fromMemory.app, fromMemory.settings, fromMemory.prompt);

    ASSERT_EQ(fromFile.data.CountFounds, fromMemory.data.CountFounds);
    EXPECT_GT(fromFile.data.CountFounds, 1000u);
    EXPECT_EQ(fromFile.data.ArrayFoundSortID, fromMemory.data.ArrayFoundSortID);
    EXPECT_EQ(fromFile.data.ArrayFoundLogText, fromMemory.data.ArrayFoundLogText);
    EXPECT_EQ(fromFile.data.ArrayFoundLogText.at(fromFile.data.ArrayFoundLogText.size() - 1),
              QString::fromLatin1(longText));
    EXPECT_EQ(fromFile.data.LogsTotalLength, fromMemory.data.LogsTotalLength);
}

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// Caps the address space of this process at what it holds now plus extra bytes, so
// that a large allocation fails as it does on a machine short of memory.
bool capAddressSpace(qint64 extra)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("VmSize:"))
            continue;
        const qint64 held = line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
        rlimit limit{};
        if (held <= 0 || getrlimit(RLIMIT_AS, &limit) != 0)
            return false;
        limit.rlim_cur = rlim_t(held + extra);
        return setrlimit(RLIMIT_AS, &limit) == 0;
    }
    return false;
}

} // namespace

// An import that runs out of memory, whether on opening or on the thread that cuts the
// lines, ends as a file that cannot be read: a message, exit code 12 under "--quit",
// and the previous import in place. Each case runs in a process of its own with its
// address space capped.
TEST(ImportFileDeathTest, ImportThatRunsOutOfMemoryIsReportedAndThePreviousImportStays)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer reserves its memory up front and ends the process itself when an "
                        "allocation fails";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A gigabyte without a line end (a sparse file of zeros): the cutter's buffer must
    // hold the whole line.
    const QString oneLine = dir.filePath(QStringLiteral("oneline.gpx"));
    {
        QFile file(oneLine);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(1) << 30));
    }
    // An archive entry that declares 1.5 GB: the buffer for it is taken before reading.
    const QString archive = dir.filePath(QStringLiteral("large.zip"));
    const QByteArray gpx = readFixture("myfinds_10.gpx");
    ASSERT_TRUE(writeZip(archive, {{QStringLiteral("large.gpx"), gpx, false}}));
    QByteArray bytes = readAll(archive);
    const quint32 declared = quint32(3) << 29;
    ASSERT_TRUE(declareUnpackedSize(bytes, declared));
    ASSERT_TRUE(writeAll(archive, bytes));

    // In the child: the previous import, then the capped one. The messages go to
    // standard error, and the exit code is the import's when the previous import stayed.
    auto importShortOfMemory = [&dir](const QString& path) {
        // The child made files of its own; the parent's are removed by the parent.
        const auto removeFiles = qScopeGuard([&dir] { QDir(dir.path()).removeRecursively(); });
        int code = 90;
        {
            Importer im;
            im.app.Flag_CmdQuit = true;
            if (im.run(gpxFixture("myfinds_101.gpx")).status == ImportStatus::Done && capAddressSpace(256 << 20)) {
                im.prompt.messages.clear();
                const ImportOutcome out = im.run(path);
                for (const QString& message : im.prompt.messages)
                    std::fprintf(stderr, "%s\n", qPrintable(message));
                const bool kept = out.status == ImportStatus::OpenFailed && !out.loaded && im.data.GPX_ImportOK
                    && im.data.CountFounds == 6 && im.data.ArrayFoundCode.size() == 6
                    && im.app.GPXFile == QFileInfo(gpxFixture("myfinds_101.gpx")).absoluteFilePath()
                    && im.busyHidden == im.busyShown && im.prompt.messages.size() == 1;
                code = kept ? out.exitCode : 91;
            }
        }
        std::fflush(stderr);
        QDir(dir.path()).removeRecursively();
        std::_Exit(code);
    };
    for (const QString& path : {oneLine, archive}) {
        SCOPED_TRACE(path.toStdString());
        const std::string name = QFileInfo(path).fileName().toStdString();
        EXPECT_EXIT(importShortOfMemory(path), testing::ExitedWithCode(12),
                    "^Error: There is not enough memory to import the file .*" + name
                        + "\\. Close other programs and try again\\.\n$");
    }
}
