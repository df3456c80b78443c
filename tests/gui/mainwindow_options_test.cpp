// The option controls of the main window, bound to their settings: each box stores one
// key of its own section, stored values are shown normalised when the window opens,
// number fields store what is typed clamped into their range, linked controls follow
// their switches, free texts and the include file keep what the user chose.

#include "mainwindow_testing.h"
#include "user_input.h"

#include "windows/listbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString stored(Settings& s, int section, const char* key)
{
    // Reads the raw text of the key from the section, so the tests see exactly YES, NO or what was
    // seeded, without any conversion by the typed getters.
    return s.section(section).value(QLatin1String(key));
}

} // namespace

TEST(OptionCheckBoxes, EachStoresExactlyOneKeyOfItsOwnSection)
{
    MainWindowUnderTest t;
    int boxes = 0;
    // Walks the binding table and tests only the entries bound to check boxes.
    for (const MainWindow::OptionBinding& b : MainWindow::optionBindings()) {
        if (b.kind != MainWindow::BindingKind::Check)
            continue;
        SCOPED_TRACE(b.control);
        auto* box = t.control<QCheckBox>(b.control);
        ASSERT_NE(box, nullptr);
        // A disabled box is the traveling one, and it must also be hidden.
        if (!box->isEnabled()) {
            // The traveling box is laid out hidden and disabled: never offered, never clicked.
            EXPECT_FALSE(box->isVisibleTo(t.window.get()));
            continue;
        }
        // The section number in the name is the section of the key.
        const QString name = QLatin1String(b.control);
        // Names follow Kind_Section_Key, so "Chk_08_ColorGradient" gives the part "08" and section
        // 8.
        EXPECT_EQ(name.section(u'_', 1, 1).toInt(), b.section);
        // Two clicks test both directions; each click must change exactly one key, its own, to YES
        // or NO to match the box.
        for (int click = 0; click < 2; ++click) {
            const StoreImage before = storeImage(t.settings());
            clickControl(box);
            const auto changed = changedKeys(before, storeImage(t.settings()));
            ASSERT_EQ(changed.size(), 1u);
            EXPECT_EQ(changed[0].first, b.section);
            EXPECT_EQ(changed[0].second, QLatin1String(b.key));
            EXPECT_EQ(stored(t.settings(), b.section, b.key), box->isChecked() ? "YES" : "NO");
        }
        ++boxes;
    }
    // 73 + 2 + 12 + 3 makes 90 boxes that can be clicked.
    EXPECT_EQ(boxes, 73 + 2 + 12 + 3)
        << "74 plain boxes but the traveling one, 2 general options, 12 switches with more to them, "
           "3 of the user-map page";
    // Every check box of the option pages is bound: by the table, or as a country filter twin.
    for (QCheckBox* box : t.control<QWidget>("PnlSectionControl")->findChildren<QCheckBox*>()) {
        const QString name = box->objectName();
        const bool twin = name.startsWith(u"Chk_10_Include") || name.startsWith(u"Chk_12_Include") ||
                          name.startsWith(u"Chk_13_Include");
        bool bound = false;
        for (const MainWindow::OptionBinding& b : MainWindow::optionBindings())
            bound = bound || name == QLatin1String(b.control);
        EXPECT_TRUE(bound || twin) << name.toStdString();
    }
}

