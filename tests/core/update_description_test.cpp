/*
 * Checks the update check. It covers how an announcement text is read into an Announcement and
 * when UpdateVerify offers a downloaded body as a newer build. It also covers error and failure
 * texts, user agents and the release-notes address. The rest covers how announced names become
 * plain file names, checksum parsing, the download folder, free file names, and byte and percent
 * texts. UpdateVerify needs a Settings with its sections created, and it writes the day it is
 * given into section 0. The folder test creates files in a temporary directory so FreeFilePath has
 * taken names to skip.
 */
#include "update/updatedescription.h"
#include "update/updatedownload.h"

#include "settings/settings.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

using namespace clUpdate;

TEST(UpdateDescription, GrammarReadsTheWin64SectionOnly)
{
    struct Case {
        const char* name;
        const char* content;
        bool found;
        qint64 serial;
        const char* version;
        const char* download;
    };
    // Only lines under a [WIN_64] header count. Another header closes the section and a later
    // WIN_64 reopens it, so the serial from the first section and the version from the second both
    // stick. Lines split at LF only, so CR alone leaves one line that is no header. Key names are
    // not trimmed, so BuildSerial with a blank is another key. A value runs from the first = to
    // the next, and BuildSerial keeps only its leading integer.
    const Case cases[] = {
        {"blanks around the header", "  [WIN_64]  \nBuildSerial=70600\nVersionHuman=2.2", true, 70600, "2.2", ""},
        {"header without its bracket closes", "[WIN_64]\n[WIN_64\nBuildSerial=70600", true, 0, "", ""},
        {"another platform closes, a second header reopens",
         "[WIN_64]\nBuildSerial=70530\n[MAC_64]\nBuildSerial=99999\nVersionHuman=mac\n[WIN_64]\nVersionHuman=2.3", true,
         70530, "2.3", ""},
        {"CR LF line ends", "[WIN_64]\r\nBuildSerial=70600\r\nVersionHuman=2.2\r\n", true, 70600, "2.2", ""},
        {"CR alone makes one line", "[WIN_64]\rBuildSerial=70600\rVersionHuman=2.2\r", false, 0, "", ""},
        {"a key given twice keeps its last value", "[WIN_64]\nBuildSerial=70600\nBuildSerial=70550", true, 70550, "",
         ""},
        {"a key before the first header is ignored", "BuildSerial=99999\n[WIN_64]\nVersionHuman=2.2", true, 0, "2.2",
         ""},
        {"a fraction is cut off", "[WIN_64]\nBuildSerial=70600.9", true, 70600, "", ""},
        {"a serial that begins with a letter is 0", "[WIN_64]\nBuildSerial=v70600", true, 0, "", ""},
        {"the value ends at the second =", "[WIN_64]\nDownloadURL=https://x.invalid/get?file=a.exe", true, 0, "",
         "https://x.invalid/get?file"},
        {"a blank before = names another key", "[WIN_64]\nBuildSerial =70600\nVersionHuman =2.2", true, 0, "", ""},
        {"a key line without = empties its value", "[WIN_64]\nVersionHuman=2.2\nVersionHuman", true, 0, "", ""},
        {"an empty line does not close the section", "[WIN_64]\n\nBuildSerial=70600\n", true, 70600, "", ""},
        {"header and keys ignore letter case", "[win_64]\nbuildserial=70600\nversionhuman=2.2", true, 70600, "2.2",
         ""},
        {"an empty body", "", false, 0, "", ""},
    };
    for (const Case& c : cases) {
        Announcement a;
        // The result tells whether a WIN_64 header was seen, not whether any key was read: a
        // broken header line after a good one still returns true.
        EXPECT_EQ(ReadDescription(QString::fromUtf8(c.content), a), c.found) << c.name;
        EXPECT_EQ(a.BuildSerial, c.serial) << c.name;
        EXPECT_EQ(a.VersionHuman, QString::fromUtf8(c.version)) << c.name;
        EXPECT_EQ(a.DownloadURL, QString::fromUtf8(c.download)) << c.name;
    }
}

TEST(UpdateDescription, ALaterFileOverwritesOnlyTheKeysItNames)
{
    // ReadDescription only assigns the keys it reads and never clears the Announcement, so keys
    // missing from the second text keep their first values.
    Announcement a;
    // The file keys ReleaseNotes and SHA256 fill the fields ReleaseNotesURL and Sha256.
    ReadDescription(QStringLiteral("[WIN_64]\nBuildSerial=70600\nDownloadName=setup.exe\n"
                                   "ReleaseNotes=https://n.invalid/\nSHA256=ABCDEF"),
                    a);
    ReadDescription(QStringLiteral("[WIN_64]\nVersionHuman=2.2"), a);
    EXPECT_EQ(a.BuildSerial, 70600);
    EXPECT_EQ(a.DownloadName, QStringLiteral("setup.exe"));
    EXPECT_EQ(a.ReleaseNotesURL, QStringLiteral("https://n.invalid/"));
    EXPECT_EQ(a.Sha256, QStringLiteral("ABCDEF"));
    EXPECT_EQ(a.VersionHuman, QStringLiteral("2.2"));
}

