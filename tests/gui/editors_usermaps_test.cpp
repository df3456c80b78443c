// The user maps of section 19: the list bound to its maps through the rows' tags, the
// entry group with presets and tinted fields, Add, Modify values and Delete.

#include "editors_testing.h"

#include <gtest/gtest.h>

namespace {

// Maps A to D, switched on, on, off, on.
void fourMaps(AppState& app, Settings&)
{
    const bool on[] = {true, true, false, true};
    const char* types[] = {"terrain", "roadmap", "satellite", "moon"};
    const double lon[] = {0.0, -0.00001, 2.5, -0.00003};
    for (int i = 0; i < 4; ++i)
        app.SpecialMaps_AddEntry(QString(QChar(u'A' + i)), on[i], 10.5 * i, lon[i], QString::fromLatin1(types[i]),
                                 i == 3 ? 12 : 4 << i, i == 3 ? 25 : i, 128 + 64 * i, 640 - 64 * i);
}

QColor tintOf(QLineEdit* field)
{
    return field->palette().color(QPalette::Base);
}

const QColor kRed(255, 100, 100);

struct MapsWindow : EditorWindow {
    MapsWindow() : EditorWindow(fourMaps) {}
    ListBox* maps() const { return list("Lbx_19_MapList"); }
    QStringList tags() const
    {
        QStringList out;
        for (int r = 0; r < maps()->rowCount(); ++r)
            out << maps()->cellTag(r, 0).toString();
        return out;
    }
};

} // namespace

TEST(UserMapEditor, ListRowsAndSelection)
{
    MapsWindow t;
    ListBox* maps = t.maps();
    ASSERT_EQ(maps->rowCount(), 4);
    EXPECT_EQ(t.tags(), QStringList({u"0"_qs, u"1"_qs, u"2"_qs, u"3"_qs}));
    EXPECT_EQ(rowTexts(maps, 1), QStringList({u"B"_qs, u"10.5"_qs, u"-0.00001"_qs, u"roadmap"_qs, u"1"_qs, u"8 x 8"_qs}));
    EXPECT_EQ(rowTexts(maps, 3), QStringList({u"D"_qs, u"31.5"_qs, u"-0.00003"_qs, u"moon"_qs, u"25"_qs, u"12 x 12"_qs}));
    EXPECT_FALSE(maps->cellCheck(2));
    EXPECT_FALSE(t.button("Btn_19_Delete")->isEnabled());
    EXPECT_EQ(t.popup("Pum_19_MapWidth")->currentText(), u"128"_qs) << "the first row on opening";
    for (const char* name : {"Edf_19_Name", "Edf_19_CenterLat", "Edf_19_CenterLon"})
        EXPECT_EQ(tintOf(t.field(name)), kRed) << name;

    maps->selectRow(3);
    EXPECT_EQ(t.button("Btn_19_Add")->text(), u"Modify values"_qs);
    EXPECT_TRUE(t.button("Btn_19_Add")->isEnabled());
    EXPECT_TRUE(t.button("Btn_19_Delete")->isEnabled());
    EXPECT_EQ(t.field("Edf_19_CenterLon")->text(), u"-0.00003"_qs);
    EXPECT_EQ(t.popup("Pum_19_MapType")->currentText(), u"Terrain"_qs);
    EXPECT_EQ(t.popup("Pum_19_ZoomLevel")->currentText(), u"21"_qs);
    EXPECT_EQ(t.popup("Pum_19_DetailLevel")->currentText(), u"32 x 32"_qs);
    EXPECT_EQ(t.popup("Pum_19_MapWidth")->currentText(), u"320"_qs);
    EXPECT_EQ(t.popup("Pum_19_MapHeight")->currentText(), u"448"_qs);
    EXPECT_EQ(tintOf(t.field("Edf_19_Name")), QColor(Qt::white));
    maps->selectRow(0);
    EXPECT_EQ(t.popup("Pum_19_ZoomLevel")->currentText(), u"1"_qs) << "zoom 0 selects 1";
    EXPECT_EQ(t.popup("Pum_19_MapWidth")->currentText(), u"128"_qs);

    maps->clearSelection();
    EXPECT_EQ(t.button("Btn_19_Add")->text(), u"Add"_qs);
    EXPECT_FALSE(t.button("Btn_19_Delete")->isEnabled());
    EXPECT_EQ(t.popup("Pum_19_MapHeight")->currentText(), u"512"_qs);
    EXPECT_EQ(t.field("Edf_19_Name")->text(), u"A"_qs) << "the entry keeps what it shows";

    // A check box switches the map of its row only.
    clickCellCheck(maps, 2, 0);
    EXPECT_TRUE(t.app().SpecialMapEnabled[2]);
    EXPECT_EQ(maps->selectedRow(), -1);
}

