#include "model/savefile.h"

#include "import/csvexport.h"
#include "model/appstate.h"
#include "model/statisticsdata.h"
#include "page/pagedocument.h"
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A disk with room for only so many bytes of the next files, for as long as it lives.
struct FullDisk {
    explicit FullDisk(qint64 spaceLeft) { SaveFileTesting::setSpaceLeft(spaceLeft); }
    ~FullDisk() { SaveFileTesting::setSpaceLeft(-1); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

const QString kNoSpace = QStringLiteral("No space left on device");

} // namespace

TEST(SaveFile, ReplacesTheWholeFileAndReportsAFolderThatCannotTakeIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    ASSERT_TRUE(saveFileAtomically(path, QByteArray("a longer first content"), nullptr));
    QString error = QStringLiteral("untouched");
    ASSERT_TRUE(saveFileAtomically(path, QByteArray("short"), &error));
    EXPECT_EQ(contentOf(path), QByteArray("short"));
    EXPECT_EQ(error, QStringLiteral("untouched"));

    const QString missing = dir.filePath(QStringLiteral("missing/out.txt"));
    error.clear();
    EXPECT_FALSE(saveFileAtomically(missing, QByteArray("x"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_FALSE(saveFileAtomically(missing, QByteArray("x"), nullptr));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.txt")});
}

// A disk that fills up part-way through the new file, for files smaller and larger
// than a write buffer: the save fails with the system's reason, the old file stays
// whole and no temporary file is left behind.
TEST(SaveFile, DiskFullPartWayKeepsTheOldFileWhole)
{
    struct Case {
        qsizetype size;
        qint64 spaceLeft;
    };
    const Case cases[] = {{7172, 4096}, {7172, 0}, {7172, 7171}, {300000, 65536}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes, room for " << c.spaceLeft);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("CacheLedger.ini"));
        const QByteArray old = QByteArray("Version: Cacheledger02\r\n") + QByteArray(5000, 'o');
        writeFile(path, old);

        QString error;
        {
            const FullDisk disk(c.spaceLeft);
            EXPECT_FALSE(saveFileAtomically(path, QByteArray(c.size, 'n'), &error));
        }
        EXPECT_EQ(error, kNoSpace);
        EXPECT_EQ(contentOf(path), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("CacheLedger.ini")});

        // With room again the same save goes through.
        EXPECT_TRUE(saveFileAtomically(path, QByteArray(c.size, 'n'), &error));
        EXPECT_EQ(contentOf(path), QByteArray(c.size, 'n'));
    }
}

// The check is asked once every byte is written, with the previous file still in
// place: a yes puts the new file there, a no throws it away, keeps the previous file
// (or none) and fails the save. A write that fails first never asks it.
TEST(SaveFile, StillWantedIsAskedLastAndANoKeepsThePreviousFile)
{
    struct Case {
        const char* name;
        bool previous;
        bool wanted;
        qint64 spaceLeft; // negative: room enough
        int asked;
        bool saved;
    };
    const Case cases[] = {
        {"wanted", true, true, -1, 1, true},
        {"called off", true, false, -1, 1, false},
        {"called off, no previous file", false, false, -1, 1, false},
        {"disk full before the question", true, true, 4096, 0, false},
    };
    const QByteArray old("the previous file");
    const QByteArray next(70000, 'n'); // longer than a write buffer
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("statistic.html"));
        if (c.previous)
            writeFile(path, old);

        int asked = 0;
        QByteArray previousWhenAsked;
        QString error;
        bool saved = false;
        {
            const FullDisk disk(c.spaceLeft);
            saved = saveFileAtomically(path, {QByteArrayView(next)}, &error, [&] {
                ++asked;
                previousWhenAsked = contentOf(path);
                return c.wanted;
            });
        }
        EXPECT_EQ(asked, c.asked);
        if (asked) {
            EXPECT_EQ(previousWhenAsked, c.previous ? old : QByteArray());
        }
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(error.isEmpty(), c.saved) << "a save that is not made says why";
        if (c.saved)
            EXPECT_EQ(contentOf(path), next);
        else
            EXPECT_EQ(contentOf(path), c.previous ? old : QByteArray());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  c.previous || c.saved ? QStringList{QStringLiteral("statistic.html")} : QStringList())
            << "no temporary file left";
    }
}

// The three files the program replaces say why they could not be written.
TEST(SaveFile, SettingsPageAndCsvReportAFullDisk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray old("old content that must survive");

    Settings settings;
    settings.Settings_File = dir.filePath(QStringLiteral("CacheLedger.ini"));
    settings.Settings_Flag_OK = true;
    writeFile(settings.Settings_File, old);
    const QString page = dir.filePath(QStringLiteral("statistic.html"));
    writeFile(page, old);

    const QString csv = dir.filePath(QStringLiteral("FindsExport.csv"));
    writeFile(csv, old);

    const FullDisk disk(10);
    QString error;
    EXPECT_FALSE(settings.Settings_File_Export(AppState(), &error));
    EXPECT_TRUE(error.endsWith(u'(' + kNoSpace + u')')) << error.toStdString();
    EXPECT_EQ(contentOf(settings.Settings_File), old);

    const PageDocument::SaveResult saved =
        PageDocument::HTML_SaveFile(page, QStringLiteral("<p>page</p>\r\n").repeated(50), settings, QStringLiteral("2.1"));
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.errorText, kNoSpace);
    EXPECT_EQ(contentOf(page), old);

    error.clear();
    EXPECT_FALSE(Import::ExportFindsCSV(StatisticsData(), csv, &error));
    EXPECT_EQ(error, kNoSpace);
    EXPECT_EQ(contentOf(csv), old);
}

// Where the folder takes no new file, the page is not written in place over the old
// one: the save fails and the old page stays as it was.
TEST(SaveFile, PageInAFolderThatTakesNoNewFileIsLeftAlone)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser creates files in any folder";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString page = dir.filePath(QStringLiteral("statistic.html"));
    writeFile(page, "old page");
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    Settings settings;
    const PageDocument::SaveResult saved =
        PageDocument::HTML_SaveFile(page, QStringLiteral("<p>new</p>"), settings, QStringLiteral("2.1"));
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(saved.ok);
    EXPECT_FALSE(saved.errorText.isEmpty());
    EXPECT_EQ(contentOf(page), QByteArray("old page"));
}