TEST(OptionCheckBoxes, TwinIncludeBoxesShareSection13AndFollowEachOther)
{
    MainWindowUnderTest t;
    // Three boxes, on three pages, show the same section 13 key.
    auto* loc10 = t.control<QCheckBox>("Chk_10_IncludeLocationless");
    auto* loc12 = t.control<QCheckBox>("Chk_12_IncludeLocationless");
    auto* loc13 = t.control<QCheckBox>("Chk_13_IncludeLocationless");
    auto* virt10 = t.control<QCheckBox>("Chk_10_IncludeVirtual");
    ASSERT_TRUE(loc10->isChecked() && loc12->isChecked() && loc13->isChecked()) << "default YES";

    const StoreImage before = storeImage(t.settings());
    // The click on the page 12 twin must store only section 13's IncludeLocationless and untick
    // the other two twins.
    clickControl(loc12);
    const auto changed = changedKeys(before, storeImage(t.settings()));
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], std::make_pair(13, QStringLiteral("IncludeLocationless")));
    EXPECT_EQ(stored(t.settings(), 13, "IncludeLocationless"), "NO");
    EXPECT_FALSE(loc10->isChecked());
    EXPECT_FALSE(loc13->isChecked());
    EXPECT_TRUE(virt10->isChecked()) << "the other kind stays";
    // Setting the twins raises the guard flag for a while, and it must be down again afterwards.
    EXPECT_FALSE(t.start.app.Flag_IgnoreAction);

    // While the guard is up a twin stores nothing and sets nothing.
    t.start.app.Flag_IgnoreAction = true;
    // While the flag is up, the clicked box itself still toggles, but the stored key and the other
    // twins stay as they were.
    clickControl(loc13);
    EXPECT_EQ(stored(t.settings(), 13, "IncludeLocationless"), "NO");
    EXPECT_FALSE(loc10->isChecked());
    t.start.app.Flag_IgnoreAction = false;

    // Opening with IncludeVirtual stored as false leaves all three twins unticked, and leaves the
    // guard down.
    MainWindowUnderTest off([](Settings& s) { s.Settings_Set_Boolean(13, QStringLiteral("IncludeVirtual"), false); });
    for (const char* name : {"Chk_10_IncludeVirtual", "Chk_12_IncludeVirtual", "Chk_13_IncludeVirtual"})
        EXPECT_FALSE(off.control<QCheckBox>(name)->isChecked()) << name;
    EXPECT_FALSE(off.start.app.Flag_IgnoreAction);
}

TEST(OptionCheckBoxes, Section22IncludeSwitchesRefillTheCountryList)
{
    MainWindowUnderTest t;
    int refills = 0;
    // The country refill is swapped for a counter; each of the two section 22 Include switches
    // must call it once.
    t.window->fillSpecialCountries = [&] { ++refills; };
    clickControl(t.control<QCheckBox>("Chk_22_IncludeVirtual"));
    EXPECT_EQ(stored(t.settings(), 22, "IncludeVirtual"), "NO");
    clickControl(t.control<QCheckBox>("Chk_22_IncludeLocationless"));
    EXPECT_EQ(stored(t.settings(), 22, "IncludeLocationless"), "NO");
    EXPECT_EQ(refills, 2);
}

