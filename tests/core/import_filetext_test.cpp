// Text of the finds file that would break the saved page: control characters and
// bidi controls, as characters and as references, are gone before anything is kept.

#include "import/filetext.h"
#include "import/gpxscanner.h"
#include "import/importreset.h"
#include "import_test_support.h"
#include "page/generation.h"
#include "page/pagedocument.h"
#include "page_testing.h"

#include <algorithm>
#include <random>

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
        {u"r&#8238;e&#x202E;f&#X202c;g&#x1;h&#0;i&#27;j&#x7F;k&#157;"_qs, u"refghijk"_qs},
        // References to no character at all: surrogates and beyond U+10FFFF.
        {u"s&#xD800;t&#1114112;u&#99999999999999999999;v"_qs, u"stuv"_qs},
        // Not references: no digits, or a named entity.
        {u"&#; &#x; &#xg; &# 8238; &lrm; &rlo;"_qs, u"&#; &#x; &#xg; &# 8238; &lrm; &rlo;"_qs},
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

// What a browser reading the text would show of a control or bidi character: such a
// character itself, or a numeric character reference to one. A reference is "&#" and
// decimal digits or "&#x"/"&#X" and hexadecimal digits, ended by ";" or by the first
// character that is no such digit (or the end of the text).
bool unsafeCode(char32_t c)
{
    return (c < 0x20 && c != 0x9 && c != 0xA && c != 0xD) || (c >= 0x7F && c <= 0x9F)
        || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFFFE || c == 0xFFFF
        || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF;
}

// A reference to 128 to 159 names the Windows-1252 character of that byte ("&#146;"
// is U+2019); the five bytes that code page leaves unassigned stay control characters.
bool unsafeReferenceCode(char32_t c)
{
    const bool windows1252 = c >= 0x80 && c <= 0x9F && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
    return !windows1252 && unsafeCode(c);
}

struct BrowserReference {
    qsizetype length = 0; // 0: no reference at this place
    char32_t code = 0;
};

BrowserReference referenceAt(QStringView text, qsizetype at)
{
    if (!text.sliced(at).startsWith(u"&#"))
        return {};
    qsizetype i = at + 2;
    const bool hex = i < text.size() && (text[i] == u'x' || text[i] == u'X');
    i += hex ? 1 : 0;
    const qsizetype digits = i;
    quint64 code = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        int d = -1;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (hex && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            d = (c | 0x20) - u'a' + 10;
        if (d < 0)
            break;
        code = std::min<quint64>(code * (hex ? 16 : 10) + quint64(d), 0x110000);
    }
    if (i == digits)
        return {};
    if (i < text.size() && text[i] == u';')
        ++i;
    return {i - at, char32_t(code)};
}

// The first place where a browser finds something unsafe; -1 when nowhere.
qsizetype firstUnsafeForBrowser(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!QChar::isSurrogate(c) && unsafeCode(c))
            return i;
        const BrowserReference r = referenceAt(text, i);
        if (r.length > 0 && unsafeReferenceCode(r.code))
            return i;
    }
    return -1;
}

// Whether `part` is `whole` with some characters left out.
bool leftOutOf(QStringView part, QStringView whole)
{
    qsizetype at = 0;
    for (const QChar c : whole) {
        if (at < part.size() && part[at] == c)
            ++at;
    }
    return at == part.size();
}

QString dropped(QString text)
{
    dropUnsafeCharacters(text);
    return text;
}

std::string shown(const QString& text)
{
    std::string out;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            out += char(c.unicode());
        else
            out += "\\u" + QString::number(c.unicode(), 16).rightJustified(4, u'0').toStdString();
    }
    return out;
}

} // namespace

