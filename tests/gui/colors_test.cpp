// The colour profile editor on a fresh start: choosing, adding, deleting and
// resetting profiles, the bar type against the image domain, colour picks through a
// scripted colour dialog, and the swatch and example pictures read from grabbed images.
// With CACHELEDGER_SCREENSHOT_DIR set, the editor is kept there as colors.png.

#include "windows/colors/colorcanvas.h"
#include "windows/colors/wndcolors.h"
#include "windows/wndsettings.h"

#include "app/core/dialogtexts.h"
#include "app/gui/messageboxprompt.h"
#include "shell_harness.h"

#include "../core/settings_testing.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTest>
#include <QTabBar>
#include <QTabWidget>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QColorDialog>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

const QString kFinds = QStringLiteral(CACHELEDGER_FIXTURES "/gpx/myfinds_10.gpx");

struct ColorPick {
    QString prompt;
    QColor initial;
};

// A fresh start with two user profiles, "Night" (2) and "Day" (3), and an editor
// whose colour dialog answers from `colors` (none: Cancel).
struct Editor {
    StartUp s;
    ScriptedPrompt prompt;
    QList<std::optional<QColor>> colors;
    QList<ColorPick> picks;
    int profilesChanged = 0;
    std::unique_ptr<WndColors> w;

    explicit Editor(int active = 0)
    {
        s.app.SpecialColorProfile_AddProfile(u"Night"_qs);
        s.app.SpecialColorProfile_AddProfile(u"Day"_qs);
        s.app.SpecialColorProfileSelected = active;
        s.settings.Settings_Set_String(0, u"ColorProfile"_qs, s.app.SpecialColorProfileName[active]);
    }
    WndColors& open()
    {
        WndColors::Services services;
        services.chooseColor = [this](const QString& text, const QColor& initial) -> std::optional<QColor> {
            picks.append({text, initial});
            return colors.isEmpty() ? std::nullopt : colors.takeFirst();
        };
        services.profilesChanged = [this] { ++profilesChanged; };
        w = std::make_unique<WndColors>(s.app, s.settings, prompt, services);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        return *w;
    }
    ColorCanvas* canvas(const char* name) const { return w->control<ColorCanvas>(name); }
    QString cell(int profile, int element, int kind) const
    {
        return s.app.SpecialColorProfile[profile][element][kind];
    }
    void newProfile(const QString& name)
    {
        w->EdfColorProfile()->setText(name);
        w->BtnNew()->click();
    }
};

QImage picture(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void press(ColorCanvas* canvas)
{
    sendMouse(canvas, QEvent::MouseButtonPress, QPoint(5, 5));
    sendMouse(canvas, QEvent::MouseButtonRelease, QPoint(5, 5));
}

} // namespace

TEST(ColorEditor, OpensOnTheActiveProfileWithItsBarTypeAndDeleteOnlyForUserProfiles)
{
    for (int active : {0, 1, 2, 3}) {
        Editor e(active);
        e.s.app.SpecialColorProfile[active][10][0] = u"1"_qs;
        e.s.settings.Settings_Set_Boolean(0, u"OwnDomainEnabled"_qs, true);
        e.s.settings.Settings_Set_String(0, u"OwnDomainPrefix"_qs, u"http://example.com/img/"_qs);
        WndColors& w = e.open();
        EXPECT_EQ(w.windowTitle(), u"Color profile settings"_qs);
        EXPECT_EQ(w.size(), QSize(400, 571));
        ASSERT_EQ(w.PumColorProfile()->count(), 4);
        EXPECT_EQ(w.PumColorProfile()->itemText(2), u"Night"_qs);
        EXPECT_EQ(w.profileIndex(), active);
        EXPECT_EQ(w.BtnDelete()->isEnabled(), active >= 2) << active;
        EXPECT_FALSE(w.BtnNew()->isEnabled());
        // Graphical bars with a usable image domain: shown as stored, without a warning.
        EXPECT_EQ(w.PumBarType()->currentIndex(), 1);
        EXPECT_EQ(e.cell(active, 10, 0), u"1"_qs);
        EXPECT_TRUE(e.prompt.messages.isEmpty());
    }
}

