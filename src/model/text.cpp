#include "model/text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <limits>
#include <cmath>
#include <string>
#include <type_traits>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

char16_t lowerAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

// The units both texts begin with, equal but for the case of ASCII letters, as long as
// both stay ASCII: there the result is already known without case folding.
qsizetype asciiPrefixIgnoringCase(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if ((x | y) >= 0x80 || lowerAscii(x) != lowerAscii(y))
            break;
        ++i;
    }
    return i;
}

} // namespace

bool textEquals(const QStringView a, const QStringView b)
{
    // Case folding maps each character to one of the same length, so texts of
    // different lengths never compare equal.
    if (a.size() != b.size())
        return false;
    const qsizetype same = asciiPrefixIgnoringCase(a, b);
    return same == a.size() || a.sliced(same).compare(b.sliced(same), Qt::CaseInsensitive) == 0;
}

int textCompare(const QStringView a, const QStringView b)
{
    const qsizetype same = asciiPrefixIgnoringCase(a, b);
    if (same < a.size() && same < b.size()) {
        const char16_t x = a[same].unicode();
        const char16_t y = b[same].unicode();
        if ((x | y) < 0x80)
            return lowerAscii(x) < lowerAscii(y) ? -1 : 1;
    }
    // Past an ASCII prefix the rest decides, a character boundary in both texts.
    return a.sliced(same).compare(b.sliced(same), Qt::CaseInsensitive);
}

bool textLess(const QStringView a, const QStringView b)
{
    return textCompare(a, b) < 0;
}

bool textStartsWith(const QStringView text, const QStringView prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

bool textContains(const QStringView text, const QStringView part)
{
    return text.contains(part, Qt::CaseInsensitive);
}

qsizetype textIndexOf(const QStringView text, const QStringView part)
{
    const qsizetype n = part.size();
    bool asciiPart = n > 0;
    for (const QChar c : part)
        asciiPart = asciiPart && c.unicode() < 0x80;
    if (!asciiPart || text.size() < n)
        return text.indexOf(part, 0, Qt::CaseInsensitive);
    // An ASCII part: a character of the text fits one of it when it folds onto it, which
    // only an ASCII one does (and a few others, such as the long s onto "s"), so every
    // unit is folded alone.
    const auto fold = [](char16_t u) {
        return u < 0x80 ? lowerAscii(u) : char16_t(QChar(u).toCaseFolded().unicode());
    };
    const char16_t* units = text.utf16();
    const char16_t first = lowerAscii(part[0].unicode());
    const bool letter = first >= u'a' && first <= u'z';
    const auto fitsAt = [&](qsizetype i) {
        for (qsizetype k = 0; k < n; ++k) {
            if (fold(units[i + k]) != lowerAscii(part[k].unicode()))
                return false;
        }
        return true;
    };
    const qsizetype last = text.size() - n;
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight places at a time where the first character may fit: it itself, in either
    // case, or any character beyond ASCII.
    const __m128i firstLower = _mm_set1_epi16(short(first));
    const __m128i firstOther = _mm_set1_epi16(short(letter ? first - 0x20 : first));
    for (; i + 8 <= last + 1; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
        const __m128i beyond = _mm_cmpgt_epi16(_mm_xor_si128(v, _mm_set1_epi16(short(0x8000))),
                                               _mm_set1_epi16(short(0x8000 + 0x7F)));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, firstLower), _mm_cmpeq_epi16(v, firstOther)),
                                         beyond);
        for (unsigned m = unsigned(_mm_movemask_epi8(hit)) & 0x5555u; m; m &= m - 1) {
            const qsizetype at = i + (std::countr_zero(m) >> 1);
            if (fitsAt(at))
                return at;
        }
    }
#endif
    for (; i <= last; ++i) {
        if (fold(units[i]) == first && fitsAt(i))
            return i;
    }
    return -1;
}

QString textKey(const QStringView text)
{
    // Folding an ASCII text only turns capitals into small letters.
    QString key = text.toString();
    for (QChar& c : key) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return key.toCaseFolded();
        c = QChar(lowerAscii(u));
    }
    return key;
}

