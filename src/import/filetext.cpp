#include "import/filetext.h"

#include <algorithm>

namespace Import {

namespace {

// A UTF-16 unit that is dropped where it stands. Surrogates pass: they come in pairs
// from the UTF-8 decoder.
constexpr bool unsafeUnit(char16_t c)
{
    if (c < 0x20)
        return c != u'\t' && c != u'\n' && c != u'\r';
    return (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)
        || c == 0xFFFE || c == 0xFFFF;
}

// A code point that a reference must not name: the units above, and what is no
// character at all.
constexpr bool unsafeCodePoint(char32_t c)
{
    return c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || (c <= 0xFFFF && unsafeUnit(char16_t(c)));
}

int digitValue(char16_t c, bool hex)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (hex && c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (hex && c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// The length of a numeric character reference at `at` that names an unsafe code
// point; 0 for any other text.
qsizetype unsafeReference(QStringView text, qsizetype at)
{
    if (at + 3 >= text.size() || text[at] != u'&' || text[at + 1] != u'#')
        return 0;
    qsizetype i = at + 2;
    const bool hex = text[i] == u'x' || text[i] == u'X';
    if (hex)
        ++i;
    const qsizetype first = i;
    char32_t value = 0;
    for (int d; i < text.size() && (d = digitValue(text[i].unicode(), hex)) >= 0; ++i)
        value = std::min<char32_t>(value * (hex ? 16 : 10) + char32_t(d), 0x110000);
    if (i == first || i >= text.size() || text[i] != u';')
        return 0;
    return unsafeCodePoint(value) ? i + 1 - at : 0;
}

// The first position at which something is dropped, or the size.
qsizetype firstUnsafe(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (unsafeUnit(c) || (c == u'&' && unsafeReference(text, i) > 0))
            return i;
    }
    return text.size();
}

} // namespace

void dropUnsafeCharacters(QString& text)
{
    const qsizetype first = firstUnsafe(text);
    if (first == text.size())
        return;
    QString kept;
    kept.reserve(text.size());
    kept += QStringView(text).first(first);
    for (qsizetype i = first; i < text.size();) {
        const char16_t c = text[i].unicode();
        if (unsafeUnit(c)) {
            ++i;
        } else if (const qsizetype reference = c == u'&' ? unsafeReference(text, i) : 0) {
            i += reference;
        } else {
            kept += text[i];
            ++i;
        }
    }
    text = kept;
}

} // namespace Import
