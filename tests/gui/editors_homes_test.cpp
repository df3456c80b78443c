// The home positions on page 1: the list in array order, the entry row and its checks,
// Add and Change, Delete, and the list after an import has sorted the homes.

#include "editors_testing.h"
#include "shell_harness.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

// Three homes whose display is easy to check: 50.20575 gives 0.20575 × 60 = 12.345 minutes, and
// the time zones 2, 0 and -5 show as "+2", "0" and "-5".
void threeHomes(AppState& app, Settings&)
{
    app.Home_Append(u"2001-01-01"_qs, 50.20575, -8.25, 2);
    // At 0.0 the hemisphere shows as N, and 10.999999 gives 59.99994 minutes, which the row shows
    // as 59.999 rather than rounding up to 60.000.
    app.Home_Append(u"2010-06-15"_qs, 0.0, 10.999999, 0);
    app.Home_Append(u"2015-03-01"_qs, -33.5, 151.0, -5);
}

// Sends one key press that carries only text and no key code straight to the field, so the field's
// own key handling sees the character as if it were typed; the test gives the field the focus
// before calling this.
void typeKey(QLineEdit* field, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
}

} // namespace

TEST(HomeEditor, ListShowsTheHomesAndSelectionFillsTheEntryRow)
{
    EditorWindow t(threeHomes);
    ListBox* list = t.list("LbxHomePosition");
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(rowTexts(list, 0), QStringList({u"2001-01-01"_qs, u"N 50\u00b0 12.345"_qs, u"W 8\u00b0 15.000"_qs, u"+2"_qs}));
    EXPECT_EQ(rowTexts(list, 1), QStringList({u"2010-06-15"_qs, u"N 0\u00b0 00.000"_qs, u"E 10\u00b0 59.999"_qs, u"0"_qs}));
    // Nothing is selected after the fill, so Add stays off with empty fields and Delete has no row
    // to act on.
    EXPECT_EQ(list->selectedRow(), -1);
    EXPECT_FALSE(t.button("BtnHomeAdd")->isEnabled());
    EXPECT_FALSE(t.button("BtnHomeDelete")->isEnabled());
    EXPECT_EQ(t.popup("PumHomeTZ")->currentText(), u"0"_qs);

    // Selecting a row copies that home into the entry row and turns Add into Change for that home.
    list->selectRow(2);
    EXPECT_EQ(t.field("EdfHomeDate")->text(), u"2015-03-01"_qs);
    EXPECT_EQ(t.field("EdfHomeLat")->text(), u"S 33\u00b0 30.000"_qs);
    EXPECT_EQ(t.popup("PumHomeTZ")->currentText(), u"-5"_qs);
    EXPECT_EQ(t.button("BtnHomeAdd")->text(), u"Change"_qs);
    EXPECT_TRUE(t.button("BtnHomeAdd")->isEnabled());
    EXPECT_TRUE(t.button("BtnHomeDelete")->isEnabled());

    list->clearSelection();
    EXPECT_TRUE(t.field("EdfHomeDate")->text().isEmpty());
    EXPECT_TRUE(t.field("EdfHomeLat")->text().isEmpty());
    // Index 12 is the entry shown as "0", so the time-zone popup lists the zones from -12 upward;
    // index 26 below is +14 in the same way.
    EXPECT_EQ(t.popup("PumHomeTZ")->currentIndex(), 12);
    EXPECT_EQ(t.button("BtnHomeAdd")->text(), u"Add"_qs);
    EXPECT_FALSE(t.button("BtnHomeAdd")->isEnabled());
    EXPECT_TRUE(t.prompt.messages.isEmpty());
}

TEST(HomeEditor, FirstHomeGetsTheEarliestDateAndCommaTypesAPoint)
{
    EditorWindow t;
    QLineEdit* lat = t.field("EdfHomeLat");
    QLineEdit* lon = t.field("EdfHomeLon");
    lat->setFocus();
    // With no homes stored, the first key typed into the latitude fills the date with the earliest
    // date, while Add stays off because the longitude is still empty.
    typeKey(lat, u"5"_qs);
    EXPECT_EQ(t.field("EdfHomeDate")->text(), u"1900-01-01"_qs);
    EXPECT_FALSE(t.button("BtnHomeAdd")->isEnabled());
    typeKey(lat, u"1"_qs);
    // The text is "51"; with the cursor after the 5, the comma becomes a point there and gives
    // "5.1".
    lat->setCursorPosition(1);
    typeKey(lat, u","_qs);
    EXPECT_EQ(lat->text(), u"5.1"_qs) << "the point goes where the cursor stands";
    lon->setText(u"7.5"_qs);
    EXPECT_TRUE(t.button("BtnHomeAdd")->isEnabled());
    t.popup("PumHomeTZ")->setCurrentIndex(26);
    t.button("BtnHomeAdd")->click();
    ASSERT_EQ(t.app().HomeCount, 1);
    EXPECT_EQ(t.app().HomeSince[0], u"1900-01-01"_qs);
    EXPECT_EQ(t.app().HomeLatitude[0], 5.1);
    EXPECT_EQ(t.app().HomeTZ[0], 14);
    EXPECT_EQ(t.list("LbxHomePosition")->cellText(0, 3), u"+14"_qs);
    // The new home is appended and shown, but its row is not selected.
    EXPECT_EQ(t.list("LbxHomePosition")->selectedRow(), -1);
}

