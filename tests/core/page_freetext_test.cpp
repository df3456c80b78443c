#include "page/freetext.h"
#include "page_testing.h"

namespace {

// Texts of the text areas, as a window would hand them over.
void useTextAreas(PageFixture& f, QHash<int, QString> texts)
{
    f.page.textAreaText = [texts](int section) -> std::optional<QString> {
        if (texts.contains(section))
            return texts.value(section);
        return std::nullopt;
    };
}

// The settings store keeps line breaks escaped, as the main window writes them.
void storeText(PageFixture& f, int section, const QString& text)
{
    f.settings().Settings_Set_String(section, QStringLiteral("Text"), text);
}

const QString kSubtitleCell =
    QStringLiteral("<td style='background: #a0a0c0; color: #000000; text-align: center;' width='130'>");
const QString kEntryCell = QStringLiteral("<td style='background: #d0d0e0; color: #000000;'><ul>");
const QString kUntitled = QStringLiteral("<table width='750' style='text-align: left;'>");

} // namespace

TEST(FreeSections, WorkedExample)
{
    PageFixture f;
    storeText(f, 25, QStringLiteral("Hello\r\n$Finds\r\n#Best\r\n-one\r\n-two"));
    Page::Section25_FreeSection(f.page);
    EXPECT_PAGE(f.buffer(), QStringLiteral("free_example.html"));
}

TEST(FreeSections, EntriesLabelsAndTitles)
{
    PageFixture f;
    f.settings().Settings_Set_String(0, QStringLiteral("Align"), QStringLiteral("right"));
    storeText(f, 29,
              QStringLiteral("-first\n-\nJ\u00fcrgen &amp; <b>me</b>\n   # label\ninside the list\n$\n$ Two\ntext\n-after text"));
    Page::Section29_FreeSection(f.page);
    EXPECT_PAGE(f.buffer(), QStringLiteral("free_entries.html"));
}

TEST(FreeSections, EmptyAndBlankTexts)
{
    {
        PageFixture f; // empty: nothing at all
        for (auto section : {&Page::Section16_PersonalHeader, &Page::Section25_FreeSection, &Page::Section30_FreeSection,
                             &Page::Section34_FreeSection, &Page::Section17_PersonalFooter,
                             &Page::Section28_StatisticsHeader})
            section(f.page);
        EXPECT_EQ(f.buffer(), QString());
    }
    {
        PageFixture f; // blanks: empty once stored, one empty line in a text area
        storeText(f, 30, QStringLiteral("   "));
        Page::Section30_FreeSection(f.page);
        EXPECT_EQ(f.buffer(), QString());
        useTextAreas(f, {{16, QStringLiteral("   ")}});
        Page::Section16_PersonalHeader(f.page);
        EXPECT_EQ(pageLines(f.buffer()),
                  QStringList({kUntitled, u"<tr>"_qs, u"<td style='text-align: center;'>"_qs, QString(),
                               u"</td></tr>"_qs, u"</table>"_qs, u"<br /><br />"_qs}));
    }
    {
        PageFixture f; // a text area's final line break is an empty last line
        useTextAreas(f, {{16, QStringLiteral("$Top\r\n")}});
        Page::Section16_PersonalHeader(f.page);
        const QStringList lines = pageLines(f.buffer());
        ASSERT_GE(lines.size(), 5);
        EXPECT_EQ(lines.mid(4),
                  QStringList({u"<tr>"_qs, u"<td style='text-align: center;'>"_qs, QString(), u"</td></tr>"_qs,
                               u"</table>"_qs, u"<br /><br />"_qs}));
    }
}

