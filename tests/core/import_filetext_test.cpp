// Text of the finds file that would break the saved page: control characters and
// bidi controls, as characters and as references, are gone before anything is kept.

#include "import/filetext.h"
#include "import/gpxscanner.h"
#include "import/importreset.h"
#include "import_test_support.h"
#include "page/generation.h"
#include "page/pagedocument.h"
#include "page_testing.h"

using namespace Import;

TEST(FileText, DropsControlAndBidiCharactersAndTheirReferencesOnly)
{
    struct Case {
        QString text;
        QString kept;
    };
    const Case cases[] = {
        {u"Tom &amp; J\u00e4ger &#228; &#x41; &#9;&#10;&#13; \U0001F600"_qs,
         u"Tom &amp; J\u00e4ger &#228; &#x41; &#9;&#10;&#13; \U0001F600"_qs},
        {u"tab\tLF\nCR\r"_qs, u"tab\tLF\nCR\r"_qs},
        {u"a\u0001b\u000bc\u001fd\u007fe\u0085f\u009fg"_qs, u"abcdefg"_qs},
        {u"Alice\u202e, Bob\u202a\u202b\u202c\u202d and \u2066C\u2067\u2068\u2069"_qs, u"Alice, Bob and C"_qs},
        {u"x\ufffey\uffffz"_qs, u"xyz"_qs},
        {u"r&#8238;e&#x202E;f&#X202c;g&#x1;h&#0;i&#27;j&#x7F;k&#133;"_qs, u"refghijk"_qs},
        // References to no character at all: surrogates and beyond U+10FFFF.
        {u"s&#xD800;t&#1114112;u&#99999999999999999999;v"_qs, u"stuv"_qs},
        // Not references: no digits, no semicolon, or a named entity.
        {u"&#; &#x; &#8238 &#x202e &lrm; &rlo;"_qs, u"&#; &#x; &#8238 &#x202e &lrm; &rlo;"_qs},
        {u"\u200e\u200f marks stay"_qs, u"\u200e\u200f marks stay"_qs},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        QString text = c.text;
        const QChar* before = text.constData();
        dropUnsafeCharacters(text);
        EXPECT_EQ(text, c.kept) << c.text.toStdString();
        if (c.text == c.kept) {
            EXPECT_EQ(text.constData(), before) << "an ordinary text is not copied: " << c.text.toStdString();
        }
    }
}

namespace {

// The saved page of every section for the finds of a file, with a fixed clock.
QByteArray savedPageOf(const QByteArray& file)
{
    PageFixture f;
    for (int section = 1; section <= 39; ++section)
        f.settings().Settings_Set_Boolean(section, QStringLiteral("Enabled"), true);
    f.data.DateToday = QDate(2024, 3, 5);
    setContent(f.data, file);
    ClearArraysAndVariables(f.data, f.app());
    GPX_ScanContent(f.data, f.app(), f.settings(), f.prompt);
    EXPECT_EQ(f.data.CountFounds, 3u);
    EXPECT_EQ(Page::CreateStatistic(f.page).outcome, Page::GenerationOutcome::Done);
    return PageDocument::SavedDocument(f.buffer(), f.settings(), QStringLiteral("2.1"));
}

} // namespace

// Owners, names, countries, states, codes and the finder carrying controls:
// the page is byte for byte the page of the same file without them.
TEST(FileText, PageOfAFileWithControlsIsThatOfTheFileWithout)
{
    const QByteArray hostile = readFixture("bidi_controls.gpx");
    ASSERT_FALSE(hostile.isEmpty());
    QByteArray plain = hostile;
    for (const char* unsafe :
         {"\x01", "\x0b", "\u202a", "\u202b", "\u202c", "\u202d", "\u202e", "\u2066", "\u2069", "\u0085",
          "&#x1;", "&#8238;", "&#X202C;"})
        plain.replace(unsafe, "");
    ASSERT_NE(plain, hostile);

    const QByteArray page = savedPageOf(hostile);
    EXPECT_EQ(page, savedPageOf(plain));
    for (const char* text : {"Alice", "Bob", "Walker", "Namewithcontrols", "Second isolated name", "Third text",
                             "GC3002", "Austria"})
        EXPECT_TRUE(page.contains(text)) << text;

    // Nothing of the file left that XML 1.0 forbids or that turns the text around.
    const QString decoded = QString::fromUtf8(page);
    for (const QChar c : decoded) {
        const char16_t u = c.unicode();
        EXPECT_FALSE((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || (u >= 0x7F && u <= 0x9F)
                     || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u >= 0xFFFE)
            << "U+" << std::hex << int(u);
    }
    EXPECT_FALSE(page.contains("&#8238;") || page.contains("&#x1;") || page.contains("&#X202C;"));
}
