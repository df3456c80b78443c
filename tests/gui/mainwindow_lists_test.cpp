// The check lists of the main window: the section list (order, switches, drag guard,
// order kept through close and reopen, the option page of each row) and the lists
// of text statistics, milestones and attributes, ticked and chosen with the mouse.

#include "mainwindow_testing.h"
#include "user_input.h"

#include "page/sectionregistry.h"
#include "windows/listbox.h"
#include "windows/main/sectionlist.h"
#include "windows/pagepanel.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Reads the section number kept as the tag of column 0 in each row, so the result is the section
// order exactly as the list shows it from top to bottom.
QList<int> rowsOf(ListBox* list)
{
    QList<int> sections;
    for (int row = 0; row < list->rowCount(); ++row)
        sections.append(list->cellTag(row, 0).toInt());
    return sections;
}

// Gives -1 when the section has no row, because QList::indexOf finds nothing; the callers pass the
// result straight on as a row index.
int rowOfSection(ListBox* list, int section)
{
    return rowsOf(list).indexOf(section);
}

} // namespace

TEST(SectionList, FreshOrderTitlesAndSwitches)
{
    MainWindowUnderTest t;
    auto* list = t.control<ListBox>("LbxSectionOrder");
    const QList<int> rows = rowsOf(list);
    // 37 rows: sections 2 to 39 are 38 numbers, less the six skipped below, makes 32, plus the
    // three leading and the two trailing sections.
    ASSERT_EQ(rows.size(), 37);
    // The fresh order starts with 28, 1 and 16, then runs through 2 to 39 without 11, 16, 17, 20,
    // 28 and 32, and ends with 32 and 17; sections 11 and 20 have no row at all.
    QList<int> expected{28, 1, 16};
    for (int n = 2; n <= 39; ++n)
        if (n != 11 && n != 16 && n != 17 && n != 20 && n != 28 && n != 32)
            expected.append(n);
    expected << 32 << 17;
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "Statistics header");
    EXPECT_EQ(list->topLevelItem(36)->text(1), "Personal footer");
    EXPECT_EQ(list->topLevelItem(35)->text(1), "Badges: myGEOtools");
    // Each box mirrors the stored Enabled switch of its row's section; the streamed number names
    // the section that failed.
    for (int row = 0; row < 37; ++row) {
        const int n = rows[row];
        EXPECT_EQ(list->cellCheck(row), t.settings().Settings_Get_Boolean(n, QStringLiteral("Enabled"))) << n;
        const bool grey = list->topLevelItem(row)->background(1).color() == QColor(224, 224, 224);
        // Only the first three rows and the last one are grey, the same rows the drag guard below
        // keeps in place.
        EXPECT_EQ(grey, row < 3 || row == 36) << row;
    }

    // Toggling a row's box stores that section's switch and nothing else.
    const StoreImage before = storeImage(t.settings());
    // Row 0 holds section 28 in the fresh order, so its switch is the one key expected to change.
    clickCellCheck(list, 0, 0);
    const auto changed = changedKeys(before, storeImage(t.settings()));
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], std::make_pair(28, QStringLiteral("Enabled")));
}

