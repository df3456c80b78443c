// The option pages of the sections, the special-cache page, the link label and the
// update timer (controls 61 to 225 of the main window), driven as the user meets them:
// the window opened over a settings file, its controls clicked and typed into.

#include "shell_harness.h"

#include "settings/settings.h"
#include "windows/listbox.h"
#include "windows/main/controlrecords.h"
#include "windows/main/wndstatistics.h"
#include "windows/pagepanel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The application opened over a settings file that holds `ini` after its version line.
struct OpenWindow {
    std::unique_ptr<Shell> shell;
    WndStatistics* window = nullptr;

    explicit OpenWindow(const QString& ini = QString())
    {
        shell = std::make_unique<Shell>();
        QFile file(shell->iniPath());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArrayLiteral("Version: Cacheledger02\r\n") + ini.toUtf8());
        file.close();
        shell->app->Event_Open();
        window = shell->app->mainWindow();
    }
    Settings& settings() { return shell->app->settings(); }
    template <class T>
    T* get(const char* name) const
    {
        T* c = window->control<T>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

using Store = QMap<QPair<int, QString>, QString>;

Store snapshot(const Settings& settings)
{
    Store all;
    for (int n = 0; n <= 39; ++n)
        for (const auto& [key, value] : settings.section(n).entries())
            all.insert({n, key.toLower()}, value);
    return all;
}

// The (section, key) pairs whose stored value differs between two snapshots.
QList<QPair<int, QString>> changed(const Store& before, const Store& after)
{
    QList<QPair<int, QString>> keys;
    for (auto it = after.constBegin(); it != after.constEnd(); ++it)
        if (before.value(it.key()) != it.value())
            keys.append(it.key());
    for (auto it = before.constBegin(); it != before.constEnd(); ++it)
        if (!after.contains(it.key()))
            keys.append(it.key());
    return keys;
}

// The section number a control's name carries ("Chk_06_HideEmpty" -> 6, "Chk_1_..." -> 1).
int sectionOfName(const QString& name)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^[A-Za-z]+_(\\d+)_")).match(name);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QRect inContent(const WndStatistics* window, const QWidget* w)
{
    return QRect(w->mapTo(window->centralWidget(), QPoint(0, 0)), w->size());
}

void keep(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("CACHELEDGER_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(QDir(dir).filePath(name));
}

} // namespace

TEST(OptionPages, ControlsSixtyOneOnAreMadeInTheirCreationOrder)
{
    OpenWindow w;
    const QList<QObject*>& made = w.window->factory().created();
    ASSERT_EQ(made.size(), 225);
    // The first control of each later creation group, and the last control.
    const struct {
        int number;
        const char* name;
    } cases[] = {{61, "StaticText29"},       {91, "Edf_19_CenterLon"},      {121, "Chk_19_UseOwnGoogleAPIKey"},
                 {151, "StaticText46"},      {181, "Chk_18_LimitOwnLists"}, {211, "Chk_15_ShowDistance"},
                 {220, "BtnFilters"},        {224, "SttLinkWebpage"},       {225, "TmrUpdate"}};
    for (const auto& c : cases)
        EXPECT_EQ(made.at(c.number - 1)->objectName(), QLatin1String(c.name)) << c.number;
    EXPECT_NE(qobject_cast<QTimer*>(made.last()), nullptr);
    EXPECT_EQ(qobject_cast<QTimer*>(made.last())->interval(), 500);
}

TEST(OptionPages, TextsThatComeFromTheLayoutAndTheMendedSpacingHint)
{
    OpenWindow w;
    EXPECT_EQ(w.get<QLabel>("StaticText38")->text(), QStringLiteral("Zoom:"));
    EXPECT_EQ(w.get<QLabel>("StaticText41")->text(), QStringLiteral("-this panel is not used anymore-"));
    EXPECT_EQ(w.get<QGroupBox>("Grp_19_MapEntry")->title(), QStringLiteral("Map parameters:"));
    // The spacing field stores at least 10, and its hints say so.
    EXPECT_EQ(w.get<QLabel>("StaticText2")->text(), QStringLiteral("(min. 10)"));
    EXPECT_EQ(w.get<QLineEdit>("Edf_04_Spacing")->toolTip(), QStringLiteral("10 - 9999"));

    auto headings = [](ListBox* list) {
        QStringList titles;
        for (int c = 0; c < list->columnCount(); ++c)
            titles << list->headerItem()->text(c);
        return titles;
    };
    EXPECT_EQ(headings(w.get<ListBox>("LbxSpecialCacheSelect")),
              (QStringList{"Show", "Title of the list", "Count"}));
    EXPECT_EQ(headings(w.get<ListBox>("LbxSpecialCache")),
              (QStringList{"Log Nr.", "Date found", "Code", "Finds", "Cache name", "D", "T", "Distance", "Text"}));
    EXPECT_EQ(headings(w.get<ListBox>("Lbx_19_MapList")), (QStringList{"Name", "Lat", "Lon", "Type", "Zoom", "Detail"}));
    EXPECT_EQ(headings(w.get<ListBox>("LbxSpecialCountries")),
              (QStringList{"Country", "Finds", "Show list", "Show map"}));
    EXPECT_EQ(w.get<QComboBox>("Pum_19_ZoomLevel")->count(), 21);
    EXPECT_EQ(w.get<QComboBox>("Pum_19_MapWidth")->itemText(16), QStringLiteral("640"));
    EXPECT_EQ(w.get<QComboBox>("Pum_19_DetailLevel")->itemText(3), QStringLiteral("32 x 32"));

    // The log of the selected find is shown, never edited; the filter toggle takes no focus.
    EXPECT_TRUE(w.get<QPlainTextEdit>("EdfSpecialLog")->isReadOnly());
    EXPECT_EQ(w.get<QPushButton>("BtnFilters")->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(w.get<QPushButton>("BtnFilters")->isCheckable());
    EXPECT_TRUE(w.get<QLabel>("StaticText53")->font().bold());
}

// Each page with a switch and the control it enables: enabled exactly while the switch
// is on, when the window opens and after each change; the dependent's value stays.
TEST(OptionPages, ADependentControlFollowsItsSwitchAtOpenAndOnChange)
{
    const struct {
        const char* box;
        const char* dependent;
        int section;
        const char* key;
    } cases[] = {
        {"Chk_04_ShowIcons", "Pum_4_Size", 4, "ShowIcons"},
        {"Chk_06_ShowIcons", "Pum_6_Size", 6, "ShowIcons"},
        {"Chk_15_ShowIcons", "Pum_15_Size", 15, "ShowIcons"},
        {"Chk_18_ShowIcons", "Pum_18_Size", 18, "ShowIcons"},
        {"Chk_37_ShowIcons", "Pum_37_Size", 37, "ShowIcons"},
        {"Chk_39_ShowIcons", "Pum_39_Size", 39, "ShowIcons"},
        {"Chk_18_LimitList", "Edf_18_LimitEntrys", 18, "LimitList"},
        {"Chk_18_LimitOwnLists", "Edf_18_LimitOwnEntrys", 18, "LimitOwnLists"},
        {"Chk_19_UseOwnGoogleAPIKey", "Edf_19_GoogleAPIKey", 19, "UseOwnGoogleAPIKey"},
        {"Chk_22_SortList", "Pum_22_Sort", 22, "SortList"},
    };
    for (const bool stored : {true, false}) {
        QString ini;
        for (const auto& c : cases)
            ini += QStringLiteral("[SECTION:%1]\r\n%2: %3\r\n")
                       .arg(c.section)
                       .arg(QLatin1String(c.key), stored ? QStringLiteral("YES") : QStringLiteral("NO"));
        ini += QStringLiteral("[SECTION:19]\r\nGoogleAPIKey: my-key\r\n");
        OpenWindow w(ini);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.box);
            auto* box = w.get<QCheckBox>(c.box);
            auto* dependent = w.get<QWidget>(c.dependent);
            EXPECT_EQ(box->isChecked(), stored);
            EXPECT_EQ(dependent->isEnabled(), stored) << "at open";
            box->click();
            EXPECT_EQ(dependent->isEnabled(), !stored) << "after a click";
            EXPECT_EQ(w.settings().Settings_Get_Boolean(c.section, QLatin1String(c.key)), !stored);
            box->click();
            EXPECT_EQ(dependent->isEnabled(), stored) << "after a second click";
        }
        // Disabling the key field keeps its text and its setting.
        EXPECT_EQ(w.get<QLineEdit>("Edf_19_GoogleAPIKey")->text(), QStringLiteral("my-key"));
        EXPECT_EQ(w.settings().Settings_Get_String(19, QStringLiteral("GoogleAPIKey")), QStringLiteral("my-key"));
        // The attribute icon size has no switch; the traveling box is never offered.
        EXPECT_TRUE(w.get<QComboBox>("Pum_27_Size")->isEnabled());
        EXPECT_FALSE(w.get<QCheckBox>("Chk_14_IncludeTraveling")->isEnabled());
        EXPECT_FALSE(w.get<QCheckBox>("Chk_14_IncludeTraveling")->isVisibleTo(w.window));
    }
}

