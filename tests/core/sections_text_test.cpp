// Section 15, the text statistics.

#include "sections/textstatistics.h"
#include "sections_testing.h"

using namespace Sections;

namespace {

// Four finds on three days of March 2024, home at the first find's spot:
//  1  1 Mar  Traditional  Germany  50.0 / 10.0   placed 2010-01-01  "Thanks"
//  2  1 Mar  Letterbox    Austria  47.5 / 10.5   placed 2015-06-30  "Nice hide, thanks for the cache"
//  3  2 Mar  Mystery      Germany  52.5 / 13.4   placed 2023-12-31  "TFTC!"
//  4  4 Mar  Traditional  Germany  48.0 / 11.6   placed 2001-04-15  "A long walk in the woods today"
void addFour(SectionFixture& f, const QDate& today = QDate(2024, 3, 10))
{
    struct Entry {
        const char* date;
        quint8 type;
        const char* country;
        double lat, lon;
        const char* placed;
        const char* log;
        quint32 words;
    };
    const Entry entries[] = {
        {"2024-03-01", 0, "Germany", 50.0, 10.0, "2010-01-01", "Thanks", 1},
        {"2024-03-01", 2, "Austria", 47.5, 10.5, "2015-06-30", "Nice hide, thanks for the cache", 6},
        {"2024-03-02", 5, "Germany", 52.5, 13.4, "2023-12-31", "TFTC!", 1},
        {"2024-03-04", 0, "Germany", 48.0, 11.6, "2001-04-15", "A long walk in the woods today", 7},
    };
    for (const Entry& e : entries) {
        const qsizetype i = f.data.CountFounds;
        f.add({.date = QLatin1String(e.date), .type = e.type, .country = QLatin1String(e.country), .latitude = e.lat,
               .longitude = e.lon});
        f.data.ArrayFoundCacheDate.set(i, QString(QLatin1String(e.placed)));
        f.data.ArrayFoundLogText.set(i, QString(QLatin1String(e.log)));
        f.data.ArrayFoundLogWords[i] = e.words;
    }
    f.data.LogsCount = 4;
    f.data.LogsTotalLength = 101;
    f.data.LogsTotalWords = 20;
    f.data.CountLogsEdited = 1;
    f.data.CountArchived = 1;
    f.data.GPX_FileType = QStringLiteral("MYFINDS");
    f.app().Home_Append(QStringLiteral("2000-01-01"), 50.0, 10.0, 0);
    f.analyse(today);
}

// The value cell of the row whose caption is given.
QString rowValue(const QString& html, const QString& caption)
{
    const qsizetype at = html.indexOf(QStringLiteral(">") + caption + QStringLiteral("&nbsp;</td>"));
    if (at < 0)
        return QStringLiteral("(no row)");
    const qsizetype start = html.indexOf(QStringLiteral(";'>&nbsp;\r\n"), at) + 11;
    return html.mid(start, html.indexOf(QStringLiteral("</td></tr>"), start) - start);
}

} // namespace

