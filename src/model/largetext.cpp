#include "model/largetext.h"

#include "model/parallel.h"

#include <algorithm>
#include <cstring>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace LargeText {

namespace {

// Below this a buffer gains nothing from huge pages.
constexpr qsizetype kAdviseFrom = qsizetype(4) << 20;

void adviseHugePages(const void* data, qsizetype bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes < kAdviseFrom)
        return;
    // Whole pages, the partial ones at either end included: a buffer this large is a
    // mapping of its own, and advising only part of it would split it in two, after
    // which it could no longer grow in place.
    const auto pageSize = quintptr(4096);
    const quintptr begin = quintptr(data) & ~(pageSize - 1);
    const quintptr end = (quintptr(data) + quintptr(bytes) + pageSize - 1) & ~(pageSize - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE); // a hint: failure costs only speed
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

// Whether the eight units at `units` are all ASCII.
bool asciiEight(const char16_t* units)
{
#if defined(__SSE2__)
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units));
    return _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(short(0xFF80))), _mm_setzero_si128()))
        == 0xFFFF;
#else
    quint64 a = 0;
    quint64 b = 0;
    std::memcpy(&a, units, 8);
    std::memcpy(&b, units + 4, 8);
    return !((a | b) & 0xFF80FF80FF80FF80ull);
#endif
}

// The ASCII units from `in` on, in whole groups of eight.
qsizetype asciiRun(const char16_t* in, const char16_t* end)
{
    const char16_t* p = in;
    while (end - p >= 8 && asciiEight(p))
        p += 8;
    return p - in;
}

// The bytes of `count` ASCII units (a multiple of eight).
void narrowAscii(char* out, const char16_t* in, qsizetype count)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= count; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(a, b));
    }
#endif
    for (; i < count; ++i)
        out[i] = char(in[i]);
}

// Walks the text the way QString::toUtf8 encodes it. Pages are almost all ASCII, so
// runs of ASCII units go to asciiRun(units, count) at once, in groups of eight; every
// other character goes to character as its code point, a broken surrogate pair as "?".
template <typename AsciiRun, typename Character>
void walkUtf8(QStringView text, const AsciiRun& ascii, const Character& character)
{
    const char16_t* in = text.utf16();
    const char16_t* const end = in + text.size();
    while (in < end) {
        if (const qsizetype run = asciiRun(in, end)) {
            ascii(in, run);
            in += run;
            continue;
        }
        const char16_t c = *in++;
        if (QChar::isHighSurrogate(c) && in < end && QChar::isLowSurrogate(*in))
            character(QChar::surrogateToUcs4(c, *in++));
        else
            character(QChar::isSurrogate(c) ? U'?' : char32_t(c));
    }
}

constexpr int utf8Length(char32_t u)
{
    return u < 0x80 ? 1 : u < 0x800 ? 2 : u < 0x10000 ? 3 : 4;
}

// The bytes encodeUtf8 writes for the text.
qsizetype utf8Size(QStringView text)
{
    qsizetype size = 0;
    walkUtf8(text, [&size](const char16_t*, qsizetype count) { size += count; },
             [&size](char32_t u) { size += utf8Length(u); });
    return size;
}

char* encodeCharacter(char* out, char32_t u)
{
    static constexpr unsigned char kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    const int length = utf8Length(u);
    if (length == 1) {
        *out = char(u);
        return out + 1;
    }
    for (int k = length - 1; k > 0; --k) {
        out[k] = char(0x80 | (u & 0x3F));
        u >>= 6;
    }
    out[0] = char(kLead[length] | u);
    return out + length;
}

char* encodeUtf8(char* out, QStringView text)
{
    walkUtf8(
        text,
        [&out](const char16_t* units, qsizetype count) {
            narrowAscii(out, units, count);
            out += count;
        },
        [&out](char32_t u) { out = encodeCharacter(out, u); });
    return out;
}

} // namespace