TEST(UpdateDescription, UpdateVerifyRecordsEveryAnswerAndOffersOnlyAHigherSerial)
{
    const QDate today(2026, 12, 13);
    struct Case {
        const char* body;
        bool offered;
    };
    // Only a WIN_64 serial above the program's own build serial is offered: 70520 is refused and
    // 70521 offered, and another platform's higher serial is ignored.
    const Case cases[] = {
        {"", false},
        {"[WIN_64]\nBuildSerial=70520", false},
        {"[WIN_64]\nBuildSerial=70521", true},
        {"[MAC_64]\nBuildSerial=80000", false},
    };
    for (const Case& c : cases) {
        Settings settings;
        // The sections must exist before UpdateVerify writes the last check into them.
        settings.createSections(39);
        // An old last-check value shows the overwrite: every answer, even an empty body, records
        // the given day.
        settings.Settings_Set_String(0, QStringLiteral("UpdateLastCheck"), QStringLiteral("2011-01-01"));
        State state;
        EXPECT_EQ(UpdateVerify(state, settings, QByteArray(c.body), today), c.offered) << c.body;
        EXPECT_EQ(settings.Settings_Get_String(0, QStringLiteral("UpdateLastCheck")), QStringLiteral("2026-12-13"));
    }
    // VersionIsNew is false for the own build serial and true one above it.
    EXPECT_FALSE(VersionIsNew(OwnBuildSerial));
    EXPECT_TRUE(VersionIsNew(OwnBuildSerial + 1));
}

TEST(UpdateDescription, ErrorTextsUserAgentsAndFailureLines)
{
    // Known codes map to fixed texts, and TimedOut has its own. Codes without a text, success
    // among them, give an empty text.
    EXPECT_EQ(GetErrorText(404), QStringLiteral("Not Found"));
    EXPECT_EQ(GetErrorText(103), QStringLiteral("Unresolved Host"));
    EXPECT_EQ(GetErrorText(104), QString());
    EXPECT_EQ(GetErrorText(200), QString());
    EXPECT_EQ(GetErrorText(TimedOut), QStringLiteral("Timed Out"));
    EXPECT_EQ(FailureLine(QStringLiteral("Connection failed"), 404),
              QStringLiteral("Connection failed (404: Not Found)"));
    // An unknown code keeps its number, with an empty text after the colon.
    EXPECT_EQ(FailureLine(QStringLiteral("Connection failed"), 4711), QStringLiteral("Connection failed (4711: )"));
    EXPECT_EQ(UserAgent(), QStringLiteral("clUpdate/1.4 (CacheLedger 2.1)"));
    EXPECT_EQ(DownloadUserAgent(), QStringLiteral("CacheLedger/2.1"));
}

TEST(UpdateDescription, ReleaseNotesAddressIsBuiltAsAQueryOnHttpsOnly)
{
    // The program's version is appended as the query keys major, minor, stage and bugfx.
    EXPECT_EQ(ReleaseNotesAddress(QStringLiteral("https://n.invalid/notes")).toString(),
              QStringLiteral("https://n.invalid/notes?major=2&minor=1&stage=3&bugfx=0"));
    // An announced query keeps its keys; no second "?".
    EXPECT_EQ(ReleaseNotesAddress(QStringLiteral("https://n.invalid/notes?lang=de")).toString(),
              QStringLiteral("https://n.invalid/notes?lang=de&major=2&minor=1&stage=3&bugfx=0"));
    // Anything but an absolute https address with a host gives an invalid QUrl.
    for (const char* refused : {"http://n.invalid/notes", "ftp://n.invalid/", "notes.html", "", "https:///x"})
        EXPECT_FALSE(ReleaseNotesAddress(QString::fromLatin1(refused)).isValid()) << refused;
}

