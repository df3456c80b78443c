/*
 * Checks the conversion helpers in Tools: HTML escaping and unescaping, dates written by a named
 * format, percentage texts, one-decimal rounding, hex colour texts, and the reversible scrambling
 * of stored passwords. Each test walks a table of inputs and expected outputs. The helper s turns
 * a QString into std::string so that gtest prints both sides of a failed comparison as text. The
 * scrambling test also stores its output through a Settings object and reads it back.
 */
#include "model/tools.h"

#include "settings/settings.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>

namespace {

std::string s(const QString& text)
{
    // Converts to std::string so a failed comparison prints as readable text.
    return text.toStdString();
}

} // namespace

TEST(ToolsHtml, StringToHtmlEscapesCharactersAndOptionallyMarkup)
{
    struct Case { const char16_t* in; bool markup; const char16_t* out; };
    // With markup on, < > and the double quote become entities, but & is left alone, so an
    // existing &amp; is not escaped twice. Umlauts and sharp s get named entities. Some other
    // accented letters get numeric ones even without markup, while É and è pass through as they
    // are.
    const Case cases[] = {
        {u"\u00e4<b>&\"", true, u"&auml;&#60;b&#62;&&quot;"},
        {u"\u00e4<b>&\"", false, u"&auml;<b>&\""},
        {u"Fish &amp; Chips", true, u"Fish &amp; Chips"},
        {u"\u00c4\u00e4", true, u"&Auml;&auml;"},
        {u"\u00d6\u00f6\u00dc\u00fc\u00df", false, u"&Ouml;&ouml;&Uuml;&uuml;&szlig;"},
        {u"\u00b4\u00e5\u00e9\u00ce\u00f4", false, u"&#180;&#229;&#233;&#206;&#244;"},
        {u"\u00c9\u00e8 plain 'x'", true, u"\u00c9\u00e8 plain 'x'"},
        {u"", true, u""},
    };
    for (const auto& c : cases) {
        const QString in = QString::fromUtf16(c.in);
        EXPECT_EQ(s(Tools::Conv_StringToHTML(in, c.markup)), s(QString::fromUtf16(c.out))) << s(in);
    }
}

