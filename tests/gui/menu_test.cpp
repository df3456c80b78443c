/*
 * Tests the main menu bar: its three menus with their items, texts and shortcuts in order;
 * translated texts that come through a lookup called with each key and its English default;
 * handler chains that are asked in bind order while their owner object lives; menu preparation
 * that enables every item and then runs the enable handlers; and edit items that act on whichever
 * text control has focus. Two tests build the main window with its own bar, to check the window's
 * enable rules, its title and its fixed size.
 */
#include "app/core/language.h"
#include "app/gui/mnumain.h"
#include "model/prompt.h"
#include "model/appstate.h"
#include "model/statisticsdata.h"
#include "settings/settings.h"
#include "windows/main/wndstatistics.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct ItemRow {
    const char* name;
    // A "-" text marks a separator, whose text is never compared.
    const char* text; // "-" for a separator
    const char* shortcut;
};

// Compares the menu's title, then each item in order by name, text or separator, shortcut and
// visibility. An empty shortcut string means the item has no shortcut.
void expectMenu(const MnuMain& bar, const char* menuName, const char* title, const QList<ItemRow>& rows)
{
    SCOPED_TRACE(menuName);
    QMenu* menu = bar.menu(QString::fromLatin1(menuName));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QString::fromLatin1(title));
    const QList<QAction*> items = bar.items(QString::fromLatin1(menuName));
    // The count check is an ASSERT, so indexing items by row below stays in range.
    ASSERT_EQ(items.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        QAction* a = items[i];
        EXPECT_EQ(a->objectName(), QString::fromLatin1(rows[i].name));
        if (QByteArray(rows[i].text) == "-") {
            EXPECT_TRUE(a->isSeparator());
        } else {
            EXPECT_FALSE(a->isSeparator());
            EXPECT_EQ(a->text(), QString::fromUtf8(rows[i].text));
        }
        EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText), QString::fromLatin1(rows[i].shortcut));
        EXPECT_TRUE(a->isVisible());
    }
}

} // namespace

TEST(MenuBar, MenusItemsTextsAndShortcuts)
{
    MnuMain bar;
    // The bar's top-level actions are the three menus, in display order.
    const QList<QAction*> menus = bar.actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), "File");
    EXPECT_EQ(menus[1]->text(), "Edit");
    EXPECT_EQ(menus[2]->text(), "Help");

    expectMenu(bar, "FileMenu", "File",
               {{"AppMnuImportGPX", "Import GPX file...", ""},
                {"UntitledSeparator2", "-", ""},
                {"AppMnuGenerateStats", "Generate statistic", ""},
                {"AppMnuFileAppExportCSV", "Export finds as CSV...", ""},
                {"UntitledSeparator", "-", ""},
                {"FileQuit", "Quit", ""}});
    expectMenu(bar, "EditMenu", "Edit",
               {{"EditUndo", "Undo", "Ctrl+Z"},
                {"UntitledMenu1", "-", ""},
                {"EditCut", "Cut", "Ctrl+X"},
                {"EditCopy", "Copy", "Ctrl+C"},
                {"EditPaste", "Paste", "Ctrl+V"},
                {"EditClear", "Delete", ""},
                {"UntitledMenu0", "-", ""},
                {"EditSelectAll", "Select All", "Ctrl+A"}});
    expectMenu(bar, "HelpMenu", "Help",
               {{"MnuPrefs", "Preferences...", ""},
                {"AppMnuHelpAppLoc_MENU_CheckUpdate", "Check for updates", ""},
                {"UntitledSeparator0", "-", ""},
                {"MnuAbout", "About CacheLedger...", ""}});
}