TEST(ColorEditor, ChoosingAProfileChangesNeitherTheActiveOneNorTheSetting)
{
    Editor e(3);
    WndColors& w = e.open();
    for (int row : {0, 1, 2}) {
        w.PumColorProfile()->setCurrentIndex(row);
        EXPECT_EQ(w.BtnDelete()->isEnabled(), row >= 2);
        EXPECT_EQ(e.s.app.SpecialColorProfileSelected, 3);
        EXPECT_EQ(e.s.settings.Settings_Get_String(0, u"ColorProfile"_qs), u"Day"_qs);
    }
    EXPECT_EQ(e.profilesChanged, 0);
}

TEST(ColorEditor, ChosenBarTypeIsCheckedAgainstTheImageDomain)
{
    const struct {
        const char* enabled;
        const char* prefix;
        bool accepted;
    } domains[] = {{"YES", "http://example.com/img/", true}, {"YES", "  ", false}, {"NO", "http://x/", false}};
    for (const auto& d : domains) {
        Editor e(2);
        e.s.settings.Settings_Set_String(0, u"OwnDomainEnabled"_qs, QString::fromLatin1(d.enabled));
        e.s.settings.Settings_Set_String(0, u"OwnDomainPrefix"_qs, QString::fromLatin1(d.prefix));
        WndColors& w = e.open();
        w.PumBarType()->setCurrentIndex(1);
        EXPECT_EQ(w.PumBarType()->currentIndex(), d.accepted ? 1 : 0) << d.enabled << d.prefix;
        EXPECT_EQ(e.cell(2, 10, 0), d.accepted ? u"1"_qs : u"0"_qs);
        EXPECT_EQ(e.prompt.messages,
                  d.accepted ? QStringList() : QStringList{WndColorsTexts::LocWarnOwnDomainNeeded()});
        // Single-colour bars need no domain.
        w.PumBarType()->setCurrentIndex(1);
        w.PumBarType()->setCurrentIndex(0);
        EXPECT_EQ(e.cell(2, 10, 0), u"0"_qs);
        for (int p : {0, 1, 3})
            EXPECT_EQ(e.cell(p, 10, 0), u"0"_qs) << "only the profile being edited";
    }
}

namespace {

// A left click at a point of a widget, as the window system delivers it.
void clickAt(QWidget* widget, QPoint pos)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

// The time a hand takes between two clicks: a release at once after the click that
// opened a drop-down list would count as that click's.
void waitAMoment()
{
    QTest::qWait(QApplication::doubleClickInterval() + 100);
}

// Opens a pop-up menu with a click and clicks one of the rows of the list that drops down.
void chooseRow(QComboBox* menu, int row)
{
    clickAt(menu, menu->rect().center());
    waitAMoment();
    QAbstractItemView* list = menu->view();
    ASSERT_TRUE(list->isVisible()) << "the list drops down";
    const QRect rect = list->visualRect(menu->model()->index(row, 0));
    ASSERT_TRUE(list->viewport()->rect().contains(rect.center())) << row;
    clickAt(list->viewport(), rect.center());
    EXPECT_FALSE(list->isVisible()) << "the list closes on the choice";
}

} // namespace

