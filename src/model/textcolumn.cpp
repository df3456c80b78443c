#include "model/textcolumn.h"

#include "model/largetext.h"

#include <limits>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool allAscii(QByteArrayView bytes)
{
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
#if defined(__SSE2__)
    __m128i high = _mm_setzero_si128();
    for (; end - p >= 16; p += 16)
        high = _mm_or_si128(high, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    if (_mm_movemask_epi8(high))
        return false;
#endif
    for (; p < end; ++p) {
        if (quint8(*p) >= 0x80)
            return false;
    }
    return true;
}

// The units of ASCII bytes.
void widen(char16_t* out, QByteArrayView bytes)
{
    const char* in = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(v, zero));
    }
#endif
    for (; i < n; ++i)
        out[i] = char16_t(quint8(in[i]));
}

// Room for more units at the end of the buffer; a column's places are 32 bits wide.
void makeRoom(QString& text, qsizetype more)
{
    if (text.size() + more > qsizetype(std::numeric_limits<quint32>::max()))
        throw std::length_error("a text column holds at most 4 G units");
    LargeText::reserveFor(text, more);
}

} // namespace

TextColumn::TextColumn(std::initializer_list<QStringView> texts)
{
    for (const QStringView text : texts)
        append(text);
}

TextColumn::Span TextColumn::store(QStringView text)
{
    if (text.isEmpty())
        return {};
    // A text from this very buffer is copied first: making room may move the buffer.
    if (text.data() >= m_text.constData() && text.data() < m_text.constData() + m_text.size())
        return store(text.toString());
    makeRoom(m_text, text.size());
    const Span span{quint32(m_text.size()), quint32(text.size())};
    m_text.append(text);
    return span;
}

QList<QString> TextColumn::toList() const
{
    QList<QString> list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        list.append((*this)[i].toString());
    return list;
}

bool operator==(const TextColumn& a, const TextColumn& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

void TextColumn::append(QStringView text)
{
    m_spans.append(store(text));
}

void TextColumn::appendUtf8(QByteArrayView bytes)
{
    if (!allAscii(bytes)) {
        append(QString::fromUtf8(bytes));
        return;
    }
    // ASCII, as nearly every text of a finds file: widened straight into the buffer.
    makeRoom(m_text, bytes.size());
    const qsizetype from = m_text.size();
    m_text.resize(from + bytes.size());
    widen(reinterpret_cast<char16_t*>(m_text.data()) + from, bytes);
    m_spans.append(Span{quint32(from), quint32(bytes.size())});
}

void TextColumn::set(qsizetype i, QStringView text)
{
    if (text == (*this)[i])
        return;
    m_spans[i] = store(text);
}

void TextColumn::resize(qsizetype n)
{
    m_spans.resize(n);
}

void TextColumn::clear()
{
    m_text.clear();
    m_spans.clear();
}
