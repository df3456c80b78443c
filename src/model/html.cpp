#include "model/html.h"

#include "model/text.h"

#include <algorithm>
#include <string_view>

namespace {

struct NamedCharacter {
    std::u16string_view name;
    char32_t code;
};

// The entity names of HTML 4 and "apos", in code unit order for a binary search.
constexpr NamedCharacter kNamedCharacters[] = {
    {u"AElig", 0xC6}, {u"Aacute", 0xC1}, {u"Acirc", 0xC2}, {u"Agrave", 0xC0}, {u"Alpha", 0x391},
    {u"Aring", 0xC5}, {u"Atilde", 0xC3}, {u"Auml", 0xC4}, {u"Beta", 0x392}, {u"Ccedil", 0xC7},
    {u"Chi", 0x3A7}, {u"Dagger", 0x2021}, {u"Delta", 0x394}, {u"ETH", 0xD0}, {u"Eacute", 0xC9},
    {u"Ecirc", 0xCA}, {u"Egrave", 0xC8}, {u"Epsilon", 0x395}, {u"Eta", 0x397}, {u"Euml", 0xCB},
    {u"Gamma", 0x393}, {u"Iacute", 0xCD}, {u"Icirc", 0xCE}, {u"Igrave", 0xCC}, {u"Iota", 0x399},
    {u"Iuml", 0xCF}, {u"Kappa", 0x39A}, {u"Lambda", 0x39B}, {u"Mu", 0x39C}, {u"Ntilde", 0xD1},
    {u"Nu", 0x39D}, {u"OElig", 0x152}, {u"Oacute", 0xD3}, {u"Ocirc", 0xD4}, {u"Ograve", 0xD2},
    {u"Omega", 0x3A9}, {u"Omicron", 0x39F}, {u"Oslash", 0xD8}, {u"Otilde", 0xD5}, {u"Ouml", 0xD6},
    {u"Phi", 0x3A6}, {u"Pi", 0x3A0}, {u"Prime", 0x2033}, {u"Psi", 0x3A8}, {u"Rho", 0x3A1},
    {u"Scaron", 0x160}, {u"Sigma", 0x3A3}, {u"THORN", 0xDE}, {u"Tau", 0x3A4}, {u"Theta", 0x398},
    {u"Uacute", 0xDA}, {u"Ucirc", 0xDB}, {u"Ugrave", 0xD9}, {u"Upsilon", 0x3A5}, {u"Uuml", 0xDC},
    {u"Xi", 0x39E}, {u"Yacute", 0xDD}, {u"Yuml", 0x178}, {u"Zeta", 0x396}, {u"aacute", 0xE1},
    {u"acirc", 0xE2}, {u"acute", 0xB4}, {u"aelig", 0xE6}, {u"agrave", 0xE0}, {u"alefsym", 0x2135},
    {u"alpha", 0x3B1}, {u"amp", 0x26}, {u"and", 0x2227}, {u"ang", 0x2220}, {u"apos", 0x27},
    {u"aring", 0xE5}, {u"asymp", 0x2248}, {u"atilde", 0xE3}, {u"auml", 0xE4}, {u"bdquo", 0x201E},
    {u"beta", 0x3B2}, {u"brvbar", 0xA6}, {u"bull", 0x2022}, {u"cap", 0x2229}, {u"ccedil", 0xE7},
    {u"cedil", 0xB8}, {u"cent", 0xA2}, {u"chi", 0x3C7}, {u"circ", 0x2C6}, {u"clubs", 0x2663},
    {u"cong", 0x2245}, {u"copy", 0xA9}, {u"crarr", 0x21B5}, {u"cup", 0x222A}, {u"curren", 0xA4},
    {u"dArr", 0x21D3}, {u"dagger", 0x2020}, {u"darr", 0x2193}, {u"deg", 0xB0}, {u"delta", 0x3B4},
    {u"diams", 0x2666}, {u"divide", 0xF7}, {u"eacute", 0xE9}, {u"ecirc", 0xEA}, {u"egrave", 0xE8},
    {u"empty", 0x2205}, {u"emsp", 0x2003}, {u"ensp", 0x2002}, {u"epsilon", 0x3B5}, {u"equiv", 0x2261},
    {u"eta", 0x3B7}, {u"eth", 0xF0}, {u"euml", 0xEB}, {u"euro", 0x20AC}, {u"exist", 0x2203},
    {u"fnof", 0x192}, {u"forall", 0x2200}, {u"frac12", 0xBD}, {u"frac14", 0xBC}, {u"frac34", 0xBE},
    {u"frasl", 0x2044}, {u"gamma", 0x3B3}, {u"ge", 0x2265}, {u"gt", 0x3E}, {u"hArr", 0x21D4},
    {u"harr", 0x2194}, {u"hearts", 0x2665}, {u"hellip", 0x2026}, {u"iacute", 0xED}, {u"icirc", 0xEE},
    {u"iexcl", 0xA1}, {u"igrave", 0xEC}, {u"image", 0x2111}, {u"infin", 0x221E}, {u"int", 0x222B},
    {u"iota", 0x3B9}, {u"iquest", 0xBF}, {u"isin", 0x2208}, {u"iuml", 0xEF}, {u"kappa", 0x3BA},
    {u"lArr", 0x21D0}, {u"lambda", 0x3BB}, {u"lang", 0x2329}, {u"laquo", 0xAB}, {u"larr", 0x2190},
    {u"lceil", 0x2308}, {u"ldquo", 0x201C}, {u"le", 0x2264}, {u"lfloor", 0x230A}, {u"lowast", 0x2217},
    {u"loz", 0x25CA}, {u"lrm", 0x200E}, {u"lsaquo", 0x2039}, {u"lsquo", 0x2018}, {u"lt", 0x3C},
    {u"macr", 0xAF}, {u"mdash", 0x2014}, {u"micro", 0xB5}, {u"middot", 0xB7}, {u"minus", 0x2212},
    {u"mu", 0x3BC}, {u"nabla", 0x2207}, {u"nbsp", 0xA0}, {u"ndash", 0x2013}, {u"ne", 0x2260},
    {u"ni", 0x220B}, {u"not", 0xAC}, {u"notin", 0x2209}, {u"nsub", 0x2284}, {u"ntilde", 0xF1},
    {u"nu", 0x3BD}, {u"oacute", 0xF3}, {u"ocirc", 0xF4}, {u"oelig", 0x153}, {u"ograve", 0xF2},
    {u"oline", 0x203E}, {u"omega", 0x3C9}, {u"omicron", 0x3BF}, {u"oplus", 0x2295}, {u"or", 0x2228},
    {u"ordf", 0xAA}, {u"ordm", 0xBA}, {u"oslash", 0xF8}, {u"otilde", 0xF5}, {u"otimes", 0x2297},
    {u"ouml", 0xF6}, {u"para", 0xB6}, {u"part", 0x2202}, {u"permil", 0x2030}, {u"perp", 0x22A5},
    {u"phi", 0x3C6}, {u"pi", 0x3C0}, {u"piv", 0x3D6}, {u"plusmn", 0xB1}, {u"pound", 0xA3},
    {u"prime", 0x2032}, {u"prod", 0x220F}, {u"prop", 0x221D}, {u"psi", 0x3C8}, {u"quot", 0x22},
    {u"rArr", 0x21D2}, {u"radic", 0x221A}, {u"rang", 0x232A}, {u"raquo", 0xBB}, {u"rarr", 0x2192},
    {u"rceil", 0x2309}, {u"rdquo", 0x201D}, {u"real", 0x211C}, {u"reg", 0xAE}, {u"rfloor", 0x230B},
    {u"rho", 0x3C1}, {u"rlm", 0x200F}, {u"rsaquo", 0x203A}, {u"rsquo", 0x2019}, {u"sbquo", 0x201A},
    {u"scaron", 0x161}, {u"sdot", 0x22C5}, {u"sect", 0xA7}, {u"shy", 0xAD}, {u"sigma", 0x3C3},
    {u"sigmaf", 0x3C2}, {u"sim", 0x223C}, {u"spades", 0x2660}, {u"sub", 0x2282}, {u"sube", 0x2286},
    {u"sum", 0x2211}, {u"sup", 0x2283}, {u"sup1", 0xB9}, {u"sup2", 0xB2}, {u"sup3", 0xB3},
    {u"supe", 0x2287}, {u"szlig", 0xDF}, {u"tau", 0x3C4}, {u"there4", 0x2234}, {u"theta", 0x3B8},
    {u"thetasym", 0x3D1}, {u"thinsp", 0x2009}, {u"thorn", 0xFE}, {u"tilde", 0x2DC}, {u"times", 0xD7},
    {u"trade", 0x2122}, {u"uArr", 0x21D1}, {u"uacute", 0xFA}, {u"uarr", 0x2191}, {u"ucirc", 0xFB},
    {u"ugrave", 0xF9}, {u"uml", 0xA8}, {u"upsih", 0x3D2}, {u"upsilon", 0x3C5}, {u"uuml", 0xFC},
    {u"weierp", 0x2118}, {u"xi", 0x3BE}, {u"yacute", 0xFD}, {u"yen", 0xA5}, {u"yuml", 0xFF},
    {u"zeta", 0x3B6}, {u"zwj", 0x200D}, {u"zwnj", 0x200C},
};

// What a browser makes of the numeric references 128 to 159; 0 where it keeps the code.
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

char32_t namedCharacter(QStringView name)
{
    const std::u16string_view key(name.utf16(), size_t(name.size()));
    const auto* end = std::end(kNamedCharacters);
    const auto* it = std::lower_bound(std::begin(kNamedCharacters), end, key,
                                      [](const NamedCharacter& e, std::u16string_view k) { return e.name < k; });
    return it != end && it->name == key ? it->code : 0;
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

void appendCodePoint(QString& out, char32_t code)
{
    if (QChar::requiresSurrogates(code)) {
        out += QChar(QChar::highSurrogate(code));
        out += QChar(QChar::lowSurrogate(code));
    } else {
        out += QChar(char16_t(code));
    }
}

// The digits of a numeric reference whose "#" stands at pos ("#123", "#x1F"): where
// they end, none when there are none, and the value they give, held at 0x110000
// above the last code point.
struct NumericReference {
    bool found = false;
    qsizetype end = 0;
    char32_t value = 0;
};

NumericReference numericReferenceAt(QStringView text, qsizetype pos)
{
    const qsizetype n = text.size();
    qsizetype i = pos + 1;
    const bool hex = i < n && (text[i] == u'x' || text[i] == u'X');
    if (hex)
        ++i;
    const qsizetype first = i;
    char32_t value = 0;
    for (; i < n; ++i) {
        const int digit = hex ? hexDigitValue(text[i]) : isAsciiDigit(text[i]) ? text[i].unicode() - u'0' : -1;
        if (digit < 0)
            break;
        value = std::min<char32_t>(value * (hex ? 16 : 10) + char32_t(digit), 0x110000);
    }
    return {i > first, i, value};
}

// Length of the well-formed entity reference that starts with the '&' at pos
// ("&name;", "&#123;" or "&#x1F;"), or 0 when there is none.
qsizetype referenceLength(QStringView text, qsizetype pos)
{
    const qsizetype n = text.size();
    qsizetype i = pos + 1;
    if (i < n && text[i] == u'#') {
        const NumericReference number = numericReferenceAt(text, i);
        if (!number.found)
            return 0;
        i = number.end;
    } else {
        const qsizetype nameStart = i;
        while (i < n && (isAsciiLetter(text[i]) || (i > nameStart && isAsciiDigit(text[i]))))
            ++i;
        if (i == nameStart)
            return 0;
    }
    return (i < n && text[i] == u';') ? i - pos + 1 : 0;
}

} // namespace

namespace {

bool attributePlain(QStringView text)
{
    const auto plain = [](QChar c) { return c != u'<' && c != u'>' && c != u'"' && c != u'\'' && c != u'&'; };
    return std::all_of(text.cbegin(), text.cend(), plain);
}

QString attributeEscaped(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        case u'"': out += u"&quot;"; break;
        case u'\'': out += u"&#39;"; break;
        case u'&':
            if (referenceLength(text, i) > 0)
                out += c;
            else
                out += u"&amp;";
            break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

QString htmlAttributeEscape(const QString& text)
{
    // Most texts (cache codes, plain names) have nothing to escape: shared, not copied.
    return attributePlain(text) ? text : attributeEscaped(text);
}

QString htmlAttributeEscape(QStringView text)
{
    return attributePlain(text) ? text.toString() : attributeEscaped(text);
}

QString htmlDecodeEntities(const QString& text)
{
    if (!text.contains(u'&'))
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        const qsizetype len = c == u'&' ? referenceLength(text, i) : 0;
        if (len == 0) {
            out += c;
            ++i;
            continue;
        }
        char32_t code = 0;
        bool known = false;
        if (text[i + 1] == u'#') {
            const char32_t value = numericReferenceAt(text, i + 1).value;
            // Only scalar values that a text may hold; surrogates and NUL stay as written.
            known = value > 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
            code = htmlReferenceCharacter(value);
        } else {
            code = namedCharacter(QStringView(text).mid(i + 1, len - 2));
            known = code != 0;
        }
        if (known)
            appendCodePoint(out, code);
        else
            out += QStringView(text).mid(i, len);
        i += len;
    }
    return out;
}

namespace {

// The reference that starts with the "&" at `at`: its length and the character it
// stands for; a length of 0 when there is none.
struct ShownReference {
    qsizetype length = 0;
    char32_t code = 0;
};

ShownReference shownReferenceAt(QStringView text, qsizetype at)
{
    if (at + 1 < text.size() && text[at + 1] == u'#') {
        const NumericReference number = numericReferenceAt(text, at + 1);
        if (!number.found)
            return {};
        // A browser reads the reference without its ";" too.
        const qsizetype end = number.end < text.size() && text[number.end] == u';' ? number.end + 1 : number.end;
        return {end - at, htmlReferenceCharacter(number.value)};
    }
    const qsizetype length = referenceLength(text, at);
    if (length == 0)
        return {};
    const char32_t code = namedCharacter(text.mid(at + 1, length - 2));
    return code ? ShownReference{length, code} : ShownReference{};
}

} // namespace

char32_t htmlReferenceCharacter(char32_t value)
{
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0xFFFD;
    if (value >= 0x80 && value <= 0x9F && kWindows1252[value - 0x80] != 0)
        return kWindows1252[value - 0x80];
    return value;
}

QString htmlTextAsShown(QStringView text)
{
    if (!text.contains(u'&'))
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const ShownReference ref = text[i] == u'&' ? shownReferenceAt(text, i) : ShownReference{};
        if (ref.length == 0) {
            out += text[i++];
            continue;
        }
        appendCodePoint(out, ref.code);
        i += ref.length;
    }
    return out;
}

QString htmlTextAsShown(const QString& text)
{
    return text.contains(u'&') ? htmlTextAsShown(QStringView(text)) : text;
}
