#include "app/core/dialogtexts.h"

#include "model/text.h"

#include <gtest/gtest.h>

#include <QSet>

TEST(DialogTexts, EveryTextHasOneKeyAndItsEnglishWording)
{
    QSet<QString> keys;
    int preview = 0, status = 0, settings = 0, check = 0, offer = 0, colors = 0, filter = 0;
    for (const WindowTexts::Entry& entry : DialogTexts::Table()) {
        const QString key = QString::fromUtf8(entry.key);
        EXPECT_FALSE(keys.contains(textKey(key))) << entry.key << " twice";
        keys.insert(textKey(key));
        preview += key.startsWith(u"WndPreview.Loc");
        status += key.startsWith(u"WndGenerateStatus.Loc");
        settings += key.startsWith(u"WndSettings.Loc");
        check += key.startsWith(u"WndUpdateCheck.Loc");
        offer += key.startsWith(u"WndUpdateShow.");
        colors += key.startsWith(u"WndColors.Loc");
        filter += key.startsWith(u"WndListFilter.Loc_");
        const QString english = QString::fromUtf8(entry.english);
        if (key.startsWith(u"WndColors.") || key.startsWith(u"WndListFilter.")) {
            EXPECT_EQ(english, english.trimmed()) << entry.key;
        }
    }
    EXPECT_EQ(preview, 10);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(settings, 20);
    EXPECT_EQ(check, 5);
    EXPECT_EQ(offer, 15);
    EXPECT_EQ(colors, 26);
    EXPECT_EQ(filter, 15);
    EXPECT_EQ(preview + status + settings + check + offer + colors + filter, int(DialogTexts::Table().size()));

    const std::pair<QString, const char*> cases[] = {
        {WndPreviewTexts::LocTitle(), "Statistic preview"},
        {WndPreviewTexts::LocSavePromt(), "Where to save the generated statistic file?"},
        {WndPreviewTexts::LocErrorCreateHTML(), "Error: Can't create the html file for output."},
        {WndGenerateStatusTexts::LocTitle(), "Please wait..."},
        {WndGenerateStatusTexts::LocPleaseWait(), "Please wait a moment"},
        {WndSettingsTexts::Loc_Title_Preferences(), "Preferences"},
        {WndSettingsTexts::LocProxyNeedsAuth(), "Proxy requires authentification"},
        {WndSettingsTexts::LocUpdateFilePath(), "Download update to following path:"},
        {WndSettingsTexts::Loc_GUI_EnableFinderCheck(), "Enable check of the findername in log"},
        {WndUpdateCheckTexts::LocNoUpdate(), "No Update found"},
        {WndUpdateCheckTexts::LocNoServer(), "No update server is set for this build."},
        {WndUpdateShowTexts::LocThisVersion(), "this version: "},
        {WndUpdateShowTexts::LocDownloaded(), "The new version was downloaded to your desktop."},
        {WndColorsTexts::Loc_ColorProfile(), "Color profile settings"},
        {WndColorsTexts::Loc_SubTitle(), "SubTitle:"},
        {WndColorsTexts::Loc_BarFirst(), "Bar (1.):"},
        {WndColorsTexts::LocWarnOwnDomainNeeded(),
         "Please add your own domain for graphics in the settings window to use 3d bars or country maps."},
        {WndListFilterTexts::Loc_Titel(), "Adjust filters for selection lists"},
        {WndListFilterTexts::Loc_ShowUnArchived(), "Only active caches"},
        {WndListFilterTexts::Loc_CacheNameIncludes(), "Only cache names including:"},
    };
    for (const auto& [text, english] : cases)
        EXPECT_EQ(text, QString::fromUtf8(english));
}
