// The main window as the user's mouse and keyboard meet it: every check column of every
// list toggles on a click on its box and on Space on its row and stores at once; every
// kind of control stores what the user does to it; cells are edited in place by double
// click, F2 or typing, Enter ends the edit and Escape drops it; a double click on the
// empty part of the list of lists opens the list page; the section list follows a
// switch stored elsewhere; cut cells show their whole text and columns can be widened.

#include "editors_testing.h"
#include "user_input.h"

#include "windows/pagepanel.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every list at once: twelve finds in Germany and Belgium, the own image domain set up,
// a user map, the lists "FTF" and "Trip" (finds 1 and 4), a home in Sydney.
struct InputWindow : EditorWindow {
    // The lambda handed to EditorWindow fills the settings and the application state. The body
    // then adds the twelve finds and refills the country list, so that LbxSpecialCountries has the
    // Germany and Belgium rows that countryRow looks for.
    InputWindow()
        : EditorWindow([](AppState& app, Settings& settings) {
              settings.Settings_Set_Boolean(0, u"OwnDomainEnabled"_qs, true);
              settings.Settings_Set_String(0, u"OwnDomainPrefix"_qs, u"https://example.org/"_qs);
              settings.Settings_Set_String(0, u"DistanceUnit"_qs, u"kilometres"_qs);
              settings.Settings_Set_Boolean(19, u"UseOwnGoogleAPIKey"_qs, true);
              // This is the only map, so it is row 0 of Lbx_19_MapList. Its latitude is the
              // "62.241528" that the cut-cell test expects in column 1.
              app.SpecialMaps_AddEntry(u"Jyväskylä"_qs, true, 62.241528, 25.720882, u"terrain"_qs, 8, 10, 512, 512);
              // "Trip" follows "FTF", so it is list index 1 and row 1 of LbxSpecialCacheSelect,
              // which every test relies on.
              app.SpecialCache_AppendList(u"Trip"_qs);
              // List 1 gets find 1 with text "x" and find 4 with text "y", so entries(1) starts as
              // "1:x 4:y". Find 3 is outside the list and find 4 is inside it, which the toggle
              // cases use.
              app.SpecialCache_AppendEntry(1, 1, u"x"_qs);
              app.SpecialCache_AppendEntry(1, 4, u"y"_qs);
              // This is the only home, so deleting row 0 of LbxHomePosition leaves HomeCount at 0.
              // Its longitude 151.2093 shows as "E 151° 12.558", since 0.2093 × 60 = 12.558.
              app.Home_Append(u"1900-01-01"_qs, -33.8688, 151.2093, 10);
          })
    {
        someFinds(data, 12, {u"Germany"_qs, u"Belgium"_qs});
        window->fillSpecialCountries();
    }
    // This is used for lists that need not be ListBox, such as the find list, whose cells are
    // reached through the model.
    QAbstractItemView* itemView(const char* name) const { return control<QAbstractItemView>(name); }
    // The row is looked up by the section number kept as the tag of column 0, because rows can be
    // reordered by dragging. It returns -1 when no row carries the section, and callers assert it
    // is non-negative.
    int sectionRow(int section) const
    {
        ListBox* sections = list("LbxSectionOrder");
        for (int row = 0; row < sections->rowCount(); ++row)
            if (sections->cellTag(row, 0).toInt() == section)
                return row;
        return -1;
    }
    // The country's name must equal the column 0 text exactly. In the markup test this is the
    // shown form, not the raw form from the finds file.
    int countryRow(const QString& name) const
    {
        ListBox* countries = list("LbxSpecialCountries");
        for (int row = 0; row < countries->rowCount(); ++row)
            if (countries->cellText(row, 0) == name)
                return row;
        return -1;
    }
    // This reads the first SpecialCacheCount[l] entries of the parallel index and text arrays of
    // list l as "index:text" joined by spaces. For example, list 1 gives "1:x 4:y" at the start,
    // and an empty list gives an empty string.
    QString entries(qint64 l)
    {
        QStringList out;
        for (qint64 k = 0; k < app().SpecialCacheCount[l]; ++k)
            out << QString::number(app().SpecialCacheIndex[l][k]) + u':' + app().SpecialCacheText[l][k];
        return out.join(u' ');
    }
    // Page 3 shows the finds of list "Trip", chosen by a click on its row.
    void chooseTrip() { clickCell(list("LbxSpecialCacheSelect"), 1, 2); }
    // This returns the raw stored string of a key, so tests compare words such as "YES" and "NO"
    // rather than booleans.
    QString stored(int section, const char* key) { return settings().section(section).value(QLatin1String(key)); }
};

