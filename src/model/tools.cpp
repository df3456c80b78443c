#include "model/tools.h"

#include "model/text.h"
#include "settings/settings.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Tools {

namespace {

struct Replacement {
    const char16_t* from;
    const char16_t* to;
};

// Characters written as entities: each one character, replaced by its entity.
constexpr Replacement kCharacterEntities[] = {
    {u"\u00e4", u"&auml;"}, {u"\u00c4", u"&Auml;"}, {u"\u00f6", u"&ouml;"},
    {u"\u00d6", u"&Ouml;"}, {u"\u00fc", u"&uuml;"}, {u"\u00dc", u"&Uuml;"},
    {u"\u00df", u"&szlig;"}, {u"\u00b4", u"&#180;"}, {u"\u00e5", u"&#229;"},
    {u"\u00e9", u"&#233;"}, {u"\u00ce", u"&#206;"}, {u"\u00f4", u"&#244;"},
};

constexpr Replacement kMarkupEntities[] = {
    {u"<", u"&#60;"}, {u">", u"&#62;"}, {u"\"", u"&quot;"},
};

// "&amp;" comes last so that "&amp;lt;" is decoded only once.
constexpr Replacement kDecodedEntities[] = {
    {u"&auml;", u"\u00e4"}, {u"&Auml;", u"\u00c4"}, {u"&ouml;", u"\u00f6"},
    {u"&Ouml;", u"\u00d6"}, {u"&uuml;", u"\u00fc"}, {u"&Uuml;", u"\u00dc"},
    {u"&szlig;", u"\u00df"}, {u"&#180;", u"\u00b4"}, {u"&#229;", u"\u00e5"},
    {u"&#233;", u"\u00e9"}, {u"&#206;", u"\u00ce"}, {u"&#244;", u"\u00f4"},
    {u"&#39;", u"'"},       {u"&apos;", u"'"},      {u"&quot;", u"\""},
    {u"&lt;", u"<"},        {u"&gt;", u">"},        {u"&#60;", u"<"},
    {u"&#62;", u">"},       {u"&amp;", u"&"},
};

template <std::size_t N>
void applyAll(QString& text, const Replacement (&table)[N])
{
    for (const Replacement& r : table)
        text.replace(QString::fromUtf16(r.from), QString::fromUtf16(r.to), Qt::CaseSensitive);
}

QString padded(qint64 value, int width)
{
    QString s = numberText(static_cast<double>(value), 0);
    while (s.size() < width)
        s.prepend(u'0');
    return s;
}

// Scrambled form: the marker, then per plain character either one character of a
// printable ASCII alphabet (rotated by position) or the escape and two CJK
// ideographs carrying the mixed code point. The alphabet leaves out "$" and the
// output holds no white space, so it survives the settings store's trimming and
// its "$$..$$" escapes unchanged.
constexpr char16_t kCryptMarker = u'\u00a4';
constexpr char16_t kCryptEscape = u'~';
constexpr char32_t kCryptDigitBase = 0x4E00;
constexpr int kCryptDigitBits = 11;

const QString& cryptAlphabet()
{
    static const QString alphabet = [] {
        QString a;
        for (char16_t c = 0x21; c <= 0x7E; ++c) {
            if (c != u'$' && c != kCryptEscape)
                a.append(QChar(c));
        }
        return a;
    }();
    return alphabet;
}

int cryptShift(qsizetype position, int size)
{
    return static_cast<int>((position * 7 + 11) % size);
}

char32_t cryptMix(qsizetype position)
{
    return static_cast<char32_t>((position * 0x9E37 + 0x5A5A) & 0x1FFFFF);
}

void appendCodePoint(QString& out, char32_t c)
{
    const char32_t units[1] = {c};
    out.append(QString::fromUcs4(units, 1));
}

QString scramble(const QString& plain)
{
    const QString& alphabet = cryptAlphabet();
    const int size = static_cast<int>(alphabet.size());
    QString out{QChar(kCryptMarker)};
    qsizetype position = 0;
    for (const char32_t c : plain.toUcs4()) {
        const qsizetype index = c < 0x80 ? alphabet.indexOf(QChar(char16_t(c))) : -1;
        if (index >= 0) {
            out.append(alphabet[(index + cryptShift(position, size)) % size]);
        } else {
            const char32_t v = c ^ cryptMix(position);
            out.append(QChar(kCryptEscape));
            out.append(QChar(char16_t(kCryptDigitBase + (v >> kCryptDigitBits))));
            out.append(QChar(char16_t(kCryptDigitBase + (v & ((1u << kCryptDigitBits) - 1)))));
        }
        ++position;
    }
    return out;
}

bool cryptDigit(QChar c, char32_t& value)
{
    const char32_t u = c.unicode();
    if (u < kCryptDigitBase || u >= kCryptDigitBase + (1u << kCryptDigitBits))
        return false;
    value = u - kCryptDigitBase;
    return true;
}

QString unscramble(const QString& scrambled)
{
    const QString& alphabet = cryptAlphabet();
    const int size = static_cast<int>(alphabet.size());
    QString out;
    qsizetype position = 0;
    for (qsizetype i = 1; i < scrambled.size(); ++i) {
        const QChar c = scrambled[i];
        char32_t hi = 0;
        char32_t lo = 0;
        if (c == kCryptEscape && i + 2 < scrambled.size() && cryptDigit(scrambled[i + 1], hi)
            && cryptDigit(scrambled[i + 2], lo)) {
            const char32_t plain = ((hi << kCryptDigitBits) | lo) ^ cryptMix(position);
            // A damaged value can carry no valid code point; it is dropped.
            if (plain <= 0x10FFFF && (plain < 0xD800 || plain > 0xDFFF))
                appendCodePoint(out, plain);
            i += 2;
        } else if (const qsizetype index = alphabet.indexOf(c); index >= 0) {
            out.append(alphabet[((index - cryptShift(position, size)) % size + size) % size]);
        } else {
            out.append(c); // not produced by the scrambler: kept as it is
        }
        ++position;
    }
    return out;
}

// The text with its entities in place; nothing when it has none to take.
std::optional<QString> withEntities(QStringView text, bool escapeMarkup)
{
    // Each replaced text is one character and no entity holds one of them, so one
    // pass gives what replacing entry after entry gives; most texts need none.
    const auto entityOf = [escapeMarkup](char16_t c) -> const char16_t* {
        if (c < 0x80 && (!escapeMarkup || (c != u'<' && c != u'>' && c != u'"')))
            return nullptr;
        for (const Replacement& r : kCharacterEntities) {
            if (r.from[0] == c)
                return r.to;
        }
        if (escapeMarkup) {
            for (const Replacement& r : kMarkupEntities) {
                if (r.from[0] == c)
                    return r.to;
            }
        }
        return nullptr;
    };
    qsizetype first = 0;
    while (first < text.size() && !entityOf(text[first].unicode()))
        ++first;
    if (first == text.size())
        return std::nullopt;
    QString result;
    result.reserve(text.size() + 16);
    result += text.first(first);
    for (qsizetype i = first; i < text.size(); ++i) {
        if (const char16_t* entity = entityOf(text[i].unicode()))
            result += QStringView(entity);
        else
            result += text[i];
    }
    return result;
}

} // namespace

