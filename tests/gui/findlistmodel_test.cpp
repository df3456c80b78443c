// Page 3's list of finds as a table model: which rows a fill gives under the filter,
// what ticks and comments do to the chosen list and to the rows, the texts of the
// cells, and which signals a fill and a tick send to the view.

#include "windows/main/findlistmodel.h"

#include "analysis/findqueries.h"
#include "editors_testing.h"

#include <gtest/gtest.h>

using MainWindow::FindListModel;

namespace {

// Twelve finds as someFinds makes them (difficulty 2 + i % 9, terrain 3, names
// "Cache <i>", logs "Log <i>"), finds 2 and 9 of archived caches; list 1 "Trip"
// holds finds 1, 4 and 6 with the comments x, y and z; list 0 has no entries.
struct Page3 {
    StartUp s;
    StatisticsData data;
    FindListModel model;
    qint64 chosen = 1;

    explicit Page3(int finds = 12) : model(data, s.app, {u"Log Nr."_qs, u"Date found"_qs})
    {
        if (finds > 0)
            someFinds(data, finds);
        for (int i : {2, 9})
            if (i < finds)
                data.ArrayFoundArchived[i] = true;
        Analysis::FilterReset(data);
        const qint64 trip = s.app.SpecialCache_AppendList(u"Trip"_qs);
        s.app.SpecialCache_AppendEntry(trip, 1, u"x"_qs);
        s.app.SpecialCache_AppendEntry(trip, 4, u"y"_qs);
        s.app.SpecialCache_AppendEntry(trip, 6, u"z"_qs);
        model.chosenList = [this] { return chosen; };
    }
    // Each row as its number, "+" when ticked, and ":comment" when it has one.
    QString rows() const
    {
        QStringList out;
        for (int r = 0; r < model.rowCount(); ++r) {
            QString row = model.index(r, FindListModel::Number).data().toString();
            if (model.index(r, FindListModel::Number).data(Qt::CheckStateRole).toInt() == Qt::Checked)
                row += u'+';
            const QString comment = model.index(r, FindListModel::Comment).data().toString();
            if (!comment.isEmpty())
                row += u':' + comment;
            out << row;
        }
        return out.join(u' ');
    }
    // The entries of a list as "find:comment".
    QString entries(qint64 list) const
    {
        QStringList out;
        for (qint64 k = 0; k < s.app.SpecialCacheCount[list]; ++k)
            out << QString::number(s.app.SpecialCacheIndex[list][k]) + u':' + s.app.SpecialCacheText[list][k];
        return out.join(u' ');
    }
};

// What the user does on the page: tick or untick a row's box, type a comment into a
// row, have the page refilled (after changing the filter), or choose no list.
struct Step {
    enum Kind { Tick, Untick, Comment, Refill, ChooseNone } kind;
    int row = 0;
    const char* text = "";
    std::function<void(StatisticsData&)> filter = {};
};

} // namespace