// Only Qt::Checked counts as ticked; a partly checked state reads as unticked.
bool ticked(const QAbstractItemView* view, int row, int column)
{
    return view->model()->index(row, column).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

// A state kept in the application, not in the settings, becomes a string here, so every case can
// read its value through the same std::function<QString> shape.
QString yesNo(bool on)
{
    return on ? u"on"_qs : u"off"_qs;
}

// The default button of the page shown, which Enter presses when nothing takes the key.
QPushButton* defaultButton(const InputWindow& t)
{
    // isVisibleTo narrows the search to the page now shown, since each page may have its own
    // default button. The first match wins, and nullptr means none is visible.
    for (QPushButton* button : t.window->findChildren<QPushButton*>())
        if (button->property("isDefault").toBool() && button->isVisibleTo(t.window.get()))
            return button;
    return nullptr;
}

} // namespace

// Each case is run in a fresh window. A click on the box toggles the check; a second click
// restores it; a click on the text only selects the row; Space then toggles twice. After the first
// toggle, the changed settings keys are compared against the case.
TEST(UserInput, EveryCheckColumnTogglesOnItsBoxAndOnSpaceAndStoresAtOnce)
{
    struct Case {
        const char* list;
        const char* row;
        std::function<int(InputWindow&)> rowOf;
        int column;
        std::function<QString(InputWindow&)> stored;
        int section = -1; // the one settings key that changes; -1: the user's lists, no setting
        const char* key = nullptr;
        // This runs before the view is looked up, for example to choose Trip so that page 3 lists
        // the finds with Trip's boxes.
        std::function<void(InputWindow&)> arrange = {};
    };
    // "Dogs" and "Poisonous Plants" both change the one key AttributesOn of section 27. Belgium
    // uses check column 2 and Germany uses column 3. Ticking find 3 adds it to Trip, and unticking
    // find 4 takes it out.
    const Case cases[] = {
        {"LbxSectionOrder", "Cache attributes", [](InputWindow& t) { return t.sectionRow(27); }, 0,
         [](InputWindow& t) { return t.stored(27, "Enabled"); }, 27, "Enabled"},
        {"LbxSectionOrder", "Yearly distribution", [](InputWindow& t) { return t.sectionRow(2); }, 0,
         [](InputWindow& t) { return t.stored(2, "Enabled"); }, 2, "Enabled"},
        {"LbxTextSection", "Nearest find", [](InputWindow&) { return 9; }, 0,
         [](InputWindow& t) { return t.stored(15, "Enabled_CacheNearest"); }, 15, "Enabled_CacheNearest"},
        {"LbxMilestones", "Virtual", [](InputWindow&) { return 8; }, 0,
         [](InputWindow& t) { return t.stored(4, "Enabled_MSVirtual"); }, 4, "Enabled_MSVirtual"},
        {"LbxAttributesSelected", "Dogs", [](InputWindow&) { return 0; }, 0,
         [](InputWindow& t) { return t.stored(27, "AttributesOn"); }, 27, "AttributesOn"},
        {"LbxAttributesSelected", "Poisonous Plants", [](InputWindow&) { return 15; }, 0,
         [](InputWindow& t) { return t.stored(27, "AttributesOn"); }, 27, "AttributesOn"},
        {"LbxSpecialCacheSelect", "FTF", [](InputWindow&) { return 0; }, 0,
         [](InputWindow& t) { return yesNo(t.app().SpecialCacheListEnabled[0]); }},
        {"LbxSpecialCacheSelect", "Trip", [](InputWindow&) { return 1; }, 0,
         [](InputWindow& t) { return yesNo(t.app().SpecialCacheListEnabled[1]); }},
        {"Lbx_19_MapList", "Jyväskylä", [](InputWindow&) { return 0; }, 0,
         [](InputWindow& t) { return yesNo(t.app().SpecialMapEnabled[0]); }},
        {"LbxSpecialCountries", "Belgium: Show list", [](InputWindow& t) { return t.countryRow(u"Belgium"_qs); }, 2,
         [](InputWindow& t) { return yesNo(t.app().SpecialCountryList[t.app().SpecialCountries_GetIndex(u"Belgium"_qs)]); }},
        {"LbxSpecialCountries", "Germany: Show map", [](InputWindow& t) { return t.countryRow(u"Germany"_qs); }, 3,
         [](InputWindow& t) { return yesNo(t.app().SpecialCountryMap[t.app().SpecialCountries_GetIndex(u"Germany"_qs)]); }},
        {"LbxSpecialCache", "find 3 into Trip", [](InputWindow&) { return 3; }, 0,
         [](InputWindow& t) { return t.entries(1); }, -1, nullptr, [](InputWindow& t) { t.chooseTrip(); }},
        {"LbxSpecialCache", "find 4 out of Trip", [](InputWindow&) { return 4; }, 0,
         [](InputWindow& t) { return t.entries(1); }, -1, nullptr, [](InputWindow& t) { t.chooseTrip(); }},
    };
    // A new window for each case keeps one case's toggles from showing up in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + ": " + c.row);
        InputWindow t;
        if (c.arrange)
            c.arrange(t);
        QAbstractItemView* view = t.itemView(c.list);
        ASSERT_NE(view, nullptr);
        const int row = c.rowOf(t);
        ASSERT_GE(row, 0);
        auto* box = qobject_cast<ListBox*>(view);
        // Only a ListBox emits cellAction; other views skip the count at the end.
        std::unique_ptr<QSignalSpy> actions;
        if (box)
            actions = std::make_unique<QSignalSpy>(box, &ListBox::cellAction);
        const bool wasTicked = ticked(view, row, c.column);
        const QString before = c.stored(t);
        // This snapshot lets changedKeys name every settings key the first click touched, not just
        // the one the case reads.
        const StoreImage settingsBefore = storeImage(t.settings());

        // A click on the box, then another.
        clickCellCheck(view, row, c.column);
        EXPECT_EQ(ticked(view, row, c.column), !wasTicked);
        const QString toggled = c.stored(t);
        // A toggle that stores nothing would leave the value equal to before and fail here.
        EXPECT_NE(toggled, before);
        const auto changed = changedKeys(settingsBefore, storeImage(t.settings()));
        // The user's own lists and maps live in the application state, so no settings key may
        // change. Every other case must change exactly its one key.
        if (c.section < 0) {
            EXPECT_TRUE(changed.empty()) << "a list of the user's, no setting";
        } else {
            ASSERT_EQ(changed.size(), 1u);
            EXPECT_EQ(changed[0], std::make_pair(c.section, QString::fromLatin1(c.key)));
        }
        // The second click must undo both the tick and the stored value, so toggling is its own
        // inverse.
        clickCellCheck(view, row, c.column);
        EXPECT_EQ(ticked(view, row, c.column), wasTicked);
        EXPECT_EQ(c.stored(t), before);

        // A click on the row's text chooses the row and toggles nothing; Space toggles.
        clickCell(view, row, c.column);
        EXPECT_EQ(view->selectionModel()->selectedRows().value(0).row(), row);
        EXPECT_EQ(c.stored(t), before);
        // Space goes to the focused widget, so the list has to hold focus after the click for the
        // key to reach it.
        ASSERT_EQ(focused(), view);
        pressKey(Qt::Key_Space);
        EXPECT_EQ(ticked(view, row, c.column), !wasTicked);
        EXPECT_EQ(c.stored(t), toggled);
        pressKey(Qt::Key_Space);
        EXPECT_EQ(c.stored(t), before);
        if (actions) {
            // Four toggles were made, two by click and two by Space, so four cell actions are
            // expected.
            EXPECT_EQ(actions->count(), 4) << "one cell action per toggle";
        }
    }
}