void reserveFor(QString& text, qsizetype more)
{
    const qsizetype needed = text.size() + more;
    if (needed <= text.capacity())
        return;
    text.reserve(std::max({needed, text.capacity() * 2, qsizetype(4096)}));
    adviseHugePages(text.constData(), text.capacity() * qsizetype(sizeof(QChar)));
}

void reserveFor(QByteArray& bytes, qsizetype more)
{
    const qsizetype needed = bytes.size() + more;
    if (needed <= bytes.capacity())
        return;
    bytes.reserve(std::max({needed, bytes.capacity() * 2, qsizetype(4096)}));
    adviseHugePages(bytes.constData(), bytes.capacity());
}

QByteArray joinedUtf8(std::initializer_list<QStringView> parts)
{
    // Chunks of about a megabyte, each cut before a character rather than inside a
    // surrogate pair, so that every chunk encodes alone as it does within the whole.
    constexpr qsizetype kChunk = qsizetype(1) << 20;
    std::vector<QStringView> chunks;
    for (const QStringView part : parts) {
        qsizetype from = 0;
        while (from < part.size()) {
            qsizetype to = std::min(part.size(), from + kChunk);
            if (to < part.size() && QChar::isHighSurrogate(part[to - 1].unicode()))
                ++to;
            chunks.push_back(part.sliced(from, to - from));
            from = to;
        }
    }
    // The exact size first, then each chunk straight to its place: a large page is
    // measured and encoded by several threads, which also share the cost of the
    // fresh memory.
    std::vector<qsizetype> offsets(chunks.size() + 1, 0);
    Parallel::forEach(chunks.size(), [&](size_t i) { offsets[i + 1] = utf8Size(chunks[i]); });
    for (size_t i = 0; i < chunks.size(); ++i)
        offsets[i + 1] += offsets[i];
    QByteArray bytes;
    bytes.resize(offsets.back()); // left unset: every byte is written below
    adviseHugePages(bytes.constData(), bytes.size());
    char* out = bytes.data();
    Parallel::forEach(chunks.size(), [&](size_t i) { encodeUtf8(out + offsets[i], chunks[i]); });
    return bytes;
}

char* Utf8Text::prepare(qsizetype units)
{
    // At most three bytes a unit: a pair's four bytes are two units'.
    const qsizetype at = m_bytes.size();
    reserveFor(m_bytes, 3 * units + 4);
    m_bytes.resize(at + 3 * units + 4); // left unset: cut back to what is written
    return m_bytes.data() + at;
}

void Utf8Text::append(QStringView text)
{
    if (text.isEmpty())
        return;
    char* out = prepare(text.size());
    if (m_pendingHigh && QChar::isLowSurrogate(text.front().unicode())) {
        // The first half of the pair ended the last append as "?": the pair replaces it.
        out = encodeCharacter(out - 1, QChar::surrogateToUcs4(m_pendingHigh, text.front().unicode()));
        text = text.sliced(1);
    }
    out = encodeUtf8(out, text);
    m_pendingHigh = !text.isEmpty() && QChar::isHighSurrogate(text.back().unicode()) ? text.back().unicode() : 0;
    m_bytes.resize(out - m_bytes.constData());
}

void Utf8Text::appendLine(QStringView text)
{
    append(text);
    appendUtf8("\r\n");
}

void Utf8Text::appendUtf8(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    reserveFor(m_bytes, bytes.size());
    m_bytes.append(bytes);
    m_pendingHigh = 0;
}

char* Utf8Text::appendRoom(qsizetype n)
{
    reserveFor(m_bytes, n);
    const qsizetype at = m_bytes.size();
    m_bytes.resize(at + n); // left unset: the caller writes every byte
    m_pendingHigh = 0;
    return m_bytes.data() + at;
}

void Utf8Text::assign(QStringView text)
{
    clear();
    append(text);
}

void Utf8Text::clear()
{
    m_bytes.clear();
    m_pendingHigh = 0;
}

} // namespace LargeText
