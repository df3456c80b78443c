#include "import/sectionfilter.h"
#include "import_test_support.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

using namespace Import;

TEST(ImportSectionFilter, VirtualAndLocationlessSwitches)
{
    StatisticsData data;
    // Finds: traditional, virtual type, virtual container, locationless (with a
    // virtual container: still only locationless).
    data.CountFounds = 4;
    data.ArrayFoundType = {0, 7, 0, 8};
    data.ArrayFoundContainer = {2, 0, 5, 5};

    struct Case {
        const char* virtualSwitch;      // nullptr: key absent
        const char* locationlessSwitch;
        bool expected[5];               // finds 0..3 and an index beyond the finds
    };
    const Case cases[] = {
        {"YES", "YES", {true, true, true, true, true}},
        {"NO", "YES", {true, false, false, true, true}},
        {"YES", "NO", {true, true, true, false, true}},
        {"NO", "NO", {true, false, false, false, true}},
        {nullptr, nullptr, {true, true, true, true, true}},
        {nullptr, "NO", {true, true, true, false, true}},
        {"", "1", {true, false, false, true, true}}, // an empty value is off, "1" is on
    };
    for (const Case& c : cases) {
        Settings settings;
        const int section = 13;
        if (c.virtualSwitch)
            settings.section(section).insert(QStringLiteral("IncludeVirtual"), QString::fromLatin1(c.virtualSwitch));
        if (c.locationlessSwitch)
            settings.section(section).insert(QStringLiteral("IncludeLocationless"),
                                             QString::fromLatin1(c.locationlessSwitch));
        for (quint32 i = 0; i < 5; ++i) {
            EXPECT_EQ(Check_VirtualLocationless(data, settings, i, section), c.expected[i])
                << (c.virtualSwitch ? c.virtualSwitch : "-") << "/"
                << (c.locationlessSwitch ? c.locationlessSwitch : "-") << " find " << i;
        }
        // Another section's switches do not apply.
        EXPECT_TRUE(Check_VirtualLocationless(data, settings, 1, 14));
    }
}