QString Conv_StringToHTML(const QString& text, bool escapeMarkup)
{
    std::optional<QString> replaced = withEntities(text, escapeMarkup);
    return replaced ? std::move(*replaced) : text;
}

QString Conv_StringToHTML(QStringView text, bool escapeMarkup)
{
    std::optional<QString> replaced = withEntities(text, escapeMarkup);
    return replaced ? std::move(*replaced) : text.toString();
}

QString Conv_HTMLToString(const QString& text)
{
    QString result = text;
    applyAll(result, kDecodedEntities);
    return result;
}

QString Conv_DateToString(const QDate& date, const QString& format)
{
    if (!date.isValid())
        return QString();
    const QString d = padded(date.day(), 2);
    const QString m = padded(date.month(), 2);
    const QString y = numberText(date.year(), 0);
    if (textEquals(format, u"DD.MM.YYYY"))
        return d + u'.' + m + u'.' + y;
    if (textEquals(format, u"DD/MM/YYYY"))
        return d + u'/' + m + u'/' + y;
    if (textEquals(format, u"MM/DD/YYYY"))
        return m + u'/' + d + u'/' + y;
    if (textEquals(format, u"YYYY/MM/DD"))
        return y + u'/' + m + u'/' + d;
    if (textEquals(format, u"YYYY-MM-DD"))
        return y + u'-' + m + u'-' + d;
    static const QStringList months =
        QStringLiteral("Jan. Feb. Mar. Apr. May Jun. Jul. Aug. Sep. Oct. Nov. Dec.").split(u' ');
    return d + QStringLiteral(". ") + months.at(date.month() - 1) + u' ' + y;
}

QString Conv_NumbersToPercent(qint64 part, qint64 total, bool withSign)
{
    const double share = (100.0 / static_cast<double>(total)) * static_cast<double>(part);
    QString text;
    if (share < 10.0)
        text = numberText(share, 2).left(4);
    else if (share < 100.0 && roundTo(share, 1) < 100.0)
        text = numberText(share, 1).left(4);
    // Shares of 100 or more, an empty total, and a share that only floating-point
    // error keeps below 100 are all written "100", never "100.".
    if (text.isEmpty())
        text = QStringLiteral("100");
    if (text.endsWith(u'.'))
        text.chop(1);
    if (withSign)
        text.append(u'%');
    return text;
}

double Round1(double value)
{
    return roundTo(value, 1);
}

RGB Conv_StringToRGB(const QString& text)
{
    if (charLength(text) != 6)
        return RGB{};
    RGB colour;
    colour.red = static_cast<quint8>(leadingHexValue(charMid(text, 0, 2)));
    colour.green = static_cast<quint8>(leadingHexValue(charMid(text, 2, 2)));
    colour.blue = static_cast<quint8>(leadingHexValue(charMid(text, 4, 2)));
    return colour;
}

QString SimpleCrypt(const QString& text)
{
    if (text.isEmpty())
        return QString();
    if (text.front() == kCryptMarker)
        return unscramble(text);
    return scramble(text);
}