TEST(ToolsHtml, HtmlToStringDecodesOnceAndCaseSensitively)
{
    struct Case { const char16_t* in; const char16_t* out; };
    // Decoding is a single pass: &amp;lt; gives &lt;, not <. Entity names match case-sensitively,
    // so &AUML; stays. Names outside the handled set, such as &eacute; and &nbsp;, remain as text.
    const Case cases[] = {
        {u"&amp;lt;", u"&lt;"},
        {u"&AUML;", u"&AUML;"},
        {u"&auml;&Auml;&ouml;&Ouml;&uuml;&Uuml;&szlig;", u"\u00e4\u00c4\u00f6\u00d6\u00fc\u00dc\u00df"},
        {u"&#180;&#229;&#233;&#206;&#244;", u"\u00b4\u00e5\u00e9\u00ce\u00f4"},
        {u"&#39;&apos;&quot;&lt;&gt;&#60;&#62;&amp;", u"''\"<><>&"},
        {u"&eacute; &nbsp;", u"&eacute; &nbsp;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(Tools::Conv_HTMLToString(QString::fromUtf16(c.in))), s(QString::fromUtf16(c.out)));
    // What the import escapes, the export turns back.
    const QString name = QStringLiteral("M\u00fcller's \"<Cache>\" & \u00e5\u00e9");
    // Escaping with markup and then decoding returns the name unchanged: apostrophe, quotes, angle
    // brackets, & and the accented letters.
    EXPECT_EQ(s(Tools::Conv_HTMLToString(Tools::Conv_StringToHTML(name, true))), s(name));
}

TEST(ToolsDate, FormatsByNameIgnoringCase)
{
    const QDate jan5(2017, 1, 5);
    struct Case { QDate date; const char* format; const char* text; };
    // Format names are matched ignoring case. An empty or unknown format falls back to day,
    // abbreviated month and year. The month abbreviation ends with a point except for May.
    const Case cases[] = {
        {jan5, "DD.MM.YYYY", "05.01.2017"},   {jan5, "DD/MM/YYYY", "05/01/2017"},
        {jan5, "MM/DD/YYYY", "01/05/2017"},   {jan5, "YYYY/MM/DD", "2017/01/05"},
        {jan5, "YYYY-MM-DD", "2017-01-05"},   {jan5, "yyyy-mm-dd", "2017-01-05"},
        {jan5, "DD. MMMM YYYY", "05. Jan. 2017"}, {jan5, "", "05. Jan. 2017"},
        {jan5, "something else", "05. Jan. 2017"},
        {QDate(2017, 5, 5), "DD. MMMM YYYY", "05. May 2017"},
        {QDate(2023, 9, 30), "DD. MMMM YYYY", "30. Sep. 2023"},
        {QDate(2031, 12, 24), "dd.mm.yyyy", "24.12.2031"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(Tools::Conv_DateToString(c.date, QString::fromLatin1(c.format))), c.text) << c.format;
    // An invalid date gives an empty text whatever the format.
    EXPECT_EQ(s(Tools::Conv_DateToString(QDate(), QStringLiteral("YYYY-MM-DD"))), "");
}

TEST(ToolsPercent, ShareTexts)
{
    struct Case { qint64 part; qint64 total; bool sign; const char* text; };
    // The decimals depend on the size of the share: two below 10, one below 100, none at 100. A
    // total of zero counts as 100, and a part above the total is capped at 100. The band follows
    // the rounded value: 9995/100000 is 9.995, which rounds up to 10 and so shows 10.0. In the
    // same way 99999/100000 becomes 100%.
    const Case cases[] = {
        {1, 3, true, "33.3%"},        {1, 300, false, "0.33"},     {0, 5, true, "0.00%"},
        {5, 5, true, "100%"},         {3, 0, false, "100"},        {0, 0, true, "100%"},
        {999, 1000, false, "99.9"},   {19995, 20000, false, "100"}, {9995, 100000, false, "10.0"},
        {457, 1000, false, "45.7"},   {45, 100, false, "45.0"},    {31, 1000, false, "3.10"},
        {3, 100, false, "3.00"},      {1, 2000, false, "0.05"},    {7, 5, false, "100"},
        {99999, 100000, true, "100%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(Tools::Conv_NumbersToPercent(c.part, c.total, c.sign)), c.text)
            << c.part << "/" << c.total;
}

TEST(ToolsPercent, WholeShareIsNeverWrittenWithATrailingPoint)
{
    // (100 / 97) * 97 and friends fall just short of 100 in double arithmetic.
    for (const qint64 total : {97, 161, 167, 193, 199, 70001}) {
        // Each of these totals must still print plain 100, with and without the sign, and never
        // 100. or a share just below it.
        EXPECT_EQ(s(Tools::Conv_NumbersToPercent(total, total, false)), "100") << total;
        EXPECT_EQ(s(Tools::Conv_NumbersToPercent(total, total, true)), "100%") << total;
    }
}

TEST(ToolsRound, OneDecimalHalfAwayFromZero)
{
    // Round1 rounds half away from zero at one decimal: 0.25 gives 0.3 and -0.25 gives -0.3.
    EXPECT_DOUBLE_EQ(Tools::Round1(2.26), 2.3);
    EXPECT_DOUBLE_EQ(Tools::Round1(-2.26), -2.3);
    EXPECT_DOUBLE_EQ(Tools::Round1(2.24), 2.2);
    EXPECT_DOUBLE_EQ(Tools::Round1(0.25), 0.3);
    EXPECT_DOUBLE_EQ(Tools::Round1(-0.25), -0.3);
    EXPECT_DOUBLE_EQ(Tools::Round1(7.0), 7.0);
}

TEST(ToolsColour, HexTextToRgb)
{
    using Tools::RGB;
    struct Case { const char16_t* text; RGB colour; };
    // Exactly six characters are read as three hex pairs. Any other length, a leading # or an
    // emoji gives black. Within a pair, reading stops at the first non-hex digit: 8g reads 8,
    // while g0 and zz read 0. So f8g0a0 gives 248, 0, 160.
    const Case cases[] = {
        {u"ff8000", {255, 128, 0}},  {u"FF8000", {255, 128, 0}},  {u"#ff8000", {0, 0, 0}},
        {u"", {0, 0, 0}},            {u"zz8000", {0, 128, 0}},    {u"f8g0a0", {248, 0, 160}},
        {u"8g0000", {8, 0, 0}},      {u"ff800", {0, 0, 0}},       {u"ff80001", {0, 0, 0}},
        {u"00FFaa", {0, 255, 170}},  {u"\U0001F600ff00ff", {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const RGB got = Tools::Conv_StringToRGB(QString::fromUtf16(c.text));
        EXPECT_EQ(got, c.colour) << s(QString::fromUtf16(c.text)) << " -> " << int(got.red) << ","
                                 << int(got.green) << "," << int(got.blue);
    }
}

TEST(ToolsCrypt, ScramblesAndRestores)
{
    // A null and an empty text both scramble to an empty text.
    EXPECT_EQ(s(Tools::SimpleCrypt(QString())), "");
    EXPECT_EQ(s(Tools::SimpleCrypt(QStringLiteral(""))), "");

    // These texts test the store: repeated letters, leading and trailing blanks, text shaped like
    // the store's $$..$$ escapes, a backslash, line breaks and a tab, and characters outside
    // Latin-1, including a surrogate pair.
    const QString texts[] = {
        QStringLiteral("secret"),
        QStringLiteral("aaaaaaaaaaaaaaaaaaaa"),
        QStringLiteral(" pass word "),
        QStringLiteral("$$13$$ and $$:_$$ and $$10$$"),
        QStringLiteral("P\u00e4ssw\u00f6rd\u00df~!\\"),
        QStringLiteral("line\r\nbreak\ttab"),
        QString::fromUtf16(u"emoji \U0001F600 \u4E00\u9FFF"),
        QStringLiteral("x"),
    };
    for (const QString& plain : texts) {
        const QString scrambled = Tools::SimpleCrypt(plain);
        // Scrambling always changes the text and makes it longer. The result holds at most one
        // marker plus three code points per plain code point, so x scrambles to at most 4. The
        // same function turns it back.
        EXPECT_NE(scrambled, plain);
        EXPECT_GT(scrambled.size(), plain.size());
        EXPECT_LE(scrambled.toUcs4().size(), 1 + 3 * plain.toUcs4().size());
        EXPECT_EQ(s(Tools::SimpleCrypt(scrambled)), s(plain));

        // The scrambled form must come back whole from the settings store, which
        // trims values and rewrites line breaks and "$$..$$" escapes.
        Settings settings;
        settings.Settings_Set_String(0, QStringLiteral("ProxyPassword"), scrambled);
        const QString stored = settings.Settings_Get_String(0, QStringLiteral("ProxyPassword"));
        EXPECT_EQ(s(stored), s(scrambled));
        // The text read back from the store must still unscramble to the original.
        EXPECT_EQ(s(Tools::SimpleCrypt(stored)), s(plain));
    }
    // The same plain text always scrambles the same way (no key, no randomness).
    EXPECT_EQ(Tools::SimpleCrypt(QStringLiteral("abc")), Tools::SimpleCrypt(QStringLiteral("abc")));
    // A change of one letter gives a different scrambled text.
    EXPECT_NE(Tools::SimpleCrypt(QStringLiteral("abc")), Tools::SimpleCrypt(QStringLiteral("abd")));
}

TEST(ToolsCrypt, DamagedScrambledTextDoesNotCrash)
{
    const QString scrambled = Tools::SimpleCrypt(QStringLiteral("p\u00e4ss"));
    // Each cut-short prefix of a scrambled four-letter text must unscramble to at most four
    // characters.
    for (qsizetype cut = 1; cut < scrambled.size(); ++cut) {
        const QString damaged = scrambled.left(cut);
        const QString plain = Tools::SimpleCrypt(damaged);
        EXPECT_LE(plain.size(), 4) << cut;
    }
    // A lone marker unscrambles to nothing.
    EXPECT_EQ(s(Tools::SimpleCrypt(scrambled.left(1))), "");
}