TEST(FreeSections, LineBreakStyles)
{
    const std::pair<const char16_t*, QStringList> cases[] = {
        {u"a\r\nb\r\nc", {u"a"_qs, u"b"_qs, u"c"_qs}},
        {u"a\nb\nc", {u"a"_qs, u"b"_qs, u"c"_qs}},
        {u"a\rb\rc", {u"a"_qs, u"b"_qs, u"c"_qs}},
        // one CR and one LF that are no pair: cut at CR, the LF stays inside
        {u"a\rb\nc", {u"a"_qs, u"b\nc"_qs}},
        // mostly LF: cut at LF, the CR of the pair is trimmed away
        {u"a\r\nb\nc\n", {u"a"_qs, u"b"_qs, u"c"_qs, u""_qs}},
        {u"\n\n", {u""_qs, u""_qs, u""_qs}},
        {u"  \u00e4\u00d6 <i>\"x\"</i> \u00e9  ", {u"&auml;&Ouml; <i>\"x\"</i> &#233;"_qs}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Page::FreeTextLines(QString::fromUtf16(text)), lines);
    EXPECT_TRUE(Page::FreeTextLines(QString()).isEmpty());
}

TEST(PersonalFooter, ReducedMarkup)
{
    const QString label = kSubtitleCell + QStringLiteral("<b>Label</b></td>");
    const QString sectionTable =
        QStringLiteral("<table width='750' border='0' cellpadding='0' cellspacing='1' style='text-align: left;'>");
    struct Case {
        const char16_t* text;
        QStringList lines; // "BAR:" marks the three lines of a title bar with that title
    };
    const Case cases[] = {
        {u"-one\n-two", {u"<li>one"_qs, u"</li>"_qs, u"<li>two"_qs, u"</li>"_qs, u"<br /><br />"_qs}},
        {u"  #Label\n-one",
         {u"<tr>"_qs, label, kEntryCell, u"<li>one"_qs, u"</li>"_qs, u"</ul></td></tr>"_qs, u"<br /><br />"_qs}},
        {u"$A\n#Label\n-one\n$B",
         {u"BAR:A"_qs, sectionTable, u"<tr>"_qs, label, kEntryCell, u"<li>one"_qs, u"</li>"_qs,
          u"</ul></td></tr>"_qs, u"</table>"_qs, u"<br />"_qs, u"BAR:B"_qs, sectionTable, u"</table>"_qs,
          u"<br /><br />"_qs}},
        // a text line continues the open item; the end closes it
        {u"-one\nmore\n\u00e4 <b>", {u"<li>one"_qs, u"more"_qs, u"&auml; <b>"_qs, u"</li>"_qs, u"<br /><br />"_qs}},
        {u"-\n$", {u"<li>"_qs, u"</li>"_qs, u"BAR:"_qs, sectionTable, u"</table>"_qs, u"<br /><br />"_qs}},
        {u"   ", {u""_qs, u"<br /><br />"_qs}},
        {u"x\n", {u"x"_qs, u""_qs, u"<br /><br />"_qs}},
    };
    for (const Case& c : cases) {
        PageFixture f;
        useTextAreas(f, {{17, QString::fromUtf16(c.text)}});
        Page::Section17_PersonalFooter(f.page);
        QStringList expected;
        for (const QString& line : c.lines) {
            if (!line.startsWith(QLatin1String("BAR:"))) {
                expected << line;
                continue;
            }
            PageFixture bar;
            bar.page.Statistic_SectionHeader(QStringLiteral("header_footer"), line.mid(4), 750);
            expected << pageLines(bar.buffer());
        }
        EXPECT_EQ(pageLines(f.buffer()), expected) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(StatisticsHeader, PlainLines)
{
    const std::pair<const char16_t*, QStringList> cases[] = {
        {u"$one\n#two\n-three \u00e4", {u"$one"_qs, u"#two"_qs, u"-three &auml;"_qs, u"<br />"_qs}},
        {u"   ", {u""_qs, u"<br />"_qs}},
        {u"<b>x</b>\r\n", {u"<b>x</b>"_qs, u""_qs, u"<br />"_qs}},
    };
    for (const auto& [text, lines] : cases) {
        PageFixture f;
        useTextAreas(f, {{28, QString::fromUtf16(text)}});
        Page::Section28_StatisticsHeader(f.page);
        EXPECT_EQ(pageLines(f.buffer()), lines);
    }
    // Without a window the stored text is used.
    PageFixture f;
    storeText(f, 28, QStringLiteral("  hello  "));
    Page::Section28_StatisticsHeader(f.page);
    EXPECT_EQ(pageLines(f.buffer()), QStringList({u"hello"_qs, u"<br />"_qs}));
}