// A stored value in, the control's state and the stored value out when the window opens.
TEST(OptionControls, OpenShowsStoredValuesNormalised)
{
    struct Case {
        const char* control;
        int section;
        const char* key;
        const char* storedIn;   // nullptr: the key is missing
        const char* shown;      // check: "1"/"0"; field: its text; menu: the row index
        const char* storedOut;  // nullptr: missing
    };
    // Boxes: "1" opens ticked and is stored as YES, any other text opens unticked and is kept as
    // it is, and a missing key stays missing. Fields and menus clamp out-of-range values and store
    // the clamped value: 500 becomes 100 and 15 becomes 10. Unknown codes go to a row, and the
    // text is kept ("EXTRA") or replaced (NAME becomes FINDS).
    const Case cases[] = {
        {"Chk_08_ColorGradient", 8, "ColorGradient", "1", "1", "YES"},
        {"Chk_08_ColorGradient", 8, "ColorGradient", "maybe", "0", "maybe"},
        {"Chk_08_ColorGradient", 8, "ColorGradient", "", "0", ""},
        {"Chk_09_ShowOther", 9, "ShowOther", nullptr, "0", nullptr},
        {"Edf_09_ListEntrys", 9, "ListEntrys", "500", "100", "100"},
        {"Edf_09_ListEntrys", 9, "ListEntrys", nullptr, "2", "2"},
        {"Edf_09_ListEntrys", 9, "ListEntrys", "50", "50", "50"},
        {"Edf_04_Spacing", 4, "Spacing", "20000", "9999", "9999"},
        {"Edf_04_Spacing", 4, "Spacing", nullptr, "10", "10"},
        {"Edf_37_LimitEntrys", 37, "LimitEntrys", "150", "99", "99"},
        {"Edf_39_LimitEntrys", 39, "LimitEntrys", "0", "2", "2"},
        {"Edf_18_LimitOwnEntrys", 18, "LimitOwnEntrys", "150", "99", "99"},
        {"Pum_03_YearLimit", 3, "YearLimit", "15", "10", "10"},
        {"Pum_03_YearLimit", 3, "YearLimit", "-3", "0", "0"},
        {"Pum_22_CalcCenter", 22, "CalcCenterType", "EXTRA", "0", "EXTRA"},
        {"Pum_22_CalcCenter", 22, "CalcCenterType", "MAP", "1", "MAP"},
        {"Pum_22_CalcCenter", 22, "CalcCenterType", "list+map", "2", "LIST+MAP"},
        {"Pum_22_Sort", 22, "SortOrder", "NAME", "1", "FINDS"},
        {"Pum_22_Sort", 22, "SortOrder", nullptr, "1", "FINDS"},
        {"Pum_22_Sort", 22, "SortOrder", "ALPHA", "0", "ALPHA"},
        {"Pum_0_DateFormat", 0, "DateFormat", "YYYY-MM-DD", "5", "YYYY-MM-DD"},
        {"Pum_0_DateFormat", 0, "DateFormat", "junk", "0", "DD. MMMM YYYY"},
        {"Pum_37_Size", 37, "IconSize", "7", "1", "1"},
        {"Pum_37_Size", 37, "IconSize", "-2", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + (c.storedIn ? c.storedIn : "(missing)"));
        // Each case gets its own window, seeded before it opens; a null storedIn removes the key
        // so that the missing case is tested.
        MainWindowUnderTest t([&](Settings& s) {
            if (c.storedIn)
                s.section(c.section).insert(QLatin1String(c.key), QLatin1String(c.storedIn));
            else
                s.removeKey(c.section, QLatin1String(c.key));
        });
        QObject* control = t.window->control(QLatin1String(c.control));
        ASSERT_NE(control, nullptr);
        // The expected state is read in the way the control's type calls for: ticked, its text, or
        // the row index.
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            EXPECT_EQ(box->isChecked(), QByteArray(c.shown) == "1");
        } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
            EXPECT_EQ(field->text(), QLatin1String(c.shown));
        } else if (auto* menu = qobject_cast<QComboBox*>(control)) {
            EXPECT_EQ(menu->currentIndex(), QByteArray(c.shown).toInt());
        }
        if (c.storedOut) {
            EXPECT_EQ(stored(t.settings(), c.section, c.key), QLatin1String(c.storedOut));
        } else {
            // Opening must not create a key that was missing.
            EXPECT_FALSE(t.settings().hasKey(c.section, QLatin1String(c.key)));
        }
    }
}