TEST(SectionList, DragGuardKeepsTheFixedRows)
{
    // from and to are row indexes and moves is whether requestMove accepts them; rows 0 to 2 and
    // 36 may be neither source nor target, and -1 is no row.
    const struct {
        int from, to;
        bool moves;
    } cases[] = {
        {1, 10, false}, {36, 10, false}, {10, 2, false}, {10, 36, false},
        {-1, 10, false}, {10, 3, true}, {3, 35, true}, {35, 20, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        // A new window for each case, so a move made by one case cannot shift the rows of the
        // next.
        MainWindowUnderTest t;
        auto* list = t.control<ListBox>("LbxSectionOrder");
        const QList<int> before = rowsOf(list);
        EXPECT_EQ(list->requestMove(c.from, c.to), c.moves);
        if (!c.moves) {
            EXPECT_EQ(rowsOf(list), before);
            continue;
        }
        QList<int> expected = before;
        // QList::move takes the row out and puts it back at the target, so 10 to 3 moves rows 3 to
        // 9 down by one.
        expected.move(c.from, c.to);
        EXPECT_EQ(rowsOf(list), expected);
        // After an accepted move, data.SectionOrder must hold the same sequence as the list.
        EXPECT_EQ(t.data.SectionOrder, QVector<int>(expected)) << "the page follows the list";
    }
}

TEST(SectionList, OrderSurvivesCloseAndReopen)
{
    MainWindowUnderTest first;
    auto* list = first.control<ListBox>("LbxSectionOrder");
    // Section 37 starts at row 32 of the fresh order; it goes to row 3, the first row that may
    // move.
    const int from = rowOfSection(list, 37);
    ASSERT_TRUE(list->requestMove(from, 3));
    const QList<int> order = rowsOf(list);
    QCloseEvent close;
    QCoreApplication::sendEvent(first.window.get(), &close);
    // Closing stores each section's row index as its Position: 37 now sits at 3, and 17 stays in
    // the last row, 36.
    EXPECT_EQ(first.settings().Settings_Get_Integer(37, QStringLiteral("Position")), 3);
    EXPECT_EQ(first.settings().Settings_Get_Integer(17, QStringLiteral("Position")), 36);

    // The next start reads the stored positions back into the same order.
    MainWindowUnderTest second([&](Settings& s) {
        // The second window is seeded with the Position of every section 1 to 39 as the first
        // window stored it, including those that have no row.
        for (int n = 1; n <= 39; ++n)
            s.Settings_Set_Integer(n, QStringLiteral("Position"),
                                   first.settings().Settings_Get_Integer(n, QStringLiteral("Position")));
    });
    EXPECT_EQ(rowsOf(second.control<ListBox>("LbxSectionOrder")), order);
    EXPECT_EQ(second.data.SectionOrder, QVector<int>(order));
}

TEST(SectionList, RowShowsTheOptionPageOfItsSection)
{
    MainWindowUnderTest t;
    auto* list = t.control<ListBox>("LbxSectionOrder");
    auto* pages = t.control<PagePanel>("PnlSectionControl");
    const struct {
        int section;
        int page;
    } cases[] = {{5, 0}, {7, 0}, {21, 0}, {17, 12}, {3, 1}, {9, 5}, {15, 14}, {1, 24}, {28, 25}, {27, 23}};
    for (const auto& c : cases) {
        clickCell(list, rowOfSection(list, c.section), 1);
        EXPECT_EQ(pages->value(), c.page) << c.section;
    }
    // With a GPX 1.0.1 file, section 27 leads to page 22 instead of 23.
    t.data.GPX_FileVersion = QStringLiteral("1.0.1");
    // Section 27 is still the chosen row after the loop, so section 2 is chosen first and the next
    // click is a change of row.
    clickCell(list, rowOfSection(list, 2), 1);
    clickCell(list, rowOfSection(list, 27), 1);
    EXPECT_EQ(pages->value(), 22) << "the attribute page for a GPX 1.0.1 file";
    // A click with Ctrl held on the chosen row leaves no row chosen.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      cellTextPoint(list, rowOfSection(list, 27), 1));
    EXPECT_EQ(list->selectedRow(), -1);
    // With no row chosen, the panel falls back to page 0.
    EXPECT_EQ(pages->value(), 0);
}

TEST(SwitchLists, TextStatisticsAndMilestonesStoreTheRowsKey)
{
    MainWindowUnderTest t([](Settings& s) {
        // The switch is stored as "1" rather than as YES, to show that the list still reads it as
        // on.
        s.section(15).insert(QStringLiteral("Enabled_SpanLast"), QStringLiteral("1"));
        s.Settings_Set_Boolean(15, QStringLiteral("Enabled_CacheNearest"), false);
    });
    auto* text = t.control<ListBox>("LbxTextSection");
    // 29 rows; row 4 is the Enabled_SpanLast key and row 9 is Enabled_CacheNearest.
    ASSERT_EQ(text->rowCount(), 29);
    EXPECT_EQ(text->topLevelItem(4)->text(0), "Current phase");
    EXPECT_EQ(text->topLevelItem(21)->text(0), "Notes written");
    EXPECT_TRUE(text->cellCheck(4)) << "stored as 1";
    EXPECT_FALSE(text->cellCheck(9));
    clickCellCheck(text, 9, 0); // "Nearest find"
    // A tick writes YES, whatever form the key had before.
    EXPECT_EQ(t.settings().section(15).value(QStringLiteral("Enabled_CacheNearest")), "YES");
    const StoreImage before = storeImage(t.settings());
    clickCellCheck(text, 4, 0);
    const auto changed = changedKeys(before, storeImage(t.settings()));
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], std::make_pair(15, QStringLiteral("Enabled_SpanLast")));
    // Row 29 is one past the last row and -1 is before the first; neither may store anything or
    // fail.
    emit text->cellAction(29, 0); // outside the list: nothing happens
    emit text->cellAction(-1, 0);

    auto* milestones = t.control<ListBox>("LbxMilestones");
    // 16 milestone rows, all in section 4, and only the first is on by default.
    ASSERT_EQ(milestones->rowCount(), 16);
    EXPECT_TRUE(milestones->cellCheck(0));
    for (int row = 1; row < 16; ++row)
        EXPECT_FALSE(milestones->cellCheck(row)) << row;
    EXPECT_EQ(milestones->topLevelItem(8)->text(0), "Milestones for type:  Virtual");
    clickCellCheck(milestones, 8, 0);
    // Row 8 stores the section 4 key Enabled_MSVirtual.
    EXPECT_EQ(t.settings().section(4).value(QStringLiteral("Enabled_MSVirtual")), "YES");
}

