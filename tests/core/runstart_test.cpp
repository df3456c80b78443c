// The start of a run: today's floor, the tables, the language and colour profile the
// settings name, and the section order from the stored positions.

#include "app/core/language.h"
#include "app/core/runstart.h"
#include "model/statisticsdata.h"
#include "page/sectionregistry.h"
#include "settings_testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct RunStartFixture {
    StartUp start;
    StatisticsData data;
    clLanguage language;
    ScriptedPrompt prompt;

    void run(const QDateTime& now = QDateTime(QDate(2024, 3, 5), QTime(14, 30)))
    {
        App::StartRun(start.app, start.settings, data, language, prompt, now);
    }
    void position(int section, qint64 p) { start.settings.Settings_Set_Integer(section, QStringLiteral("Position"), p); }
};

// The movable rows only: the three fixed rows first and the fixed last row are checked apart.
QVector<int> movable(const QVector<int>& order)
{
    return order.mid(3, order.size() - 4);
}

} // namespace

TEST(RunStart, TodayIsTheClockRaisedTo2017WithOneWarning)
{
    RunStartFixture f;
    f.run(QDateTime(QDate(2016, 12, 31), QTime(9, 15, 30)));
    EXPECT_EQ(f.data.DateToday, QDate(2017, 4, 16));
    EXPECT_EQ(f.data.MomentToday, QDateTime(QDate(2017, 4, 16), QTime(9, 15, 30))) << "the time of day stays";
    ASSERT_EQ(f.prompt.messages.size(), 1);
    EXPECT_TRUE(f.prompt.messages[0].startsWith(QStringLiteral("Warning: Please check your computers system date!")));

    RunStartFixture g;
    g.run(QDateTime(QDate(2017, 4, 16), QTime(0, 0, 1)));
    EXPECT_EQ(g.data.DateToday, QDate(2017, 4, 16));
    EXPECT_TRUE(g.prompt.messages.isEmpty());
}

TEST(RunStart, TablesNicknameAndColourProfile)
{
    RunStartFixture f;
    f.start.app.GCNickname = QStringLiteral("Earlier Import");
    f.start.app.SpecialColorProfile_AddProfile(QStringLiteral("Mine"));
    f.start.settings.Settings_Set_String(0, QStringLiteral("ColorProfile"), QStringLiteral("MINE"));
    f.run();
    EXPECT_EQ(f.data.CountryWorldLong.size(), 230);
    EXPECT_EQ(f.data.StateUSLong[1].isEmpty(), false);
    EXPECT_TRUE(f.start.app.GCNickname.isEmpty());
    EXPECT_EQ(f.start.app.SpecialColorProfileSelected, 2);
}

TEST(RunStart, SavedLanguageIsLoadedAndAnUnknownOneFallsBackToEnglish)
{
    QTemporaryDir program;
    const QString folder = LanguagesFolder(program.path());
    ASSERT_TRUE(QDir().mkpath(folder));
    writeBytes(folder + QStringLiteral("/a.cll"), "[LangMenu]Alpha\r\n[Year]Jahr A\r\n");
    writeBytes(folder + QStringLiteral("/b.cll"), "[LangMenu]Beta\r\n[Year]Jahr B\r\n");
    writeBytes(folder + QStringLiteral("/c.cll"), "[LangMenu]Gamma\r\n[Year]Jahr C\r\n");

    struct Case {
        const char* saved;
        bool withFiles;
        const char* selected;
        const char* year;
    };
    const Case cases[] = {
        {"beta", true, "Beta", "Jahr B"},
        {"EN - English", true, "EN - English", "Year"},
        {"Klingon", true, "EN - English", "Year"}, // no file has the name
        {"Gamma", true, "EN - English", "Year"},   // its file has gone since the scan
        {"Beta", false, "EN - English", "Year"},   // no language files at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        RunStartFixture f;
        Languages_Init(f.language, c.withFiles ? program.path() : QString());
        f.start.settings.Settings_Set_String(0, QStringLiteral("Language"), QLatin1String(c.saved));
        if (QLatin1String(c.saved) == QLatin1String("Gamma")) {
            ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/c.cll")));
        }
        f.run();
        EXPECT_EQ(f.start.settings.Settings_Get_String(0, QStringLiteral("Language")), QLatin1String(c.selected));
        EXPECT_EQ(LanguageQuery(f.language, QStringLiteral("Year")), QLatin1String(c.year));
    }
}

TEST(RunStart, SectionOrderFollowsTheStoredPositions)
{
    RunStartFixture fresh;
    fresh.run();
    const QVector<int> order = fresh.data.SectionOrder;
    ASSERT_EQ(order.size(), 37);
    EXPECT_EQ(order.mid(0, 3), QVector<int>({28, 1, 16}));
    EXPECT_EQ(order.last(), 17);
    EXPECT_FALSE(order.contains(11) || order.contains(20));
    EXPECT_EQ(movable(order).last(), 32) << "no positions: section 32 (key 21) after the others (key 0)";
    EXPECT_EQ(movable(order).first(), 2);
    EXPECT_EQ(order, SectionRegistry::defaultOrder());

    // Positions of an earlier close, none for 32: 32 comes first of the movable rows.
    RunStartFixture earlier;
    const QVector<int> stored = movable(fresh.data.SectionOrder);
    for (qsizetype i = 0; i < stored.size(); ++i)
        earlier.position(stored[i], 3 + i);
    earlier.position(37, 2); // moved to row 2 before, still a movable section
    earlier.position(32, 0);
    earlier.run();
    EXPECT_EQ(movable(earlier.data.SectionOrder)[0], 32);
    EXPECT_EQ(movable(earlier.data.SectionOrder)[1], 37);

    // 5 for section 2 and 4 for section 3; 250, -5 and 140 share key 200 behind 139.
    RunStartFixture moved;
    moved.position(2, 5);
    moved.position(3, 4);
    moved.position(4, 250);
    moved.position(5, -5);
    moved.position(6, 140);
    moved.position(7, 139);
    moved.position(9, 141);
    moved.position(28, 30); // fixed rows keep their places whatever they store
    moved.run();
    // 25 sections without a position first, then the keys 21, 64, 65, 199, 200 (by number) and 201.
    const QVector<int> tail = movable(moved.data.SectionOrder).mid(25);
    EXPECT_EQ(tail, QVector<int>({32, 3, 2, 7, 4, 5, 6, 9}));
    EXPECT_EQ(moved.data.SectionOrder.mid(0, 3), QVector<int>({28, 1, 16}));
}

TEST(RunStart, StoredAttributeChoiceTakesEffect)
{
    RunStartFixture f;
    f.data.ArrayFoundAttributesOn.fill(true);
    f.start.settings.Settings_Set_String(27, QStringLiteral("AttributesOn"), QStringLiteral("X-X"));
    f.run();
    QList<int> chosen;
    for (int i = 0; i < kAttributeSlots; ++i) {
        if (f.data.ArrayFoundAttributesOn[size_t(i)])
            chosen << i;
    }
    // Index 66 is not one the setting names; it keeps what it held.
    EXPECT_EQ(chosen, QList<int>({0, 2, 66}));
}