namespace {

// The leading number of a text of UTF-16 units or of bytes (only ASCII counts).
template <typename Unit>
double leadingNumberOf(const Unit* text, const qsizetype n, NumberExponent exponent)
{
    const auto unit = [text](qsizetype k) { return char32_t(std::make_unsigned_t<Unit>(text[k])); };
    const auto isDigit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
    qsizetype i = 0;
    while (i < n && (unit(i) == U' ' || unit(i) == U'\t'))
        ++i;
    bool negative = false;
    if (i < n && (unit(i) == U'+' || unit(i) == U'-')) {
        negative = unit(i) == U'-';
        ++i;
    }
    const qsizetype intFrom = i;
    while (i < n && isDigit(unit(i)))
        ++i;
    const qsizetype intTo = i;
    qsizetype fracFrom = i;
    qsizetype fracTo = i;
    if (i < n && unit(i) == U'.') {
        fracFrom = ++i;
        while (i < n && isDigit(unit(i)))
            ++i;
        fracTo = i;
    }
    if (intTo == intFrom && fracTo == fracFrom)
        return 0.0;
    qsizetype expFrom = i;
    qsizetype expTo = i;
    if (exponent == NumberExponent::Allowed && i < n && (unit(i) == U'e' || unit(i) == U'E')) {
        qsizetype j = i + 1;
        if (j < n && (unit(j) == U'+' || unit(j) == U'-'))
            ++j;
        const qsizetype digitsFrom = j;
        while (j < n && isDigit(unit(j)))
            ++j;
        if (j > digitsFrom) {
            expFrom = i + 1;
            expTo = j;
        }
    }

    // Up to fifteen digits and no exponent: the digits as a whole number, exact in a
    // double, divided by an exact power of ten is the correctly rounded value, the one
    // from_chars gives too.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15};
    if (expFrom == expTo && (intTo - intFrom) + (fracTo - fracFrom) <= 15) {
        quint64 whole = 0;
        for (qsizetype k = intFrom; k < intTo; ++k)
            whole = whole * 10 + (unit(k) - U'0');
        for (qsizetype k = fracFrom; k < fracTo; ++k)
            whole = whole * 10 + (unit(k) - U'0');
        const double value = double(whole) / kPowers[fracTo - fracFrom];
        return value == 0.0 ? 0.0 : (negative ? -value : value); // no negative zero
    }

    std::string digits;
    if (negative)
        digits += '-';
    for (qsizetype k = intFrom; k < intTo; ++k)
        digits += char(unit(k));
    if (fracFrom > intTo) {
        digits += '.';
        for (qsizetype k = fracFrom; k < fracTo; ++k)
            digits += char(unit(k));
    }
    if (expTo > expFrom) {
        digits += 'e';
        for (qsizetype k = expFrom; k < expTo; ++k)
            digits += char(unit(k));
    }
    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return digits.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    if (result.ec != std::errc())
        return 0.0;
    return value == 0.0 ? 0.0 : value; // no negative zero
}

} // namespace

double leadingNumber(const QStringView text, NumberExponent exponent)
{
    return leadingNumberOf(text.utf16(), text.size(), exponent);
}

double leadingNumber(const QByteArrayView text, NumberExponent exponent)
{
    return leadingNumberOf(text.data(), text.size(), exponent);
}

qint64 leadingInteger(const QStringView text)
{
    const double v = leadingNumber(text);
    if (!std::isfinite(v))
        return 0;
    if (v >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (v <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(std::trunc(v));
}

qint64 roundHalfAway(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<qint64>(std::round(value));
}

double roundTo(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

static QString stripNegativeZero(QString s)
{
    if (s.startsWith(u'-')) {
        bool allZero = true;
        for (qsizetype i = 1; i < s.size(); ++i) {
            if (s[i] != u'0' && s[i] != u'.') {
                allZero = false;
                break;
            }
        }
        if (allZero)
            s.remove(0, 1);
    }
    return s;
}

QString numberText(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString();
    // Round half away from zero first, so that the text follows the program's rule
    // rather than the C library's round-half-even on the binary value.
    const double rounded = roundTo(value, decimals);
    char buf[400];
    const auto result = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return QString();
    return stripNegativeZero(QString::fromLatin1(buf, result.ptr - buf));
}

QString numberTextExact(double value)
{
    if (!std::isfinite(value))
        return QString();
    char buf[400];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return QString();
    return stripNegativeZero(QString::fromLatin1(buf, result.ptr - buf));
}

namespace {

// Whether any of the eight units at p is a surrogate (0xD800 to 0xDFFF).
bool surrogateAmongEight(const char16_t* p)
{
#if defined(__SSE2__)
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i top = _mm_and_si128(v, _mm_set1_epi16(short(0xF800)));
    return _mm_movemask_epi8(_mm_cmpeq_epi16(top, _mm_set1_epi16(short(0xD800)))) != 0;
#else
    for (int k = 0; k < 8; ++k) {
        if ((p[k] & 0xF800) == 0xD800)
            return true;
    }
    return false;
#endif
}

} // namespace

qsizetype charLength(const QStringView text)
{
    // Every text of the finds is measured, logs included: the stretch without
    // surrogates, nearly all of a text, is passed eight units at a time.
    const char16_t* units = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i + 8 <= n && !surrogateAmongEight(units + i))
        i += 8;
    qsizetype pairs = 0;
    for (qsizetype k = std::max<qsizetype>(i, 1); k < n; ++k)
        pairs += ((units[k] & 0xFC00) == 0xDC00) & ((units[k - 1] & 0xFC00) == 0xD800);
    return n - pairs;
}

QString charMid(const QStringView text, qsizetype start, qsizetype count)
{
    if (start < 0)
        start = 0;
    qsizetype unit = 0;
    qsizetype ch = 0;
    auto advance = [&](qsizetype u) {
        if (u + 1 < text.size() && text[u].isHighSurrogate() && text[u + 1].isLowSurrogate())
            return u + 2;
        return u + 1;
    };
    while (unit < text.size() && ch < start) {
        unit = advance(unit);
        ++ch;
    }
    const qsizetype from = unit;
    if (count < 0)
        return text.mid(from).toString();
    qsizetype taken = 0;
    while (unit < text.size() && taken < count) {
        unit = advance(unit);
        ++taken;
    }
    return text.mid(from, unit - from).toString();
}

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

int leadingHexValue(QStringView text)
{
    int value = 0;
    for (const QChar c : text) {
        const int d = hexDigitValue(c);
        if (d < 0)
            break;
        value = value * 16 + d;
    }
    return value;
}