TEST(SwitchLists, AttributeListMirrorsOneTextOfSection27)
{
    // The default AttributesOn text of section 27 has 66 characters, one for each attribute index
    // 0 to 65, where X means chosen; it holds 36 X, and index 15 is a dash.
    const QString defaults = QStringLiteral("--XXX-XXXXXX-X--XXXXXXX---------------XX---XX-XXXXXX-XXXX---XX-XXX");
    MainWindowUnderTest t;
    auto* list = t.control<ListBox>("LbxAttributesSelected");
    ASSERT_EQ(list->rowCount(), 65);
    int ticked = 0;
    for (int row = 0; row < 65; ++row) {
        const int index = list->cellTag(row, 0).toInt();
        // Index 15 has no row: rows 0 to 14 carry indexes 0 to 14 and rows 15 to 64 carry 16 to
        // 65, so row 15 is index 16.
        EXPECT_EQ(index, row < 15 ? row : row + 1);
        EXPECT_EQ(list->cellCheck(row), defaults.at(index) == u'X') << index;
        ticked += list->cellCheck(row);
    }
    EXPECT_EQ(ticked, 36);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Dogs");
    EXPECT_EQ(list->topLevelItem(15)->text(0), "Poisonous Plants");

    clickCellCheck(list, 0, 0); // Dogs
    // Dogs is index 0 and a dash by default; ticking it replaces only the first character and also
    // sets data.ArrayFoundAttributesOn[0].
    EXPECT_EQ(t.settings().Settings_Get_String(27, QStringLiteral("AttributesOn")), u'X' + defaults.mid(1));
    EXPECT_TRUE(t.data.ArrayFoundAttributesOn[0]);
    clickCellCheck(list, 0, 0);
    EXPECT_EQ(t.settings().Settings_Get_String(27, QStringLiteral("AttributesOn")), defaults);
    clickCellCheck(list, 15, 0); // Poisonous Plants, index 16
    // Index 16 was X and becomes a dash, while the hidden index 15 keeps its dash.
    EXPECT_EQ(t.settings().Settings_Get_String(27, QStringLiteral("AttributesOn")).at(16), u'-');
    EXPECT_EQ(t.settings().Settings_Get_String(27, QStringLiteral("AttributesOn")).at(15), u'-');

    // A cell whose row or attribute index is out of range changes nothing.
    const QString now = t.settings().Settings_Get_String(27, QStringLiteral("AttributesOn"));
    // Tag 99 lies beyond the 66 indexes, so this row's action must be dropped, as must rows 65 and
    // -1.
    list->setCellTag(3, 0, 99);
    emit list->cellAction(3, 0);
    emit list->cellAction(65, 0);
    emit list->cellAction(-1, 0);
    EXPECT_EQ(t.settings().Settings_Get_String(27, QStringLiteral("AttributesOn")), now);

    // Ten X: indexes 0 to 9; a toggle writes all 66 and keeps the hidden index 15.
    MainWindowUnderTest ten([](Settings& s) {
        // A short stored text, 16 characters: X at 0 to 9 and at the hidden 15; the indexes it
        // lacks count as off.
        s.Settings_Set_String(27, QStringLiteral("AttributesOn"), QStringLiteral("XXXXXXXXXX-----X"));
    });
    auto* list10 = ten.control<ListBox>("LbxAttributesSelected");
    for (int row = 0; row < 65; ++row)
        EXPECT_EQ(list10->cellCheck(row), row < 10) << row;
    clickCellCheck(list10, 20, 0); // Hunting, index 21
    const QString text = ten.settings().Settings_Get_String(27, QStringLiteral("AttributesOn"));
    ASSERT_EQ(text.size(), 66);
    // 22 characters, for indexes 0 to 21 with X at 0 to 9, 15 and the new 21, plus 44 dashes makes
    // 66.
    EXPECT_EQ(text, QStringLiteral("XXXXXXXXXX-----X-----X") + QString(44, u'-'));
}

TEST(SectionListRules, AttributeTextHasOneCharacterPerIndex)
{
    std::array<bool, SectionList::AttributeCount> chosen{};
    chosen[0] = chosen[5] = chosen[65] = true;
    // Indexes 0, 5 and 65 give X at those places; 6 + 59 + 1 characters is one character for each
    // index up to 65.
    EXPECT_EQ(SectionList::attributesText(chosen), QStringLiteral("X----X") + QString(59, u'-') + u'X');
}