// One click on a check box of an option page stores one key, of its own section (the
// country filter boxes of sections 10 and 12 share section 13's pair); no other key moves.
TEST(OptionPages, EveryCheckBoxStoresOneKeyOfItsOwnSection)
{
    OpenWindow w;
    auto* options = w.get<PagePanel>("PnlSectionControl");
    int boxes = 0;
    for (QCheckBox* box : options->findChildren<QCheckBox*>()) {
        const QString name = box->objectName();
        SCOPED_TRACE(name.toStdString());
        if (!box->isEnabled())
            continue; // the hidden traveling box cannot be clicked
        ++boxes;
        const bool twin = name.contains(QRegularExpression(QStringLiteral("^Chk_1[02]_Include")));
        const int section = twin ? 13 : sectionOfName(name);
        for (int click = 0; click < 2; ++click) {
            const Store before = snapshot(w.settings());
            box->click();
            const auto keys = changed(before, snapshot(w.settings()));
            ASSERT_EQ(keys.size(), 1);
            EXPECT_EQ(keys.first().first, section);
            EXPECT_EQ(w.settings().Settings_Get_Boolean(section, keys.first().second), box->isChecked());
        }
    }
    EXPECT_EQ(boxes, 94) << "every enabled box of the option pages was clicked";
}

