#pragma once
// Text and number helpers that every module shares: one way to compare texts,
// read a leading number, round, and write numbers, so that no module invents its own.

#include <QString>
#include <QtGlobal>

// Texts compare ignoring letter case unless a caller says otherwise.
bool textEquals(const QStringView a, const QStringView b);
int textCompare(const QStringView a, const QStringView b); // <0, 0, >0
bool textLess(const QStringView a, const QStringView b);
bool textStartsWith(const QStringView text, const QStringView prefix);
bool textContains(const QStringView text, const QStringView part);
// Where part first stands in text ignoring case, as QString::indexOf finds it with
// Qt::CaseInsensitive; -1 when nowhere.
qsizetype textIndexOf(const QStringView text, const QStringView part);
// Key under which a text is hashed when lookups ignore case.
QString textKey(const QStringView text);

// The value of the leading decimal number of a text (point as separator, optional
// sign and exponent, leading blanks skipped); 0 when the text does not begin with one.
// Without the exponent only sign, digits and fraction count ("1e3" reads 1), the form
// in which a user types a number into a field. Too many digits give +-infinity.
enum class NumberExponent { Allowed, Ignored };
double leadingNumber(const QStringView text, NumberExponent exponent = NumberExponent::Allowed);
// The same for bytes, of which only ASCII characters can belong to a number.
double leadingNumber(const QByteArrayView text, NumberExponent exponent = NumberExponent::Allowed);
// The same, cut toward zero to a whole number.
qint64 leadingInteger(const QStringView text);

// The one rounding rule of the program: half away from zero.
qint64 roundHalfAway(double value);
// Rounds to the given number of decimals, half away from zero.
double roundTo(double value, int decimals);

// A number with a fixed count of decimals, C locale, never exponent form, never "-0".
// Non-finite values give an empty text; callers print their "no value" form instead.
QString numberText(double value, int decimals);
// The shortest text that reads back to exactly the same double, C locale, no exponent.
QString numberTextExact(double value);

// The value of one hexadecimal digit (either letter case), -1 for any other character.
int hexDigitValue(QChar c);
// The value of the hexadecimal digits that begin a text, 0 when it begins with none.
int leadingHexValue(QStringView text);

// Positions and lengths in characters (code points), not UTF-16 units.
qsizetype charLength(const QStringView text);
// Characters from the 0-based character position start, at most count of them (all when count < 0).
QString charMid(const QStringView text, qsizetype start, qsizetype count = -1);
