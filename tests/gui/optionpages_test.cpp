// The option pages of the sections, the special-cache page, the link label and the
// update timer (controls 61 to 225 of the main window), driven as the user meets them:
// the window opened on the defaults, its controls clicked and typed into.

#include "mainwindow_testing.h"

#include "windows/listbox.h"
#include "windows/listview.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <gtest/gtest.h>

TEST(OptionPages, ControlsSixtyOneOnAreMadeInTheirCreationOrder)
{
    MainWindowUnderTest w;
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
    MainWindowUnderTest w;
    EXPECT_EQ(w.control<QLabel>("StaticText38")->text(), QStringLiteral("Zoom:"));
    EXPECT_EQ(w.control<QLabel>("StaticText41")->text(), QStringLiteral("-this panel is not used anymore-"));
    EXPECT_EQ(w.control<QGroupBox>("Grp_19_MapEntry")->title(), QStringLiteral("Map parameters:"));
    // The spacing field stores at least 10, and its hints say so.
    EXPECT_EQ(w.control<QLabel>("StaticText2")->text(), QStringLiteral("(min. 10)"));
    EXPECT_EQ(w.control<QLineEdit>("Edf_04_Spacing")->toolTip(), QStringLiteral("10 - 9999"));

    auto headings = [](ListBox* list) {
        QStringList titles;
        for (int c = 0; c < list->columnCount(); ++c)
            titles << list->headerItem()->text(c);
        return titles;
    };
    EXPECT_EQ(headings(w.control<ListBox>("LbxSpecialCacheSelect")),
              (QStringList{"Show", "Title of the list", "Count"}));
    // Page 3's list shows its headings through its model.
    auto* finds = w.control<ListView>("LbxSpecialCache");
    ASSERT_NE(finds, nullptr);
    QStringList findHeadings;
    for (int c = 0; c < finds->model()->columnCount(); ++c)
        findHeadings << finds->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(findHeadings,
              (QStringList{"Log Nr.", "Date found", "Code", "Finds", "Cache name", "D", "T", "Distance", "Text"}));
    EXPECT_FALSE(finds->isHeaderHidden());
    EXPECT_EQ(headings(w.control<ListBox>("Lbx_19_MapList")), (QStringList{"Name", "Lat", "Lon", "Type", "Zoom", "Detail"}));
    EXPECT_EQ(headings(w.control<ListBox>("LbxSpecialCountries")),
              (QStringList{"Country", "Finds", "Show list", "Show map"}));
    EXPECT_EQ(w.control<QComboBox>("Pum_19_ZoomLevel")->count(), 21);
    EXPECT_EQ(w.control<QComboBox>("Pum_19_MapWidth")->itemText(16), QStringLiteral("640"));
    EXPECT_EQ(w.control<QComboBox>("Pum_19_DetailLevel")->itemText(3), QStringLiteral("32 x 32"));

    // The log of the selected find is shown, never edited; the filter toggle takes no focus.
    EXPECT_TRUE(w.control<QPlainTextEdit>("EdfSpecialLog")->isReadOnly());
    EXPECT_EQ(w.control<QPushButton>("BtnFilters")->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(w.control<QPushButton>("BtnFilters")->isCheckable());
    EXPECT_TRUE(w.control<QLabel>("StaticText53")->font().bold());
}

// Keys as the stored files spell them, misspellings included, each in its own section.
TEST(OptionPages, FieldsStoreUnderTheKeysOfTheStoredFiles)
{
    MainWindowUnderTest w;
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
        auto* field = w.control<QLineEdit>(c.field);
        field->clear();
        const StoreImage before = storeImage(w.settings());
        field->setText(QLatin1String(c.typed));
        const auto keys = changedKeys(before, storeImage(w.settings()));
        ASSERT_LE(keys.size(), 1);
        EXPECT_EQ(w.settings().section(c.section).value(QLatin1String(c.key)), QLatin1String(c.stored));
        for (const auto& k : keys)
            EXPECT_EQ(k, std::make_pair(c.section, QString::fromLatin1(c.key)));
    }
    // The 37 and 39 fields keep apart although their key is the same.
    EXPECT_EQ(w.settings().Settings_Get_Integer(37, QStringLiteral("LimitEntrys")), 99);
    EXPECT_EQ(w.settings().Settings_Get_Integer(39, QStringLiteral("LimitEntrys")), 2);
}

// The Tab key walks a page in the order of its tab indexes, not from the top down.
TEST(OptionPages, TabWalksAPageInItsOwnOrder)
{
    MainWindowUnderTest w;
    QSet<QObject*> controls(w.window->factory().created().begin(), w.window->factory().created().end());
    // The next control of the window that Tab gives the focus to.
    auto next = [&](QWidget* from) {
        for (QWidget* c = from->nextInFocusChain(); c != from; c = c->nextInFocusChain())
            if (controls.contains(c) && (c->focusPolicy() & Qt::TabFocus))
                return c->objectName();
        return QString();
    };
    const QStringList walks[] = {
        {"Chk_24_PointsTotal", "Chk_24_TerrainAvg", "Chk_24_DifficultyAvg", "Chk_24_PointsAvg"},
        {"Chk_27_HideEmpty", "Pum_27_Size", "LbxAttributesSelected", "Chk_27_HideNegative"},
        {"LbxSpecialCountries", "Chk_22_IncludeVirtual", "Chk_22_SortList", "Pum_22_Sort", "Chk_22_ShowEmptyStates",
         "Chk_22_ShowFlags", "Chk_22_ShowStatesBelowMap", "Chk_22_CalcMapCenter", "Chk_22_MapColorPercent",
         "Pum_22_CalcCenter", "Chk_22_MapFirst", "Chk_22_IncludeLocationless"},
    };
    for (const QStringList& walk : walks)
        for (int i = 0; i + 1 < walk.size(); ++i)
            EXPECT_EQ(next(w.control<QWidget>(walk[i].toLatin1().constData())), walk[i + 1]);
}
