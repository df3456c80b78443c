#include "model/termination.h"
#include "page/generation.h"
#include "page/sectionregistry.h"
#include "page_testing.h"

#include <stdexcept>

namespace {

// A generation with every window and every step replaced by a recorder.
struct GenerationFixture : PageFixture {
    QStringList events;
    QStringList handedOver;
    Page::GenerationHooks hooks;
    Page::GenerationSteps steps;

    GenerationFixture()
    {
        addFinds();
        hooks.showStatus = [this] { events << u"show"_qs; };
        hooks.closeStatus = [this] { events << u"close"_qs; };
        hooks.setActionsEnabled = [this](bool on) { events << (on ? u"enable"_qs : u"disable"_qs); };
        hooks.fillSpecialCountries = [this] { events << u"countries"_qs; };
        hooks.handOver = [this](const LargeText::Utf8Text& text) {
            events << u"hand over"_qs;
            handedOver << text.toString();
        };
        steps.correctLogDates = [this](PageContext&) { events << u"log dates"_qs; };
        steps.analyze = [this](PageContext&) { events << u"analyse"_qs; };
        steps.calculate = [this](PageContext&) {
            events << u"calculate"_qs;
            clockNow += 50000.0;
        };
    }
    Page::GenerationResult run() { return Page::CreateStatistic(page, hooks, steps); }
};

} // namespace

TEST(Generation, AnalysesOncePerImportAndHandsOverThePage)
{
    GenerationFixture f;
    ASSERT_EQ(f.run().outcome, Page::GenerationOutcome::Done);
    EXPECT_EQ(f.events, QStringList({u"disable"_qs, u"show"_qs, u"log dates"_qs, u"analyse"_qs, u"countries"_qs,
                                     u"close"_qs, u"show"_qs, u"calculate"_qs, u"close"_qs, u"hand over"_qs,
                                     u"enable"_qs}));
    EXPECT_TRUE(f.data.GPX_ImportCalculated);
    ASSERT_EQ(f.handedOver.size(), 1);
    EXPECT_EQ(f.handedOver[0], f.buffer());
    const QStringList lines = pageLines(f.buffer());
    EXPECT_EQ(lines.first(), QStringLiteral("<style type='text/css'>"));
    EXPECT_EQ(lines.last(), QStringLiteral("</div></td></tr></table>"));
    EXPECT_FALSE(f.app().Flag_Busy);

    // The second generation skips the analysis but calculates again, on a fresh page.
    f.events.clear();
    ASSERT_EQ(f.run().outcome, Page::GenerationOutcome::Done);
    EXPECT_EQ(f.events, QStringList({u"disable"_qs, u"show"_qs, u"calculate"_qs, u"close"_qs, u"hand over"_qs,
                                     u"enable"_qs}));
    EXPECT_EQ(f.handedOver[1], f.buffer());
    EXPECT_EQ(f.handedOver[1], f.handedOver[0]);
}

TEST(Generation, TimeCoversTheImportReadingButNotTheAnalysis)
{
    GenerationFixture f;
    f.data.GenerationReadIn = 300000.0;
    f.steps.analyze = [&](PageContext&) { f.clockNow += 9000000.0; };
    ASSERT_EQ(f.run().outcome, Page::GenerationOutcome::Done);
    // 0.05 s of calculation and 0.3 s of reading.
    EXPECT_TRUE(f.buffer().contains(QLatin1String(" in 0.4 seconds with ")));
}

TEST(Generation, WithoutFindsItIsRefused)
{
    GenerationFixture f;
    f.data.CountFounds = 0;
    f.app().StatisticBuffer.assign(u"earlier page");
    const Page::GenerationResult result = f.run();
    EXPECT_EQ(result.outcome, Page::GenerationOutcome::NoFinds);
    EXPECT_EQ(f.prompt.messages, QStringList{Page::NoFindsMessage()});
    EXPECT_EQ(result.message, Page::NoFindsMessage());
    EXPECT_TRUE(f.events.isEmpty());
    EXPECT_FALSE(f.data.GPX_ImportCalculated);
    EXPECT_FALSE(f.app().Flag_Busy);
}