TEST(UpdateDescription, AnnouncedNamesBecomePlainFileNames)
{
    const QString fallback = QString::fromLatin1(FallbackFileName);
    // Only the last path part is kept, with either slash as separator, and leading points are
    // dropped. The fallback name is used when the result is empty, holds a control character, a
    // question mark or a colon, ends with a point, or is longer than 120 characters.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("CacheLedger-2.2-Setup.exe"), QStringLiteral("CacheLedger-2.2-Setup.exe")},
        {QStringLiteral("../x"), QStringLiteral("x")},
        {QStringLiteral("..\\..\\x.exe"), QStringLiteral("x.exe")},
        {QStringLiteral(".hidden"), QStringLiteral("hidden")},
        {QStringLiteral("/etc/cron.d/evil"), QStringLiteral("evil")},
        {QStringLiteral("C:\\Windows\\System32\\evil.dll"), QStringLiteral("evil.dll")},
        {QStringLiteral(".."), fallback},
        {QStringLiteral("folder/"), fallback},
        {QString(), fallback},
        {QStringLiteral("bad\x01name.exe"), fallback},
        {QStringLiteral("bad\nname.exe"), fallback},
        {QStringLiteral("what?.exe"), fallback},
        {QStringLiteral("C:evil.exe"), fallback},
        {QStringLiteral("trailing."), fallback},
        {QString(121, u'a'), fallback},
        {QString(120, u'a'), QString(120, u'a')},
    };
    for (const auto& [announced, plain] : cases)
        EXPECT_EQ(PlainFileName(announced), plain) << announced.toStdString();
}

TEST(UpdateDescription, ChecksumMustBe64HexDigits)
{
    const QString good = QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // 64 hex digits in either case become the 32 digest bytes.
    EXPECT_EQ(Sha256Digest(good).toHex(), good.toLatin1());
    EXPECT_EQ(Sha256Digest(good.toUpper()).toHex(), good.toLatin1());
    // 63 digits, a non-hex digit or an empty text give an empty array.
    EXPECT_TRUE(Sha256Digest(good.left(63)).isEmpty());
    EXPECT_TRUE(Sha256Digest(good.left(63) + u'g').isEmpty());
    EXPECT_TRUE(Sha256Digest(QString()).isEmpty());
}

TEST(UpdateDescription, DestinationAndFreeNames)
{
    // The chosen folder is used only when the switch is on and the folder is not empty; otherwise
    // the second folder is used.
    EXPECT_EQ(DownloadFolder(true, QStringLiteral("/home/walker/dl"), QStringLiteral("/desk")),
              QStringLiteral("/home/walker/dl"));
    EXPECT_EQ(DownloadFolder(true, QString(), QStringLiteral("/desk")), QStringLiteral("/desk"));
    EXPECT_EQ(DownloadFolder(false, QStringLiteral("/home/walker/dl"), QStringLiteral("/desk")),
              QStringLiteral("/desk"));

    QTemporaryDir dir;
    // With nothing in the folder, the name is used as it is.
    EXPECT_EQ(FreeFilePath(dir.path(), QStringLiteral("setup.exe")), dir.filePath(QStringLiteral("setup.exe")));
    for (const char* taken : {"setup.exe", "setup (2).exe", "noext"}) {
        QFile f(dir.filePath(QLatin1String(taken)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Numbering starts at 2 and skips taken names, so setup (3).exe is next. A name without an
    // extension gets the number at its end.
    EXPECT_EQ(FreeFilePath(dir.path(), QStringLiteral("setup.exe")), dir.filePath(QStringLiteral("setup (3).exe")));
    EXPECT_EQ(FreeFilePath(dir.path(), QStringLiteral("noext")), dir.filePath(QStringLiteral("noext (2)")));
}

TEST(UpdateDescription, ByteAndPercentTexts)
{
    // Counts below 1024 are written in Bytes, negatives included. Each further factor of 1024
    // moves on to KB, MB and GB with two decimals, so one byte short of a step shows 1024.00 of
    // the lower unit.
    const std::pair<qint64, const char*> bytes[] = {
        {0, "0 Bytes"},          {1, "1 Bytes"},           {1023, "1023 Bytes"},        {1024, "1.00 KB"},
        {1536, "1.50 KB"},       {1048575, "1024.00 KB"},  {1048576, "1.00 MB"},        {1073741823, "1024.00 MB"},
        {1073741824, "1.00 GB"}, {-5, "-5 Bytes"},
    };
    for (const auto& [n, text] : bytes)
        EXPECT_EQ(ShowBytes(n), QLatin1String(text)) << n;

    struct Share {
        qint64 received, total, percent;
    };
    // GetPercent truncates: 999/1000 gives 99 and 2/3 gives 66. A total of zero or below gives 0.
    // Values above 32 bits, 3 GiB of 4 GiB, give 75.
    const Share shares[] = {{0, 1000, 0}, {999, 1000, 99}, {1000, 1000, 100}, {1, 3, 33}, {2, 3, 66}, {5, 0, 0},
                            {5, -1, 0}, {qint64(3) << 30, qint64(4) << 30, 75}};
    for (const Share& s : shares)
        EXPECT_EQ(GetPercent(s.received, s.total), s.percent) << s.received << "/" << s.total;
}