// Worked out by hand: 4 finds on 3 caching days of 9 (33.3%); 4/3 = 1.33 per caching
// day, 4/9 = 0.44 per day, 3.11 per week, 13.52 per month; 2 finds on 1 March; the
// extremes 52.5 (N 52° 30.000), 47.5, 10.0 and 13.4 (E 13° 24.000); the centre
// 49.5 / 11.375 (N 49° 30.000, E 11° 22.500); the oldest cache 8365 days old, the
// newest 70; two types and two countries on 1 March; logs 101 / 4 = 25 chars and
// 20 / 4 = 5 words on average; the shortest log 5 chars (find 3), the longest 31 (find
// 2), the fewest words 1 (find 1, the first of two), the most 7 (find 4).
TEST(SectionText, GoldenAllRows)
{
    SectionFixture f;
    addFour(f);
    const QString html = f.write(&Section15_TextStatistic);
    const auto value = [&](const char* caption) { return rowValue(html, QString::fromUtf8(caption)).toStdString(); };
    EXPECT_EQ(value("Count of all caches found:"),
              "<b>4</b> found on <b>3</b> caching days with <b>9</b> days total (33.3% caching days).");
    EXPECT_EQ(value("Average overall:"), "<b>1.33</b> finds per caching day, <b>0.44</b> per day, <b>3.11</b> per week "
                                         "and <b>13.52</b> per month.");
    EXPECT_EQ(value("Most finds on a single day:"), "<b>2</b> finds on <b>01. Mar. 2024</b>");
    EXPECT_EQ(value("Nearest find:").substr(0, 17), "<b>&lt;5</b> Km, ");
    EXPECT_NE(value("Farthest find:").find("(<a href='https://coord.info/GC102' target='_blank'>GC102</a>)"), std::string::npos);
    EXPECT_NE(value("Northernmost find:").find("<b> N 52&deg; 30.000</b>, Cache 3"), std::string::npos);
    EXPECT_NE(value("Southernmost find:").find("<b> N 47&deg; 30.000</b>, Cache 2"), std::string::npos);
    EXPECT_NE(value("Westernmost find:").find("<b> E 10&deg; 00.000</b>, Cache 1"), std::string::npos);
    EXPECT_NE(value("Easternmost find:").find("<b> E 13&deg; 24.000</b>, Cache 3"), std::string::npos);
    EXPECT_EQ(value("Cache centroid:").substr(0, 58), "Lat: <b>N 49&deg; 30.000</b>, Lon: <b>E 11&deg; 22.500</b>");
    EXPECT_NE(value("Oldest cache found:").find("<b>15. Apr. 2001</b> (8365 days old): Cache 4"), std::string::npos);
    EXPECT_NE(value("Newest cache found:").find("<b>31. Dec. 2023</b> (70 days old): Cache 3"), std::string::npos);
    EXPECT_EQ(value("Most cache types within a day:"), "<b>2</b> different cache types on <b>01. Mar. 2024</b>");
    EXPECT_EQ(value("Most countries within a day:"),
              "<b>2</b> different countries on <b>01. Mar. 2024</b>: Germany,&nbsp;Austria");
    EXPECT_EQ(value("Most federal states within a day:"), "<b>1</b>");
    EXPECT_EQ(value("Notes written:"), "<b>0</b> notes - Chars: <b>0</b> total &amp; <b>0</b> average - Words: <b>0</b> total "
                                       "&amp; <b>0</b> average.");
    EXPECT_EQ(value("Logs written:"), "<b>4</b> logs - Chars: <b>101</b> total &amp; <b>25</b> average - Words: <b>20</b> "
                                      "total &amp; <b>5</b> average.");
    EXPECT_EQ(value("Shortest log (chars):").substr(0, 21), "<b>5</b> chars at Cac");
    EXPECT_NE(value("Shortest log (chars):").find("Cache 3"), std::string::npos);
    EXPECT_NE(value("Longest log (chars):").find("<b>31</b> chars at Cache 2"), std::string::npos);
    EXPECT_NE(value("Shortest log (words):").find("<b>1</b> word at Cache 1"), std::string::npos);
    EXPECT_NE(value("Longest log (words):").find("<b>7</b> words at Cache 4"), std::string::npos);
    EXPECT_EQ(value("Count of logs edited:"), "<b>1</b> (25.0%)");
    EXPECT_EQ(value("Archived caches:"), "<b>1</b> (25.0%)");
    EXPECT_EQ(html.count(QStringLiteral("<tr><td style='text-align: right;")), 29);
    EXPECT_SECTION(html, "text_all_rows.html");
}

