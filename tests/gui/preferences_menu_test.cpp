#include "shell_harness.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTabWidget>

#include <gtest/gtest.h>

TEST(Application, PreferencesItemShowsOneDialogThatEditsTheLiveSettings)
{
    Shell shell;
    shell.prompt.answers = {false};
    Application& app = *shell.app;
    app.Event_Open();

    EXPECT_EQ(app.settingsWindow(), nullptr);
    ASSERT_TRUE(app.menu()->choose(QStringLiteral("MnuPrefs")));
    WndSettings* dialog = app.settingsWindow();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_TRUE(app.state().Flag_SettingsOpen);
    // The section defaults reach the dialog, and its changes reach the settings at once.
    EXPECT_TRUE(dialog->Chk_00_UpdateCheck()->isChecked());
    dialog->Chk_00_DisableUploadHTMLPreview()->setChecked(true);
    EXPECT_TRUE(app.settings().Settings_Get_Boolean(0, QStringLiteral("Disable_HTMLPreview")));

    dialog->TabPanel1()->setCurrentIndex(1);
    ASSERT_TRUE(app.menu()->choose(QStringLiteral("MnuPrefs")));
    EXPECT_EQ(app.settingsWindow(), dialog); // brought forward as it was
    EXPECT_EQ(dialog->TabPanel1()->currentIndex(), 1);

    dialog->close();
    EXPECT_FALSE(app.state().Flag_SettingsOpen);
    EXPECT_EQ(app.settingsWindow(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
