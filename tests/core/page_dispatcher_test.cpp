#include "page/dispatcher.h"
#include "page/sectionregistry.h"
#include "page_testing.h"

namespace {

// Every generator of the table as a stub that records its call and writes one line.
struct DispatchFixture : PageFixture {
    SectionRegistry stubs;
    QStringList calls;

    DispatchFixture()
    {
        for (int n = 1; n <= 39; ++n) {
            const Page::SectionEntry* entry = Page::SectionTableEntry(n);
            if (!entry) {
                ADD_FAILURE() << "no table entry for section " << n;
                continue;
            }
            for (const char16_t* name : {entry->generator, entry->totalsGenerator}) {
                if (name)
                    addStub(QString::fromUtf16(name));
            }
        }
        for (const char* name : {"Section16_PersonalHeader", "Section17_PersonalFooter"})
            addStub(QLatin1String(name));
        page.registry = &stubs;
        for (int n = 1; n <= 39; ++n)
            settings().Settings_Set_Boolean(n, QStringLiteral("Enabled"), false);
    }

    void addStub(const QString& name)
    {
        auto record = [this](const QString& call) {
            calls << call;
            page.Statistic_AddLine(call);
        };
        stubs.add(name, [=](PageContext&) { record(name); });
        stubs.addIndexed(name, [=](PageContext&, int i) { record(name + u':' + numberText(i, 0)); });
        stubs.addPerCountry(name, [=](PageContext&, const QString& c) { record(name + u':' + c); });
    }
    void enable(std::initializer_list<int> sections)
    {
        for (int n : sections)
            settings().Settings_Set_Boolean(n, QStringLiteral("Enabled"), true);
    }
};

} // namespace

TEST(SectionDispatcher, NothingEnabledWritesNothing)
{
    DispatchFixture f;
    f.page.sectionOrder = SectionRegistry::defaultOrder();
    Page::Statistic_AddSections(f.page);
    EXPECT_EQ(f.buffer(), QString());
}

TEST(SectionDispatcher, OrderOfTheRows)
{
    DispatchFixture f;
    f.enable({2, 9, 16, 17, 1, 28, 11, 20});
    // Personal header and footer at their ends wherever their rows stand; the rows of
    // the headline and statistics header change nothing; numbers without a section are skipped.
    f.page.sectionOrder = {17, 9, 0, 1, 11, 40, 2, 28, -3, 20, 16};
    Page::Statistic_AddSections(f.page);
    EXPECT_EQ(f.calls, QStringList({u"Section16_PersonalHeader"_qs, u"Section09_OwnerList"_qs,
                                    u"Section02_FoundsYear"_qs, u"Section17_PersonalFooter"_qs}));
    EXPECT_EQ(pageLines(f.buffer()), f.calls);
}

TEST(SectionDispatcher, RepeatedSections)
{
    DispatchFixture f;
    f.page.sectionOrder = SectionRegistry::defaultOrder();
    f.addFinds(); // Germany, Austria, Germany
    f.app().SpecialCache_AppendList(QStringLiteral("B"));
    f.app().SpecialCache_AppendList(QStringLiteral("C"));
    f.app().SpecialCacheListEnabled[0] = true;
    f.app().SpecialCacheListEnabled[1] = false;
    f.app().SpecialCacheListEnabled[2] = true;
    f.enable({22});
    Page::Statistic_AddSections(f.page);
    EXPECT_EQ(f.calls, QStringList({u"Section22_SpecialCountries:Austria"_qs, u"Section22_SpecialCountries:Germany"_qs}));

    // Lists only with their section on; maps: none defined, none written.
    f.calls.clear();
    f.enable({18, 19});
    Page::Statistic_AddSections(f.page);
    EXPECT_EQ(f.calls.mid(0, 2), QStringList({u"Section18_SpecialCaches:0"_qs, u"Section18_SpecialCaches:2"_qs}));
    EXPECT_EQ(f.calls.size(), 4);

    f.calls.clear();
    f.app().SpecialMaps_AddEntry(QStringLiteral("m0"), false, 0, 0, QStringLiteral("roadmap"), 8, 10, 400, 300);
    f.app().SpecialMaps_AddEntry(QStringLiteral("m1"), true, 0, 0, QStringLiteral("roadmap"), 8, 10, 400, 300);
    f.enable({19});
    f.settings().Settings_Set_Boolean(18, QStringLiteral("Enabled"), false);
    f.settings().Settings_Set_Boolean(22, QStringLiteral("Enabled"), false);
    Page::Statistic_AddSections(f.page);
    EXPECT_EQ(f.calls, QStringList{u"Section19_SpecialMap:1"_qs});
}