// Mend: graphical bars of a profile that the editor shows while the own image domain
// is not usable (the user switched it off, or left only blanks, in the program
// settings after choosing those bars) warn once per profile shown, on opening and on
// choosing, fall back to plain bars and store "0", so that the next page draws blocks
// instead of images that cannot load. With the domain usable they stay.
TEST(ColorEditor, ProfileShownWithGraphicalBarsNeedsAUsableImageDomain)
{
    enum class Change { SwitchOff, Blanks, None };
    for (Change change : {Change::SwitchOff, Change::Blanks, Change::None}) {
        SCOPED_TRACE(int(change));
        const bool usable = change == Change::None;
        Shell shell;
        QFile ini(shell.iniPath());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("Version: Cacheledger02\r\n[SECTION:00]\r\nUpdateCheck: NO\r\nColorProfile: Night\r\n"
                  "OwnDomainEnabled: YES\r\nOwnDomainPrefix: http://example.com/img/\r\n"
                  "[SPECIALCOLOR:Night]\r\nBarDefault_TYPE: 1\r\n[SPECIALCOLOR:Day]\r\nBarDefault_TYPE: 1\r\n");
        ini.close();
        Application& app = *shell.app;
        app.Event_Open();
        AppState& state = app.state();
        ASSERT_EQ(state.SpecialColorProfileSelected, 2);
        ASSERT_EQ(state.SpecialColorProfile[2][10][0], u"1"_qs);
        ASSERT_EQ(state.SpecialColorProfile[3][10][0], u"1"_qs);

        // The program settings, "Advanced" tab.
        ASSERT_TRUE(app.menu()->choose(QStringLiteral("MnuPrefs")));
        WndSettings* prefs = app.settingsWindow();
        ASSERT_NE(prefs, nullptr);
        QTabBar* tabs = prefs->TabPanel1()->tabBar();
        clickAt(tabs, tabs->tabRect(1).center());
        ASSERT_TRUE(prefs->Chk_00_OwnDomain()->isVisible());
        if (change == Change::SwitchOff)
            clickAt(prefs->Chk_00_OwnDomain(), prefs->Chk_00_OwnDomain()->rect().center());
        if (change == Change::Blanks) {
            QLineEdit* field = prefs->EdfOwnDomain();
            // Offscreen no window manager activates the window that the user clicks into.
            prefs->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(prefs));
            clickAt(field, field->rect().center());
            ASSERT_TRUE(field->hasFocus());
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, QStringLiteral("   "));
            ASSERT_EQ(field->text(), QStringLiteral("   "));
        }
        clickAt(prefs->BtnClose(), prefs->BtnClose()->rect().center());
        ASSERT_EQ(app.settingsWindow(), nullptr);

        const QString warning = WndColorsTexts::LocWarnOwnDomainNeeded();
        const QString flag = usable ? u"1"_qs : u"0"_qs;
        auto* button = app.mainWindow()->control<QPushButton>("BtnEditColorProfile");
        ASSERT_TRUE(button && button->isVisible());
        clickAt(button, button->rect().center());
        WndColors* editor = app.colorsWindow();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        EXPECT_EQ(editor->profileIndex(), 2);
        EXPECT_EQ(editor->PumBarType()->currentIndex(), usable ? 1 : 0);
        EXPECT_EQ(state.SpecialColorProfile[2][10][0], flag);
        EXPECT_EQ(shell.prompt.messages.count(warning), usable ? 0 : 1) << "one warning on opening";

        chooseRow(editor->PumColorProfile(), 3); // "Day"
        EXPECT_EQ(editor->profileIndex(), 3);
        EXPECT_EQ(editor->PumBarType()->currentIndex(), usable ? 1 : 0);
        EXPECT_EQ(state.SpecialColorProfile[3][10][0], flag);
        EXPECT_EQ(shell.prompt.messages.count(warning), usable ? 0 : 2) << "one more on choosing";

        chooseRow(editor->PumColorProfile(), 1); // "Default_02", plain bars
        EXPECT_EQ(editor->profileIndex(), 1);
        EXPECT_EQ(editor->PumBarType()->currentIndex(), 0);
        EXPECT_EQ(shell.prompt.messages.count(warning), usable ? 0 : 2) << "plain bars need no domain";
        for (int p : {0, 1})
            EXPECT_EQ(state.SpecialColorProfile[p][10][0], u"0"_qs);
        EXPECT_EQ(shell.prompt.messages.size(), shell.prompt.messages.count(warning));

        // The next page of the active profile draws its bars as its flag now says.
        shell.prompt.files = {kFinds};
        ASSERT_TRUE(app.menu()->choose(QStringLiteral("AppMnuImportGPX")));
        ASSERT_TRUE(app.menu()->choose(QStringLiteral("AppMnuGenerateStats")));
        const QString page = state.StatisticBuffer.toString();
        EXPECT_EQ(page.contains(QStringLiteral("bars/h_15.php?c=")), usable);
        EXPECT_EQ(page.contains(QStringLiteral("; width:150px;'>&nbsp;</div>")), !usable) << "block bars";
        editor->close();
    }
}