TEST(SectionText, IconsFlagsNotesAndTheBuildGpxFile)
{
    SectionFixture f;
    addFour(f);
    Settings& s = f.settings();
    s.Settings_Set_Boolean(15, QStringLiteral("ShowIcons"), true);
    s.Settings_Set_Boolean(15, QStringLiteral("ShowFlags"), true);
    s.Settings_Set_Boolean(15, QStringLiteral("IncludeVirtual"), false);
    s.Settings_Set_Integer(15, QStringLiteral("IconSize"), 1);
    f.data.GPX_FileType = QStringLiteral("BUILDGPX");
    const QString html = f.write(&Section15_TextStatistic);
    EXPECT_NE(rowValue(html, QStringLiteral("Most cache types within a day:"))
                  .indexOf(QStringLiteral("</b>: <img src='") + f.page.DomainPrefix()
                           + QStringLiteral("geocaching/cachetypes/24x24/icon01.png' vspace='1' width='20' height='20' align='top' alt=''/>&nbsp;<img src='")),
              -1);
    EXPECT_TRUE(rowValue(html, QStringLiteral("Most countries within a day:")).contains(QStringLiteral("alt='at'/>&nbsp;Austria")));
    EXPECT_EQ(rowValue(html, QStringLiteral("Logs written:")), QStringLiteral("(no row)"));
    EXPECT_EQ(rowValue(html, QStringLiteral("Count of logs edited:")), QStringLiteral("(no row)"));
    EXPECT_EQ(rowValue(html, QStringLiteral("Archived caches:")), QStringLiteral("<b>1</b> (25.0%)"));
    EXPECT_TRUE(html.endsWith(QStringLiteral("<i>Note: The <b>0</b> virtual caches are not included in the above calculation.</i><br />\r\n"
                                             "</td></tr></table><br /><br />\r\n")));
}

// Mend: rows whose finds all fall out show "-" instead of the presets of the passes
// (2050-01-01, 50000 km, -90°) or an index left from an earlier import.
TEST(SectionText, RowsWithoutAQualifyingFindShowNoValue)
{
    SectionFixture f;
    for (int i = 0; i < 3; ++i)
        f.add({.date = QStringLiteral("2024-03-01"), .type = 7, .latitude = -30.0, .longitude = 20.0});
    f.app().Home_Append(QStringLiteral("2000-01-01"), 50.0, 10.0, 0);
    f.data.CacheNearest = 2; // from an earlier import
    for (int section : {14, 15})
        f.settings().Settings_Set_Boolean(section, QStringLiteral("IncludeVirtual"), false);
    f.analyse(QDate(2024, 3, 10));
    const QString html = f.write(&Section15_TextStatistic);
    for (const char* caption : {"Nearest find:", "Farthest find:", "Northernmost find:", "Southernmost find:",
                                "Westernmost find:", "Easternmost find:", "Cache centroid:", "Oldest cache found:",
                                "Newest cache found:"})
        EXPECT_EQ(rowValue(html, QString::fromUtf8(caption)), QStringLiteral("-")) << caption;
    for (const char* stale : {"2050", "50000", "90&deg;", "Cache 3"})
        EXPECT_FALSE(html.contains(QLatin1String(stale))) << stale;
    EXPECT_EQ(rowValue(html, QStringLiteral("Most countries within a day:")), QStringLiteral("<b>0</b>"));
}

// Mend: without a pause that a caching day has ended, the longest pause shows "-"
// rather than 0 days ending the day before they start; the same for a run when no
// caching day lies up to the file date.
TEST(SectionText, PhaseRowsWithoutAPhaseShowNoValue)
{
    const struct {
        const char* first;
        const char* second;
        QDate fileDate;
        const char* run;
        const char* pause;
        const char* current;
    } cases[] = {
        // Both on one day, then a pause still open at the file date.
        {"2024-03-01", "2024-03-01", QDate(2024, 3, 5), "<b>1</b> days from <b>01. Mar. 2024</b> to <b>01. Mar. 2024</b>",
         "-", "Pause phase: <b>4</b> days from <b>02. Mar. 2024</b> to <b>05. Mar. 2024</b>"},
        // Two days in a row up to the file date.
        {"2024-03-01", "2024-03-02", QDate(2024, 3, 2), "<b>2</b> days from <b>01. Mar. 2024</b> to <b>02. Mar. 2024</b>",
         "-", "Find phase: <b>2</b> days from <b>01. Mar. 2024</b> to <b>02. Mar. 2024</b>"},
        // A pause that the second find closes is named as before.
        {"2024-03-01", "2024-03-04", QDate(2024, 3, 4), "<b>1</b> days from <b>01. Mar. 2024</b> to <b>01. Mar. 2024</b>",
         "<b>2</b> days from <b>02. Mar. 2024</b> to <b>03. Mar. 2024</b>",
         "Find phase: <b>1</b> days from <b>04. Mar. 2024</b> to <b>04. Mar. 2024</b>"},
        // Both finds after the file date: no caching day, neither run nor pause.
        {"2024-03-06", "2024-03-07", QDate(2024, 3, 5), "-", "-", nullptr},
    };
    for (const auto& c : cases) {
        SectionFixture f;
        f.add({.date = QLatin1String(c.first)});
        f.add({.date = QLatin1String(c.second)});
        f.analyse(c.fileDate);
        const QString html = f.write(&Section15_TextStatistic);
        EXPECT_EQ(rowValue(html, QStringLiteral("Longest phase with a find:")).toStdString(), c.run) << c.second;
        EXPECT_EQ(rowValue(html, QStringLiteral("Longest phase without a find:")).toStdString(), c.pause) << c.second;
        if (c.current) {
            EXPECT_EQ(rowValue(html, QStringLiteral("Current phase:")).toStdString(), c.current) << c.second;
        }
    }
}

