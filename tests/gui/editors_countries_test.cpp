// Section 22's country list: rows after an analysis, the list and map switches, and the
// own image domain that a map switch needs.

#include "editors_testing.h"

#include <gtest/gtest.h>

namespace {

struct CountriesWindow : EditorWindow {
    explicit CountriesWindow(bool domain)
        : EditorWindow([domain](AppState& app, Settings& settings) {
              settings.Settings_Set_Boolean(0, u"OwnDomainEnabled"_qs, domain);
              settings.Settings_Set_String(0, u"OwnDomainPrefix"_qs, u"https://example.org/"_qs);
              app.SpecialCountries_AddEntry(u"Germany"_qs, false, true);
          })
    {
        someFinds(data, 5, {u"Germany"_qs, u"Belgium"_qs});
        window->fillSpecialCountries();
    }
    ListBox* countries() const { return list("LbxSpecialCountries"); }
};

} // namespace

TEST(SpecialCountryEditor, WithTheOwnDomain)
{
    CountriesWindow t(true);
    ListBox* list = t.countries();
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(rowTexts(list, 0), QStringList({u"Belgium"_qs, u"    2"_qs, u"Show"_qs, u"-"_qs}));
    EXPECT_EQ(rowTexts(list, 1), QStringList({u"Germany"_qs, u"    3"_qs, u"Show"_qs, u"Show"_qs}));
    EXPECT_EQ(list->cellTag(1, 0).toLongLong(), 0);
    EXPECT_TRUE(list->cellCheck(1, 3));
    EXPECT_FALSE(list->topLevelItem(0)->data(3, Qt::CheckStateRole).isValid()) << "no map box for Belgium";
    clickCellCheck(list, 0, 2);
    EXPECT_TRUE(t.app().SpecialCountryList[1]);
    clickCellCheck(list, 1, 3);
    EXPECT_FALSE(t.app().SpecialCountryMap[0]);
    clickCellCheck(list, 1, 3);
    EXPECT_TRUE(t.app().SpecialCountryMap[0]);
    EXPECT_TRUE(t.prompt.messages.isEmpty());

    // The domain goes away after the fill: unticking still stores off, and only
    // ticking asks for the domain.
    t.settings().Settings_Set_Boolean(0, u"OwnDomainEnabled"_qs, false);
    clickCellCheck(list, 1, 3);
    EXPECT_FALSE(t.app().SpecialCountryMap[0]);
    EXPECT_TRUE(t.prompt.messages.isEmpty());
}

TEST(SpecialCountryEditor, WithoutTheOwnDomain)
{
    CountriesWindow t(false);
    ListBox* list = t.countries();
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_FALSE(list->cellCheck(1, 3));
    EXPECT_FALSE(t.app().SpecialCountryMap[0]) << "the fill turns the stored switch off";
    clickCellCheck(list, 1, 3);
    ASSERT_EQ(t.prompt.messages.size(), 1);
    EXPECT_TRUE(t.prompt.messages[0].startsWith(u"Please add your own domain"_qs));
    EXPECT_FALSE(list->cellCheck(1, 3));
    EXPECT_FALSE(t.app().SpecialCountryMap[0]);
    // The list switch needs no domain; filling twice adds no entry.
    clickCellCheck(list, 1, 2);
    EXPECT_TRUE(t.app().SpecialCountryList[0]);
    t.window->fillSpecialCountries();
    EXPECT_EQ(list->rowCount(), 2);
    EXPECT_EQ(t.app().SpecialCountryCount, 1) << "Belgium, never switched on, has no entry";
    EXPECT_TRUE(list->cellCheck(1, 2));
    // Belgium's entry comes with its first tick, and stays with the next fill.
    clickCellCheck(list, 0, 2);
    ASSERT_EQ(t.app().SpecialCountryCount, 2);
    EXPECT_EQ(t.app().SpecialCountryName[1], u"Belgium"_qs);
    EXPECT_TRUE(t.app().SpecialCountryList[1]);
    t.window->fillSpecialCountries();
    EXPECT_TRUE(list->cellCheck(0, 2));
    EXPECT_EQ(list->cellTag(0, 0).toLongLong(), 1);
}
