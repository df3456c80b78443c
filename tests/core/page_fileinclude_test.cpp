#include "app/core/windowtexts.h"
#include "page/fileinclude.h"
#include "page/freetext.h"
#include "page_testing.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

const QString kTooLong = QStringLiteral("Error: The selected file has a length greater than 25kb!");

struct IncludeFixture : PageFixture {
    QTemporaryDir dir;

    // Chooses the file as the option page stores it: folder with separator, then name.
    void choose(const QString& name)
    {
        settings().Settings_Set_String(33, QStringLiteral("FilePath"), dir.path() + QDir::separator());
        settings().Settings_Set_String(33, QStringLiteral("FileName"), name);
    }
    void write(const QString& name, const QByteArray& bytes)
    {
        writeBytes(dir.filePath(name), bytes);
        choose(name);
    }
};

} // namespace

TEST(FileInclude, SizeLimit)
{
    EXPECT_EQ(WindowTexts::Text(QStringLiteral("WndStatistics.LocErrorFileTooLong")), kTooLong);
    {
        IncludeFixture f; // one byte short of the limit: included
        f.write(QStringLiteral("ok.txt"), QByteArray(25598, 'x') + "\n");
        Page::Section33_FileInclude(f.page);
        EXPECT_EQ(pageLines(f.buffer()), QStringList({QString(25598, u'x'), QString(), u"<br /><br />"_qs}));
        EXPECT_TRUE(f.prompt.messages.isEmpty());
    }
    {
        IncludeFixture f; // exactly the limit: refused with the message, nothing written
        f.write(QStringLiteral("big.txt"), QByteArray(25600, 'x'));
        Page::Section33_FileInclude(f.page);
        EXPECT_EQ(f.buffer(), QString());
        EXPECT_EQ(f.prompt.messages, QStringList{kTooLong});
    }
    // A run that shows its windows ("--html" alone) shows the box as any generation
    // does; only one that ends by itself ("--quit") puts the message on standard error.
    const struct {
        const char* switches;
        bool html;
        bool quit;
    } runs[] = {{"--html", true, false}, {"--html --quit", true, true}, {"--quit", false, true}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.switches);
        IncludeFixture f;
        f.app().Flag_CmdLine = true;
        f.app().Flag_CmdHTML = run.html;
        f.app().Flag_CmdQuit = run.quit;
        f.write(QStringLiteral("big.txt"), QByteArray(30000, 'x'));
        testing::internal::CaptureStderr();
        Page::Section33_FileInclude(f.page);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, run.quit ? kTooLong.toStdString() + "\n" : std::string());
        EXPECT_EQ(f.prompt.messages, run.quit ? QStringList() : QStringList{kTooLong});
        EXPECT_EQ(f.buffer(), QString());
    }
}

TEST(FileInclude, NothingWrittenAndNothingSaid)
{
    IncludeFixture f;
    f.write(QStringLiteral("empty.txt"), QByteArray());
    Page::Section33_FileInclude(f.page);
    f.choose(QStringLiteral("deleted.txt"));
    Page::Section33_FileInclude(f.page);
    f.settings().Settings_Set_String(33, QStringLiteral("FileName"), QString());
    Page::Section33_FileInclude(f.page);
    // A folder or a pipe named by the settings is no file to include (a pipe would block).
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(QStringLiteral("folder")));
    f.choose(QStringLiteral("folder"));
    Page::Section33_FileInclude(f.page);
    const QByteArray fifo = f.dir.filePath(QStringLiteral("pipe")).toLocal8Bit();
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    f.choose(QStringLiteral("pipe"));
    Page::Section33_FileInclude(f.page);
    // No folder given: the name alone is not looked up.
    f.settings().Settings_Set_String(33, QStringLiteral("FilePath"), QString());
    f.settings().Settings_Set_String(33, QStringLiteral("FileName"), f.dir.filePath(QStringLiteral("empty.txt")));
    Page::Section33_FileInclude(f.page);
    EXPECT_EQ(f.buffer(), QString());
    EXPECT_TRUE(f.prompt.messages.isEmpty());
}

TEST(FileInclude, PlainLines)
{
    IncludeFixture f;
    f.write(QStringLiteral("plain.txt"), QStringLiteral("$title\r\n  #label  \r\n-<b>entry</b> \u00e4\r\n").toUtf8());
    Page::Section33_FileInclude(f.page);
    EXPECT_EQ(pageLines(f.buffer()), QStringList({u"$title"_qs, u"#label"_qs, u"-<b>entry</b> &auml;"_qs, QString(),
                                                  u"<br /><br />"_qs}));
    f.app().StatisticBuffer.clear();
    f.write(QStringLiteral("one.txt"), QByteArray("  one line  "));
    Page::Section33_FileInclude(f.page);
    EXPECT_EQ(pageLines(f.buffer()), QStringList({u"one line"_qs, u"<br /><br />"_qs}));
}

TEST(FileInclude, MarkupLikeThePersonalHeader)
{
    const QByteArray text = "Intro\n$My list\n#Best\n-one\n-two\n";
    IncludeFixture f;
    f.settings().Settings_Set_Boolean(33, QStringLiteral("AnalyzeText"), true);
    f.write(QStringLiteral("marked.txt"), text);
    Page::Section33_FileInclude(f.page);

    PageFixture header;
    header.page.textAreaText = [&](int) { return std::optional<QString>(QString::fromUtf8(text)); };
    Page::Section16_PersonalHeader(header.page);
    QString expected = header.buffer();
    expected.replace(QLatin1String("name='header_personal'"), QLatin1String("name='fileinclude'"));
    EXPECT_EQ(f.buffer(), expected);
    EXPECT_TRUE(f.buffer().contains(QLatin1String("<a name='fileinclude'")));
}