TEST(UserMapEditor, DeletingBKeepsTagsAndSwitchesRight)
{
    MapsWindow t;
    t.maps()->selectRow(1);
    t.button("Btn_19_Delete")->click();
    ASSERT_EQ(t.app().SpecialMapCount, 3);
    EXPECT_EQ(t.tags(), QStringList({u"0"_qs, u"1"_qs, u"2"_qs}));
    EXPECT_EQ(t.maps()->cellText(1, 0), u"C"_qs);
    EXPECT_FALSE(t.maps()->cellCheck(1));
    EXPECT_TRUE(t.maps()->cellCheck(2));
    EXPECT_EQ(t.maps()->selectedRow(), -1);
    EXPECT_FALSE(t.button("Btn_19_Delete")->isEnabled());
    // Switching and changing the row of C reaches map 1, which is C now.
    clickCellCheck(t.maps(), 1, 0);
    EXPECT_TRUE(t.app().SpecialMapEnabled[1]);
    t.maps()->selectRow(2);
    t.field("Edf_19_Name")->setText(u"D2"_qs);
    t.button("Btn_19_Add")->click();
    EXPECT_EQ(t.app().SpecialMapName[2], u"D2"_qs);
    EXPECT_EQ(t.app().SpecialMapName[1], u"C"_qs);
    // The last and the only maps.
    for (int left = 2; left >= 0; --left) {
        t.maps()->selectRow(left);
        t.button("Btn_19_Delete")->click();
        EXPECT_EQ(t.app().SpecialMapCount, left);
        EXPECT_EQ(t.maps()->rowCount(), left);
    }
}

TEST(UserMapEditor, AddAndModifyStoreWhatThePopUpsShow)
{
    MapsWindow t;
    t.field("Edf_19_Name")->setText(u" Spaced "_qs);
    t.field("Edf_19_CenterLat")->setText(u"S 33 52.5"_qs);
    t.field("Edf_19_CenterLon")->setText(u"-180"_qs);
    t.popup("Pum_19_MapType")->setCurrentIndex(1);
    t.popup("Pum_19_ZoomLevel")->setCurrentIndex(20);
    t.popup("Pum_19_DetailLevel")->setCurrentIndex(2);
    t.popup("Pum_19_MapWidth")->setCurrentIndex(0);
    t.popup("Pum_19_MapHeight")->setCurrentIndex(2);
    ASSERT_TRUE(t.button("Btn_19_Add")->isEnabled());
    t.button("Btn_19_Add")->click();
    ASSERT_EQ(t.app().SpecialMapCount, 5);
    const AppState& a = t.app();
    EXPECT_EQ(a.SpecialMapName[4], u" Spaced "_qs);
    EXPECT_EQ(a.SpecialMapLat[4], -33.875);
    EXPECT_EQ(a.SpecialMapLon[4], -180.0);
    EXPECT_EQ(a.SpecialMapType[4], u"roadmap"_qs);
    EXPECT_EQ(a.SpecialMapZoom[4], 21);
    EXPECT_EQ(a.SpecialMapGrid[4], 16);
    EXPECT_EQ(a.SpecialMapWidth[4], 256) << "row \"128\" stores 256";
    EXPECT_EQ(a.SpecialMapHeight[4], 256) << "row \"192\" stores 256";
    EXPECT_TRUE(a.SpecialMapEnabled[4]);
    EXPECT_EQ(rowTexts(t.maps(), 4),
              QStringList({u" Spaced "_qs, u"-33.875"_qs, u"-180"_qs, u"roadmap"_qs, u"21"_qs, u"16 x 16"_qs}));
    EXPECT_EQ(t.tags().last(), u"4"_qs);
    EXPECT_TRUE(t.maps()->cellCheck(4));
    // Back to adding: the texts empty, the sizes 512, type, zoom and detail kept.
    EXPECT_TRUE(t.field("Edf_19_Name")->text().isEmpty());
    EXPECT_EQ(t.popup("Pum_19_MapWidth")->currentText(), u"512"_qs);
    EXPECT_EQ(t.popup("Pum_19_ZoomLevel")->currentText(), u"21"_qs);
    EXPECT_EQ(t.button("Btn_19_Add")->text(), u"Add"_qs);
    EXPECT_FALSE(t.button("Btn_19_Add")->isEnabled());

    // Modify C (switched off): it is switched on and keeps its place.
    t.maps()->selectRow(2);
    t.field("Edf_19_CenterLat")->setText(u"95"_qs);
    EXPECT_FALSE(t.button("Btn_19_Add")->isEnabled());
    t.field("Edf_19_CenterLat")->setText(u"21.25"_qs);
    t.button("Btn_19_Add")->click();
    EXPECT_EQ(a.SpecialMapLat[2], 21.25);
    EXPECT_EQ(a.SpecialMapLon[2], 2.5);
    EXPECT_TRUE(a.SpecialMapEnabled[2]);
    EXPECT_EQ(a.SpecialMapCount, 5);
    EXPECT_TRUE(t.maps()->cellCheck(2));
    EXPECT_EQ(t.maps()->rowCount(), 5);
}