namespace {

// The editor as the program opens it: standing alone, deleting itself when closed, and
// away from the middle of the screen, where a box or dialog of no window goes.
QPointer<WndColors> openAlone(StartUp& s, Prompt& prompt, WndColors::Services services)
{
    services.profilesChanged = [] {};
    QPointer<WndColors> w = new WndColors(s.app, s.settings, prompt, services);
    w->move(20, 10);
    w->show();
    w->activateWindow();
    return w;
}

// What a modal window showed: its text, where it stood and which window it was placed over.
struct ModalSeen {
    QString text;
    QPoint centre;
    QWindow* over = nullptr;
};

// Does a user's step that opens a modal window of type Modal; the first time that
// window shows, notes what it shows (`text` of it) and answers it as a user would.
template <class Modal>
ModalSeen answerModal(const std::function<void()>& step, const std::function<QString(Modal*)>& text,
                      const std::function<void(Modal*)>& answer)
{
    ModalSeen seen;
    bool answered = false;
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
        if (answered || !modal || !modal->isVisible())
            return;
        answered = true;
        seen.text = text(modal);
        seen.centre = modal->frameGeometry().center();
        seen.over = modal->windowHandle() ? modal->windowHandle()->transientParent() : nullptr;
        answer(modal);
    });
    watchdog.start(50);
    step();
    return seen;
}

// Whether a modal window stands over the middle of `window` (a window system may move
// it a little once it is laid out), not over the middle of the screen.
testing::AssertionResult overTheMiddleOf(const QWidget* window, const ModalSeen& seen)
{
    const QRect middle(window->frameGeometry().topLeft() + QPoint(window->width() / 4, window->height() / 4),
                       window->size() / 2);
    if (middle.contains(seen.centre))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "at " << seen.centre.x() << "," << seen.centre.y() << ", the middle at "
                                       << middle.center().x() << "," << middle.center().y();
}

// Closes the editor as its window's close does, and tells whether it is gone.
bool closedAndGone(QPointer<WndColors>& w)
{
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w.isNull();
}

} // namespace

// The warning about the image domain goes over the editor that asked for it, as the
// program shows it: the editor stands alone and deletes itself when closed.
TEST(ColorEditor, OwnDomainWarningOpensOverTheEditor)
{
    StartUp s;
    MessageBoxPrompt prompt(s.app);
    QPointer<WndColors> w = openAlone(s, prompt, {});
    ASSERT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));

    const ModalSeen seen = answerModal<QMessageBox>(
        [&] { chooseRow(w->PumBarType(), 1); }, // "Use graphical bars", no own image domain
        [](QMessageBox* box) { return box->text(); },
        [](QMessageBox* box) {
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
        });

    EXPECT_EQ(seen.text, WndColorsTexts::LocWarnOwnDomainNeeded());
    EXPECT_EQ(seen.over, w->windowHandle()) << "the box belongs over the editor";
    EXPECT_TRUE(overTheMiddleOf(w, seen));
    EXPECT_EQ(w->PumBarType()->currentIndex(), 0);
    EXPECT_TRUE(closedAndGone(w));
}