TEST(FindListModel, RowsTicksAndCommentsUnderTheFilter)
{
    using F = std::function<void(StatisticsData&)>;
    const F neutral = [](StatisticsData&) {};
    const char* const all = "01 02+:x 03 04 05+:y 06 07+:z 08 09 10 11 12";
    const struct Case {
        const char* name;
        F filter;
        qint64 list;
        std::vector<Step> steps;
        const char* rows;
        const char* entries; // of list 1
        int finds = 12;
    } cases[] = {
        {"neutral filter: every find", neutral, 1, {}, all, "1:x 4:y 6:z"},
        {"a tick appends the find with the comment typed into its row", neutral, 1,
         {{Step::Comment, 2, "new"}, {Step::Tick, 2}}, "01 02+:x 03+:new 04 05+:y 06 07+:z 08 09 10 11 12",
         "1:x 4:y 6:z 2:new"},
        {"an untick removes the entry; the comment stays in the row", neutral, 1, {{Step::Untick, 4}},
         "01 02+:x 03 04 05:y 06 07+:z 08 09 10 11 12", "1:x 6:z"},
        {"ticked again, the find goes to the end with its comment", neutral, 1,
         {{Step::Untick, 4}, {Step::Tick, 4}}, all, "1:x 6:z 4:y"},
        {"a comment typed into a ticked row replaces the stored one", neutral, 1, {{Step::Comment, 6, "zz"}},
         "01 02+:x 03 04 05+:y 06 07+:zz 08 09 10 11 12", "1:x 4:y 6:zz"},
        {"ticking a ticked row adds no second entry", neutral, 1, {{Step::Tick, 1}}, all, "1:x 4:y 6:z"},
        {"only selected", [](StatisticsData& d) { d.FilterSettings[0] = 2; }, 1, {}, "02+:x 05+:y 07+:z",
         "1:x 4:y 6:z"},
        {"only selected: an unticked row stays until the next fill",
         [](StatisticsData& d) { d.FilterSettings[0] = 2; }, 1, {{Step::Untick, 1}}, "02+:x 05:y 07+:z", "1:x 6:z"},
        {"only selected: the next fill drops it", [](StatisticsData& d) { d.FilterSettings[0] = 2; }, 1,
         {{Step::Untick, 1}, {Step::Refill}}, "02+:x 07+:z", "1:x 6:z"},
        {"only unselected, a tick stays in view", [](StatisticsData& d) { d.FilterSettings[0] = 1; }, 1,
         {{Step::Tick, 0}}, "01+ 03 04 06 08 09 10 11 12", "1:x 4:y 6:z 0:"},
        {"only active caches", [](StatisticsData& d) { d.FilterSettings[1] = 1; }, 1, {},
         "01 02+:x 04 05+:y 06 07+:z 08 09 11 12", "1:x 4:y 6:z"},
        {"only archived caches", [](StatisticsData& d) { d.FilterSettings[1] = 2; }, 1, {}, "03 10", "1:x 4:y 6:z"},
        {"difficulty 1 to 1.5", [](StatisticsData& d) { d.FilterSettings[3] = 1; d.FilterDifficultyTo = 3; }, 1, {},
         "01 02+:x 10 11", "1:x 4:y 6:z"},
        {"difficulty range off: its bounds do nothing", [](StatisticsData& d) { d.FilterDifficultyTo = 3; }, 1, {},
         all, "1:x 4:y 6:z"},
        {"terrain from 2 (every find has 1.5)",
         [](StatisticsData& d) { d.FilterSettings[2] = 1; d.FilterTerrainFrom = 4; }, 1, {}, "", "1:x 4:y 6:z"},
        {"terrain From above To", [](StatisticsData& d) {
             d.FilterSettings[2] = 1;
             d.FilterTerrainFrom = 6;
             d.FilterTerrainTo = 2;
         },
         1, {}, "", "1:x 4:y 6:z"},
        {"cache name, letter case ignored", [](StatisticsData& d) { d.FilterCacheName = u"CACHE 1"_qs; }, 1, {},
         "02+:x 11 12", "1:x 4:y 6:z"},
        {"log text, letter case ignored", [](StatisticsData& d) { d.FilterLogText = u"lOG 1"_qs; }, 1, {},
         "02+:x 11 12", "1:x 4:y 6:z"},
        {"a filter change refills; a fill forgets comments that wait for a tick", neutral, 1,
         {{Step::Comment, 0, "wait"},
          {Step::Refill, 0, "", [](StatisticsData& d) { d.FilterCacheName = u"cache 1"_qs; }},
          {Step::Refill, 0, "", [](StatisticsData& d) { d.FilterCacheName.clear(); }}},
         all, "1:x 4:y 6:z"},
        {"no list chosen: no rows", neutral, -1, {}, "", "1:x 4:y 6:z"},
        {"a list that does not exist: no rows", neutral, 7, {}, "", "1:x 4:y 6:z"},
        {"no list chosen any more: ticks and comments change nothing", neutral, 1,
         {{Step::ChooseNone}, {Step::Tick, 0}, {Step::Untick, 1}, {Step::Comment, 4, "lost"}}, all, "1:x 4:y 6:z"},
        {"only selected of a list without entries", [](StatisticsData& d) { d.FilterSettings[0] = 2; }, 0, {}, "",
         "1:x 4:y 6:z"},
        {"before the first import", neutral, 1, {{Step::Tick, 0}}, "", "1:x 4:y 6:z", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Page3 p(c.finds);
        c.filter(p.data);
        p.chosen = c.list;
        p.model.fill(c.list);
        for (const Step& step : c.steps) {
            const QModelIndex box = p.model.index(step.row, FindListModel::Number);
            switch (step.kind) {
            case Step::Tick:
            case Step::Untick:
                p.model.setData(box, step.kind == Step::Tick ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
                break;
            case Step::Comment:
                p.model.setData(p.model.index(step.row, FindListModel::Comment), QString::fromUtf8(step.text));
                break;
            case Step::Refill:
                if (step.filter)
                    step.filter(p.data);
                p.model.fill(p.chosen);
                break;
            case Step::ChooseNone:
                p.chosen = -1;
                break;
            }
        }
        EXPECT_EQ(p.rows(), QString::fromUtf8(c.rows));
        EXPECT_EQ(p.entries(1), QString::fromUtf8(c.entries));
        EXPECT_EQ(p.entries(0), QString()) << "other lists untouched";
    }
}

TEST(FindListModel, CellsOfARow)
{
    Page3 p;
    p.model.fill(1);
    const auto cells = [&p](int row) {
        QStringList out;
        for (int c = 0; c < p.model.columnCount(); ++c)
            out << p.model.index(row, c).data().toString();
        return out;
    };
    EXPECT_EQ(cells(4), QStringList({u"05"_qs, u"2015-03-14"_qs, u"GC4"_qs, u"1"_qs, u"Cache 4"_qs, u"3"_qs,
                                     u"1.5"_qs, u"   40 km"_qs, u"y"_qs}));
    EXPECT_EQ(p.model.index(6, FindListModel::Finds).data().toString(), u"2"_qs) << "GC0 twice among the finds";
    EXPECT_EQ(p.model.index(0, FindListModel::Finds).data().toString(), u"2"_qs);
    EXPECT_EQ(p.model.index(11, FindListModel::Distance).data().toString(), u"n/a"_qs) << "no home";
    EXPECT_EQ(p.model.index(1, FindListModel::Difficulty).data().toString(), u"1.5"_qs);
    // The code cell carries the find index: the row's number minus one.
    for (int r = 0; r < p.model.rowCount(); ++r)
        EXPECT_EQ(p.model.index(r, FindListModel::Code).data(Qt::UserRole).toLongLong() + 1,
                  p.model.index(r, FindListModel::Number).data().toLongLong());
    EXPECT_EQ(p.model.findOf(3), 3);
    EXPECT_EQ(p.model.findOf(12), -1);

    // Distances are labelled with the unit they were computed in, whatever the
    // setting says now; the next fill takes the unit of the next calculation.
    p.data.DistanceInKilometres = false;
    EXPECT_EQ(p.model.index(4, FindListModel::Distance).data().toString(), u"   40 km"_qs) << "until the next fill";
    p.model.fill(1);
    EXPECT_EQ(p.model.index(4, FindListModel::Distance).data().toString(), u"   40 mi"_qs);

    // Only the box and the comment are the user's; the headings are the window's.
    EXPECT_TRUE(p.model.flags(p.model.index(0, FindListModel::Number)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(p.model.flags(p.model.index(0, FindListModel::Number)) & Qt::ItemIsEditable);
    EXPECT_TRUE(p.model.flags(p.model.index(0, FindListModel::Comment)) & Qt::ItemIsEditable);
    EXPECT_FALSE(p.model.flags(p.model.index(0, FindListModel::Name)) & Qt::ItemIsEditable);
    EXPECT_EQ(p.model.headerData(1, Qt::Horizontal).toString(), u"Date found"_qs);
    EXPECT_FALSE(p.model.index(0, FindListModel::Name).data(Qt::CheckStateRole).isValid()) << "one box per row";

    Page3 hundred(100);
    hundred.model.fill(1);
    EXPECT_EQ(hundred.model.index(0, 0).data().toString(), u"001"_qs);
    EXPECT_EQ(hundred.model.index(99, 0).data().toString(), u"100"_qs);
}

TEST(FindListModel, AFillIsOneResetAndATickOneRow)
{
    Page3 p;
    int resets = 0, inserted = 0;
    QList<std::pair<QModelIndex, QModelIndex>> changed;
    QList<qint64> entries;
    QObject::connect(&p.model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&p.model, &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
    QObject::connect(&p.model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex& to) { changed.append({from, to}); });
    QObject::connect(&p.model, &FindListModel::entriesChanged, [&](qint64 list) { entries.append(list); });
    p.model.fill(1);
    p.data.FilterCacheName = u"cache 1"_qs;
    p.model.fill(1);
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(inserted, 0);
    EXPECT_TRUE(changed.isEmpty());

    ASSERT_TRUE(p.model.setData(p.model.index(1, 0), Qt::Checked, Qt::CheckStateRole)); // find 10
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).first, p.model.index(1, 0));
    EXPECT_EQ(changed.at(0).second, p.model.index(1, FindListModel::Comment));
    EXPECT_EQ(entries, QList<qint64>({1}));
    EXPECT_EQ(resets, 2) << "a tick refills nothing";

    // Refused: the same tick again, and any change with no list chosen.
    EXPECT_FALSE(p.model.setData(p.model.index(1, 0), Qt::Checked, Qt::CheckStateRole));
    p.chosen = -1;
    EXPECT_FALSE(p.model.setData(p.model.index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(p.model.setData(p.model.index(1, FindListModel::Comment), u"lost"_qs));
    EXPECT_FALSE(p.model.setData(p.model.index(1, FindListModel::Name), u"renamed"_qs));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(entries.size(), 1);
}
