// The editors' pages as the user sees them: page 1 with homes, the pages of sections
// 19 and 22 filled, and page 3 with the list of a large import. With
// CACHELEDGER_SCREENSHOT_DIR set, the pictures are kept there.

#include "editors_testing.h"

#include "windows/pagepanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Lets pending events run so the window is laid out and painted before the grab; the picture must
// not be empty either way, and it is saved only when the environment variable names a folder.
void keep(QWidget* window, const char* name)
{
    QApplication::processEvents();
    const QImage image = window->grab().toImage();
    EXPECT_FALSE(image.isNull());
    const QString dir = qEnvironmentVariable("CACHELEDGER_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(dir + u'/' + QLatin1String(name));
}

// Data for every list the pictures show: three homes, three maps, a second special-cache list, the
// own domain so that map switches are available, and kilometres for distances.
void everyList(AppState& app, Settings& settings)
{
    app.Home_Append(u"1900-01-01"_qs, 50.20575, 8.25, 1);
    app.Home_Append(u"2012-07-01"_qs, 52.123456789, 13.4, 2);
    app.Home_Append(u"2019-03-15"_qs, -33.8688, 151.2093, 10);
    app.SpecialMaps_AddEntry(u"Alps"_qs, true, 47.1, 11.5, u"terrain"_qs, 8, 7, 640, 384);
    app.SpecialMaps_AddEntry(u"Home town"_qs, false, 50.2, 8.3, u"roadmap"_qs, 16, 11, 512, 512);
    app.SpecialMaps_AddEntry(u"Sweden"_qs, true, 63.0, 16.4, u"satellite"_qs, 32, 4, 192, 384);
    app.SpecialCache_AppendList(u"Night caches"_qs);
    settings.Settings_Set_Boolean(0, u"OwnDomainEnabled"_qs, true);
    settings.Settings_Set_String(0, u"OwnDomainPrefix"_qs, u"https://example.org/"_qs);
    settings.Settings_Set_String(0, u"DistanceUnit"_qs, u"kilometres"_qs);
}

} // namespace

TEST(EditorScreens, PagesWithTheirLists)
{
    EditorWindow t(everyList);
    // A large import: every find a row of the list page.
    const int n = 20000;
    someFinds(t.data, n, {u"Germany"_qs, u"Austria"_qs, u"Belgium"_qs, u"United States"_qs, u"Sweden"_qs});
    // Every 97th find, 207 of them, goes into list 1 with a comment, so the list page has ticked
    // rows spread through it.
    for (int i = 0; i < n; i += 97)
        t.app().SpecialCache_AppendEntry(1, i, u"by torch light"_qs);
    // The country rows are filled after the finds, giving one row for each of the five countries.
    t.window->fillSpecialCountries();
    t.window->resize(900, 640);
    t.window->show();
    auto* main = t.control<PagePanel>("PnlMain");
    auto* options = t.control<PagePanel>("PnlSectionControl");

    main->setValue(0);
    t.list("LbxHomePosition")->selectRow(1);
    keep(t.window.get(), "editors_page1_homes.png");
    EXPECT_EQ(t.list("LbxHomePosition")->rowCount(), 3);

    main->setValue(1);
    // The section panel's values 15, 16 and 13 are the pages saved as sections 19, 22 and 18.
    options->setValue(15);
    t.list("Lbx_19_MapList")->selectRow(0);
    keep(t.window.get(), "editors_section19_maps.png");
    options->setValue(16);
    keep(t.window.get(), "editors_section22_countries.png");
    EXPECT_EQ(t.list("LbxSpecialCountries")->rowCount(), 5);
    options->setValue(13);
    // Only the selection of list 1, which fills the list page with all the finds, is timed; the
    // time is printed, not checked.
    QElapsedTimer timer;
    timer.start();
    t.list("LbxSpecialCacheSelect")->selectRow(1);
    const qint64 fillMs = timer.elapsed();
    keep(t.window.get(), "editors_section18_lists.png");
    main->setValue(2);
    // Row 97 holds the second find in list 1.
    t.view("LbxSpecialCache")->selectRow(97);
    keep(t.window.get(), "editors_page3_list.png");
    EXPECT_EQ(t.view("LbxSpecialCache")->rowCount(), n);
    std::printf("list page of %d finds filled in %lld ms\n", n, static_cast<long long>(fillMs));
}
