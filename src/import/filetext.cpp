#include "import/filetext.h"

#include "model/html.h"

#include <algorithm>
#include <utility>
#include <vector>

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
// character at all. A browser reads a reference to 128..159 as the Windows-1252
// character of that byte ("&#146;" is a right quote), so those are kept; only the
// five bytes that code page leaves unassigned still name a control character.
bool unsafeCodePoint(char32_t c)
{
    if (c >= 0x80 && c <= 0x9F)
        return htmlReferenceCharacter(c) == c;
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

// Numeric character references are read as a browser reads them: "&#" and decimal
// digits, or "&#x"/"&#X" and hexadecimal digits, ended by ";" or by the first
// character that is no such digit, or by the end of the text.

// Whether an unsafe reference starts at `at` (an "&") in the text as it stands.
bool unsafeReferenceAt(QStringView text, qsizetype at)
{
    qsizetype i = at + 2;
    if (i >= text.size() || text[at + 1] != u'#')
        return false;
    const bool hex = text[i] == u'x' || text[i] == u'X';
    if (hex)
        ++i;
    const qsizetype first = i;
    char32_t value = 0;
    for (int d; i < text.size() && (d = digitValue(text[i].unicode(), hex)) >= 0; ++i)
        value = std::min<char32_t>(value * (hex ? 16 : 10) + char32_t(d), 0x110000);
    return i > first && unsafeCodePoint(value);
}

// The first position at which something is dropped, or the size.
qsizetype firstUnsafe(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (unsafeUnit(c) || (c == u'&' && unsafeReferenceAt(text, i)))
            return i;
    }
    return text.size();
}

// The part of a reference at the end of the kept text.
struct OpenReference {
    enum Stage : quint8 { None, Ampersand, Hash, HashX, Digits };
    Stage stage = None;
    bool hex = false;
    char32_t value = 0;
    qsizetype start = 0; // of its "&"
};

// Keeps the text character by character and drops an unsafe reference as soon as it
// ends. What was before a dropped reference can go on with what follows it (the
// dropped "&" ended it), so the reference each kept "&" ended is kept on a stack and
// taken up again: one pass, however deeply the pieces nest.
class Dropper {
public:
    explicit Dropper(qsizetype size) { m_kept.reserve(size); }

    void add(QChar ch)
    {
        const char16_t c = ch.unicode();
        if (unsafeUnit(c))
            return;
        while (!goesOn(c)) {
            if (m_open.stage == OpenReference::Digits && unsafeCodePoint(m_open.value)) {
                dropOpen();
                if (c == u';')
                    return; // it ended the dropped reference
                continue;   // the reference taken up again may go on with c
            }
            // c ends what was open, a safe reference or none, and is kept.
            if (c == u'&') {
                m_ended.push_back(m_open);
                m_open = {OpenReference::Ampersand, false, 0, m_kept.size()};
            } else {
                m_open = {};
            }
            break;
        }
        m_kept += ch;
    }

    QString finish()
    {
        while (m_open.stage == OpenReference::Digits && unsafeCodePoint(m_open.value))
            dropOpen();
        return std::move(m_kept);
    }

private:
    // Whether c continues the open reference; if so, it is taken into it.
    bool goesOn(char16_t c)
    {
        int d = -1;
        switch (m_open.stage) {
        case OpenReference::None:
            return false;
        case OpenReference::Ampersand:
            if (c != u'#')
                return false;
            m_open.stage = OpenReference::Hash;
            return true;
        case OpenReference::Hash:
            if (c == u'x' || c == u'X') {
                m_open.stage = OpenReference::HashX;
                m_open.hex = true;
                return true;
            }
            [[fallthrough]];
        case OpenReference::HashX:
        case OpenReference::Digits:
            d = digitValue(c, m_open.hex);
            if (d < 0)
                return false;
            m_open.stage = OpenReference::Digits;
            m_open.value = std::min<char32_t>(m_open.value * (m_open.hex ? 16 : 10) + char32_t(d), 0x110000);
            return true;
        }
        return false;
    }

    void dropOpen()
    {
        m_kept.truncate(m_open.start);
        m_open = m_ended.back();
        m_ended.pop_back();
    }

    QString m_kept;
    OpenReference m_open;
    std::vector<OpenReference> m_ended; // one per kept "&", in order
};

} // namespace

void dropUnsafeCharacters(QString& text)
{
    if (firstUnsafe(text) == text.size())
        return;
    // What is left of a dropped character or reference can join with what stands
    // before it, so the whole text goes through the dropper.
    Dropper dropper(text.size());
    for (const QChar c : std::as_const(text))
        dropper.add(c);
    text = dropper.finish();
}

} // namespace Import
