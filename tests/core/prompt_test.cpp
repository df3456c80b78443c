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