TEST(Generation, NoSecondGenerationInsideARunningOne)
{
    GenerationFixture f;
    Page::GenerationResult inner;
    bool tried = false;
    f.hooks.showStatus = [&] {
        // The event loop serviced while the window is up could start another one.
        if (!tried) {
            tried = true;
            inner = Page::CreateStatistic(f.page, f.hooks, f.steps);
        }
        f.events << u"show"_qs;
    };
    ASSERT_EQ(f.run().outcome, Page::GenerationOutcome::Done);
    EXPECT_EQ(inner.outcome, Page::GenerationOutcome::Busy);
    EXPECT_EQ(f.handedOver.size(), 1);
    EXPECT_TRUE(f.prompt.messages.isEmpty());

    // An import holding the flag keeps a generation out, too.
    f.app().Flag_Busy = true;
    f.events.clear();
    EXPECT_EQ(f.run().outcome, Page::GenerationOutcome::Busy);
    EXPECT_TRUE(f.events.isEmpty());
    EXPECT_TRUE(f.app().Flag_Busy);
}

TEST(Generation, AFailedStepRestoresTheWindowAndHandsOverNothing)
{
    {
        GenerationFixture f; // a section generator fails half way through the page
        SectionRegistry failing;
        failing.add(QStringLiteral("Section02_FoundsYear"), [](PageContext& page) {
            page.Statistic_AddLine(u"half a section");
            throw std::runtime_error("disk full");
        });
        f.page.registry = &failing;
        f.page.sectionOrder = {2};
        f.settings().Settings_Set_Boolean(2, QStringLiteral("Enabled"), true);
        const Page::GenerationResult result = f.run();
        EXPECT_EQ(result.outcome, Page::GenerationOutcome::Failed);
        EXPECT_TRUE(result.message.contains(QLatin1String("disk full")));
        EXPECT_EQ(f.events.mid(f.events.size() - 2), QStringList({u"close"_qs, u"enable"_qs}));
        EXPECT_EQ(f.events.count(u"show"_qs), f.events.count(u"close"_qs));
        EXPECT_TRUE(f.handedOver.isEmpty());
        EXPECT_EQ(f.buffer(), QString());
        EXPECT_EQ(f.prompt.messages, QStringList{result.message});
        EXPECT_FALSE(f.app().Flag_Busy);
    }
    {
        GenerationFixture f; // the analysis fails: it runs again next time
        f.steps.analyze = [](PageContext&) { throw std::bad_alloc(); };
        EXPECT_EQ(f.run().outcome, Page::GenerationOutcome::Failed);
        EXPECT_EQ(f.events, QStringList({u"disable"_qs, u"show"_qs, u"log dates"_qs, u"close"_qs, u"enable"_qs}));
        EXPECT_FALSE(f.data.GPX_ImportCalculated);
        EXPECT_TRUE(f.handedOver.isEmpty());
    }
}

// A termination request stops the generation at the next step: the steps' loops are
// not stopped in the middle, but no further step starts and no page is handed over.
TEST(Generation, ATerminationRequestStopsItBetweenItsSteps)
{
    struct ForgetRequest {
        ~ForgetRequest() { Termination::reset(); }
    } forget;
    enum class When { Before, InAnalysis, InPage };
    struct Case {
        const char* name;
        When when;
        QStringList events;
        bool analysed;
    };
    const Case cases[] = {
        {"before it starts (right after the import)", When::Before, {}, false},
        {"during the analysis", When::InAnalysis,
         {u"disable"_qs, u"show"_qs, u"log dates"_qs, u"analyse"_qs, u"countries"_qs, u"close"_qs, u"enable"_qs},
         true},
        {"during the page", When::InPage,
         {u"disable"_qs, u"show"_qs, u"log dates"_qs, u"analyse"_qs, u"countries"_qs, u"close"_qs, u"show"_qs,
          u"calculate"_qs, u"close"_qs, u"enable"_qs},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Termination::reset();
        GenerationFixture f;
        if (c.when == When::Before)
            Termination::request();
        const auto analyze = f.steps.analyze;
        f.steps.analyze = [&](PageContext& page) {
            analyze(page);
            if (c.when == When::InAnalysis)
                Termination::request();
        };
        const auto calculate = f.steps.calculate;
        f.steps.calculate = [&](PageContext& page) {
            calculate(page);
            if (c.when == When::InPage)
                Termination::request();
        };
        const Page::GenerationResult result = f.run();
        EXPECT_EQ(result.outcome, Page::GenerationOutcome::Ended);
        EXPECT_EQ(f.events, c.events);
        EXPECT_TRUE(f.handedOver.isEmpty());
        EXPECT_TRUE(f.prompt.messages.isEmpty());
        EXPECT_EQ(f.data.GPX_ImportCalculated, c.analysed);
        EXPECT_FALSE(f.app().Flag_Busy);
    }
}