// The row is chosen by a cell in a column without a box: the title in column 1, or the cache name
// in column 4. Space must still toggle the row's box in column 0.
TEST(UserInput, SpaceReachesTheRowsBoxFromAnyCellOfTheRow)
{
    InputWindow t;
    ListBox* sections = t.list("LbxSectionOrder");
    const int row = t.sectionRow(2);
    const QString before = t.stored(2, "Enabled");
    clickCell(sections, row, 1); // the title
    pressKey(Qt::Key_Space);
    EXPECT_NE(t.stored(2, "Enabled"), before);
    t.chooseTrip();
    auto* finds = t.itemView("LbxSpecialCache");
    clickCell(finds, 5, 4); // the cache name
    pressKey(Qt::Key_Space);
    // Find 5 was outside Trip, so Space appends it with empty text after the two existing entries.
    EXPECT_EQ(t.entries(1), u"1:x 4:y 5:"_qs);
}

// Each case acts on one control through mouse or keyboard helpers, then compares the stored string
// with the expected one.
TEST(UserInput, EveryKindOfControlStoresWhatTheUserDoes)
{
    struct Case {
        const char* control;
        const char* kind;
        std::function<void(InputWindow&)> act;
        std::function<QString(InputWindow&)> stored;
        const char* expected;
    };
    const Case cases[] = {
        {"Chk_08_ColorGradient", "check box",
         [](InputWindow& t) { clickControl(t.control<QCheckBox>("Chk_08_ColorGradient")); },
         [](InputWindow& t) { return t.stored(8, "ColorGradient"); }, "NO"},
        {"Rbt_00_DistanceUnit", "radio button",
         [](InputWindow& t) { clickControl(t.control<QRadioButton>("Rbt_00_DistanceUnit", 1)); },
         [](InputWindow& t) { return t.stored(0, "DistanceUnit"); }, "miles"},
        {"Pum_03_YearLimit", "pop-up menu", [](InputWindow& t) { chooseRow(t.popup("Pum_03_YearLimit"), 7); },
         [](InputWindow& t) { return t.stored(3, "YearLimit"); }, "7"},
        {"Pum_22_CalcCenter", "pop-up menu, the row it shows",
         [](InputWindow& t) { chooseRow(t.popup("Pum_22_CalcCenter"), 0); },
         [](InputWindow& t) { return t.stored(22, "CalcCenterType"); }, "LIST"},
        {"Edf_09_ListEntrys", "number field",
         [](InputWindow& t) {
             // Ctrl+A selects the current number so that "150" replaces it. The stored "100" shows
             // that the field keeps a value no higher than 100.
             clickControl(t.field("Edf_09_ListEntrys"));
             pressKey(Qt::Key_A, Qt::ControlModifier);
             typeText(u"150"_qs);
         },
         [](InputWindow& t) { return t.stored(9, "ListEntrys"); }, "100"},
        {"Edf_19_GoogleAPIKey", "text field",
         [](InputWindow& t) {
             // The typed value has a space on each side, and the stored "my-key" shows that they
             // are trimmed.
             clickControl(t.field("Edf_19_GoogleAPIKey"));
             typeText(u" my-key "_qs);
         },
         [](InputWindow& t) { return t.stored(19, "GoogleAPIKey"); }, "my-key"},
        {"BtnSpecialListAdd", "button", [](InputWindow& t) { clickControl(t.button("BtnSpecialListAdd")); },
         [](InputWindow& t) {
             // Pressing the button makes a third list at index 2 with the default name, which the
             // expected "3 New special cache list" encodes.
             return QString::number(t.app().SpecialCacheListCount) + u' ' + t.app().SpecialCacheListName.value(2);
         },
         "3 New special cache list"},
        {"LbxMilestones", "list check cell", [](InputWindow& t) { clickCellCheck(t.list("LbxMilestones"), 8, 0); },
         [](InputWindow& t) { return t.stored(4, "Enabled_MSVirtual"); }, "YES"},
        {"LbxSpecialCacheSelect", "list text cell",
         [](InputWindow& t) { typeIntoCell(t.list("LbxSpecialCacheSelect"), 1, 1, u"Holiday 2024"_qs); },
         [](InputWindow& t) { return t.app().SpecialCacheListName.value(1); }, "Holiday 2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + ": " + c.control);
        InputWindow t;
        c.act(t);
        EXPECT_EQ(c.stored(t), QString::fromUtf8(c.expected));
    }
}

// Each list is run through 3 ways of opening the editor times Enter or Escape, which is 6 runs per
// list and 12 in all, each in a fresh window.
TEST(UserInput, CellsAreEditedInPlaceByDoubleClickF2OrTyping)
{
    struct Case {
        const char* list;
        int row;
        int column;
        // Clicking this cell selects the row without opening an editor, so F2 or typing then opens
        // the text cell of that row.
        int otherColumn; // a cell of the same row that takes no text
        std::function<QString(InputWindow&)> stored;
        std::function<void(InputWindow&)> arrange = {};
    };
    const Case lists[] = {
        // A comment of page 3 (find 4 is in "Trip" with "y").
        {"LbxSpecialCache", 4, 8, 4, [](InputWindow& t) { return t.entries(1); },
         [](InputWindow& t) { t.chooseTrip(); }},
        // The name of a list of section 18.
        {"LbxSpecialCacheSelect", 1, 1, 2, [](InputWindow& t) { return t.app().SpecialCacheListName.value(1); }},
    };
    enum Way { DoubleClick, F2, Typing };
    for (const Case& c : lists)
        for (const Way way : {DoubleClick, F2, Typing})
            for (const bool cancel : {false, true}) {
                SCOPED_TRACE(std::string(c.list) + (way == DoubleClick ? " double click" : way == F2 ? " F2" : " typing")
                             + (cancel ? ", Escape" : ", Enter"));
                InputWindow t;
                if (c.arrange)
                    c.arrange(t);
                QAbstractItemView* view = t.itemView(c.list);
                // The list must be on the page shown, or the clicks and keys would not reach it.
                bringIntoView(view);
                auto* pages = t.control<PagePanel>("PnlMain");
                const int page = pages->value();
                // The spy on the default button proves that Enter is consumed by the editor and
                // does not press the button.
                QPushButton* button = defaultButton(t);
                ASSERT_NE(button, nullptr);
                QSignalSpy pressed(button, &QPushButton::clicked);
                const QString before = c.stored(t);
                // The cell's text before editing is what F2 and double click put in the editor,
                // and what Escape must leave behind.
                const QString shown = view->model()->index(c.row, c.column).data().toString();

                if (way == DoubleClick) {
                    doubleClickCell(view, c.row, c.column);
                } else {
                    clickCell(view, c.row, c.otherColumn);
                    if (way == F2)
                        pressKey(Qt::Key_F2);
                    else
                        typeText(u"Q"_qs);
                }
                // The editor must be the focused QLineEdit, and it must sit inside this view's
                // viewport, not be a separate window.
                auto* editor = qobject_cast<QLineEdit*>(focused());
                ASSERT_NE(editor, nullptr) << "no editor opened";
                ASSERT_TRUE(view->viewport()->isAncestorOf(editor));
                EXPECT_EQ(editor->text(), way == Typing ? u"Q"_qs : shown);
                // The editor is framed: its edge is drawn in another colour than its inside.
                const QImage look = editor->grab().toImage();
                // The pixel at the left edge must differ from one four pixels in from the right
                // edge, so that an unframed editor in a single colour fails.
                EXPECT_NE(look.pixelColor(0, look.height() / 2), look.pixelColor(look.width() - 4, look.height() / 2));
                EXPECT_NE(look.pixelColor(look.width() / 2, 0), editor->palette().color(QPalette::Base));

                // After F2 or a double click, Ctrl+A selects the shown text so that "new" replaces
                // it. After typing, the editor holds only "Q", so the result is "Qnew".
                if (way != Typing)
                    pressKey(Qt::Key_A, Qt::ControlModifier);
                typeText(u"new"_qs);
                pressKey(cancel ? Qt::Key_Escape : Qt::Key_Return);
                // This lets the commit or cancel that follows Enter or Escape finish before the
                // model and store are read.
                QApplication::processEvents();
                const QString typed = way == Typing ? u"Qnew"_qs : u"new"_qs;
                EXPECT_EQ(view->model()->index(c.row, c.column).data().toString(), cancel ? shown : typed);
                // The stored string is expected to change only where the cell's text appears. For
                // example, Trip's "1:x 4:y" with shown "y" becomes "1:x 4:new" after F2 and Enter.
                EXPECT_EQ(c.stored(t), cancel ? before : QString(before).replace(shown, typed));
                // The page must not turn and the default button must not be pressed. Focus must
                // return to the list, so Enter and Escape go no further than the editor.
                EXPECT_EQ(pages->value(), page) << "the key went no further than the editor";
                EXPECT_EQ(pressed.count(), 0) << "the page's default button stayed unpressed";
                EXPECT_EQ(focused(), view);
            }
}

// Double clicks on the empty part, on FTF's name or on a count must turn the panel from page 1 to
// page 2. A double click on Trip's name must open its editor instead, and a double click on a box
// must toggle it twice.
TEST(UserInput, DoubleClickOnTheListOfListsOpensTheListPageUnlessItEditsOrTicks)
{
    const struct {
        const char* where;
        bool turns;
    } cases[] = {
        {"empty part", true}, {"FTF's name", true}, {"a count", true}, {"Trip's name", false}, {"a box", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        InputWindow t;
        ListBox* lists = t.list("LbxSpecialCacheSelect");
        bringIntoView(lists);
        auto* pages = t.control<PagePanel>("PnlMain");
        ASSERT_EQ(pages->value(), 1);
        const QString where = QLatin1String(c.where);
        QPoint at;
        if (where == u"empty part") {
            // The point is 3 pixels above the bottom of the viewport. The assert makes sure there
            // are at least 6 pixels below the last row, so the point falls on no row.
            const QRect last = lists->visualRect(lists->model()->index(lists->rowCount() - 1, 1));
            ASSERT_LT(last.bottom() + 6, lists->viewport()->height()) << "the list has an empty part";
            at = QPoint(lists->viewport()->width() / 2, lists->viewport()->height() - 3);
        } else if (where == u"a box") {
            at = checkBoxRect(lists, 1, 0).center();
        } else {
            // FTF is row 0 and Trip is row 1. Names are in column 1 and counts in column 2.
            at = cellTextPoint(lists, where == u"FTF's name" ? 0 : 1, where == u"a count" ? 2 : 1);
        }
        // Trip's enabled flag is read before the double click and compared after it. A double
        // click on the box is two toggles, so the flag must end where it began.
        const bool wasOn = t.app().SpecialCacheListEnabled[1];
        doubleClickAt(lists->viewport(), at);
        EXPECT_EQ(pages->value(), c.turns ? 2 : 1);
        EXPECT_EQ(t.app().SpecialCacheListEnabled[1], wasOn) << "two clicks on a box leave it as it was";
        if (where == u"Trip's name") {
            EXPECT_NE(qobject_cast<QLineEdit*>(focused()), nullptr) << "the name opened for editing";
        }
    }
}

// Writing section 14's Enabled key straight into the settings must update the row's check with no
// action on the list.
TEST(UserInput, SectionListFollowsASwitchStoredElsewhere)
{
    InputWindow t;
    ListBox* sections = t.list("LbxSectionOrder");
    const int row = t.sectionRow(14);
    for (const bool on : {false, true}) {
        t.settings().Settings_Set_Boolean(14, u"Enabled"_qs, on);
        EXPECT_EQ(sections->cellCheck(row), on);
    }
    // Deleting the last home switches section 14 off, and its row shows it at once.
    clickCell(t.list("LbxHomePosition"), 0, 0);
    clickControl(t.button("BtnHomeDelete"));
    EXPECT_EQ(t.app().HomeCount, 0);
    ASSERT_EQ(t.prompt.messages.size(), 1);
    EXPECT_EQ(t.stored(14, "Enabled"), u"NO"_qs);
    EXPECT_FALSE(sections->cellCheck(row));
}

// Each case names a cell that starts narrower than its text. Resting the mouse on it shows the
// text as a tooltip. Dragging the header edge wider makes the tooltip go away, and a resize of the
// window keeps the width the user set.
TEST(UserInput, CutCellsShowTheirWholeTextAndColumnsWiden)
{
    const struct {
        const char* list;
        int row;
        int column;
        const char* text;
    } cases[] = {
        {"LbxHomePosition", 0, 2, "E 151° 12.558"},
        {"Lbx_19_MapList", 0, 1, "62.241528"},
        {"LbxSpecialCache", 9, 4, "Äijälänsalmen kallioluola ja vanha rautatiesilta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        InputWindow t;
        // Find 9 gets the long name only when the find list is tested; otherwise it gets "x". Trip
        // is chosen in every case, so page 3 holds the finds.
        t.data.ArrayFoundName.set(9, QString::fromUtf8(c.list == std::string("LbxSpecialCache") ? c.text : "x"));
        t.chooseTrip();
        QAbstractItemView* view = t.itemView(c.list);
        bringIntoView(view);
        view->scrollTo(cellIndex(view, c.row, c.column));
        const QString text = QString::fromUtf8(c.text);
        ASSERT_EQ(cellIndex(view, c.row, c.column).data().toString(), text);
        auto* tree = qobject_cast<QTreeView*>(view);
        // The text with the margins the style keeps on either side of it.
        const int needed = tree->fontMetrics().horizontalAdvance(text)
                         + 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
        ASSERT_LT(tree->columnWidth(c.column), needed) << "the cell is cut";

        // The mouse resting on the cut cell shows the whole text.
        const auto tipAt = [&](int column) {
            QToolTip::hideText();
            const QPoint at = view->visualRect(cellIndex(view, c.row, column)).center();
            QHelpEvent rest(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
            QApplication::sendEvent(view->viewport(), &rest);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        EXPECT_EQ(tipAt(c.column), text);

        // The user drags the column's right edge in the heading row until the text fits.
        QHeaderView* heading = tree->header();
        // The edge is the section's last pixel in viewport coordinates, where the header's resize
        // grip sits. The drag distance makes the column end 16 pixels past what is needed. For
        // example, a section at 100 with size 80 gives edge 179, and with needed 120 the drag is
        // 56.
        const int edge = heading->sectionViewportPosition(c.column) + heading->sectionSize(c.column) - 1;
        const int wider = needed + 16 - heading->sectionSize(c.column);
        const QPoint grip(edge, heading->height() / 2);
        QTest::mousePress(heading->viewport(), Qt::LeftButton, {}, grip);
        QTest::mouseMove(heading->viewport(), grip + QPoint(wider, 0));
        QTest::mouseRelease(heading->viewport(), Qt::LeftButton, {}, grip + QPoint(wider, 0));
        EXPECT_GE(tree->columnWidth(c.column), needed);
        EXPECT_TRUE(tipAt(c.column).isEmpty()) << "nothing is cut any more";
        // The user's widths stay when the window changes its size.
        const int width = tree->columnWidth(c.column);
        // The window grows by 80 by 40. The column must keep the width the user dragged it to.
        t.window->resize(t.window->size() + QSize(80, 40));
        QApplication::processEvents();
        EXPECT_EQ(tree->columnWidth(c.column), width);
        // Hiding the tip keeps it from carrying over into the next case.
        QToolTip::hideText();
    }
}


// Names and countries from the finds file show the characters a browser shows for
// them, as plain text: where one is cut in its cell, the mouse resting there shows it
// letter for letter, whatever looks like markup included.
TEST(UserInput, CutCellsShowTextsFromTheFindsFileAsABrowserReadsThem)
{
    // The raw texts come from the finds file with entities in them. The shown texts decode each
    // entity once: "&amp;amp;" becomes "&amp;", while tags and double spaces stay as plain
    // characters.
    const struct {
        const char* list;
        int column;
        const char* text;
        const char* shown;
    } cases[] = {
        {"LbxSpecialCache", 4, "<b>Bold</b> &amp; <i>x</i> behind the old mill by the river",
         "<b>Bold</b> & <i>x</i> behind the old mill by the river"},
        {"LbxSpecialCache", 4, "Fish &lt;chips&gt;  two  spaces and a line far too long to fit",
         "Fish <chips>  two  spaces and a line far too long to fit"},
        {"LbxSpecialCache", 4, "Caf&#233; &amp;amp; &#x263A; and a line that is far too long to fit",
         "Café &amp; ☺ and a line that is far too long to fit"},
        {"LbxSpecialCountries", 0, "<i>Republic</i> of the far too long name &amp; more",
         "<i>Republic</i> of the far too long name & more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + ": " + c.text);
        InputWindow t;
        const QString text = QString::fromUtf8(c.text);
        const QString shown = QString::fromUtf8(c.shown);
        const bool findList = c.list == std::string("LbxSpecialCache");
        // In the find list, find 9 is row 9. In the country list, the row is looked up by its
        // decoded name after the refill, since the raw name would match nothing.
        int row = 9;
        if (findList) {
            t.data.ArrayFoundName.set(9, text);
            t.chooseTrip();
        } else {
            t.data.ArrayFoundCountry.set(9, text);
            t.window->fillSpecialCountries();
            row = t.countryRow(shown);
            ASSERT_GE(row, 0);
        }
        QAbstractItemView* view = t.itemView(c.list);
        bringIntoView(view);
        view->scrollTo(cellIndex(view, row, c.column));
        ASSERT_EQ(cellIndex(view, row, c.column).data().toString(), shown);
        const auto* delegate = qobject_cast<const CellDelegate*>(view->itemDelegate());
        // The delegate must report the cell as cut; otherwise no tooltip would be expected from
        // it.
        ASSERT_TRUE(delegate && delegate->textIsCut(view, cellIndex(view, row, c.column))) << "the cell is cut";

        // The tooltip must equal the decoded text character for character, with no markup
        // rendered.
        EXPECT_EQ(hoverTip(view, row, c.column), shown);
    }
}

// A drag needs a window system: under the headless platform it ends before it starts.
// The suite runs this test once more under a virtual X server.
TEST(UserInput, DragsLeaveNoDropLineOnTheScreenWhetherMovedOrRefused)
{
    if (QGuiApplication::platformName() == u"offscreen")
        GTEST_SKIP() << "a drag needs a window system";
    const struct {
        int from, to;
        bool moves;
    } cases[] = {{1, 10, false}, {10, 2, false}, {36, 10, false}, {10, 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        InputWindow t;
        ListBox* sections = t.list("LbxSectionOrder");
        bringIntoView(sections);
        sections->scrollTo(cellIndex(sections, c.from, 1));
        const QPoint from = cellTextPoint(sections, c.from, 1);
        // The upper part of the target row: the dragged row would take its place.
        const QPoint to = sections->visualRect(cellIndex(sections, c.to, 1)).topLeft() + QPoint(from.x(), 3);
        // This reads the section numbers in the order shown, through the tag in column 0, for
        // comparison before and after the drag.
        const auto rows = [sections] {
            QList<int> order;
            for (int row = 0; row < sections->rowCount(); ++row)
                order.append(sections->cellTag(row, 0).toInt());
            return order;
        };
        QList<int> order = rows();

        // The press and the first moves go to the list; once the drag runs, it follows
        // the pointer over the window until the button is let go.
        QWindow* window = sections->window()->windowHandle();
        const auto inWindow = [&](QPoint p) { return window->mapFromGlobal(sections->viewport()->mapToGlobal(p)); };
        // The drag keeps control from its start until the button is released. The later moves and
        // the release are therefore queued on timers and sent to the window handle, first 1 pixel
        // below the target and then onto it.
        QTimer::singleShot(0, sections, [&] {
            QTest::mouseMove(window, inWindow(to + QPoint(0, 1)));
            QTimer::singleShot(0, sections, [&] {
                QTest::mouseMove(window, inWindow(to));
                QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(to));
            });
        });
        // The cursor is placed on the press point so that the drag starts from the row being
        // pressed.
        QCursor::setPos(sections->viewport()->mapToGlobal(from));
        QTest::mousePress(sections->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(sections->viewport(), from + QPoint(0, 2));
        // The move goes past twice the start drag distance, so the list starts a drag rather than
        // treating it as a click.
        QTest::mouseMove(sections->viewport(), from + QPoint(0, 2 + QApplication::startDragDistance() * 2));
        // This gives the queued timers time to run and the drag time to end.
        QTest::qWait(100);

        if (c.moves)
            order.move(c.from, c.to);
        EXPECT_EQ(rows(), order);
        // The screen shows what the list paints afresh: no drop line is left on it.
        QWidget* port = sections->viewport();
        const QPoint corner = port->mapToGlobal(QPoint(0, 0));
        // The screen area under the viewport is compared with the viewport's own rendering in one
        // format. A drop line left on the screen would make the two images differ.
        const QImage screen =
            port->screen()->grabWindow(0, corner.x(), corner.y(), port->width(), port->height()).toImage();
        const QImage painted = port->grab().toImage();
        EXPECT_EQ(screen.convertToFormat(QImage::Format_RGB32), painted.convertToFormat(QImage::Format_RGB32));
    }
}