// A browser reads the references 128 to 159 as Windows-1252 characters (older files
// write "&#146;" for an apostrophe), so they are kept; the five it leaves as control
// characters, and those characters themselves, are dropped.
TEST(FileText, ReferencesToWindows1252CharactersAreKept)
{
    struct Case {
        QString text;
        QString kept;
    };
    const Case cases[] = {
        {u"Bob&#146;s &#150; caf&#233; &#128;5"_qs, u"Bob&#146;s &#150; caf&#233; &#128;5"_qs},
        {u"&#128;&#130;&#131;&#132;&#133;&#134;&#135;&#136;&#137;&#138;&#139;&#140;&#142;&#145;&#146;&#147;&#148;"
         u"&#149;&#150;&#151;&#152;&#153;&#154;&#155;&#156;&#158;&#159;"_qs,
         u"&#128;&#130;&#131;&#132;&#133;&#134;&#135;&#136;&#137;&#138;&#139;&#140;&#142;&#145;&#146;&#147;&#148;"
         u"&#149;&#150;&#151;&#152;&#153;&#154;&#155;&#156;&#158;&#159;"_qs},
        {u"&#x80;&#x82;&#x83;&#x84;&#x85;&#x86;&#x87;&#x88;&#x89;&#x8a;&#x8B;&#x8c;&#x8E;&#x91;&#x92;&#x93;&#x94;"
         u"&#x95;&#x96;&#x97;&#x98;&#x99;&#x9a;&#x9B;&#x9c;&#x9E;&#X9f;"_qs,
         u"&#x80;&#x82;&#x83;&#x84;&#x85;&#x86;&#x87;&#x88;&#x89;&#x8a;&#x8B;&#x8c;&#x8E;&#x91;&#x92;&#x93;&#x94;"
         u"&#x95;&#x96;&#x97;&#x98;&#x99;&#x9a;&#x9B;&#x9c;&#x9E;&#X9f;"_qs},
        // Without ";" and with leading zeros, as a browser still reads them.
        {u"&#146s &#x0096 &#0000128;"_qs, u"&#146s &#x0096 &#0000128;"_qs},
        // The five unassigned bytes, and DEL, in either form.
        {u"a&#129;b&#141;c&#143;d&#144;e&#157;f&#127;g"_qs, u"abcdefg"_qs},
        {u"a&#x81;b&#x8D;c&#x8f;d&#X90;e&#x9d;f&#x7F;g"_qs, u"abcdefg"_qs},
        {u"&#129 x&#x0009D"_qs, u" x"_qs},
        // C1 characters themselves stay dropped, whatever a reference to them gives.
        {u"Bobs  5"_qs, u"Bobs  5"_qs},
        // Joined around a dropped piece into a kept or a dropped reference.
        {u"&#&#1;146;"_qs, u"&#146;"_qs},
        {u"&#x9&#1;2;"_qs, u"&#x92;"_qs},
        {u"&#x9&#1;D;"_qs, u""_qs},
        {u"&#157;"_qs, u""_qs},
    };
    for (const Case& c : cases) {
        QString text = c.text;
        const QChar* before = text.constData();
        dropUnsafeCharacters(text);
        EXPECT_EQ(text, c.kept) << shown(c.text) << " gives " << shown(text);
        EXPECT_EQ(firstUnsafeForBrowser(text), -1) << shown(c.text);
        if (c.text == c.kept) {
            EXPECT_EQ(text.constData(), before) << "an ordinary text is not copied: " << shown(c.text);
        }
    }
}

// What is left around a dropped reference can join into a new one, and a reference
// without its ";" is still read by a browser: both are dropped as well.
TEST(FileText, JoinedAndUnterminatedReferencesAreDropped)
{
    struct Case {
        QString text;
        QString kept;
    };
    const Case cases[] = {
        {u"&&#x202E;#x202E;"_qs, u""_qs},
        // "&#x2" before "&" already names U+0002 and goes first.
        {u"&#x2&#1;02E;"_qs, u"02E;"_qs},
        {u"&#x20&#1;2E;"_qs, u""_qs},
        {u"a&#&#1;x202E;b"_qs, u"ab"_qs},
        {u"a&#x20&#x20&#1;2&#1;E;b"_qs, u"a&#x20b"_qs},
        // Joined across a dropped character.
        {u"&#x20\u202e2E;"_qs, u""_qs},
        {u"&\u202e#8238;x"_qs, u"x"_qs},
        // Ended by a blank, by another character or by the end of the text.
        {u"&#x202E name"_qs, u" name"_qs},
        {u"&#8238 name"_qs, u" name"_qs},
        {u"&#X202e<b>"_qs, u"<b>"_qs},
        {u"&#8238x &#x0000202E-"_qs, u"x -"_qs},
        {u"a&#x202E"_qs, u"a"_qs},
        {u"&#1114112 &#0"_qs, u" "_qs},
        // Safe without ";" as with it: U+202EB is a letter, tab, LF and CR are kept.
        {u"&#x202Eb &#65 &#x41-&#9 &#10 &#13"_qs, u"&#x202Eb &#65 &#x41-&#9 &#10 &#13"_qs},
    };
    for (const Case& c : cases) {
        const QString kept = dropped(c.text);
        EXPECT_EQ(kept, c.kept) << shown(c.text) << " gives " << shown(kept);
        EXPECT_EQ(firstUnsafeForBrowser(kept), -1) << shown(c.text);
    }
}