// Mend: a best day, weekend or week that no find set keeps its date from when the
// window opened (today); its count reads 0 and its dates "-". Today is Sunday
// 13 Dec 2026, the day the window opened. Worked out by hand (1 March 2012 is a
// Thursday):
// - Wednesdays 7 and 14 March: one find a day, the first wins; no weekend find; the
//   week 5-11 March holds 1, as does 12-18, and the first wins.
// - The same finds in a file of 1 March: no caching day up to the file date, so no
//   best day; the week and weekend count the calendar whatever the file date.
// - Sat 3 (1), Sun 4 (2), Wed 7 (3), Sat 10 (1) and Tue 13 March (3): 3 on 7 March,
//   the 13th ties and the earlier day stays; weekends 3/4 March 3, 10/11 March 1;
//   Monday weeks 27 Feb-4 Mar 3, 5-11 Mar 4, 12-18 Mar 3; Sunday weeks 26 Feb-3 Mar
//   1, 4-10 Mar 6, 11-17 Mar 3.
// - No find at all: every count 0.
TEST(SectionText, BestDayWeekendAndWeekWithoutAFindShowNoDate)
{
    const QDate today(2026, 12, 13);
    const QStringList history{"2012-03-03", "2012-03-04", "2012-03-04", "2012-03-07", "2012-03-07",
                              "2012-03-07", "2012-03-10", "2012-03-13", "2012-03-13", "2012-03-13"};
    const struct {
        const char* name;
        QStringList finds;
        QDate fileDate;
        bool sundayWeeks;
        const char* day;
        const char* weekend;
        const char* week;
    } cases[] = {
        {"no weekend find", {"2012-03-07", "2012-03-14"}, today, false, "<b>1</b> finds on <b>07. Mar. 2012</b>",
         "<b>0</b> found on Saturday <b>-</b> and Sunday <b>-</b>",
         "<b>1</b> found from Monday <b>05. Mar. 2012</b> to Sunday <b>11. Mar. 2012</b>"},
        {"no caching day", {"2012-03-07", "2012-03-14"}, QDate(2012, 3, 1), false, "<b>0</b> finds on <b>-</b>",
         "<b>0</b> found on Saturday <b>-</b> and Sunday <b>-</b>",
         "<b>1</b> found from Monday <b>05. Mar. 2012</b> to Sunday <b>11. Mar. 2012</b>"},
        {"a history, Monday weeks", history, today, false, "<b>3</b> finds on <b>07. Mar. 2012</b>",
         "<b>3</b> found on Saturday <b>03. Mar. 2012</b> and Sunday <b>04. Mar. 2012</b>",
         "<b>4</b> found from Monday <b>05. Mar. 2012</b> to Sunday <b>11. Mar. 2012</b>"},
        {"a history, Sunday weeks", history, today, true, "<b>3</b> finds on <b>07. Mar. 2012</b>",
         "<b>3</b> found on Saturday <b>03. Mar. 2012</b> and Sunday <b>04. Mar. 2012</b>",
         "<b>6</b> found from Sunday <b>04. Mar. 2012</b> to Saturday <b>10. Mar. 2012</b>"},
        {"no find", {}, today, false, "<b>0</b> finds on <b>-</b>",
         "<b>0</b> found on Saturday <b>-</b> and Sunday <b>-</b>", "<b>0</b> found from Monday <b>-</b> to Sunday <b>-</b>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SectionFixture f;
        // As the main window sets them when it opens.
        f.data.DateBestCacheDay = f.data.DateBestWeekendStart = f.data.DateBestWeekStart = today;
        for (const QString& date : c.finds)
            f.add({.date = date});
        f.settings().Settings_Set_Boolean(15, QStringLiteral("WeeksStartSunday"), c.sundayWeeks);
        f.analyse(today, c.fileDate);
        const QString html = f.write(&Section15_TextStatistic);
        EXPECT_EQ(rowValue(html, QStringLiteral("Most finds on a single day:")).toStdString(), c.day);
        EXPECT_EQ(rowValue(html, QStringLiteral("Best caching weekend:")).toStdString(), c.weekend);
        EXPECT_EQ(rowValue(html, QStringLiteral("Best calendar week:")).toStdString(), c.week);
    }
}

// Mend: positions that are whole thousandths of a minute (a coordinate typed as
// "N 48° 08.500", a file's 11.575) show those thousandths, not the one below.
TEST(SectionText, PositionsOnWholeThousandthsOfAMinute)
{
    SectionFixture f;
    f.add({.date = QStringLiteral("2024-03-01"), .latitude = 48.0 + 8.5 / 60.0, .longitude = 11.575});
    f.add({.date = QStringLiteral("2024-03-02"), .latitude = -8.1, .longitude = -0.6});
    f.analyse(QDate(2024, 3, 10));
    const QString html = f.write(&Section15_TextStatistic);
    const struct {
        const char* caption;
        const char* position;
    } rows[] = {
        {"Northernmost find:", "N 48&deg; 08.500"}, {"Southernmost find:", "S 8&deg; 06.000"},
        {"Westernmost find:", "W 0&deg; 36.000"},   {"Easternmost find:", "E 11&deg; 34.500"},
    };
    for (const auto& r : rows)
        EXPECT_TRUE(rowValue(html, QLatin1String(r.caption))
                        .startsWith(QStringLiteral("<b> ") + QLatin1String(r.position) + QStringLiteral("</b>, Cache ")))
            << rowValue(html, QLatin1String(r.caption)).toStdString();
}

// Missing homes: the nearest row shows the note, also with the exact distance on; with
// the distance switched off it shows "-" and the cache, the farthest row the note.
TEST(SectionText, FindsWithoutAHome)
{
    SectionFixture f;
    addFour(f);
    f.app().HomeSince.fill(QStringLiteral("2024-03-02")); // the finds of 1 March have no home
    f.calculate();
    QString html = f.write(&Section15_TextStatistic);
    const QString noHome = QStringLiteral("Note: No valid home coordinates supplied for entire caching time.");
    EXPECT_EQ(rowValue(html, QStringLiteral("Nearest find:")), noHome);
    EXPECT_EQ(rowValue(html, QStringLiteral("Farthest find:")), noHome);
    f.settings().Settings_Set_Boolean(15, QStringLiteral("ShowDistance"), false);
    html = f.write(&Section15_TextStatistic);
    EXPECT_TRUE(rowValue(html, QStringLiteral("Nearest find:")).startsWith(QStringLiteral("<b>-</b> Km, Cache 4")));
    EXPECT_EQ(rowValue(html, QStringLiteral("Farthest find:")), noHome);
}

// Codes go into the links escaped, names with the page's entities; ordinary codes read as imported.
TEST(SectionText, CodesAndNamesInLinksAreEscaped)
{
    SectionFixture f;
    f.add({.date = QStringLiteral("2024-03-01"), .name = QStringLiteral("Tom & \"Jerry\" <i>"),
           .code = QStringLiteral("GC'1 <x>")});
    f.analyse(QDate(2024, 3, 10));
    const QString html = f.write(&Section15_TextStatistic);
    EXPECT_TRUE(rowValue(html, QStringLiteral("Northernmost find:"))
                    .endsWith(QStringLiteral("Tom & &quot;Jerry&quot; &#60;i&#62; (<a href='https://coord.info/GC%271%20%3Cx%3E' "
                                             "target='_blank'>GC&#39;1 &lt;x&gt;</a>)")))
        << rowValue(html, QStringLiteral("Northernmost find:")).toStdString();
}
