/*
 * Checks the mapping between the cache type and container texts of a finds file and their small
 * numeric codes, and the display name of each type code. Matching is expected to ignore letter
 * case but to need the whole text, untrimmed; any unmatched text maps to code 0, and a code with
 * no entry gives an empty display text.
 */
#include "import/cachecodes.h"

#include <gtest/gtest.h>

using namespace Import;

TEST(ImportCacheCodes, TypeTextsMapToCodesAndDisplayNames)
{
    struct Case {
        const char* text;
        bool lostAndFound;
        int code;
        const char* display;
    };
    // The lostAndFound flag turns only an Event Cache into 13; a Mystery Cache with the flag stays
    // 5, and the Lost and Found text gives 13 either way.
    const Case cases[] = {
        {"Traditional Cache", false, 0, "Traditional"},
        {"Multi-cache", false, 1, "Multi"},
        {"Letterbox Hybrid", false, 2, "Letterbox"},
        {"Event Cache", false, 3, "Event"},
        {"Event Cache", true, 13, "Lost and Found"},
        {"Lost and Found Event Cache", false, 13, "Lost and Found"},
        {"Lost and Found Event Cache", true, 13, "Lost and Found"},
        {"Earthcache", false, 4, "Earth"},
        {"Unknown Cache", false, 5, "Mystery"},
        {"Mystery Cache", true, 5, "Mystery"},
        {"Webcam Cache", false, 6, "Webcam"},
        {"Virtual Cache", false, 7, "Virtual"},
        {"Locationless (Reverse) Cache", false, 8, "Locationless"},
        {"Mega-Event Cache", false, 9, "MegaEvent"},
        {"Cache In Trash Out Event", false, 10, "CITO"},
        {"Wherigo Cache", false, 11, "Wherigo"},
        {"GPS Adventures Exhibit", false, 12, "GPS Adventures Exhibit"},
        {"Project APE Cache", false, 14, "Project APE Cache"},
        {"Giga-Event Cache", false, 15, "GigaEvent"},
        {"Lab Cache", false, 16, "Lab"},
        {"Lab-Cache", false, 16, "Lab"},
        {"multi-CACHE", false, 1, "Multi"},        // letter case is ignored
        {"", false, 0, "Traditional"},               // empty
        {"Community Celebration Event", false, 0, "Traditional"}, // unknown newer type
        {" Multi-cache", false, 0, "Traditional"},  // not trimmed: no match
        {"Multi-cache ", false, 0, "Traditional"},
        {"Event", false, 0, "Traditional"},         // no prefix match
    };
    for (const Case& c : cases) {
        const quint8 code = Get_CacheType(QString::fromUtf8(c.text), c.lostAndFound);
        EXPECT_EQ(code, c.code) << c.text;
        EXPECT_EQ(Get_CacheTypeDisplay(code), QString::fromUtf8(c.display)) << c.text;
    }
    // 17, one past the highest code listed above, and 255, the top of quint8, both give an empty
    // name.
    EXPECT_EQ(Get_CacheTypeDisplay(17), QString());
    EXPECT_EQ(Get_CacheTypeDisplay(255), QString());
}

TEST(ImportCacheCodes, ContainerTextsRoundTrip)
{
    const char* names[] = {"", "Micro", "Small", "Regular", "Large", "Virtual", "Not chosen", "Other"};
    // Codes 0 to 7 are checked text by code; code 0 is only turned into its empty text here, and
    // parsing an empty text is checked on its own below.
    for (int code = 0; code < 8; ++code) {
        EXPECT_EQ(Get_CacheContainerStr(quint8(code)), QString::fromUtf8(names[code]));
        if (code > 0) {
            EXPECT_EQ(Get_CacheContainer(QString::fromUtf8(names[code])), code);
        }
    }
    EXPECT_EQ(Get_CacheContainer(u"not CHOSEN"), 6);
    EXPECT_EQ(Get_CacheContainer(u""), 0);
    EXPECT_EQ(Get_CacheContainer(u"Unknown"), 0);
    EXPECT_EQ(Get_CacheContainer(u" Small"), 0);
    EXPECT_EQ(Get_CacheContainerStr(8), QString());
}