TEST(OptionControls, DependentControlsFollowTheirSwitchAtOpenAndOnChange)
{
    const struct {
        const char* box;
        int section;
        const char* key;
        const char* dependent;
    } pairs[] = {
        {"Chk_04_ShowIcons", 4, "ShowIcons", "Pum_4_Size"},
        {"Chk_06_ShowIcons", 6, "ShowIcons", "Pum_6_Size"},
        {"Chk_15_ShowIcons", 15, "ShowIcons", "Pum_15_Size"},
        {"Chk_18_ShowIcons", 18, "ShowIcons", "Pum_18_Size"},
        {"Chk_37_ShowIcons", 37, "ShowIcons", "Pum_37_Size"},
        {"Chk_39_ShowIcons", 39, "ShowIcons", "Pum_39_Size"},
        {"Chk_18_LimitList", 18, "LimitList", "Edf_18_LimitEntrys"},
        {"Chk_18_LimitOwnLists", 18, "LimitOwnLists", "Edf_18_LimitOwnEntrys"},
        {"Chk_19_UseOwnGoogleAPIKey", 19, "UseOwnGoogleAPIKey", "Edf_19_GoogleAPIKey"},
        {"Chk_22_SortList", 22, "SortList", "Pum_22_Sort"},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.box);
        // Both starting states, each in a new window: the dependent control is enabled just when
        // the switch is on, at opening and after a click, and the click also flips the stored
        // switch.
        for (const bool on : {true, false}) {
            MainWindowUnderTest t([&](Settings& s) { s.Settings_Set_Boolean(p.section, QLatin1String(p.key), on); });
            auto* box = t.control<QCheckBox>(p.box);
            auto* dependent = t.control<QWidget>(p.dependent);
            EXPECT_EQ(box->isChecked(), on);
            EXPECT_EQ(dependent->isEnabled(), on);
            clickControl(box);
            EXPECT_EQ(dependent->isEnabled(), !on);
            EXPECT_EQ(t.settings().Settings_Get_Boolean(p.section, QLatin1String(p.key)), !on);
        }
    }
    // Switching the own map key off keeps the key, in the field and in the setting.
    MainWindowUnderTest key([](Settings& s) {
        s.Settings_Set_Boolean(19, QStringLiteral("UseOwnGoogleAPIKey"), true);
        s.Settings_Set_String(19, QStringLiteral("GoogleAPIKey"), QStringLiteral("my-key"));
    });
    clickControl(key.control<QCheckBox>("Chk_19_UseOwnGoogleAPIKey"));
    EXPECT_EQ(key.control<QLineEdit>("Edf_19_GoogleAPIKey")->text(), QStringLiteral("my-key"));
    EXPECT_EQ(stored(key.settings(), 19, "GoogleAPIKey"), "my-key");
    // The size pop-up keeps its row and its setting while switched off.
    MainWindowUnderTest t([](Settings& s) { s.Settings_Set_Integer(39, QStringLiteral("IconSize"), 1); });
    clickControl(t.control<QCheckBox>("Chk_39_ShowIcons"));
    EXPECT_FALSE(t.control<QComboBox>("Pum_39_Size")->isEnabled());
    EXPECT_EQ(t.control<QComboBox>("Pum_39_Size")->currentIndex(), 1);
    EXPECT_EQ(stored(t.settings(), 39, "IconSize"), "1");
    // Section 27's size menu has no switch, so it stays enabled.
    EXPECT_TRUE(t.control<QComboBox>("Pum_27_Size")->isEnabled()) << "section 27's size has no switch";
}

TEST(OptionControls, MenusStoreTheirRowOrCode)
{
    MainWindowUnderTest t;
    const struct {
        const char* menu;
        int row;
        int section;
        const char* key;
        const char* value;
    } cases[] = {
        {"Pum_03_YearLimit", 7, 3, "YearLimit", "7"},          {"Pum_03_YearLimit", 0, 3, "YearLimit", "0"},
        {"Pum_22_CalcCenter", 1, 22, "CalcCenterType", "MAP"}, {"Pum_22_CalcCenter", 0, 22, "CalcCenterType", "LIST"},
        {"Pum_22_Sort", 1, 22, "SortOrder", "FINDS"},          {"Pum_37_Size", 1, 37, "IconSize", "1"},
        {"Pum_0_DateFormat", 3, 0, "DateFormat", "MM/DD/YYYY"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.menu) + " row " + std::to_string(c.row));
        chooseRow(t.control<QComboBox>(c.menu), c.row);
        EXPECT_EQ(stored(t.settings(), c.section, c.key), QLatin1String(c.value));
    }
}

