#include "model/savefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    for (const bool replaceInPlace : {false, true}) {
        error.clear();
        EXPECT_FALSE(saveFileAtomically(missing, QByteArray("x"), &error, replaceInPlace));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(QFile::exists(missing));
    }
    EXPECT_FALSE(saveFileAtomically(missing, QByteArray("x"), nullptr));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.txt")});
}
