/*
 * Checks the text helpers of the model: case-insensitive comparison, search and keys, locale-free
 * reading and writing of numbers, half-away rounding, code-point positions and hex digits. Most
 * tests either walk a table of cases or generate inputs in nested loops. Each result is compared
 * with a reference, either Qt's own QString functions or std::from_chars, and the failure message
 * names the input. The tests share no state.
 */
#include "model/text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <limits>

TEST(Text, ComparisonIgnoresCase)
{
    // Case is ignored beyond ASCII too: the two umlaut words differ only in letter case.
    EXPECT_TRUE(textEquals(u"YES", u"yes"));
    EXPECT_TRUE(textEquals(u"Ärger", u"äRGER"));
    // A prefix is not an equal text; length still counts.
    EXPECT_FALSE(textEquals(u"GC1", u"GC12"));
    EXPECT_LT(textCompare(u"abc", u"ABD"), 0);
    EXPECT_TRUE(textLess(u"apple", u"Banana"));
    EXPECT_TRUE(textStartsWith(u"gc12345", u"GC"));
    EXPECT_TRUE(textContains(u"Found it! ftf", u" FTF"));
    // textKey gives two spellings that differ only in case the same key, so either can be used to
    // look up one entry.
    EXPECT_EQ(textKey(u"ListEntrys"), textKey(u"LISTENTRYS"));

    // Every pair of these, ASCII and not, mixed at every place, compares as the case
    // folding of the whole texts does.
    const QString texts[] = {
        QString(), u"a"_qs, u"A"_qs, u"ab"_qs, u"aB"_qs, u"abc"_qs, u"2015-01-01"_qs, u"2014-12-31"_qs,
        u"\u00e4rger"_qs, u"\u00c4RGER"_qs, u"ab\u00e4"_qs, u"AB\u00c4"_qs, u"a\u00e4"_qs, u"B"_qs,
        u"stra\u00dfe"_qs, u"STRASSE"_qs, u"\u017fun"_qs, u"Sun"_qs, u"[x]"_qs, u"{X}"_qs, u"_"_qs, u"`"_qs,
        QString::fromUtf16(u"a\U0001F600"), QString::fromUtf16(u"A\U0001F600b"),
    };
    // Reduces any comparison result to -1, 0 or 1, since textCompare only has to agree with Qt in
    // sign, not in size.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const QString& a : texts) {
        for (const QString& b : texts) {
            // Qt's case-insensitive compare is the reference, so pairs such as sharp s against SS,
            // or the long s against S, must come out however Qt decides them.
            const int folded = sign(QStringView(a).compare(b, Qt::CaseInsensitive));
            EXPECT_EQ(sign(textCompare(a, b)), folded) << a.toStdString() << " / " << b.toStdString();
            EXPECT_EQ(textEquals(a, b), folded == 0) << a.toStdString() << " / " << b.toStdString();
        }
        // textKey must equal Qt's toCaseFolded exactly, the empty text included.
        EXPECT_EQ(textKey(a), a.toCaseFolded()) << a.toStdString();
    }
}

TEST(Text, SearchIgnoringCaseFindsWhatQtFinds)
{
    // The edit note of a log, anywhere in texts of ASCII and other characters alike,
    // spelt with the long s and the Kelvin sign that fold onto "s" and "k".
    const QString part = QStringLiteral("This entry was edited by ");
    // The note as spelt, in upper case, and with the long s. Then a form cut short, which never
    // holds the whole note, and a text without it, so not-found results are checked as well.
    const QString noteForms[] = {part, part.toUpper(), QStringLiteral("THI\u017f entry wa\u017f edited by "),
                                 QStringLiteral("This entry was edited b"), QStringLiteral("x")};
    // The fillers vary where the note starts: at 0, after one ASCII letter, after two non-ASCII
    // letters, after seven and nine letters, and after a surrogate pair.
    const QString fillers[] = {QString(), u"a"_qs, u"\u00e4\u00f6"_qs, QString(7, u't'), QString(9, u'T'),
                               QString::fromUtf16(u"\U0001F600 ok")};
    for (const QString& before : fillers) {
        for (const QString& note : noteForms) {
            for (const QString& after : fillers) {
                const QString text = before + note + after;
                EXPECT_EQ(textIndexOf(text, part), text.indexOf(part, 0, Qt::CaseInsensitive)) << text.toStdString();
                // One-character needles are checked against Qt the same way, whether or not the
                // letter occurs.
                EXPECT_EQ(textIndexOf(text, u"K"), text.indexOf(u"K"_qs, 0, Qt::CaseInsensitive)) << text.toStdString();
            }
        }
    }
    // The Kelvin sign folds onto k, so a search for k finds it at UTF-16 index 1.
    EXPECT_EQ(textIndexOf(u"x\u212A", u"k"), 1);
    // Ü and ß match their lower-case forms, found at index 2.
    EXPECT_EQ(textIndexOf(u"Gr\u00fc\u00dfe", u"\u00dc\u00df"), 2);
    // An empty needle is found at 0, and a needle longer than the text is not found.
    EXPECT_EQ(textIndexOf(u"abc", u""), 0);
    EXPECT_EQ(textIndexOf(u"ab", u"abc"), -1);
}

