// The list filter window over the filter held with the finds: opening mirrors the
// filter without a refill, every control stores its part and refills, "Reset all
// filters" keeps the ranges, and every way of closing reports the close.
// With CACHELEDGER_SCREENSHOT_DIR set, the window is kept there as listfilter.png.

#include "windows/filter/wndlistfilter.h"

#include "analysis/findqueries.h"
#include "model/statisticsdata.h"
#include "shell_harness.h"
#include "windows/pagepanel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

struct Filter {
    StatisticsData data;
    int refills = 0;
    int closes = 0;
    std::unique_ptr<WndListFilter> w;

    Filter() { Analysis::FilterReset(data); }
    WndListFilter& open()
    {
        w = std::make_unique<WndListFilter>(data, WndListFilter::Services{[this] { ++refills; }, [this] { ++closes; }});
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        return *w;
    }
    QComboBox* popup(const char* name) const { return w->control<QComboBox>(name); }
    QLineEdit* field(const char* name) const { return w->control<QLineEdit>(name); }
};

const char* const kSets[] = {"RbtSelection", "RbtArchived", "RbtTerrain", "RbtDifficulty"};

} // namespace

TEST(ListFilter, OpensOnTheResetFilterAndStoresNothing)
{
    Filter f;
    WndListFilter& w = f.open();
    EXPECT_EQ(w.windowTitle(), u"Adjust filters for selection lists"_qs);
    EXPECT_EQ(w.size(), QSize(430, 400));
    EXPECT_TRUE(f.data.FlagWndFilterOpen);
    for (const char* set : kSets) {
        ASSERT_NE(w.member(set, 0), nullptr) << set;
        EXPECT_TRUE(w.member(set, 0)->isChecked()) << set;
        EXPECT_EQ(w.member(set, 0)->text(), u"No filter"_qs);
        EXPECT_TRUE(w.member(set, 0)->font().bold());
        EXPECT_FALSE(w.member(set, 1)->font().bold());
    }
    EXPECT_EQ(w.member("RbtArchived", 1)->text(), u"Only active caches"_qs);
    EXPECT_EQ(w.member("RbtDifficulty", 1)->text(), u"Only values from-to:"_qs);
    EXPECT_EQ(w.member("RbtTerrain", 2), nullptr);
    for (const char* name : {"PumTerrFrom", "PumDiffFrom"})
        EXPECT_EQ(f.popup(name)->currentText(), u"1"_qs);
    for (const char* name : {"PumTerrTo", "PumDiffTo"})
        EXPECT_EQ(f.popup(name)->currentText(), u"5"_qs);
    EXPECT_EQ(f.popup("PumTerrTo")->count(), 9);
    EXPECT_TRUE(f.field("EdfLogText")->text().isEmpty());
    EXPECT_TRUE(f.field("EdfCacheName")->text().isEmpty());
    EXPECT_EQ(f.refills, 0);
    EXPECT_FALSE(Analysis::FilterIsActive(f.data));
}