TEST(MenuBar, TextsComeThroughTheLookupUnderAppKeys)
{
    QStringList keys;
    // The lookup gets each key and its English default and returns the text to use; returning the
    // default keeps English.
    MnuMain bar([&keys](const QString& key, const QString& english) {
        keys << key;
        if (key == QLatin1String("App.FileQuitShortcut"))
            return QStringLiteral("Q");
        if (key == QLatin1String("App.EditClear"))
            return QStringLiteral("Löschen");
        return english;
    });
    EXPECT_TRUE(keys.contains("App.MnuFile"));
    EXPECT_TRUE(keys.contains("App.LocMnuAbout"));
    // The bar asks for 17 keys in all.
    EXPECT_EQ(keys.size(), 17);
    // The shortcut lookup returns only a letter, and the bar pairs it with Ctrl, so "Q" becomes
    // Ctrl+Q.
    EXPECT_EQ(bar.item(QStringLiteral("FileQuit"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(bar.item(QStringLiteral("EditClear"))->text(), QString::fromUtf8("Löschen"));
}

TEST(MenuBar, HandlersAreAskedInOrderWhileTheirOwnerLives)
{
    MnuMain bar;
    QStringList calls;
    auto first = std::make_unique<QObject>();
    QObject second;
    EXPECT_TRUE(bar.bind(QStringLiteral("AppMnuImportGPX"), first.get(), [&calls] {
        calls << "first";
        // Returning false passes the choice on to the next handler in bind order.
        return false; // not handled: the next handler is asked
    }));
    EXPECT_TRUE(bar.bind(QStringLiteral("AppMnuImportGPX"), &second, [&calls] {
        calls << "second";
        return true;
    }));
    // Binding fails for an unknown name and for a separator.
    EXPECT_FALSE(bar.bind(QStringLiteral("NoSuchItem"), &second, [] { return true; }));
    EXPECT_FALSE(bar.bind(QStringLiteral("UntitledSeparator2"), &second, [] { return true; }));

    EXPECT_TRUE(bar.choose(QStringLiteral("AppMnuImportGPX")));
    EXPECT_EQ(calls, QStringList({"first", "second"}));

    calls.clear();
    // Destroying the first owner drops its handler, so only the second one is asked.
    first.reset();
    EXPECT_TRUE(bar.choose(QStringLiteral("AppMnuImportGPX")));
    EXPECT_EQ(calls, QStringList({"second"}));
}

// Preparing first enables every item and then runs the handlers, so a handler's disabling wins
// over the blanket enable.
TEST(MenuBar, PreparingEnablesEveryItemThenRunsTheEnableHandlers)
{
    MnuMain bar;
    QObject owner;
    bar.item(QStringLiteral("EditCut"))->setEnabled(false);
    bar.addEnableHandler(&owner, [&bar] { bar.item(QStringLiteral("MnuPrefs"))->setEnabled(false); });
    bar.prepareMenus();
    EXPECT_TRUE(bar.item(QStringLiteral("EditCut"))->isEnabled());
    EXPECT_FALSE(bar.item(QStringLiteral("MnuPrefs"))->isEnabled());
    // A disabled item cannot be chosen, and choose reports false.
    EXPECT_FALSE(bar.choose(QStringLiteral("MnuPrefs"))) << "a disabled item cannot be chosen";

    // Opening a menu prepares the menus.
    bar.item(QStringLiteral("EditCut"))->setEnabled(false);
    // Emitting aboutToShow on a menu runs the same preparation as prepareMenus.
    emit bar.menu(QStringLiteral("EditMenu"))->aboutToShow();
    EXPECT_TRUE(bar.item(QStringLiteral("EditCut"))->isEnabled());
}

TEST(MenuBar, MainWindowEnablesImportAndTheItemsThatNeedAnImport)
{
    AppState app;
    Settings settings;
    StatisticsData data;
    clLanguage language;
    StderrPrompt prompt;
    auto* bar = new MnuMain;
    // The window registers enable rules on the bar it is given, and menuBar() returns that same
    // bar.
    WndStatistics window(app, settings, data, language, prompt, bar);
    EXPECT_EQ(window.menuBar(), bar);

    bar->item(QStringLiteral("AppMnuImportGPX"))->setEnabled(false);
    bar->prepareMenus();
    EXPECT_TRUE(bar->item(QStringLiteral("AppMnuImportGPX"))->isEnabled());
    // Before an import, generating and CSV export stay off while import and the update check stay
    // on.
    EXPECT_FALSE(bar->item(QStringLiteral("AppMnuGenerateStats"))->isEnabled());
    EXPECT_FALSE(bar->item(QStringLiteral("AppMnuFileAppExportCSV"))->isEnabled());
    EXPECT_TRUE(bar->item(QStringLiteral("AppMnuHelpAppLoc_MENU_CheckUpdate"))->isEnabled());

    // Once GPX_ImportOK is set, the next preparation switches the import-dependent items on.
    data.GPX_ImportOK = true;
    bar->prepareMenus();
    EXPECT_TRUE(bar->item(QStringLiteral("AppMnuImportGPX"))->isEnabled());
    EXPECT_TRUE(bar->item(QStringLiteral("AppMnuGenerateStats"))->isEnabled());
    EXPECT_TRUE(bar->item(QStringLiteral("AppMnuFileAppExportCSV"))->isEnabled());
}

TEST(MenuBar, EditItemsActOnTheFocusedTextControl)
{
    MnuMain bar;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* line = new QLineEdit(QStringLiteral("hello"), &window);
    auto* area = new QPlainTextEdit(QStringLiteral("first line"), &window);
    layout->addWidget(line);
    layout->addWidget(area);
    window.show();
    // The window is made active so that focusWidget reports the focused field, which is the target
    // of the edit items.
    QApplication::setActiveWindow(&window);

    line->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), line);
    EXPECT_TRUE(bar.choose(QStringLiteral("EditSelectAll")));
    EXPECT_EQ(line->selectedText(), "hello");
    bar.choose(QStringLiteral("EditCut"));
    EXPECT_TRUE(line->text().isEmpty());
    EXPECT_EQ(QApplication::clipboard()->text(), "hello");
    bar.choose(QStringLiteral("EditPaste"));
    bar.choose(QStringLiteral("EditPaste"));
    // Two pastes of "hello" after the cut give "hellohello".
    EXPECT_EQ(line->text(), "hellohello");
    bar.choose(QStringLiteral("EditUndo"));
    // One undo removes the last paste only.
    EXPECT_EQ(line->text(), "hello");
    bar.choose(QStringLiteral("EditSelectAll"));
    // Delete removes the selection without touching the clipboard.
    bar.choose(QStringLiteral("EditClear"));
    EXPECT_TRUE(line->text().isEmpty());

    area->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), area);
    bar.choose(QStringLiteral("EditSelectAll"));
    bar.choose(QStringLiteral("EditCopy"));
    EXPECT_EQ(QApplication::clipboard()->text(), "first line");
    bar.choose(QStringLiteral("EditClear"));
    EXPECT_TRUE(area->toPlainText().isEmpty());
}

TEST(MainWindow, FrameTitleAndSize)
{
    AppState app;
    Settings settings;
    StatisticsData data;
    clLanguage language;
    StderrPrompt prompt;
    auto* bar = new MnuMain;
    WndStatistics window(app, settings, data, language, prompt, bar);
    EXPECT_EQ(window.windowTitle(), "Cache Ledger Tool (CacheLedger)");
    window.show();
    QApplication::processEvents();
    // The central widget is 670 by 530. The minimum height minus the menu bar is 520, and with no
    // maximize or minimize buttons the window keeps its design size.
    EXPECT_EQ(window.centralWidget()->size(), QSize(670, 530));
    EXPECT_EQ(window.minimumWidth(), 670);
    EXPECT_EQ(window.minimumHeight() - bar->height(), 520);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
}