// Keys as the stored files spell them, misspellings included, each in its own section.
TEST(OptionPages, FieldsStoreUnderTheKeysOfTheStoredFiles)
{
    OpenWindow w;
    const struct {
        const char* field;
        const char* typed;
        int section;
        const char* key;
        const char* stored;
    } cases[] = {
        {"Edf_04_Spacing", "250", 4, "Spacing", "250"},
        {"Edf_18_LimitEntrys", "7", 18, "LimitEntrys", "7"},
        {"Edf_18_LimitOwnEntrys", "1", 18, "LimitOwnEntrys", "2"},
        {"Edf_37_LimitEntrys", "99", 37, "LimitEntrys", "99"},
        {"Edf_39_LimitEntrys", "ab", 39, "LimitEntrys", "2"},
        {"Edf_19_GoogleAPIKey", "AIza-key", 19, "GoogleAPIKey", "AIza-key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        auto* field = w.get<QLineEdit>(c.field);
        field->clear();
        const Store before = snapshot(w.settings());
        field->setText(QLatin1String(c.typed));
        const auto keys = changed(before, snapshot(w.settings()));
        ASSERT_LE(keys.size(), 1);
        EXPECT_EQ(w.settings().section(c.section).value(QLatin1String(c.key)), QLatin1String(c.stored));
        for (const auto& k : keys)
            EXPECT_EQ(k, qMakePair(c.section, QString::fromLatin1(c.key).toLower()));
    }
    // The 37 and 39 fields keep apart although their key is the same.
    EXPECT_EQ(w.settings().Settings_Get_Integer(37, QStringLiteral("LimitEntrys")), 99);
    EXPECT_EQ(w.settings().Settings_Get_Integer(39, QStringLiteral("LimitEntrys")), 2);
}

// Width and height below 256 pixels are stored as 256: the pop-ups show 256 instead,
// whether the window opens on such a row or the user picks one.
TEST(OptionPages, UserMapSizesShowWhatIsStored)
{
    OpenWindow w;
    for (const char* name : {"Pum_19_MapWidth", "Pum_19_MapHeight"}) {
        SCOPED_TRACE(name);
        auto* menu = w.get<QComboBox>(name);
        EXPECT_EQ(menu->currentText(), QStringLiteral("256")) << "after the window opened";
        for (int row = 0; row < 4; ++row) {
            menu->setCurrentIndex(row);
            EXPECT_EQ(menu->currentText(), QStringLiteral("256"));
        }
        menu->setCurrentIndex(12);
        EXPECT_EQ(menu->currentText(), QStringLiteral("512"));
        menu->setCurrentIndex(4);
        EXPECT_EQ(menu->currentText(), QStringLiteral("256"));
    }
}

// Anchors hold to the container: after the window grows by 100 by 100 pixels, each
// control stands where its container's growth puts it (places in content coordinates).
TEST(OptionPages, ControlsFollowTheirContainerWhenTheWindowGrows)
{
    OpenWindow w;
    w.window->resize(w.window->width() + 100, w.window->height() + 100);
    QCoreApplication::processEvents();
    const struct {
        const char* control;
        QRect expected;
    } cases[] = {
        // Section 18: the list stretches, its buttons keep to the bottom (and right) edge.
        {"LbxSpecialCacheSelect", {284, 286, 466, 198}},
        {"BtnSpecialListDel", {290, 496, 160, 22}},
        {"BtnSpecialListAdd", {290, 534, 160, 22}},
        {"BtnEditSpecialList", {588, 496, 160, 22}},
        {"Chk_18_LimitList", {284, 38, 285, 22}},
        // Group boxes widen; their boxes keep size and place.
        {"GroupBox12", {284, 128, 466, 84}},
        {"Chk_10_IncludeLocationless", {304, 182, 334, 22}},
        {"GroupBox15", {284, 98, 466, 84}},
        // Section 15: the statistics list grows with its group box.
        {"GroupBox17", {284, 252, 466, 296}},
        {"LbxTextSection", {297, 281, 444, 258}},
        {"Chk_15_ShowDistance", {284, 38, 286, 22}},
        // Free texts grow, their hints go down with the bottom edge.
        {"Edf_25_Text", {284, 38, 466, 494}},
        {"StaticText20", {284, 536, 466, 34}},
        {"Edf_34_Text1", {284, 38, 466, 494}},
        {"StaticText511", {284, 536, 466, 34}},
        // Section 33 and the others anchored right widen only.
        {"Stt_33_FileName", {492, 42, 249, 24}},
        {"Label1", {292, 212, 449, 84}},
        {"Chk_33_AnalyzeContent", {284, 78, 459, 22}},
        {"LbxSpecialCountries", {284, 42, 466, 152}},
        {"Chk_09_TwoTables", {284, 68, 459, 22}},
        {"StaticText46", {284, 236, 466, 32}},
        {"Grp_19_MapEntry", {284, 146, 366, 210}},
        {"StaticText35", {294, 174, 92, 22}},
        // Page 3 of the main panel, and the link label on the bottom row of page 1.
        {"LbxSpecialCache", {16, 38, 738, 380}},
        {"StaticText25", {20, 424, 300, 22}},
        {"EdfSpecialLog", {16, 448, 738, 128}},
        {"BtnFilters", {580, 6, 80, 24}},
        {"SttLinkWebpage", {16, 562, 315, 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(inContent(w.window, w.get<QWidget>(c.control)), c.expected);
    }
}

// Every option page as the section list shows it: the page of each section row and the
// hint page, with every caption whole and no two controls on top of each other. The
// retired page 8 is never shown. Likewise the special-cache page and the link label.
// With CACHELEDGER_SCREENSHOT_DIR set, each page is kept as optionpage-NN.png (NN the
// panel's value), specialcachepage.png and generalpage.png.
TEST(OptionPages, EveryPageShowsItsCaptionsWholeAndNoControlOverAnother)
{
    OpenWindow w;
    auto* main = w.get<PagePanel>("PnlMain");
    auto* options = w.get<PagePanel>("PnlSectionControl");
    auto* list = w.get<ListBox>("LbxSectionOrder");
    main->setValue(1);

    // Checks the shown controls of a page (only `only`, when given) and keeps a picture.
    auto checkPage = [&](QWidget* page, const QString& picture, const QStringList& only = {}) {
        QCoreApplication::processEvents();
        keep(w.window->grab().toImage(), picture);
        ASSERT_TRUE(page->isVisible());
        int looked = 0;
        for (QWidget* c : page->findChildren<QWidget*>()) {
            if (!c->isVisible() || c->objectName().isEmpty() || c->objectName().startsWith(u"qt_"))
                continue;
            if (!only.isEmpty() && !only.contains(c->objectName()))
                continue;
            SCOPED_TRACE(c->objectName().toStdString());
            // Inside its container, and apart from its siblings.
            EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry()));
            for (QWidget* other : c->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != c && other->isVisible() && !other->objectName().isEmpty() &&
                    !other->objectName().startsWith(u"qt_")) {
                    EXPECT_FALSE(c->geometry().intersects(other->geometry())) << other->objectName().toStdString();
                }
            if (auto* button = qobject_cast<QAbstractButton*>(c)) {
                ++looked;
                EXPECT_LE(button->sizeHint().width(), button->width());
            } else if (auto* label = qobject_cast<QLabel*>(c)) {
                ++looked;
                if (label->wordWrap()) {
                    EXPECT_LE(label->heightForWidth(label->width()), label->height());
                } else {
                    EXPECT_LE(label->sizeHint().width(), label->width());
                    EXPECT_LE(label->fontMetrics().height(), label->height());
                }
            } else if (auto* menu = qobject_cast<QComboBox*>(c)) {
                ++looked;
                for (int row = 0; row < menu->count(); ++row)
                    EXPECT_LE(menu->fontMetrics().horizontalAdvance(menu->itemText(row)) + 30, menu->width())
                        << menu->itemText(row).toStdString();
            } else if (auto* box = qobject_cast<QGroupBox*>(c)) {
                ++looked;
                EXPECT_LE(box->fontMetrics().horizontalAdvance(box->title()) + 16, box->width());
            }
        }
        EXPECT_GE(looked, 1) << "the page holds at least one caption";
    };
    auto check = [&](int value) {
        SCOPED_TRACE(value);
        checkPage(options->page(value), QStringLiteral("optionpage-%1.png").arg(value, 2, 10, QLatin1Char('0')));
    };

    QSet<int> shown;
    list->selectRow(-1);
    shown.insert(options->value());
    check(options->value());
    for (const QString& version : {QStringLiteral("1.0.1"), QStringLiteral("1.0")}) {
        w.window->data().GPX_FileVersion = version;
        for (int row = 0; row < list->rowCount(); ++row) {
            list->selectRow(-1);
            list->selectRow(row);
            const int value = options->value();
            EXPECT_NE(value, 7) << "section " << list->cellTag(row, 0).toInt();
            if (!shown.contains(value)) {
                shown.insert(value);
                check(value);
            }
        }
    }
    EXPECT_EQ(shown.size(), 36) << "every page but the retired one";
    EXPECT_FALSE(shown.contains(7));

    // The special-cache page, and the link label on page 1.
    main->setValue(2);
    checkPage(main->page(2), QStringLiteral("specialcachepage.png"));
    main->setValue(0);
    checkPage(main->page(0), QStringLiteral("generalpage.png"), {QStringLiteral("SttLinkWebpage")});
}
