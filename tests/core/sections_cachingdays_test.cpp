// Sections 2, 4 and 15 at the edges of the day counts: no caching day up to the file
// date, and a first caching day that is today.

#include "sections/milestones.h"
#include "sections/textstatistics.h"
#include "sections/timesections.h"
#include "sections_testing.h"

using namespace Sections;

namespace {

// The value cell of the section-15 row whose caption is given.
std::string rowValue(const QString& html, const char* caption)
{
    const qsizetype at = html.indexOf(QStringLiteral(">") + QLatin1String(caption) + QStringLiteral("&nbsp;</td>"));
    if (at < 0)
        return "(no row)";
    const qsizetype start = html.indexOf(QStringLiteral(";'>&nbsp;\r\n"), at) + 11;
    return html.mid(start, html.indexOf(QStringLiteral("</td></tr>"), start) - start).toStdString();
}

// Date, days and caching days of each prediction, in page order.
QStringList predictionValues(const QString& html)
{
    static const QRegularExpression re(
        QStringLiteral("on <b>([^<]*)</b>\\. This is equal to <b>([^<]*)</b> days or <b>([^<]*) caching days</b>"));
    QStringList values;
    for (const auto& m : re.globalMatch(html))
        values << m.captured(1) + u'|' + m.captured(2) + u'|' + m.captured(3);
    return values;
}

} // namespace

// Without a caching day up to the file date there is no pace to predict from and no
// phase in progress: every prediction value and rows 2 and 5 of section 15 show "-",
// as rows 3 and 4 do. A first caching day that is today gives a day count of 0, and
// the finds per day, week and month read "-" in sections 2 and 15 alike, beside the
// finds per caching day. Worked out by hand, spacing 100:
// - finds on 1 and 2 March 2024, file 5 March, today 10 March: 2 caching days of 9;
//   2/2 = 1 per caching day, 2/9 = 0.22 per day, 1.56 per week, 6.76 per month
//   (section 2: 0.2, 1.6, 6.8 and 81.1 per year); a pause from 3 to 5 March; 9 days
//   for 2 finds: 98 finds to 100 in 441 days (25 May 2025) and 98 caching days,
//   498 to 500 in 2241 days (29 April 2030) and 498 caching days.
// - three finds today: 1 caching day, 0 days; 3 per caching day; the predicted days
//   are today, 0 days, 97/3 = 32 and 497/3 = 166 caching days.
TEST(SectionCachingDays, NoCachingDayAndAFirstFindToday)
{
    const struct {
        const char* name;
        QStringList finds;
        QDate fileDate, today;
        const char* average;     // section 15, row 2
        const char* current;     // section 15, row 5
        QStringList predictions; // overall, then the Traditional table: date|days|caching days
        QStringList years;       // section 2's panel of the last block
    } cases[] = {
        {"both finds after the file date",
         {"2012-03-01", "2012-03-02"},
         QDate(2012, 1, 1),
         QDate(2026, 12, 13),
         "-",
         "-",
         {"-|-|-", "-|-|-", "-|-|-", "-|-|-"},
         {"0", "0", "0", "0", "0", "0", "0"}},
        {"first find today",
         {"2024-03-10", "2024-03-10", "2024-03-10"},
         QDate(2024, 3, 10),
         QDate(2024, 3, 10),
         "<b>3</b> finds per caching day, <b>-</b> per day, <b>-</b> per week and <b>-</b> per month.",
         "Find phase: <b>1</b> days from <b>10. Mar. 2024</b> to <b>10. Mar. 2024</b>",
         {"10. Mar. 2024|0|32", "10. Mar. 2024|0|166", "10. Mar. 2024|0|32", "10. Mar. 2024|0|166"},
         {"3", "1", "3", "-", "-", "-", "-"}},
        {"a history up to the file date",
         {"2024-03-01", "2024-03-02"},
         QDate(2024, 3, 5),
         QDate(2024, 3, 10),
         "<b>1</b> finds per caching day, <b>0.22</b> per day, <b>1.56</b> per week and <b>6.76</b> per month.",
         "Pause phase: <b>3</b> days from <b>03. Mar. 2024</b> to <b>05. Mar. 2024</b>",
         {"25. May 2025|441|98", "29. Apr. 2030|2241|498", "25. May 2025|441|98", "29. Apr. 2030|2241|498"},
         {"2", "2", "1", "0.2", "1.6", "6.8", "81.1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SectionFixture f;
        for (const QString& date : c.finds)
            f.add({.date = date});
        f.settings().Settings_Set_Boolean(4, QStringLiteral("Enabled_MSTraditional"), true);
        f.analyse(c.today, c.fileDate);

        const QString text = f.write(&Section15_TextStatistic);
        EXPECT_EQ(rowValue(text, "Average overall:"), c.average);
        EXPECT_EQ(rowValue(text, "Current phase:"), c.current);

        const QString milestones = f.write(&Section04_Milestones);
        EXPECT_EQ(predictionValues(milestones), c.predictions);
        EXPECT_EQ(capturesOf(milestones, QStringLiteral("milestone <b>'(\\d+)'</b>")),
                  QStringList({"100", "500", "100", "500"}));

        const QStringList years = panelValues(f.write(&Section02_FoundsYear));
        EXPECT_EQ(years.mid(years.size() - 7), c.years);
    }
}