TEST(ListFilter, ReopeningShowsTheFilterAsLeftWithoutARefill)
{
    Filter f;
    f.data.FilterSettings = {2, 1, 1, 0};
    f.data.FilterTerrainFrom = 8;
    f.data.FilterTerrainTo = 4; // above the upper bound, as the user left it
    f.data.FilterDifficultyFrom = 3;
    f.data.FilterCacheName = u" cave "_qs;
    f.data.FilterLogText = u"FTF"_qs;
    const StatisticsData before = f.data;
    WndListFilter& w = f.open();
    EXPECT_TRUE(w.member("RbtSelection", 2)->isChecked());
    EXPECT_TRUE(w.member("RbtArchived", 1)->isChecked());
    EXPECT_TRUE(w.member("RbtTerrain", 1)->isChecked());
    EXPECT_TRUE(w.member("RbtDifficulty", 0)->isChecked());
    EXPECT_EQ(f.popup("PumTerrFrom")->currentText(), u"4"_qs);
    EXPECT_EQ(f.popup("PumTerrTo")->currentText(), u"2"_qs);
    EXPECT_EQ(f.popup("PumDiffFrom")->currentText(), u"1.5"_qs);
    EXPECT_EQ(f.popup("PumDiffTo")->currentText(), u"5"_qs);
    EXPECT_EQ(f.field("EdfCacheName")->text(), u" cave "_qs);
    EXPECT_EQ(f.field("EdfLogText")->text(), u"FTF"_qs);
    EXPECT_EQ(f.refills, 0);
    EXPECT_EQ(f.data.FilterSettings, before.FilterSettings);
    EXPECT_EQ(f.data.FilterTerrainFrom, 8);
    EXPECT_EQ(f.data.FilterTerrainTo, 4);
    EXPECT_EQ(f.data.FilterCacheName, u" cave "_qs);

    const QString dir = qEnvironmentVariable("CACHELEDGER_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        w.grab().save(QDir(dir).filePath(QStringLiteral("listfilter.png")));
}

TEST(ListFilter, EveryRadioMemberStoresItsIndexAndRefills)
{
    const int members[] = {3, 3, 2, 2};
    for (int element = 0; element < 4; ++element) {
        for (int index = 1; index < members[element]; ++index) {
            Filter f;
            WndListFilter& w = f.open();
            w.member(kSets[element], index)->click();
            for (int other = 0; other < 4; ++other)
                EXPECT_EQ(f.data.FilterSettings[other], other == element ? index : 0) << kSets[element] << index;
            EXPECT_EQ(f.refills, 1);
            EXPECT_TRUE(w.member(kSets[(element + 1) % 4], 0)->isChecked()) << "the other sets keep their choice";
        }
    }
}

TEST(ListFilter, RangesRefillOnlyWhileTheirSwitchIsOn)
{
    const struct {
        const char* from;
        const char* to;
        const char* set;
        quint8 StatisticsData::*fromBound;
        quint8 StatisticsData::*toBound;
    } ranges[] = {{"PumTerrFrom", "PumTerrTo", "RbtTerrain", &StatisticsData::FilterTerrainFrom,
                   &StatisticsData::FilterTerrainTo},
                  {"PumDiffFrom", "PumDiffTo", "RbtDifficulty", &StatisticsData::FilterDifficultyFrom,
                   &StatisticsData::FilterDifficultyTo}};
    for (const auto& r : ranges) {
        Filter f;
        WndListFilter& w = f.open();
        f.popup(r.from)->setCurrentIndex(6); // "4"
        EXPECT_EQ(f.data.*r.fromBound, 8);
        EXPECT_EQ(f.refills, 0) << "stored, but the switch is off";
        w.member(r.set, 1)->click();
        EXPECT_EQ(f.refills, 1);
        f.popup(r.to)->setCurrentIndex(2); // "2": below the lower bound, kept as chosen
        EXPECT_EQ(f.data.*r.toBound, 4);
        EXPECT_EQ(f.data.*r.fromBound, 8);
        EXPECT_EQ(f.popup(r.from)->currentIndex(), 6);
        EXPECT_EQ(f.refills, 2);
    }
}

TEST(ListFilter, TextsAreStoredAsTypedAndRefillOnEveryKeystroke)
{
    const struct {
        const char* field;
        QString StatisticsData::*text;
    } fields[] = {{"EdfCacheName", &StatisticsData::FilterCacheName}, {"EdfLogText", &StatisticsData::FilterLogText}};
    for (const auto& t : fields) {
        Filter f;
        f.open();
        QLineEdit* field = f.field(t.field);
        field->setFocus();
        for (const char* typed : {" ", " C", " Ca"})
            field->setText(QString::fromLatin1(typed));
        EXPECT_EQ(f.data.*t.text, u" Ca"_qs);
        EXPECT_EQ(f.refills, 3);
        field->clear();
        EXPECT_TRUE((f.data.*t.text).isEmpty());
        EXPECT_EQ(f.refills, 4);
    }
}

TEST(ListFilter, ResetAllFiltersKeepsTheRanges)
{
    Filter f;
    WndListFilter& w = f.open();
    w.member("RbtTerrain", 1)->click();
    w.member("RbtDifficulty", 1)->click();
    w.member("RbtSelection", 2)->click();
    f.popup("PumTerrFrom")->setCurrentIndex(4);
    f.field("EdfLogText")->setText(u"ftf"_qs);
    f.refills = 0;
    w.control<QPushButton>("BtnAllFiltersOff")->click();
    EXPECT_EQ(f.data.FilterSettings, (std::array<quint8, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(f.data.FilterLogText.isEmpty());
    EXPECT_FALSE(Analysis::FilterIsActive(f.data));
    EXPECT_EQ(f.data.FilterTerrainFrom, 6);
    EXPECT_EQ(f.popup("PumTerrFrom")->currentIndex(), 4);
    EXPECT_EQ(f.refills, 4) << "three switches and one text changed";
    for (const char* set : kSets)
        EXPECT_TRUE(w.member(set, 0)->isChecked());
    w.member("RbtTerrain", 1)->click();
    EXPECT_EQ(f.data.FilterTerrainFrom, 6) << "the earlier range comes back";
}

TEST(ListFilter, EveryWayOfClosingReportsTheClose)
{
    const char* const ways[] = {"Close button", "window close box", "closed from the main window"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        Filter f;
        WndListFilter& w = f.open();
        w.show();
        if (way == ways[0])
            w.control<QPushButton>("BtnClose")->click();
        else if (way == ways[1]) {
            QCloseEvent box;
            QApplication::sendEvent(&w, &box);
        } else
            w.close();
        EXPECT_TRUE(w.isClosed());
        EXPECT_FALSE(f.data.FlagWndFilterOpen);
        EXPECT_EQ(f.closes, 1);
        EXPECT_EQ(f.refills, 0);
    }
}

TEST(ListFilter, TheMainWindowOpensItAndLeavingPage3ClosesIt)
{
    Shell shell;
    shell.prompt.answers = {false}; // no older settings file to take over
    Application& app = *shell.app;
    app.Event_Open();
    auto* pages = app.mainWindow()->control<PagePanel>("PnlMain");
    ASSERT_NE(pages, nullptr);
    for (int leaveTo : {0, 1}) {
        pages->setValue(2);
        app.ShowListFilter();
        WndListFilter* filter = app.listFilterWindow();
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(filter->parentWidget(), app.mainWindow());
        EXPECT_TRUE(app.data().FlagWndFilterOpen);
        app.ShowListFilter();
        EXPECT_EQ(app.listFilterWindow(), filter) << "one instance";
        pages->setValue(leaveTo);
        EXPECT_TRUE(filter->isClosed()) << leaveTo;
        EXPECT_FALSE(app.data().FlagWndFilterOpen);
        EXPECT_EQ(app.listFilterWindow(), nullptr);
    }
}