// The program's own colour dialog opens over the editor whose swatch was clicked, and
// the colour typed into it reaches the profile.
TEST(ColorEditor, ColourDialogOpensOverTheEditor)
{
    StartUp s;
    s.app.SpecialColorProfile_AddProfile(u"Night"_qs);
    s.app.SpecialColorProfileSelected = 2;
    s.settings.Settings_Set_String(0, u"ColorProfile"_qs, u"Night"_qs);
    ScriptedPrompt prompt;
    QPointer<WndColors> w = openAlone(s, prompt, WndColors::Services::standard());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));

    ColorCanvas* swatch = w->control<ColorCanvas>("CvsTextTitle");
    const ModalSeen seen = answerModal<QColorDialog>(
        [&] { QTest::mouseClick(swatch, Qt::LeftButton, {}, swatch->rect().center()); },
        [](QColorDialog* dialog) { return dialog->windowTitle(); },
        [](QColorDialog* dialog) {
            // The dialog's "HTML:" field, the one that holds the colour as "#rrggbb".
            QLineEdit* html = nullptr;
            for (QLineEdit* field : dialog->findChildren<QLineEdit*>())
                if (field->isVisible() && field->text().startsWith(u'#'))
                    html = field;
            if (!html) {
                QTest::keyClick(dialog, Qt::Key_Escape); // the test then fails on the colour
                return;
            }
            QTest::mouseClick(html, Qt::LeftButton, {}, html->rect().center());
            QTest::keyClick(html, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(html, QStringLiteral("#123456"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });

    EXPECT_EQ(seen.text, u"Title text"_qs);
    EXPECT_EQ(seen.over, w->windowHandle()) << "the dialog belongs over the editor";
    EXPECT_TRUE(overTheMiddleOf(w, seen));
    EXPECT_EQ(s.app.SpecialColorProfile[2][1][1], u"123456"_qs);
    EXPECT_TRUE(closedAndGone(w));
}

TEST(ColorEditor, NewProfileTakesTheTypedNameAndTheNewPaletteAndLeavesTheActiveOne)
{
    Editor e(1);
    WndColors& w = e.open();
    w.EdfColorProfile()->setText(u" "_qs);
    EXPECT_TRUE(w.BtnNew()->isEnabled()) << "a blank is a name";
    w.EdfColorProfile()->clear();
    EXPECT_FALSE(w.BtnNew()->isEnabled());

    e.newProfile(u"Evening"_qs);
    ASSERT_EQ(e.s.app.SpecialColorProfileCount, 5);
    EXPECT_EQ(e.s.app.SpecialColorProfileName[4], u"Evening"_qs);
    EXPECT_EQ(w.PumColorProfile()->count(), 5);
    EXPECT_EQ(w.profileIndex(), 4);
    EXPECT_EQ(w.PumColorProfile()->currentText(), u"Evening"_qs);
    EXPECT_TRUE(w.EdfColorProfile()->text().isEmpty());
    EXPECT_FALSE(w.BtnNew()->isEnabled());
    EXPECT_TRUE(w.BtnDelete()->isEnabled());
    EXPECT_EQ(w.PumBarType()->currentIndex(), 0);
    EXPECT_EQ(e.cell(4, 0, 0), u"e0ffe0"_qs);
    EXPECT_EQ(e.cell(4, 5, 1), u"ffffff"_qs);
    EXPECT_EQ(e.cell(4, 9, 1), u"632900"_qs);
    EXPECT_EQ(e.s.app.SpecialColorProfileSelected, 1);
    EXPECT_EQ(e.s.settings.Settings_Get_String(0, u"ColorProfile"_qs), u"Default_02"_qs);
    EXPECT_EQ(e.profilesChanged, 1);
}

TEST(ColorEditor, NameOfAnExistingProfileIsRefusedIgnoringLetterCase)
{
    for (const char* name : {"Default_01", "default_02", "NIGHT", "Day"}) {
        Editor e(2);
        WndColors& w = e.open();
        e.newProfile(QString::fromLatin1(name));
        EXPECT_EQ(e.s.app.SpecialColorProfileCount, 4) << name;
        EXPECT_EQ(e.prompt.messages, QStringList{WndColorsTexts::LocNameTaken()});
        EXPECT_EQ(w.EdfColorProfile()->text(), QString::fromLatin1(name)) << "kept for mending";
        EXPECT_EQ(w.profileIndex(), 2);
        EXPECT_EQ(e.s.app.SpecialColorProfileSelected, 2);
        EXPECT_EQ(e.profilesChanged, 0);
    }
}

// Typed into the name field and clicked as a user does: a name with a colon is refused
// with a warning like a taken name, the field keeps it for mending, and nothing is added.
TEST(ColorEditor, NameWithAColonIsRefused)
{
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {{"Club: Blue", false}, {":", false}, {"a:b", false}, {"Club Blue", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e(2);
        WndColors& w = e.open();
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QLineEdit* field = w.EdfColorProfile();
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        ASSERT_EQ(QApplication::focusWidget(), field);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.name));
        QPushButton* button = w.BtnNew();
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        if (c.accepted) {
            EXPECT_EQ(e.s.app.SpecialColorProfileCount, 5);
            EXPECT_EQ(e.s.app.SpecialColorProfileName[4], QString::fromLatin1(c.name));
            EXPECT_TRUE(e.prompt.messages.isEmpty());
            continue;
        }
        EXPECT_EQ(e.s.app.SpecialColorProfileCount, 4);
        EXPECT_EQ(e.prompt.messages, QStringList{WndColorsTexts::LocNameColon()});
        EXPECT_EQ(e.prompt.icons, QList<Prompt::Icon>{Prompt::Icon::Warning});
        EXPECT_EQ(field->text(), QString::fromLatin1(c.name));
        EXPECT_EQ(w.profileIndex(), 2);
        EXPECT_EQ(e.profilesChanged, 0);
    }
}

TEST(ColorEditor, DeleteAskedAndAnsweredNoChangesNothing)
{
    Editor e(0);
    WndColors& w = e.open();
    w.PumColorProfile()->setCurrentIndex(2);
    e.prompt.answers = {false};
    w.BtnDelete()->click();
    EXPECT_EQ(e.prompt.questions, QStringList{WndColorsTexts::Loc_DeleteColorQuestion()});
    EXPECT_EQ(e.s.app.SpecialColorProfileCount, 4);
    EXPECT_EQ(w.profileIndex(), 2);
    EXPECT_EQ(e.profilesChanged, 0);
}

TEST(ColorEditor, DeleteMovesLaterProfilesDownAndKeepsTheActiveOneByName)
{
    // Deleting "Night" (2): "Day" moves to 2 with its colours, the last row is chosen.
    const struct {
        int active;
        int activeAfter;
        const char* storedAfter;
    } cases[] = {
        {3, 2, "Day"},        // behind the deleted one: one index lower
        {2, 0, "Default_01"}, // the deleted one itself: the first built-in takes over
        {1, 1, "Default_02"}, // before it: unchanged
    };
    for (const auto& c : cases) {
        Editor e(c.active);
        e.s.app.SpecialColorProfile[3][4][1] = u"010203"_qs;
        WndColors& w = e.open();
        w.PumColorProfile()->setCurrentIndex(2);
        e.prompt.answers = {true};
        w.BtnDelete()->click();
        ASSERT_EQ(e.s.app.SpecialColorProfileCount, 3);
        EXPECT_EQ(e.s.app.SpecialColorProfileName[2], u"Day"_qs);
        EXPECT_EQ(e.cell(2, 4, 1), u"010203"_qs);
        EXPECT_EQ(w.PumColorProfile()->count(), 3);
        EXPECT_EQ(w.profileIndex(), 2);
        EXPECT_EQ(e.s.app.SpecialColorProfileSelected, c.activeAfter) << c.active;
        EXPECT_EQ(e.s.settings.Settings_Get_String(0, u"ColorProfile"_qs), QString::fromLatin1(c.storedAfter));
        EXPECT_EQ(e.profilesChanged, 1);
    }
}

TEST(ColorEditor, DeletingTheLastUserProfileLeavesDefault02Chosen)
{
    Editor e(0);
    WndColors& w = e.open();
    e.prompt.answers = {true, true};
    w.PumColorProfile()->setCurrentIndex(3);
    w.BtnDelete()->click();
    EXPECT_EQ(w.profileIndex(), 2);
    w.BtnDelete()->click();
    EXPECT_EQ(e.s.app.SpecialColorProfileCount, 2);
    EXPECT_EQ(w.PumColorProfile()->currentText(), u"Default_02"_qs);
    EXPECT_FALSE(w.BtnDelete()->isEnabled());
}

TEST(ColorEditor, ResetAskedFirstAndWritesTheBuiltInPaletteOfTheChosenProfile)
{
    for (int profile : {0, 1, 2}) {
        Editor e(0);
        for (int p = 0; p < 4; ++p)
            e.s.app.SpecialColorProfile[p][3][0] = u"123456"_qs;
        WndColors& w = e.open();
        w.PumColorProfile()->setCurrentIndex(profile);
        e.prompt.answers = {false};
        w.BtnColorReset()->click();
        EXPECT_EQ(e.cell(profile, 3, 0), u"123456"_qs) << "No changes nothing";
        e.prompt.answers = {true};
        w.BtnColorReset()->click();
        EXPECT_EQ(e.prompt.questions.last(), WndColorsTexts::Loc_ResetColorQuestion());
        EXPECT_EQ(e.cell(profile, 3, 0), builtInColorPalette(profile == 1 ? 1 : 0)[3][0]) << profile;
        for (int other = 0; other < 4; ++other) {
            if (other != profile) {
                EXPECT_EQ(e.cell(other, 3, 0), u"123456"_qs);
            }
        }
    }
}

TEST(ColorEditor, PickStoresSixLowerCaseDigitsIntoTheOneCellOfTheChosenProfile)
{
    Editor e(0);
    WndColors& w = e.open();
    w.PumColorProfile()->setCurrentIndex(2);
    const QString titleBack = e.cell(2, 1, 0);

    e.colors = {QColor(255, 0, 0)};
    press(e.canvas("CvsTextTitle"));
    ASSERT_EQ(e.picks.size(), 1);
    EXPECT_EQ(e.picks[0].prompt, u"Title text"_qs);
    EXPECT_EQ(e.picks[0].initial, QColor(0, 0, 0)) << "the dialog opens on black";
    EXPECT_EQ(e.cell(2, 1, 1), u"ff0000"_qs);
    EXPECT_EQ(e.cell(2, 1, 0), titleBack);

    e.colors = {QColor(1, 2, 3)};
    press(e.canvas("CvsBackMapGradientStart"));
    EXPECT_EQ(e.picks[1].prompt, u"Map gradient start"_qs);
    EXPECT_EQ(e.cell(2, 11, 0), u"010203"_qs);

    // Cancel: nothing changes.
    const AppState before = e.s.app;
    press(e.canvas("CvsBackMark"));
    EXPECT_EQ(e.picks.size(), 3);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(e.s.app.SpecialColorProfile[p], before.SpecialColorProfile[p]);
    EXPECT_EQ(e.cell(2, 10, 0), u"0"_qs);

    // An example is no swatch.
    press(e.canvas("CvsExampleMark"));
    EXPECT_EQ(e.picks.size(), 3);
}

TEST(ColorEditor, TwentyTwoSwatchesAndTenExamplesInTheirRows)
{
    Editor e;
    WndColors& w = e.open();
    const QList<ColorCanvas*> canvases = w.findChildren<ColorCanvas*>();
    int swatches = 0, examples = 0;
    for (ColorCanvas* c : canvases) {
        const bool swatch = c->look() == ColorCanvas::Look::Swatch;
        swatches += swatch;
        examples += !swatch;
        EXPECT_EQ(c->size(), swatch ? QSize(40, 20) : QSize(60, 20)) << c->objectName().toStdString();
        EXPECT_EQ(c->focusPolicy(), Qt::NoFocus);
        EXPECT_NE(c->element(), 10);
    }
    EXPECT_EQ(swatches, 22);
    EXPECT_EQ(examples, 10);
    EXPECT_EQ(e.canvas("CvsTextMapGradientStart"), nullptr);
    EXPECT_EQ(e.canvas("CvsExampleMapGradientEnd"), nullptr);
    EXPECT_EQ(e.canvas("CvsBackMark")->pos(), QPoint(138, 140));
    EXPECT_EQ(e.canvas("CvsExampleBarSecond")->pos(), QPoint(310, 485));
    EXPECT_EQ(w.PumBarType()->count(), 2);
    EXPECT_EQ(w.PumBarType()->itemText(0), u"Use single color bars"_qs);
    EXPECT_EQ(w.PumBarType()->itemText(1), u"Use graphical bars"_qs);
}

TEST(ColorEditor, SwatchAndExamplePictures)
{
    Editor e;
    e.s.app.SpecialColorProfile[2][3] = {u"ffe7c6"_qs, u"632900"_qs};
    e.s.app.SpecialColorProfile[2][9][0] = u"fff"_qs; // not six digits: black
    e.s.app.SpecialColorProfile[2][11][0] = u"ff8000"_qs;
    WndColors& w = e.open();
    w.PumColorProfile()->setCurrentIndex(2);

    const QRgb black = qRgb(0, 0, 0);
    const struct {
        const char* name;
        QRgb fill;
    } swatches[] = {{"CvsBackMapGradientStart", qRgb(255, 128, 0)}, {"CvsBackMark", black},
                    {"CvsTextEntry", qRgb(99, 41, 0)}};
    for (const auto& s : swatches) {
        const QImage img = picture(e.canvas(s.name));
        ASSERT_EQ(img.size(), QSize(40, 20));
        for (QPoint frame : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 19), QPoint(39, 19), QPoint(20, 0), QPoint(0, 10)})
            EXPECT_EQ(img.pixel(frame), black) << s.name << " frame " << frame.x() << "," << frame.y();
        for (QPoint inner : {QPoint(1, 1), QPoint(38, 18), QPoint(20, 10)})
            EXPECT_EQ(img.pixel(inner), s.fill) << s.name << " fill " << inner.x() << "," << inner.y();
    }

    // The example of element 3: frame, the background inside, "Test" in the text colour.
    const QImage example = picture(e.canvas("CvsExampleEntry"));
    ASSERT_EQ(example.size(), QSize(60, 20));
    EXPECT_EQ(example.pixel(0, 0), black);
    EXPECT_EQ(example.pixel(59, 19), black);
    EXPECT_EQ(example.pixel(2, 2), qRgb(255, 231, 198));
    EXPECT_EQ(example.pixel(57, 17), qRgb(255, 231, 198));
    int textPixels = 0, outside = 0;
    for (int y = 1; y < 19; ++y)
        for (int x = 1; x < 59; ++x) {
            const QRgb px = example.pixel(x, y);
            if (px != qRgb(255, 231, 198)) {
                ++textPixels;
                // One pixel of smoothing either side of the 32 pixels at most.
                outside += x < 15 || x > 48;
            }
        }
    EXPECT_GT(textPixels, 10) << "the word is drawn";
    EXPECT_EQ(outside, 0) << "within x 16 to 48, not wrapped";

    // No profile chosen: nothing at all, not even the frame.
    w.PumColorProfile()->setCurrentIndex(-1);
    EXPECT_FALSE(w.BtnDelete()->isEnabled());
    EXPECT_NE(picture(e.canvas("CvsBackMark")).pixel(0, 0), black);
    EXPECT_NE(picture(e.canvas("CvsExampleEntry")).pixel(0, 0), black);
}