TEST(Text, LeadingNumber)
{
    struct Case { const char16_t* text; double value; };
    // Reading stops at the first character that cannot continue the number. A comma is no decimal
    // point, so 3,5 reads 3. An exponent without digits is dropped, so 2e reads 2. Leading blanks
    // are skipped, and a lone sign or no digits gives 0.
    const Case cases[] = {
        {u"", 0.0},           {u"abc", 0.0},         {u"12", 12.0},
        {u"12abc", 12.0},     {u"-3.5", -3.5},       {u"+7", 7.0},
        {u"  42 km", 42.0},   {u".5", 0.5},          {u"5.", 5.0},
        {u"1e3", 1000.0},     {u"2e", 2.0},          {u"3,5", 3.0},
        {u"-", 0.0},          {u"-0", 0.0},          {u"50.123456789", 50.123456789},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << QString::fromUtf16(c.text).toStdString();
    // A negative zero comes back as plain zero.
    EXPECT_FALSE(std::signbit(leadingNumber(u"-0.0")));
    // leadingInteger truncates toward zero: -7.9 gives -7.
    EXPECT_EQ(leadingInteger(u"-7.9"), -7);
    EXPECT_EQ(leadingInteger(u"70000"), 70000);

    // Every split of up to eighteen digits into whole and fraction reads exactly the
    // double that from_chars reads, as UTF-16 text and as bytes alike.
    quint32 seed = 7;
    for (int total = 1; total <= 18; ++total) {
        for (int whole = 0; whole <= total; ++whole) {
            for (int round = 0; round < 20; ++round) {
                std::string number = round % 2 ? "-" : "";
                for (int d = 0; d < total; ++d) {
                    if (d == whole)
                        number += '.';
                    // A linear congruential step; the digit is taken from the bits above 16,
                    // modulo 10.
                    seed = seed * 1103515245u + 12345u;
                    number += char('0' + (seed >> 16) % 10);
                }
                // Every third whole number ends in a trailing point, which must still read as the
                // same number.
                if (whole == total && round % 3 == 0)
                    number += '.';
                double expected = 0.0;
                // from_chars reads the number without the appended unit and is the exact
                // reference.
                std::from_chars(number.data(), number.data() + number.size(), expected);
                // The trailing " m" checks that reading stops at the blank.
                const QByteArray bytes = QByteArray::fromStdString(number + " m");
                const double read = leadingNumber(QString::fromLatin1(bytes));
                // A negative zero from from_chars is compared as plain zero; the next line checks
                // that no negative zero comes back.
                EXPECT_EQ(read, expected == 0.0 ? 0.0 : expected) << number;
                EXPECT_FALSE(std::signbit(read) && read == 0.0) << number;
                // The byte overload must give exactly the same double as the UTF-16 one.
                EXPECT_EQ(leadingNumber(QByteArrayView(bytes)), read) << number;
            }
        }
    }
    // A non-ASCII first byte stops reading at once, giving 0.
    EXPECT_EQ(leadingNumber(QByteArrayView("\xc3\xa4 5")), 0.0);
    // Tabs count as leading blanks, and the exponent applies: -2.5e2 reads -250.
    EXPECT_EQ(leadingNumber(QByteArrayView(" \t-2.5e2x")), -250.0);
}

TEST(Text, RoundingIsHalfAwayFromZero)
{
    // A half rounds away from zero on both sides; 2.4999 stays below the half.
    EXPECT_EQ(roundHalfAway(2.5), 3);
    EXPECT_EQ(roundHalfAway(-2.5), -3);
    EXPECT_EQ(roundHalfAway(2.4999), 2);
    // roundTo rounds at the given decimal place: 1.25 is exact in binary and goes to 1.3, and
    // -1.25 to -1.3.
    EXPECT_DOUBLE_EQ(roundTo(1.25, 1), 1.3);
    EXPECT_DOUBLE_EQ(roundTo(-1.25, 1), -1.3);
}

TEST(Text, NumberTextIsLocaleFreeWithoutExponentOrNegativeZero)
{
    struct Case { double value; int decimals; const char* text; };
    // Negative zero and small negatives that round to zero print without a minus sign, and 1e21
    // prints in full without an exponent. Halves round away, so 0.125 gives 0.13. 99.999 at one
    // place carries to 100.0.
    const Case cases[] = {
        {0.0, 0, "0"},          {-0.0, 2, "0.00"},      {-0.004, 2, "0.00"},
        {1234567.891, 2, "1234567.89"}, {1e21, 0, "1000000000000000000000"},
        {2.5, 0, "3"},          {-2.5, 0, "-3"},        {0.125, 2, "0.13"},
        {1e-7, 3, "0.000"},     {99.999, 1, "100.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value, c.decimals).toStdString(), c.text) << c.value;
    // NaN and infinity give an empty text.
    EXPECT_TRUE(numberText(std::numeric_limits<double>::quiet_NaN(), 2).isEmpty());
    EXPECT_TRUE(numberText(std::numeric_limits<double>::infinity(), 2).isEmpty());
}

TEST(Text, ExactNumberTextRoundTrips)
{
    // 0.1 + 0.2 is not 0.3 in binary, so the exact text must keep every digit needed to read back
    // the same double.
    const double values[] = {50.123456789, 0.00001, -12.5, 1e-10, 123456789.125, 0.1 + 0.2};
    for (double v : values) {
        const QString t = numberTextExact(v);
        // Even 1e-10 must be written in plain decimal form.
        EXPECT_FALSE(t.contains(u'e')) << t.toStdString();
        EXPECT_EQ(leadingNumber(t), v) << t.toStdString();
    }
    EXPECT_EQ(numberTextExact(-0.0), QStringLiteral("0"));
}

TEST(Text, CharacterPositionsCountCodePoints)
{
    const QString s = QString::fromUtf8("a\xF0\x9F\x98\x80" "bc"); // a, emoji, b, c
    // Five UTF-16 units, but the emoji's surrogate pair counts once, so four characters.
    EXPECT_EQ(charLength(s), 4);
    // Broken pairs from a damaged file count a character each.
    const struct { QString text; qsizetype length; } lengths[] = {
        {QString(), 0},
        {QString(QChar(0xD83D)), 1},
        {QString(QChar(0xDE00)), 1},
        {QString(QChar(0xDE00)) + QChar(0xD83D), 2},
        {QString(QChar(0xD83D)) + QChar(0xD83D) + QChar(0xDE00), 2},
        {QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80"), 2},
        // Long stretches without surrogates before them, pairs across every eighth unit.
        {QString(7, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80") + QString(8, u'b'), 16},
        {QString(16, u'a') + QChar(0xDE00) + QString(3, u'b'), 20},
        {QString(15, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80"), 16},
        {QString(40, u'a') + QChar(0xD83D), 41},
    };
    // A lone high or low surrogate, or a low before a high, counts one character each. Only a high
    // followed by a low forms one: high, high, low gives 2. Seven a, a pair and eight b are 17
    // units but 16 characters.
    for (const auto& c : lengths)
        EXPECT_EQ(charLength(c.text), c.length) << c.text.size();
    // charMid takes start and length in code points: from character 1, two characters are the
    // emoji and b.
    EXPECT_EQ(charMid(s, 1, 2), QString::fromUtf8("\xF0\x9F\x98\x80" "b"));
    EXPECT_EQ(charMid(s, 2), QStringLiteral("bc"));
    // A start past the end gives an empty text.
    EXPECT_EQ(charMid(s, 10), QString());
}

TEST(Text, HexDigitValues)
{
    EXPECT_EQ(hexDigitValue(u'0'), 0);
    EXPECT_EQ(hexDigitValue(u'9'), 9);
    EXPECT_EQ(hexDigitValue(u'a'), 10);
    EXPECT_EQ(hexDigitValue(u'F'), 15);
    // Only 0 to 9 and a to f in either case have a value; any other character gives -1.
    EXPECT_EQ(hexDigitValue(u'g'), -1);
    EXPECT_EQ(hexDigitValue(u'#'), -1);
    EXPECT_EQ(hexDigitValue(QChar(0xFF10)), -1); // full-width zero is no digit here
}
