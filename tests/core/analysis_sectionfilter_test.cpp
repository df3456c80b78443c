/*
 * Checks that SectionFilter, which reads a section's virtual and locationless switches once,
 * decides each find as Import::Check_VirtualLocationless does, over every pair of stored values
 * for the two keys. The five finds are a plain one, a virtual one, a container-5 traditional one
 * and two locationless ones. Spot checks afterwards pin down the rule itself.
 */
#include "analysis/passutil.h"
#include "analysis_fixture.h"
#include "import/sectionfilter.h"

#include <gtest/gtest.h>

using namespace Analysis;
using namespace AnalysisFixture;

// The passes read a section's switches once; they must decide every find exactly as
// the per-find test of the import does.
TEST(AnalysisSectionFilter, AgreesWithThePerFindTest)
{
    StatisticsData data;
    addFind(data, {.date = "2015-01-01"});
    addFind(data, {.date = "2015-01-01", .type = kVirtual});
    addFind(data, {.date = "2015-01-01", .type = kTraditional, .container = 5});
    addFind(data, {.date = "2015-01-01", .type = kLocationless});
    addFind(data, {.date = "2015-01-01", .type = kLocationless, .container = 5});
    // nullptr leaves the key out; the other values mix case, a digit and an empty string, so any
    // difference in how the two tests read a value would show.
    const char* values[] = {nullptr, "YES", "NO", "1", "", "yes"};
    for (const char* virtualValue : values) {
        for (const char* locationlessValue : values) {
            Settings settings;
            if (virtualValue)
                settings.section(13).insert(QStringLiteral("IncludeVirtual"), QString::fromLatin1(virtualValue));
            if (locationlessValue)
                settings.section(13).insert(QStringLiteral("IncludeLocationless"), QString::fromLatin1(locationlessValue));
            const SectionFilter filter(settings, 13);
            // The loop runs to CountFounds inclusive, one index past the last find, so the two
            // must also agree on an index that has no find.
            for (quint32 i = 0; i <= data.CountFounds; ++i) {
                SCOPED_TRACE(testing::Message() << (virtualValue ? virtualValue : "(none)") << " / "
                                                << (locationlessValue ? locationlessValue : "(none)") << " find " << i);
                EXPECT_EQ(filter.accepts(data, i), Import::Check_VirtualLocationless(data, settings, i, 13));
            }
        }
    }
    // Spot checks of the rule itself.
    Settings settings;
    setSwitches(settings, 13, false, true);
    const SectionFilter noVirtual(settings, 13);
    // With virtual finds off, the plain find stays, while the virtual find and the container-5
    // traditional find are both rejected.
    EXPECT_TRUE(noVirtual.accepts(data, 0));
    EXPECT_FALSE(noVirtual.accepts(data, 1));
    EXPECT_FALSE(noVirtual.accepts(data, 2));
    EXPECT_TRUE(noVirtual.accepts(data, 4)); // a locationless find is never virtual
    EXPECT_TRUE(SectionFilter(Settings(), 13).accepts(data, 1));
}
