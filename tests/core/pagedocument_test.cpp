/*
 * Tests PageDocument: wrapping a generated page fragment into a preview or a saved HTML document,
 * replacing the built-in map key with the user's own key, writing the file with HTML_SaveFile, and
 * CommandLineRoad, which saves when asked and decides the exit code. Saved output is compared as
 * bytes, because SavedDocument returns UTF-8 made of head lines, the fragment and foot lines.
 * Termination::request and the SaveFileTesting after-writing hook simulate a termination signal
 * before or during a save. These two are global, so each case resets them, and a guard clears them
 * when the test ends.
 */
#include "page/pagedocument.h"

#include "app/core/exitcodes.h"
#include "model/appstate.h"
#include "model/savefile.h"
#include "model/termination.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

using namespace PageDocument;

namespace {

// The first eight head lines shared by the preview and the saved header, without a final CR LF.
// The version argument "2.1" appears in the generator line.
const QString kHead8 = QStringLiteral(
    "<!DOCTYPE html PUBLIC '-//W3C//DTD XHTML 1.0 Transitional//EN'\r\n"
    "'http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd'>\r\n"
    "<html xmlns='http://www.w3.org/1999/xhtml' xml:lang='en' lang='en'>\r\n"
    "<head>\r\n"
    "<meta http-equiv='content-type' content='text/html; charset=UTF-8' />\r\n"
    "<meta http-equiv='content-language' content='en' />\r\n"
    "<meta name='generator' content='CacheLedger 2.1 by Brisklane' />\r\n"
    "<title>Statistics</title>");

// A page fragment as the generation writes it: CR LF after every line, text from
// the finds file with letters outside ASCII, and two user maps carrying the key.
QString mapPage()
{
    // The key is written into two map URLs, so the replacement test can expect exactly two
    // matches.
    const QString key = QLatin1String(BuiltInMapKey);
    // Includes a four-byte character, so the UTF-8 output is checked beyond two and three bytes.
    return QStringLiteral("<div>Gr\u00fc\u00dfe aus K\u00f8benhavn \u20ac \U0001F600</div>\r\n"
                          "<img src='https://maps.invalid/api?center=1,2&sensor=false&key=")
        + key + QStringLiteral("' />\r\n<img src='https://maps.invalid/api?center=3,4&sensor=false&key=") + key
        + QStringLiteral("' />\r\n");
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // An unreadable file yields a visible marker instead of empty bytes, so comparisons against an
    // expected empty result still fail.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// A folder in which no new file can be created, also for the superuser.
QString unwritableFolder(const QTemporaryDir& temp)
{
    // The superuser ignores permission bits, so a folder where no regular file can be created is
    // used instead.
    if (::geteuid() == 0)
        return QStringLiteral("/proc");
    const QString path = temp.filePath(QStringLiteral("readonly"));
    QDir().mkpath(path);
    // The owner can read and enter the folder but not write to it, so creating a file inside fails
    // for a normal user.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return path;
}

} // namespace

TEST(PageDocument, PreviewWrapsTheFragmentWithoutAddedLineEnds)
{
    // Checks the key's length by the positions of its last character and its terminator.
    EXPECT_EQ(BuiltInMapKey[85] != 0 && BuiltInMapKey[86] == 0, true) << "the map key has 86 characters";
    const QString fragment = QStringLiteral("<p>one</p>\r\n<p>two</p>\r\n");
    // The preview puts "</head><body>" on one line, copies the fragment unchanged and ends
    // "</body></html>" without a line end.
    EXPECT_EQ(PreviewDocument(fragment, QStringLiteral("2.1")),
              kHead8 + QStringLiteral("\r\n</head><body><p>one</p>\r\n<p>two</p>\r\n</body></html>"));
}

TEST(PageDocument, SavedFileHoldsHeadLinesFragmentBytesAndFootLines)
{
    Settings settings;
    const QString fragment = mapPage();
    // The saved form puts "</head>" and "<body>" on lines of their own. That is 7 CR LFs inside
    // kHead8 plus 3 more, which gives the 10 counted below.
    const QByteArray expected = (kHead8 + QStringLiteral("\r\n</head>\r\n<body>\r\n")).toUtf8() + fragment.toUtf8()
        + QByteArray("</body>\r\n</html>\r\n");
    EXPECT_EQ(SavedDocument(fragment, settings, QStringLiteral("2.1")), expected);
    EXPECT_EQ(HTMLFileHeader(QStringLiteral("2.1")).count(QStringLiteral("\r\n")), 10);
    EXPECT_EQ(HTMLFileFooter(), QStringLiteral("</body>\r\n</html>\r\n"));
}

TEST(PageDocument, SavedFileEncodesEveryCharacterAsUtf8)
{
    // Names from logs: umlauts, three-byte and four-byte characters, and a broken
    // surrogate from a damaged file (written as the replacement that UTF-8 output uses).
    const struct {
        const char* name;
        QString fragment;
        QByteArray bytes;
    } cases[] = {
        {"umlaut and euro", QStringLiteral("<b>Müller €</b>\r\n"), QByteArray("<b>M\xc3\xbcller \xe2\x82\xac</b>\r\n")},
        {"pair", QString::fromUtf16(u"x\U0001F600y"), QByteArray("x\xf0\x9f\x98\x80y")},
        {"lone high surrogate inside", QString(QChar(0xD83D)) + QStringLiteral("a"), QString(QChar(0xD83D)).toUtf8() + "a"},
        {"lone high surrogate last", QStringLiteral("a") + QChar(0xD83D), "a" + QString(QChar(0xD83D)).toUtf8()},
        {"lone low surrogate", QStringLiteral("a") + QChar(0xDE00) + QStringLiteral("b"), "a" + QString(QChar(0xDE00)).toUtf8() + "b"},
        {"empty", QString(), QByteArray()},
    };
    Settings settings;
    const QByteArray head = HTMLFileHeader(QStringLiteral("2.1")).toUtf8();
    const QByteArray foot = HTMLFileFooter().toUtf8();
    for (const auto& c : cases)
        EXPECT_EQ(SavedDocument(c.fragment, settings, QStringLiteral("2.1")), head + c.bytes + foot) << c.name;
}

TEST(PageDocument, OwnMapKeyReplacesTheBuiltInKeyOnlyWhenSwitchedOn)
{
    struct Case {
        bool useOwn;
        QString ownKey;
        QString expectedKey;
    };
    const QString builtIn = QLatin1String(BuiltInMapKey);
    // The own key is used only when switched on. An empty own key still replaces the built-in one.
    const Case cases[] = {
        {false, QStringLiteral("MyOwnKey-123"), builtIn},
        {true, QStringLiteral("MyOwnKey-123"), QStringLiteral("MyOwnKey-123")},
        {true, QString(), QString()}, // an empty own key leaves "&key=" with nothing after it
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.Settings_Set_Boolean(19, QStringLiteral("UseOwnGoogleAPIKey"), c.useOwn);
        settings.Settings_Set_String(19, QStringLiteral("GoogleAPIKey"), c.ownKey);
        const QString page = mapPage();
        const QString saved = SavedFragment(page, settings);
        // Exactly two matches, each followed by "' />", show that the whole key was replaced, not
        // just part of it.
        EXPECT_EQ(saved.count(QStringLiteral("&key=") + c.expectedKey + QStringLiteral("' />")), 2) << c.useOwn;
        if (c.useOwn)
            EXPECT_FALSE(saved.contains(builtIn));
        else
            EXPECT_EQ(saved, page); // byte for byte
        // A page held as its bytes is saved the same, with the same key.
        const SavedParts parts = SavedDocumentParts(page.toUtf8(), settings, QStringLiteral("2.1"));
        // Saving from bytes must give the same head, fragment and foot as saving from the string.
        EXPECT_EQ(parts.head + parts.fragment + parts.foot,
                  SavedDocument(page, settings, QStringLiteral("2.1")))
            << c.useOwn;
    }
    // A page without the key is written unchanged.
    Settings on;
    on.Settings_Set_Boolean(19, QStringLiteral("UseOwnGoogleAPIKey"), true);
    on.Settings_Set_String(19, QStringLiteral("GoogleAPIKey"), QStringLiteral("X"));
    // With no key in the page, switching on the own key changes nothing.
    EXPECT_EQ(SavedFragment(QStringLiteral("<p>no map</p>\r\n"), on), QStringLiteral("<p>no map</p>\r\n"));
}

TEST(PageDocument, SaveWritesReplacesAndRemembersTheFolder)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    Settings settings;
    const QString path = temp.filePath(QStringLiteral("statistic.html"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Comparing the whole file below proves the old content was replaced rather than
        // overwritten in place.
        old.write(QByteArray(100000, 'x')); // longer than the new file: nothing of it may remain
    }
    const SaveResult result = HTML_SaveFile(path, mapPage(), settings, QStringLiteral("2.1"));
    ASSERT_TRUE(result.ok) << result.errorText.toStdString();
    EXPECT_EQ(readAll(path), SavedDocument(mapPage(), settings, QStringLiteral("2.1")));
    // After a save, InitialDirHTML holds the absolute path of the file's folder.
    EXPECT_EQ(settings.Settings_Get_String(0, QStringLiteral("InitialDirHTML")), QDir(temp.path()).absolutePath());
}

TEST(PageDocument, FailedSaveReportsAndStillRemembersTheFolder)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // A folder standing where the file should go, a missing folder, an unwritable folder.
    QDir(temp.path()).mkdir(QStringLiteral("taken.html"));
    const QString readOnly = unwritableFolder(temp);
    const QString paths[] = {
        temp.filePath(QStringLiteral("taken.html")),
        temp.filePath(QStringLiteral("missing/statistic.html")),
        readOnly + QStringLiteral("/statistic.html"),
    };
    for (const QString& path : paths) {
        Settings settings;
        const SaveResult result = HTML_SaveFile(path, mapPage(), settings, QStringLiteral("2.1"));
        EXPECT_FALSE(result.ok) << path.toStdString();
        EXPECT_FALSE(result.errorText.isEmpty()) << path.toStdString();
        // The folder is remembered even when the save fails.
        EXPECT_EQ(settings.Settings_Get_String(0, QStringLiteral("InitialDirHTML")),
                  QFileInfo(path).absolutePath());
    }
    // A failed save leaves no file behind in the unwritable folder.
    EXPECT_FALSE(QFile::exists(readOnly + QStringLiteral("/statistic.html")));
}