TEST(UserMapEditor, PresetsAndFieldChecks)
{
    MapsWindow t;
    QComboBox* presets = t.popup("Pum_19_MapSelect");
    ASSERT_EQ(presets->count(), 15);
    EXPECT_EQ(presets->itemText(0), u"Select manual below"_qs);
    presets->setCurrentIndex(presets->findText(u"SE - Sweden"_qs));
    EXPECT_EQ(t.field("Edf_19_Name")->text(), u"Sweden"_qs);
    EXPECT_EQ(t.field("Edf_19_CenterLat")->text(), u"63.0"_qs);
    EXPECT_EQ(t.field("Edf_19_CenterLon")->text(), u"16.4"_qs);
    EXPECT_EQ(t.popup("Pum_19_ZoomLevel")->currentText(), u"4"_qs);
    EXPECT_EQ(t.popup("Pum_19_MapWidth")->currentText(), u"192"_qs);
    EXPECT_EQ(t.popup("Pum_19_MapHeight")->currentText(), u"384"_qs);
    EXPECT_TRUE(t.button("Btn_19_Add")->isEnabled());
    for (const char* name : {"Edf_19_Name", "Edf_19_CenterLat", "Edf_19_CenterLon"})
        EXPECT_EQ(tintOf(t.field(name)), QColor(Qt::white)) << name;
    t.button("Btn_19_Add")->click();
    EXPECT_EQ(t.app().SpecialMapWidth[4], 256) << "a preset's width row \"192\" stores 256";

    presets->setCurrentIndex(presets->findText(u"JP - Japan"_qs));
    EXPECT_EQ(t.field("Edf_19_CenterLon")->text(), u"137"_qs);
    EXPECT_TRUE(t.button("Btn_19_Add")->isEnabled());
    presets->setCurrentIndex(0);
    EXPECT_EQ(t.field("Edf_19_Name")->text(), u"Japan"_qs) << "the manual row changes nothing";

    struct Case {
        const char* field;
        const char* text;
        bool valid;
    } cases[] = {{"Edf_19_CenterLat", "91", false}, {"Edf_19_CenterLat", "-90", true},
                 {"Edf_19_CenterLat", "S 33 52.5", true}, {"Edf_19_CenterLon", "-180", true},
                 {"Edf_19_CenterLon", "181", false}, {"Edf_19_Name", "", false},
                 {"Edf_19_Name", " ", true}, {"Edf_19_Name", "Day: one", false}};
    const int japan = presets->findText(u"JP - Japan"_qs);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        presets->setCurrentIndex(0); // every other field valid again
        presets->setCurrentIndex(japan);
        t.field(c.field)->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(tintOf(t.field(c.field)), c.valid ? QColor(Qt::white) : kRed);
        EXPECT_EQ(t.button("Btn_19_Add")->isEnabled(), c.valid);
    }
}

TEST(UserMapEditor, FillingTwiceAddsNothing)
{
    MapsWindow t;
    t.window->Open();
    EXPECT_EQ(t.maps()->rowCount(), 4);
    EXPECT_EQ(t.app().SpecialMapCount, 4);
}