TEST(HomeEditor, DateFieldDecidesTheButtonAndWarnsOfRecentDates)
{
    EditorWindow t(threeHomes); // today is 2024-05-01
    t.field("EdfHomeLat")->setText(u"52"_qs);
    t.field("EdfHomeLon")->setText(u"13"_qs);
    struct Case {
        const char* date;
        bool enabled;
        bool note;
    } cases[] = {
        {"", false, false},          {"2017-04-16", true, false}, {"16.04.2017", true, false},
        {"2017-4-16", false, false}, {"2024-04-20", true, true},  {"2030-01-01", true, true},
        {"2024-04-10", true, false}, {"2051-01-01", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        // Messages are cleared for each case so that each count covers only that date.
        t.prompt.messages.clear();
        // Year-first and day-first dates with two-digit parts enable Add, but "2017-4-16" does
        // not; a date a few days before today or in the future adds one note, and 2051 is
        // rejected.
        t.field("EdfHomeDate")->setText(QString::fromLatin1(c.date));
        EXPECT_EQ(t.button("BtnHomeAdd")->isEnabled(), c.enabled);
        EXPECT_EQ(t.prompt.messages.size(), c.note ? 1 : 0);
    }
    t.field("EdfHomeDate")->setText(u"2017-04-16"_qs);
    // A longitude beyond 180 turns Add off even though the date is valid.
    t.field("EdfHomeLon")->setText(u"180.5"_qs);
    EXPECT_FALSE(t.button("BtnHomeAdd")->isEnabled());
}

TEST(HomeEditor, AddAppendsAndChangeKeepsTheStoredPrecision)
{
    EditorWindow t([](AppState& app, Settings&) { app.Home_Append(u"2001-01-01"_qs, 52.123456789, -0.00001, 1); });
    ListBox* list = t.list("LbxHomePosition");
    // A day-first date, earlier than every home, still goes to the end.
    t.field("EdfHomeDate")->setText(u"31.12.1999"_qs);
    // "N 51 30" reads as degrees and minutes: 51 + 30/60 = 51.5.
    t.field("EdfHomeLat")->setText(u"N 51 30"_qs);
    t.field("EdfHomeLon")->setText(u"-0.00001"_qs);
    t.button("BtnHomeAdd")->click();
    t.button("BtnHomeAdd")->click(); // the fields stay: a second, identical home
    ASSERT_EQ(t.app().HomeCount, 3);
    // The day-first date is stored year-first and, although it is earlier than home 0, it is
    // appended after it rather than sorted in.
    EXPECT_EQ(t.app().HomeSince[1], u"1999-12-31"_qs);
    EXPECT_EQ(t.app().HomeLatitude[1], 51.5);
    EXPECT_EQ(t.app().HomeLongitude[1], -0.00001);
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->cellText(2, 0), u"1999-12-31"_qs);

    // Changing only the date of home 0 keeps its coordinates exactly, however often.
    list->selectRow(0);
    // 52.123456789 shows as 07.407 minutes (0.123456789 × 60 = 7.4074), so reading the field back
    // would give 52.12345; unchanged text must keep the stored value instead.
    EXPECT_EQ(t.field("EdfHomeLat")->text(), u"N 52\u00b0 07.407"_qs);
    for (const char* date : {"2002-02-02", "2003-03-03"}) {
        t.field("EdfHomeDate")->setText(QString::fromLatin1(date));
        t.button("BtnHomeAdd")->click();
    }
    EXPECT_EQ(t.app().HomeSince[0], u"2003-03-03"_qs);
    EXPECT_EQ(t.app().HomeLatitude[0], 52.123456789);
    EXPECT_EQ(t.app().HomeLongitude[0], -0.00001);
    EXPECT_EQ(t.app().HomeCount, 3);
    // Change keeps its row selected, unlike Add.
    EXPECT_EQ(list->selectedRow(), 0);
    EXPECT_EQ(list->cellText(0, 0), u"2003-03-03"_qs);
    // An edited coordinate is stored as typed.
    t.field("EdfHomeLat")->setText(u"10.25"_qs);
    t.button("BtnHomeAdd")->click();
    EXPECT_EQ(t.app().HomeLatitude[0], 10.25);
    // 10.25 shows as 0.25 × 60 = 15.000 minutes.
    EXPECT_EQ(list->cellText(0, 1), u"N 10\u00b0 15.000"_qs);
    // Typed minutes come back as typed, not a thousandth lower.
    t.field("EdfHomeLat")->setText(u"N 48\u00b0 08.500"_qs);
    t.field("EdfHomeLon")->setText(u"E 11\u00b0 34.500"_qs);
    t.button("BtnHomeAdd")->click();
    EXPECT_EQ(rowTexts(list, 0).mid(1, 2), QStringList({u"N 48\u00b0 08.500"_qs, u"E 11\u00b0 34.500"_qs}));
}

