// The special-cache lists: the list of lists on section 18's page and the list page
// (page 3) where finds are ticked into the selected list with a comment.

#include "editors_testing.h"

#include "windows/pagepanel.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// List 0 "FTF" (find 3), list 1 "Trip" with finds a=1, b=4, c=6 and comments x, y, z,
// list 2 "Later" (find 0); twelve finds.
struct ListsWindow : EditorWindow {
    ListsWindow()
        : EditorWindow([](AppState& app, Settings& settings) {
              settings.Settings_Set_String(0, u"DistanceUnit"_qs, u"kilometres"_qs);
              app.SpecialCache_AppendEntry(0, 3, QString());
              app.SpecialCache_AppendList(u"Trip"_qs);
              app.SpecialCacheListEnabled[1] = true;
              app.SpecialCache_AppendEntry(1, 1, u"x"_qs);
              app.SpecialCache_AppendEntry(1, 4, u"y"_qs);
              app.SpecialCache_AppendEntry(1, 6, u"z"_qs);
              app.SpecialCache_AppendList(u"Later"_qs);
              app.SpecialCache_AppendEntry(2, 0, u"w"_qs);
          })
    {
        someFinds(data, 12);
    }
    ListBox* lists() const { return list("LbxSpecialCacheSelect"); }
    ListView* finds() const { return view("LbxSpecialCache"); }
    // The entries of a list as "find:comment".
    QStringList entries(qint64 l)
    {
        QStringList out;
        for (qint64 k = 0; k < app().SpecialCacheCount[l]; ++k)
            out << QString::number(app().SpecialCacheIndex[l][k]) + u':' + app().SpecialCacheText[l][k];
        return out;
    }
};

} // namespace

TEST(SpecialCacheEditor, ListOfListsAndItsButtons)
{
    ListsWindow t;
    ListBox* lists = t.lists();
    ASSERT_EQ(lists->rowCount(), 3);
    EXPECT_EQ(rowTexts(lists, 0), QStringList({QString(), u"FTF"_qs, u"1"_qs}));
    EXPECT_EQ(rowTexts(lists, 1), QStringList({QString(), u"Trip"_qs, u"3"_qs}));
    EXPECT_TRUE(lists->cellCheck(1));
    EXPECT_FALSE(lists->cellCheck(0));
    EXPECT_FALSE(t.button("BtnEditSpecialList")->isEnabled());
    EXPECT_FALSE(t.button("BtnSpecialListDel")->isEnabled());
    EXPECT_FALSE(lists->cellEditable(0, 1)) << "list 0 keeps its name";
    EXPECT_TRUE(lists->cellEditable(1, 1));

    lists->selectRow(0);
    EXPECT_TRUE(t.button("BtnEditSpecialList")->isEnabled());
    EXPECT_FALSE(t.button("BtnSpecialListDel")->isEnabled());
    lists->selectRow(2);
    EXPECT_TRUE(t.button("BtnSpecialListDel")->isEnabled());
    lists->clearSelection();
    EXPECT_FALSE(t.button("BtnEditSpecialList")->isEnabled());
    EXPECT_FALSE(t.button("BtnSpecialListDel")->isEnabled());

    // Two new lists, off and empty; the selection stays where it was.
    t.button("BtnSpecialListAdd")->click();
    t.button("BtnSpecialListAdd")->click();
    EXPECT_EQ(t.app().SpecialCacheListCount, 5);
    EXPECT_EQ(rowTexts(lists, 4), QStringList({QString(), u"New special cache list"_qs, u"0"_qs}));
    EXPECT_FALSE(lists->cellCheck(4));
    EXPECT_FALSE(t.app().SpecialCacheListEnabled[4]);
    EXPECT_EQ(lists->selectedRow(), -1);

    // Renaming: a name is taken as typed, an empty one or one with a colon puts the
    // stored name back.
    typeIntoCell(lists, 1, 1, u"FTF"_qs);
    EXPECT_EQ(t.app().SpecialCacheListName[1], u"FTF"_qs);
    typeIntoCell(lists, 1, 1, QString());
    EXPECT_EQ(t.app().SpecialCacheListName[1], u"FTF"_qs);
    EXPECT_EQ(lists->cellText(1, 1), u"FTF"_qs);
    typeIntoCell(lists, 2, 1, u"Day: one"_qs);
    EXPECT_EQ(t.app().SpecialCacheListName[2], u"Later"_qs);
    EXPECT_EQ(lists->cellText(2, 1), u"Later"_qs);

    // Switching any list, list 0 included.
    clickCellCheck(lists, 0, 0);
    EXPECT_TRUE(t.app().SpecialCacheListEnabled[0]);
    clickCellCheck(lists, 1, 0);
    EXPECT_FALSE(t.app().SpecialCacheListEnabled[1]);

    // A double click on a cell that is no name to edit turns to the list page.
    auto* panel = t.control<PagePanel>("PnlMain");
    doubleClickCell(lists, 0, 1);
    EXPECT_EQ(panel->value(), 2);
}