// ---- distances and coordinates ----

namespace {
constexpr double kPi = 3.141592653589793;
constexpr double kEarthRadiusKm = 6378.16;
constexpr double kKmPerThousandthMile = 0.001609344;
constexpr double kEqualCoordinateNudge = 0.00001;
} // namespace

double Radians(double degrees)
{
    return degrees * kPi / 180.0;
}

double CalcDistance(const Settings& settings, double lat1, double lon1, double lat2, double lon2)
{
    return CalcDistanceIn(DistanceInKilometres(settings), lat1, lon1, lat2, lon2);
}

bool DistanceInKilometres(const Settings& settings)
{
    return textEquals(settings.Settings_Get_String(0, QStringLiteral("DistanceUnit")), u"kilometres");
}

double CalcDistanceIn(bool kilometres, double lat1, double lon1, double lat2, double lon2)
{
    // Equal coordinates are nudged apart, so identical positions never measure 0.
    if (lat1 == lat2)
        lat2 += kEqualCoordinateNudge;
    if (lon1 == lon2)
        lon2 += kEqualCoordinateNudge;
    const double theta1 = Radians(90.0 - lat1);
    const double theta2 = Radians(90.0 - lat2);
    const double lambda1 = Radians(lon1);
    const double lambda2 = Radians(lon2);
    double c = std::sin(theta1) * std::sin(theta2) * std::cos(lambda1 - lambda2)
        + std::cos(theta1) * std::cos(theta2);
    // Rounding can push the sum of nearly identical positions just past 1.
    c = std::clamp(c, -1.0, 1.0);
    const double km = kEarthRadiusKm * std::acos(c);
    if (kilometres)
        return static_cast<double>(roundHalfAway(km * 1000.0)) / 1000.0;
    return static_cast<double>(roundHalfAway(km / kKmPerThousandthMile)) / 1000.0;
}

QString Conv_DecToDegString(double value, bool latitude, bool forPage)
{
    if (!std::isfinite(value))
        return QString();
    QString text;
    if (latitude)
        text = value < 0 ? QStringLiteral("S ") : QStringLiteral("N ");
    else
        text = value < 0 ? QStringLiteral("W ") : QStringLiteral("E ");
    // Every step truncates, so the minutes never reach 60.
    const double a = std::fabs(value);
    double degrees = std::floor(a);
    const double minutes = (a - degrees) * 60.0;
    const double wholeMinutes = std::floor(minutes);
    const double thousandths = std::floor((minutes - wholeMinutes) * 1000.0);
    qint64 shown = static_cast<qint64>(wholeMinutes) * 1000 + static_cast<qint64>(thousandths);
    // A typed "08.500" is stored as 48.14166...6, a few units in the last place below
    // 8.5 minutes, and would truncate to 08.499. A value that close to the next
    // thousandth is that thousandth; anything further below keeps the truncation.
    constexpr double kUlpTolerance = 4.0;
    const double next = degrees + double(shown + 1) / 60000.0;
    if (next - a <= kUlpTolerance * (std::nextafter(a, HUGE_VAL) - a))
        ++shown;
    if (shown >= 60000) {
        degrees += 1.0;
        shown -= 60000;
    }
    text += numberText(degrees, 0);
    text += forPage ? QStringLiteral("&deg; ") : QStringLiteral("\u00b0 ");
    text += padded(shown / 1000, 2);
    text += u'.';
    text += padded(shown % 1000, 3);
    return text;
}

bool Check_Position(const QString& text, bool latitude, double& result)
{
    result = 0.0;
    QString rest = text.trimmed();
    if (rest.isEmpty())
        return false;
    double sign = 1.0;
    const QString first = rest.left(1);
    if (first == u"-" || textEquals(first, u"W") || textEquals(first, u"S")) {
        sign = -1.0;
        rest = rest.mid(1).trimmed();
    } else if (first == u"+" || textEquals(first, u"E") || textEquals(first, u"N")) {
        rest = rest.mid(1).trimmed();
    } else if (!(first[0] >= u'0' && first[0] <= u'9')) {
        return false;
    }
    if (rest.isEmpty())
        return false;

    const double limit = latitude ? 90.0 : 180.0;
    const qsizetype degreeSign = rest.indexOf(u'\u00b0');
    const qsizetype blank = rest.indexOf(u' ');
    double value = 0.0;
    if (degreeSign < 0 && blank < 0) {
        value = leadingNumber(rest);
    } else {
        const qsizetype separator = degreeSign >= 0 ? degreeSign : blank;
        const double d = leadingNumber(rest.left(separator).trimmed());
        const double fraction = leadingNumber(rest.mid(separator + 1).trimmed()) / 60.0;
        if (fraction > 1.0 || fraction < 0.0)
            return false;
        value = d + fraction;
    }
    // The whole value must lie in range, minutes included: "N 90 30" is no latitude.
    const double position = value * sign;
    if (!(std::fabs(position) <= limit))
        return false;
    result = position == 0.0 ? 0.0 : position;
    return true;
}

} // namespace Tools