TEST(OptionControls, NumberFieldsStoreTheTypedNumberClamped)
{
    MainWindowUnderTest t;
    const struct {
        const char* field;
        const char* typed;
        qint64 stored;
    } cases[] = {
        {"Edf_09_ListEntrys", "", 2},     {"Edf_09_ListEntrys", "1", 2},     {"Edf_09_ListEntrys", "50", 50},
        {"Edf_09_ListEntrys", "100", 100}, {"Edf_09_ListEntrys", "150", 100}, {"Edf_09_ListEntrys", "7.9", 7},
        {"Edf_09_ListEntrys", "ab", 2},   {"Edf_09_ListEntrys", "-5", 2},    {"Edf_09_ListEntrys", "inf", 2},
        {"Edf_04_Spacing", "1e3", 10},    {"Edf_04_Spacing", "5", 10},       {"Edf_04_Spacing", "250", 250},
        {"Edf_18_LimitEntrys", "99", 99}, {"Edf_18_LimitEntrys", "0", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.typed + "'");
        auto* field = t.control<QLineEdit>(c.field);
        // Ctrl+A and Backspace empty the field, so each case starts from nothing; the stored value
        // is checked while the field still has focus, so storing happens as the text changes.
        clickControl(field);
        pressKey(Qt::Key_A, Qt::ControlModifier);
        pressKey(Qt::Key_Backspace);
        typeText(QLatin1String(c.typed));
        const MainWindow::OptionBinding* b = nullptr;
        // The binding table supplies the section and key of the field.
        for (const MainWindow::OptionBinding& candidate : MainWindow::optionBindings())
            if (qstrcmp(candidate.control, c.field) == 0)
                b = &candidate;
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(t.settings().Settings_Get_Integer(b->section, QLatin1String(b->key)), c.stored);
        EXPECT_EQ(field->text(), QLatin1String(c.typed)) << "the field keeps what is typed while in it";
    }
    // A 20-digit number does not overflow: it is clamped before it becomes an integer.
    EXPECT_EQ(MainWindow::clampedFieldNumber(QStringLiteral("99999999999999999999"), 2, 100), 100);
    EXPECT_EQ(MainWindow::clampedFieldNumber(QStringLiteral("-99999999999999999999"), 2, 100), 2);

    // Leaving the field shows what was stored.
    auto* spacing = t.control<QLineEdit>("Edf_04_Spacing");
    clickControl(spacing);
    pressKey(Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A selects the old text so that the typed 5 replaces it; Tab leaves the field, which
    // then shows the stored value, clamped to 10.
    typeText(u"5"_qs);
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(spacing->text(), "10");
    EXPECT_EQ(t.settings().Settings_Get_Integer(4, QStringLiteral("Spacing")), 10);
}

TEST(FreeTexts, LineBreaksAndColonsComeBackAsTyped)
{
    QString firstStored;
    {
        MainWindowUnderTest t;
        auto* area = t.control<QPlainTextEdit>("Edf_25_Text");
        // Setting the text stores it at once: the outer spaces are trimmed, a colon followed by a
        // space becomes $$:_$$ while the other colons stay, and each line break becomes
        // $$13$$$$10$$, so the stored text is a single line.
        area->setPlainText(QStringLiteral("  $Title: here\n#Head:\n-entry 10:30  "));
        firstStored = stored(t.settings(), 25, "Text");
        EXPECT_EQ(firstStored, "$Title$$:_$$here$$13$$$$10$$#Head:$$13$$$$10$$-entry 10:30");
        area->clear();
        // An empty area stores an empty text; it does not remove the key.
        EXPECT_EQ(stored(t.settings(), 25, "Text"), "");
    }
    // A stored text with CR LF shows its lines and is stored again unchanged.
    MainWindowUnderTest t([&](Settings& s) { s.section(16).insert(QStringLiteral("Text"), firstStored); });
    auto* area = t.control<QPlainTextEdit>("Edf_16_Text");
    EXPECT_EQ(area->toPlainText(), "$Title: here\n#Head:\n-entry 10:30");
    EXPECT_EQ(stored(t.settings(), 16, "Text"), firstStored) << "opening stores nothing new";
    area->appendPlainText(QStringLiteral("last"));
    // appendPlainText adds a line break before "last", which is stored encoded.
    EXPECT_EQ(stored(t.settings(), 16, "Text"), firstStored + "$$13$$$$10$$last");
}

TEST(IncludeFile, AcceptedTooLongAndCancelled)
{
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small.txt"));
    const QString big = dir.filePath(QStringLiteral("big.txt"));
    // 25599 bytes is one byte under the limit, and 25600 (25 × 1024) is the first length refused.
    writeBytes(small, QByteArray(25599, 'a'));
    writeBytes(big, QByteArray(25600, 'b'));

    MainWindowUnderTest t;
    auto* button = t.control<QPushButton>("Btn_33_SelectFile");
    auto* label = t.control<QLabel>("Stt_33_FileName");
    EXPECT_EQ(label->text(), "") << "no file chosen yet";

    // prompt.files holds the answer of the file dialog, and an empty string is a cancelled dialog.
    t.prompt.files = {small};
    clickControl(button);
    const QString folder = stored(t.settings(), 33, "FilePath");
    // The path is stored in two parts, the folder in FilePath and the name in FileName; together
    // they give the native path, so the folder ends with a separator.
    EXPECT_EQ(folder + stored(t.settings(), 33, "FileName"), QDir::toNativeSeparators(small));
    EXPECT_EQ(label->text(), "small.txt");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(t.prompt.messages.isEmpty());

    t.prompt.files = {big};
    clickControl(button);
    ASSERT_EQ(t.prompt.messages.size(), 1);
    EXPECT_EQ(t.prompt.messages[0], "Error: The selected file has a length greater than 25kb!");
    // A file that is too long gives one message and leaves the earlier choice, stored and shown.
    EXPECT_EQ(stored(t.settings(), 33, "FileName"), "small.txt");
    EXPECT_EQ(label->text(), "small.txt");

    t.prompt.files = {QString()}; // cancelled
    clickControl(button);
    EXPECT_EQ(stored(t.settings(), 33, "FileName"), "small.txt");
    // Cancelling adds no message and changes nothing.
    EXPECT_EQ(t.prompt.messages.size(), 1);
    EXPECT_TRUE(button->isEnabled());

    clickControl(t.control<QCheckBox>("Chk_33_AnalyzeContent"));
    // The AnalyzeContent box stores the key AnalyzeText.
    EXPECT_EQ(stored(t.settings(), 33, "AnalyzeText"), "YES");
}

TEST(GeneralOptions, RadioSetsAndProfileStoreTheirChoice)
{
    // Three values that no control knows.
    MainWindowUnderTest t([](Settings& s) {
        s.Settings_Set_String(0, QStringLiteral("Align"), QStringLiteral("sideways"));
        s.Settings_Set_String(0, QStringLiteral("DistanceUnit"), QStringLiteral("furlongs"));
        s.Settings_Set_String(0, QStringLiteral("ColorProfile"), QStringLiteral("Nobody's"));
    });
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(t.control<QRadioButton>("Rbt_00_Align", i)->isChecked()) << "no member for an unknown value";
    EXPECT_EQ(stored(t.settings(), 0, "Align"), "sideways");
    EXPECT_TRUE(t.control<QRadioButton>("Rbt_00_DistanceUnit", 1)->isChecked()) << "anything but km shows miles";
    auto* profile = t.control<QComboBox>("PumColorProfileSelect");
    EXPECT_EQ(profile->currentIndex(), 0);
    // An unknown color profile opens at row 0 and is replaced by Default_01 in the store.
    EXPECT_EQ(stored(t.settings(), 0, "ColorProfile"), "Default_01");

    clickControl(t.control<QRadioButton>("Rbt_00_Align", 2));
    EXPECT_EQ(stored(t.settings(), 0, "Align"), "right");
    clickControl(t.control<QRadioButton>("Rbt_00_DistanceUnit", 0));
    EXPECT_EQ(stored(t.settings(), 0, "DistanceUnit"), "kilometres");
    chooseRow(profile, 1);
    EXPECT_EQ(stored(t.settings(), 0, "ColorProfile"), "Default_02");
    // Row 1 stores Default_02 and also sets SpecialColorProfileSelected to 1.
    EXPECT_EQ(t.start.app.SpecialColorProfileSelected, 1);

    MainWindowUnderTest again([](Settings& s) { s.Settings_Set_String(0, QStringLiteral("Align"), QStringLiteral("right")); });
    EXPECT_TRUE(again.control<QRadioButton>("Rbt_00_Align", 2)->isChecked());
}

TEST(CoordinateFields, CommaGoesInAsAPointAtTheCursor)
{
    MainWindowUnderTest t;
    for (const char* name : {"EdfHomeLat", "EdfHomeLon"}) {
        SCOPED_TRACE(name);
        auto* field = t.control<QLineEdit>(name);
        // With "50123" and the cursor after "50", a comma key must insert a point at the cursor
        // and move the cursor past it.
        field->setText(QStringLiteral("50123"));
        field->setCursorPosition(2);
        QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
        QCoreApplication::sendEvent(field, &comma);
        EXPECT_EQ(field->text(), "50.123");
        EXPECT_EQ(field->cursorPosition(), 3);
        QKeyEvent digit(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
        QCoreApplication::sendEvent(field, &digit);
        // The digit then goes in at position 3, after the point.
        EXPECT_EQ(field->text(), "50.4123") << "other keys pass";
    }
}