TEST(SpecialCacheEditor, RemovingAMiddleListShowsList0)
{
    ListsWindow t;
    ListBox* lists = t.lists();
    lists->selectRow(1);
    t.button("BtnSpecialListDel")->click();
    ASSERT_EQ(lists->rowCount(), 2);
    EXPECT_EQ(rowTexts(lists, 1), QStringList({QString(), u"Later"_qs, u"1"_qs}));
    EXPECT_EQ(t.entries(1), QStringList({u"0:w"_qs}));
    EXPECT_EQ(lists->selectedRow(), 0);
    EXPECT_TRUE(t.button("BtnEditSpecialList")->isEnabled());
    EXPECT_FALSE(t.button("BtnSpecialListDel")->isEnabled());
    // The list page shows list 0: find 3 is ticked.
    ASSERT_EQ(t.finds()->rowCount(), 12);
    EXPECT_TRUE(cellCheck(t.finds(), 3));
    EXPECT_FALSE(cellCheck(t.finds(), 0));
    // A list added now starts empty and off.
    t.button("BtnSpecialListAdd")->click();
    EXPECT_TRUE(t.entries(2).isEmpty());
    EXPECT_FALSE(t.app().SpecialCacheListEnabled[2]);
}

TEST(SpecialCacheEditor, ListPageRowsFollowTheSelectedList)
{
    ListsWindow t;
    EXPECT_EQ(t.finds()->rowCount(), 0) << "no list chosen, no rows";
    auto* title = t.control<QLabel>("SttListName");
    EXPECT_EQ(title->text(), u"No List"_qs);
    t.lists()->selectRow(1);
    EXPECT_EQ(title->text(), u"Trip"_qs);
    ListView* finds = t.finds();
    ASSERT_EQ(finds->rowCount(), 12);
    EXPECT_EQ(rowTexts(finds, 4), QStringList({u"05"_qs, u"2015-03-14"_qs, u"GC4"_qs, u"1"_qs, u"Cache 4"_qs,
                                               u"3"_qs, u"1.5"_qs, u"   40 km"_qs, u"y"_qs}));
    EXPECT_EQ(cellText(finds, 6, 3), u"2"_qs) << "GC0 twice among the finds";
    EXPECT_EQ(cellText(finds, 11, 7), u"n/a"_qs);
    EXPECT_TRUE(cellCheck(finds, 1));
    EXPECT_FALSE(cellCheck(finds, 2));
    // Filling twice gives the same rows and changes no list.
    t.lists()->selectRow(2);
    t.lists()->selectRow(1);
    EXPECT_EQ(finds->rowCount(), 12);
    EXPECT_EQ(t.entries(1).size(), 3);

    finds->selectRow(7);
    EXPECT_EQ(t.control<QPlainTextEdit>("EdfSpecialLog")->toPlainText(), u"Log 7"_qs);
    finds->clearSelection();
    EXPECT_TRUE(t.control<QPlainTextEdit>("EdfSpecialLog")->toPlainText().isEmpty());
}

TEST(SpecialCacheEditor, UntickRetickAndCommentsAsTheUserDoes)
{
    ListsWindow t;
    t.lists()->selectRow(1);
    ListView* finds = t.finds();
    // Untick b (find 4): a and c stay with their comments.
    clickCellCheck(finds, 4, 0);
    EXPECT_EQ(t.entries(1), QStringList({u"1:x"_qs, u"6:z"_qs}));
    EXPECT_EQ(t.lists()->cellText(1, 2), u"2"_qs);
    EXPECT_EQ(cellText(finds, 4, 8), u"y"_qs) << "the comment stays in its cell";
    // Re-tick: b goes to the end with the text of its cell.
    clickCellCheck(finds, 4, 0);
    EXPECT_EQ(t.entries(1), QStringList({u"1:x"_qs, u"6:z"_qs, u"4:y"_qs}));
    EXPECT_EQ(t.lists()->cellText(1, 2), u"3"_qs);

    // A comment typed into a ticked row replaces the stored one; into an unticked row
    // it waits in the cell until the row is ticked.
    typeIntoCell(finds, 6, 8, u"zz"_qs);
    EXPECT_EQ(t.entries(1)[1], u"6:zz"_qs);
    typeIntoCell(finds, 9, 8, u"later"_qs);
    EXPECT_EQ(t.entries(1).size(), 3);
    // Ticking rows 12, 5 and 9 (as numbered) appends finds 11, 4, 8 in that order.
    const qint64 maxBefore = t.app().SpecialCacheMaxCount;
    clickCellCheck(finds, 11, 0);
    clickCellCheck(finds, 8, 0);
    EXPECT_EQ(t.entries(1).mid(3), QStringList({u"11:"_qs, u"8:"_qs}));
    clickCellCheck(finds, 9, 0);
    EXPECT_EQ(t.entries(1).last(), u"9:later"_qs);
    EXPECT_GE(t.app().SpecialCacheMaxCount, 6);
    EXPECT_GE(t.app().SpecialCacheMaxCount, maxBefore);
    EXPECT_EQ(t.lists()->cellText(1, 2), u"6"_qs);
    // Other lists are untouched.
    EXPECT_EQ(t.entries(2), QStringList({u"0:w"_qs}));
    EXPECT_EQ(t.entries(0), QStringList({u"3:"_qs}));
}

TEST(SpecialCacheEditor, NothingChangesWithoutAChosenList)
{
    ListsWindow t;
    t.lists()->selectRow(1);
    t.lists()->clearSelection();
    ListView* finds = t.finds();
    ASSERT_EQ(finds->rowCount(), 12) << "the page keeps what it showed";
    EXPECT_EQ(t.control<QLabel>("SttListName")->text(), u"Trip"_qs);
    clickCellCheck(finds, 2, 0);
    typeIntoCell(finds, 1, 8, u"lost"_qs);
    EXPECT_EQ(t.entries(1), QStringList({u"1:x"_qs, u"4:y"_qs, u"6:z"_qs}));
}
