#include "model/prompt.h"
#include "settings_testing.h"

TEST(StderrPrompt, NeverBlocksAndPrintsEveryMessage)
{
    StderrPrompt prompt;
    testing::internal::CaptureStderr();
    prompt.error(u"Disk full"_qs);
    const bool yes = prompt.askYesNo(u"Import?"_qs);
    const QString file = prompt.chooseOpenFile(Settings::PrefsFileFilter());
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(yes);
    EXPECT_TRUE(file.isEmpty());
    EXPECT_NE(printed.find("Disk full"), std::string::npos);
    EXPECT_NE(printed.find("Import?"), std::string::npos);
}

TEST(StderrPrompt, MissingSettingsFileRunsOnDefaults)
{
    QTemporaryDir dir;
    StartUp s;
    StderrPrompt prompt;
    s.settings.Settings_File = dir.filePath(u"CacheLedger.ini"_qs);
    testing::internal::CaptureStderr();
    s.settings.Settings_File_Import(s.app, prompt);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("No preference file found"), std::string::npos);
    EXPECT_TRUE(s.settings.Settings_Flag_OK);
    EXPECT_FALSE(QFile::exists(s.settings.Settings_File));
}

// Text from a file quoted in a message: what would drive a terminal or turn the text
// around is shown by its code; letters, marks of other scripts and emoji stay.
TEST(QuotedInMessage, ShowsControlAndDirectionCharactersByTheirCode)
{
    struct Case {
        QString text;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("GC12 J\u00e4ger \u05d0 \U0001F600 &#x202E;"),
         QStringLiteral("GC12 J\u00e4ger \u05d0 \U0001F600 &#x202E;")},
        {QStringLiteral("\u001b]0;title\u0007\u001b[31m"), QStringLiteral("[U+001B]]0;title[U+0007][U+001B][31m")},
        {QStringLiteral("a\tb\nc\rd\u007f\u0085"), QStringLiteral("a[U+0009]b[U+000A]c[U+000D]d[U+007F][U+0085]")},
        {QStringLiteral("\u202ex\u202a\u2066\u2069\u200e\u200f\u061c\u2028\u2029"),
         QStringLiteral("[U+202E]x[U+202A][U+2066][U+2069][U+200E][U+200F][U+061C][U+2028][U+2029]")},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quotedInMessage(c.text), c.shown) << c.shown.toStdString();
}