TEST(ColorEditor, OneInstanceFromTheMainWindowsButtonAndOkClosesIt)
{
    Shell shell;
    shell.prompt.answers = {false}; // no older settings file to take over
    Application& app = *shell.app;
    app.Event_Open();
    auto* button = app.mainWindow()->control<QPushButton>("BtnEditColorProfile");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    EXPECT_EQ(app.colorsWindow(), nullptr);
    button->click();
    WndColors* first = app.colorsWindow();
    ASSERT_NE(first, nullptr);
    first->PumColorProfile()->setCurrentIndex(1);
    button->click();
    EXPECT_EQ(app.colorsWindow(), first) << "the open editor is brought up, not a second one";
    EXPECT_EQ(first->profileIndex(), 1);

    // A new profile reaches the main window's profile list; the active one stays.
    auto* active = app.mainWindow()->control<QComboBox>("PumColorProfileSelect");
    ASSERT_NE(active, nullptr);
    active->setCurrentIndex(1);
    first->EdfColorProfile()->setText(u"Evening"_qs);
    first->BtnNew()->click();
    EXPECT_EQ(active->count(), 3);
    EXPECT_EQ(active->itemText(2), u"Evening"_qs);
    EXPECT_EQ(active->currentIndex(), 1);
    EXPECT_EQ(app.state().SpecialColorProfileSelected, 1);

    // Deleting the active profile makes the first built-in one active, also in the main window.
    active->setCurrentIndex(2);
    shell.prompt.answers = {true};
    first->BtnDelete()->click();
    EXPECT_EQ(active->count(), 2);
    EXPECT_EQ(active->currentIndex(), 0);
    EXPECT_EQ(app.settings().Settings_Get_String(0, u"ColorProfile"_qs), u"Default_01"_qs);

    first->BtnOK()->click();
    EXPECT_EQ(app.colorsWindow(), nullptr);
    button->click();
    WndColors* second = app.colorsWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->profileIndex(), app.state().SpecialColorProfileSelected) << "built afresh";

    const QString dir = qEnvironmentVariable("CACHELEDGER_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        second->grab().save(QDir(dir).filePath(QStringLiteral("colors.png")));
    second->close();
}
