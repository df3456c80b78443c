#include "model/html.h"

#include "model/text.h"

#include <QHash>

#include <algorithm>

namespace {

const QHash<QString, char32_t>& namedEntities()
{
    static const QHash<QString, char32_t> table = {
        {QStringLiteral("amp"), U'&'},     {QStringLiteral("lt"), U'<'},
        {QStringLiteral("gt"), U'>'},      {QStringLiteral("quot"), U'"'},
        {QStringLiteral("apos"), U'\''},   {QStringLiteral("nbsp"), U'\u00A0'},
        {QStringLiteral("auml"), U'ä'},    {QStringLiteral("Auml"), U'Ä'},
        {QStringLiteral("ouml"), U'ö'},    {QStringLiteral("Ouml"), U'Ö'},
        {QStringLiteral("uuml"), U'ü'},    {QStringLiteral("Uuml"), U'Ü'},
        {QStringLiteral("szlig"), U'ß'},
    };
    return table;
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Length of the well-formed entity reference that starts with the '&' at pos
// ("&name;", "&#123;" or "&#x1F;"), or 0 when there is none.
qsizetype referenceLength(QStringView text, qsizetype pos)
{
    const qsizetype n = text.size();
    qsizetype i = pos + 1;
    if (i < n && text[i] == u'#') {
        ++i;
        const bool hex = i < n && (text[i] == u'x' || text[i] == u'X');
        if (hex)
            ++i;
        const qsizetype digitsStart = i;
        while (i < n && (hex ? hexDigitValue(text[i]) >= 0 : isAsciiDigit(text[i])))
            ++i;
        if (i == digitsStart)
            return 0;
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
        const QString body = text.mid(i + 1, len - 2);
        char32_t code = 0;
        bool known = false;
        if (body.startsWith(u'#')) {
            const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
            bool ok = false;
            const uint value = body.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            // Only scalar values that a text may hold; surrogates and NUL stay as written.
            known = ok && value > 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
            code = value;
        } else {
            const auto it = namedEntities().constFind(body);
            known = it != namedEntities().constEnd();
            if (known)
                code = it.value();
        }
        if (known)
            out += QString::fromUcs4(&code, 1);
        else
            out += text.mid(i, len);
        i += len;
    }
    return out;
}