// Random mixes of the pieces that make references: nothing a browser reads as a
// control or bidi character is left, dropping again changes nothing, nothing is
// added or moved, and a text with nothing unsafe in it is left whole.
TEST(FileText, NoUnsafeReferenceSurvivesInGeneratedTexts)
{
    const QString pieces[] = {
        u"&"_qs, u"&"_qs, u"#"_qs, u"x"_qs, u"X"_qs, u"0"_qs, u"2"_qs, u"8"_qs, u"E"_qs, u"e"_qs, u"a"_qs, u"9"_qs,
        u";"_qs, u";"_qs, u" "_qs, u"g"_qs, u"\u202e"_qs, u"\u2066"_qs, u"\u001b"_qs, u"\u0007"_qs,
        u"&#x202E;"_qs, u"&#8238;"_qs, u"&#x202E"_qs, u"&#8238"_qs, u"&#1;"_qs, u"&#x1"_qs, u"&#0"_qs,
        u"&#x20"_qs, u"&#x2"_qs, u"&#"_qs, u"&#x"_qs, u"&&#x202E;#x202E;"_qs, u"&#x2&#1;02E;"_qs,
        u"&#x20&#1;2E;"_qs, u"Tom "_qs, u"\u00e4"_qs, u"&amp;"_qs, u"&#228;"_qs, u"&#x41"_qs, u"&#9"_qs,
        u"\U0001F600"_qs, u"&#146;"_qs, u"&#x9D;"_qs, u"&#x8"_qs, u"&#15"_qs, u"1"_qs, u"7"_qs, u"D"_qs,
        u"\u0092"_qs};
    std::mt19937 random(20261213);
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 24);
    int failures = 0;
    for (int round = 0; round < 20000 && failures < 5; ++round) {
        QString text;
        for (int n = length(random); n > 0; --n)
            text += pieces[piece(random)];
        const QString once = dropped(text);
        const bool safe = firstUnsafeForBrowser(once) == -1;
        const bool settled = dropped(once) == once;
        const bool dropsOnly = leftOutOf(once, text);
        const bool whole = once == text || firstUnsafeForBrowser(text) != -1;
        EXPECT_TRUE(safe && settled && dropsOnly && whole)
            << shown(text) << " gives " << shown(once) << (safe ? "" : ", unsafe") << (settled ? "" : ", not settled")
            << (dropsOnly ? "" : ", not only dropped") << (whole ? "" : ", a safe text changed");
        failures += !(safe && settled && dropsOnly && whole);
    }
}

// Nested pieces a megabyte long, each dropped reference uncovering the next, or a long
// run of digits taken up again after every drop: the drop is one pass over the text
// (one that started over or scanned back per drop would not end on such a text).
TEST(FileText, MegabyteOfNestedReferencesIsDroppedInOnePass)
{
    constexpr qsizetype n = 1 << 17;
    struct Case {
        QString text;
        QString kept;
    };
    const Case cases[] = {
        {QString(n, u'&') + u"#x202E;"_qs.repeated(n) + u"name"_qs, u"name"_qs},
        {u"&#x"_qs + QString(n, u'0') + u"20"_qs + u"&#1;"_qs.repeated(n) + u"2E;&#x"_qs + QString(n, u'0')
             + u"41"_qs + u"&#1;"_qs.repeated(n) + u"; end"_qs,
         u"&#x"_qs + QString(n, u'0') + u"41; end"_qs},
        {u"&#x20\u202e"_qs.repeated(n) + u"2E;"_qs.repeated(n), u""_qs},
    };
    for (const Case& c : cases) {
        ASSERT_GE(c.text.size(), 1 << 19);
        QString text = c.text;
        dropUnsafeCharacters(text);
        EXPECT_EQ(text.size(), c.kept.size());
        EXPECT_TRUE(text == c.kept);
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