// The size pop-ups as the user meets them: they open on their first row, "128"; every
// row from "256" up stores what it shows, the rows "128" to "224" store 256, and so does
// a preset or a map read from the settings file that shows such a row.
TEST(UserMapEditor, SizeRowsStoreNoLessThan256)
{
    MapsWindow t;
    QComboBox* width = t.popup("Pum_19_MapWidth");
    QComboBox* height = t.popup("Pum_19_MapHeight");
    EXPECT_EQ(width->currentText(), u"128"_qs) << "on opening";
    EXPECT_EQ(height->currentText(), u"128"_qs) << "on opening";

    // Row by row of the width pop-up, the height pop-up's rows in reverse order.
    const struct {
        const char* shown;
        qint64 stored;
    } rows[] = {{"128", 256}, {"160", 256}, {"192", 256}, {"224", 256}, {"256", 256}, {"288", 288},
                {"320", 320}, {"352", 352}, {"384", 384}, {"416", 416}, {"448", 448}, {"480", 480},
                {"512", 512}, {"544", 544}, {"576", 576}, {"608", 608}, {"640", 640}};
    constexpr int last = int(std::size(rows)) - 1;
    ASSERT_EQ(width->count(), last + 1);
    for (int row = 0; row <= last; ++row) {
        SCOPED_TRACE(rows[row].shown);
        for (const auto& [name, text] : {std::pair{"Edf_19_Name", "Row"}, {"Edf_19_CenterLat", "1"},
                                         {"Edf_19_CenterLon", "2"}}) {
            clickControl(t.field(name));
            typeText(QString::fromLatin1(text));
        }
        chooseRow(width, row);
        chooseRow(height, last - row);
        EXPECT_EQ(width->currentText(), QString::fromLatin1(rows[row].shown));
        EXPECT_EQ(height->currentText(), QString::fromLatin1(rows[last - row].shown));
        clickControl(t.button("Btn_19_Add"));
        const qint64 m = t.app().SpecialMapCount - 1;
        ASSERT_EQ(m, 4 + row);
        EXPECT_EQ(t.app().SpecialMapWidth[m], rows[row].stored);
        EXPECT_EQ(t.app().SpecialMapHeight[m], rows[last - row].stored);
    }

    // Each preset shows its own sizes; Sweden's width row "192" gives a map 256 wide.
    const struct {
        const char* preset;
        const char* width;
        const char* height;
        qint64 storedWidth;
        qint64 storedHeight;
    } presets[] = {
        {"AT - Austria", "640", "384", 640, 384},  {"CA - Canada", "512", "384", 512, 384},
        {"CH - Swiss", "448", "288", 448, 288},    {"CY - Cypern", "512", "384", 512, 384},
        {"DE - Germany", "448", "576", 448, 576},  {"ES - Spain", "576", "480", 576, 480},
        {"FR - France", "608", "608", 608, 608},   {"HU - Hungary", "640", "416", 640, 416},
        {"JP - Japan", "416", "480", 416, 480},    {"PT - Portugal", "352", "640", 352, 640},
        {"SE - Sweden", "192", "384", 256, 384},   {"UK - United Kingdom", "576", "640", 576, 640},
        {"US - USA", "640", "384", 640, 384},
    };
    QComboBox* menu = t.popup("Pum_19_MapSelect");
    ASSERT_EQ(menu->count(), int(std::size(presets)) + 2);
    for (const auto& p : presets) {
        SCOPED_TRACE(p.preset);
        chooseRow(menu, menu->findText(QString::fromLatin1(p.preset)));
        EXPECT_EQ(width->currentText(), QString::fromLatin1(p.width));
        EXPECT_EQ(height->currentText(), QString::fromLatin1(p.height));
        clickControl(t.button("Btn_19_Add"));
        const qint64 m = t.app().SpecialMapCount - 1;
        EXPECT_EQ(t.app().SpecialMapWidth[m], p.storedWidth);
        EXPECT_EQ(t.app().SpecialMapHeight[m], p.storedHeight);
    }

    // Map B was read 192 wide: selecting it shows "192", keeping that row stores 256.
    clickCell(t.maps(), 1, 0);
    EXPECT_EQ(width->currentText(), u"192"_qs);
    EXPECT_EQ(height->currentText(), u"576"_qs);
    clickControl(t.button("Btn_19_Add"));
    EXPECT_EQ(t.app().SpecialMapWidth[1], 256);
    EXPECT_EQ(t.app().SpecialMapHeight[1], 576);

    // A delete refills the list and takes the selection with it: both sizes "512".
    clickCell(t.maps(), 0, 0);
    EXPECT_EQ(width->currentText(), u"128"_qs) << "map A was read 128 wide";
    clickControl(t.button("Btn_19_Delete"));
    EXPECT_EQ(width->currentText(), u"512"_qs);
    EXPECT_EQ(height->currentText(), u"512"_qs);
}