TEST(PageDocument, CommandLineRoad)
{
    // When a termination signal comes: never, before the save, or while the save's
    // temporary file is written but not yet named.
    enum class Signal { None, BeforeSave, DuringSave };
    struct Case {
        const char* name;
        bool html;
        bool quit;
        bool unwritable;
        Signal signal;
        bool saved;
        std::optional<int> exitCode;
    };
    // An empty exit code means the run goes on. A successful --quit gives 0, and a failed save
    // with --quit gives 3. A termination with --quit gives ExitCode::Terminated, while without
    // --quit no exit code is set. A termination before or during the save means nothing is saved.
    const Case cases[] = {
        {"no switch", false, false, false, Signal::None, false, std::nullopt},
        {"--html", true, false, false, Signal::None, true, std::nullopt},
        {"--quit", false, true, false, Signal::None, false, 0},
        {"--html --quit", true, true, false, Signal::None, true, 0},
        {"--html --quit, unwritable", true, true, true, Signal::None, false, 3},
        {"--html, unwritable", true, false, true, Signal::None, false, std::nullopt}, // the run goes on with the page
        {"--html --quit, terminated", true, true, false, Signal::BeforeSave, false, ExitCode::Terminated},
        {"--quit, terminated", false, true, false, Signal::BeforeSave, false, ExitCode::Terminated},
        {"--html, terminated", true, false, false, Signal::BeforeSave, false, std::nullopt}, // ends as its windows close
        {"--html --quit, terminated during the save", true, true, false, Signal::DuringSave, false,
         ExitCode::Terminated},
        {"--html, terminated during the save", true, false, false, Signal::DuringSave, false, std::nullopt},
    };
    // The destructor also runs when an ASSERT leaves the test early, so no later test inherits a
    // termination request or the hook.
    struct ForgetRequest {
        ~ForgetRequest()
        {
            Termination::reset();
            SaveFileTesting::setAfterWriting({});
        }
    } forget;
    for (const Case& c : cases) {
        QTemporaryDir temp;
        ASSERT_TRUE(temp.isValid());
        const QString folder = c.unwritable ? unwritableFolder(temp) : temp.path();
        AppState app;
        app.Flag_CmdHTML = c.html;
        app.Flag_CmdQuit = c.quit;
        Settings settings;
        // The termination state is global, so each case starts from a reset.
        Termination::reset();
        if (c.signal == Signal::BeforeSave)
            Termination::request();
        // The hook runs after the temporary file is written but before it is renamed, so
        // DuringSave requests termination at exactly that point.
        SaveFileTesting::setAfterWriting([&c](const QString&) {
            if (c.signal == Signal::DuringSave)
                Termination::request();
        });
        const CommandLineOutcome outcome =
            CommandLineRoad(app, settings, mapPage().toUtf8(), folder, QStringLiteral("2.1"));
        EXPECT_EQ(outcome.saved, c.saved) << c.name;
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.name;
        // CommandLineRoad writes into the given folder under a fixed file name.
        const QString file = QDir(folder).filePath(QStringLiteral("CacheLedger.html"));
        if (c.saved)
            EXPECT_EQ(readAll(file), SavedDocument(mapPage(), settings, QStringLiteral("2.1"))) << c.name;
        else
            EXPECT_FALSE(QFile::exists(file)) << c.name;
        if (c.unwritable) {
            // The error names the file that could not be created.
            EXPECT_TRUE(outcome.errorText.startsWith(u"Error: Can't create the html file for output."))
                << c.name;
            EXPECT_TRUE(outcome.errorText.contains(u"CacheLedger.html")) << c.name;
        } else {
            EXPECT_TRUE(outcome.errorText.isEmpty()) << c.name;
            // Nothing else in the folder: no temporary file of a save that was given up.
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                      c.saved ? QStringList{QStringLiteral("CacheLedger.html")} : QStringList())
                << c.name;
        }
    }
}