TEST(HomeEditor, DeleteTheMiddleAndTheLastHome)
{
    EditorWindow t(threeHomes);
    // This setting is switched on so the test can see it turned off, with one message, once the
    // last home is deleted.
    t.settings().Settings_Set_Boolean(14, u"Enabled"_qs, true);
    ListBox* list = t.list("LbxHomePosition");
    list->selectRow(1);
    t.button("BtnHomeDelete")->click();
    ASSERT_EQ(t.app().HomeCount, 2);
    ASSERT_EQ(list->rowCount(), 2);
    // Home 2 moves up to index 1 and keeps its time zone.
    EXPECT_EQ(list->cellText(1, 0), u"2015-03-01"_qs);
    EXPECT_EQ(t.app().HomeTZ[1], -5);
    // After a delete no row is selected, and the entry row is back to Add.
    EXPECT_EQ(list->selectedRow(), -1);
    EXPECT_EQ(t.button("BtnHomeAdd")->text(), u"Add"_qs);
    EXPECT_FALSE(t.button("BtnHomeDelete")->isEnabled());
    EXPECT_TRUE(t.prompt.messages.isEmpty());

    list->selectRow(1);
    t.button("BtnHomeDelete")->click();
    list->selectRow(0);
    t.button("BtnHomeDelete")->click();
    EXPECT_EQ(t.app().HomeCount, 0);
    EXPECT_EQ(list->rowCount(), 0);
    // Only the delete that leaves no home shows the message; the two earlier deletes show none.
    ASSERT_EQ(t.prompt.messages.size(), 1);
    EXPECT_EQ(t.prompt.messages[0], u"Distance calculation not possible without a home coordinate."_qs);
    EXPECT_FALSE(t.settings().Settings_Get_Boolean(14, u"Enabled"_qs));
}

TEST(HomeEditor, FillingTwiceAddsNothing)
{
    EditorWindow t(threeHomes);
    ListBox* list = t.list("LbxHomePosition");
    list->selectRow(1);
    t.window->Open(); // every open behaviour again
    EXPECT_EQ(list->rowCount(), 3);
    EXPECT_EQ(t.app().HomeCount, 3);
    // Opening again rebuilds the rows instead of adding to them, and it clears the selection.
    EXPECT_EQ(list->selectedRow(), -1);
}

TEST(HomeEditor, AfterAnImportRowRShowsHomeR)
{
    QTemporaryDir dir;
    {
        QFile ini(dir.filePath(u"CacheLedger.ini"_qs));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The file lists the homes out of date order: 2015, 1900, 2010.
        ini.write("Version: Cacheledger02\r\n[HOMES]\r\n"
                  "StatHomeLocation: 2015-01-01, 50.5, 8.5, 1\r\n"
                  "StatHomeLocation: 1900-01-01, 48.25, 11.5, 2\r\n"
                  "StatHomeLocation: 2010-01-01, 52.5, 13.25, 0\r\n");
        ini.write(QByteArray(200, ' ')); // the reader wants a file of some size
    }
    // A shell on the temporary folder reads this file when it opens.
    Shell shell({}, dir.path());
    shell.app->Event_Open();
    WndStatistics* w = shell.app->mainWindow();
    auto* list = w->control<ListBox>("LbxHomePosition");
    ASSERT_EQ(list->rowCount(), 3);
    list->selectRow(2);
    // The preset file answers the file dialog that the import button opens.
    shell.prompt.files = {QStringLiteral(CACHELEDGER_FIXTURES "/gpx/myfinds_10.gpx")};
    w->control<QPushButton>("BtnImportGPX")->click();
    const AppState& app = shell.app->state();
    // After the import the homes are sorted by date, and each row shows the home at the same
    // index.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(list->cellText(r, 0), app.HomeSince[r]) << r;
    EXPECT_EQ(list->cellText(0, 0), u"1900-01-01"_qs);
    // The import drops the selection that pointed at row 2, so no stale row stays open for
    // editing.
    EXPECT_EQ(list->selectedRow(), -1);
    EXPECT_TRUE(w->control<QLineEdit>("EdfHomeDate")->text().isEmpty());
    // Deleting row 0 now removes the home that row showed.
    list->selectRow(0);
    w->control<QPushButton>("BtnHomeDelete")->click();
    // The 1900 home was removed, so the 2010 home is now first in both the array and the list.
    EXPECT_EQ(app.HomeSince[0], u"2010-01-01"_qs);
    EXPECT_EQ(list->cellText(0, 0), u"2010-01-01"_qs);
}
