#include "model/text.h"

#include <charconv>
#include <limits>
#include <cmath>
#include <string>
#include <system_error>

bool textEquals(const QStringView a, const QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int textCompare(const QStringView a, const QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive);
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

QString textKey(const QStringView text)
{
    return text.toString().toCaseFolded();
}

double leadingNumber(const QStringView text, NumberExponent exponent)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    std::string digits;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            digits += '-';
        ++i;
    }
    bool any = false;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        digits += char(text[i].unicode());
        any = true;
        ++i;
    }
    if (i < n && text[i] == u'.') {
        std::string frac = ".";
        ++i;
        while (i < n && text[i].unicode() >= u'0' && text[i].unicode() <= u'9') {
            frac += char(text[i].unicode());
            any = true;
            ++i;
        }
        digits += frac;
    }
    if (!any)
        return 0.0;
    if (exponent == NumberExponent::Allowed && i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        std::string exp = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            exp += char(text[j].unicode());
            ++j;
        }
        bool expDigits = false;
        while (j < n && text[j].unicode() >= u'0' && text[j].unicode() <= u'9') {
            exp += char(text[j].unicode());
            expDigits = true;
            ++j;
        }
        if (expDigits)
            digits += exp;
    }
    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return digits.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    if (result.ec != std::errc())
        return 0.0;
    return value == 0.0 ? 0.0 : value; // no negative zero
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

qsizetype charLength(const QStringView text)
{
    // Branch-free: every text of the finds is measured on each page, logs included.
    const char16_t* units = text.utf16();
    qsizetype pairs = 0;
    for (qsizetype i = 1; i < text.size(); ++i)
        pairs += ((units[i] & 0xFC00) == 0xDC00) & ((units[i - 1] & 0xFC00) == 0xD800);
    return text.size() - pairs;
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