TEST(SectionDispatcher, VariantsAndFileVersion)
{
    DispatchFixture f;
    f.page.sectionOrder = {23, 26, 31, 27};
    f.enable({23, 26, 31, 27});
    f.settings().Settings_Set_Boolean(23, QStringLiteral("ShowTotals"), true);
    f.settings().Settings_Set_Boolean(31, QStringLiteral("ShowTotals"), true);
    f.data.GPX_FileVersion = QStringLiteral("1.0");
    Page::Statistic_AddSections(f.page);
    EXPECT_EQ(f.calls, QStringList({u"Section23_MatrixDaysCached_WT"_qs, u"Section26_MatrixDaysPlaced"_qs,
                                    u"Section31_MatrixDaysPlacedDM_WT"_qs}));
    f.calls.clear();
    f.data.GPX_FileVersion = QStringLiteral("1.0.1");
    f.page.sectionOrder = {27};
    Page::Statistic_AddSections(f.page);
    EXPECT_EQ(f.calls, QStringList{u"Section27_CacheAttributes"_qs});
}

TEST(SectionDispatcher, EverySectionNamedAndMissingGeneratorsLeaveATrace)
{
    // The table names a generator for every section the dispatcher writes.
    int named = 0;
    for (int n = 1; n <= 39; ++n) {
        const Page::SectionEntry* entry = Page::SectionTableEntry(n);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->number, n);
        const bool elsewhere = n == 1 || n == 11 || n == 16 || n == 17 || n == 20 || n == 28;
        EXPECT_EQ(entry->kind == Page::SectionKind::None, elsewhere) << n;
        named += entry->generator ? 1 : 0;
        EXPECT_FALSE(Page::SectionTitle(n).isEmpty() && n != 11 && n != 20) << n;
    }
    EXPECT_EQ(named, 33);
    EXPECT_EQ(Page::SectionTableEntry(0), nullptr);
    EXPECT_EQ(Page::SectionTableEntry(40), nullptr);

    PageFixture f; // the standard generators, with the free sections enabled around a missing one
    SectionRegistry only;
    f.page.registry = &only;
    f.page.sectionOrder = {2, 18, 23};
    f.settings().Settings_Set_Boolean(2, QStringLiteral("Enabled"), true);
    f.settings().Settings_Set_Boolean(18, QStringLiteral("Enabled"), true);
    f.settings().Settings_Set_Boolean(23, QStringLiteral("Enabled"), true);
    f.settings().Settings_Set_Boolean(23, QStringLiteral("ShowTotals"), true);
    f.settings().Settings_Set_Boolean(16, QStringLiteral("Enabled"), false);
    f.settings().Settings_Set_Boolean(17, QStringLiteral("Enabled"), false);
    Page::Statistic_AddSections(f.page);
    EXPECT_EQ(pageLines(f.buffer()),
              QStringList({
                  u"<!-- Section 02 \"Yearly distribution\" skipped: its generator Section02_FoundsYear is not available -->"_qs,
                  u"<!-- Section 18 \"Cachelists (FTF...)\" skipped: its generator Section18_SpecialCaches is not available -->"_qs,
                  u"<!-- Section 23 \"Matrix: Days cached\" skipped: its generator Section23_MatrixDaysCached_WT is not available -->"_qs,
              }));
}

TEST(SectionDispatcher, StandardRegistryHasThePageOwnSections)
{
    const SectionRegistry& standard = SectionRegistry::standard();
    for (const char* name : {"Section16_PersonalHeader", "Section17_PersonalFooter", "Section25_FreeSection",
                             "Section28_StatisticsHeader", "Section29_FreeSection", "Section30_FreeSection",
                             "Section33_FileInclude", "Section34_FreeSection"})
        EXPECT_NE(standard.find(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(standard.find(QStringLiteral("Section99_Nothing")), nullptr);
}
