// The caption cell that opens each row of the text statistics (section 15).

#include "sections/textstatistics.h"
#include "sections_testing.h"

using namespace Sections;

TEST(SectionTextCaption, OneLineOpeningTheValueCell)
{
    SectionFixture f;
    // A translated caption keeps its markup.
    f.language.Add_DefaultString(QStringLiteral("Sec70MostDayL"), QStringLiteral("<b>Most</b> & best day:"));
    const QString html = f.write([](PageContext& page) { Section15_LeftColumn(page, QStringLiteral("Sec70MostDayL")); });
    EXPECT_EQ(html, QStringLiteral("<tr><td style='text-align: right; background: #a0a0c0; color: #000000;'>"
                                   "<b>Most</b> & best day:&nbsp;</td>"
                                   "<td style='background: #d0d0e0; color: #000000;'>&nbsp;\r\n"));
    EXPECT_EQ(f.page.LanguageBuffer(), QStringLiteral("<b>Most</b> & best day:"));

    // Another profile changes the four colours; a key without text still writes its row.
    f.app().SpecialColorProfileSelected = 1;
    const QString other = f.write([](PageContext& page) { Section15_LeftColumn(page, QStringLiteral("NoSuchKey")); });
    EXPECT_EQ(other, QStringLiteral("<tr><td style='text-align: right; background: #b1886b; color: #632900;'>"
                                    "ERROR: Language string not found&nbsp;</td>"
                                    "<td style='background: #ffe7c6; color: #632900;'>&nbsp;\r\n"));
}
