#include "model/largetext.h"

#include <algorithm>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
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

char* encodeUtf8(char* out, QStringView text)
{
    const char16_t* in = text.utf16();
    const char16_t* const end = in + text.size();
    while (in < end) {
        // Pages are almost all ASCII: runs of it are copied eight characters a step.
        while (end - in >= 8) {
            quint64 a = 0;
            quint64 b = 0;
            std::memcpy(&a, in, 8);
            std::memcpy(&b, in + 4, 8);
            if ((a | b) & 0xFF80FF80FF80FF80ull)
                break;
            for (int i = 0; i < 8; ++i)
                out[i] = char(in[i]);
            out += 8;
            in += 8;
        }
        if (in == end)
            break;
        const char16_t c = *in++;
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && in < end && QChar::isLowSurrogate(*in)) {
            const char32_t u = QChar::surrogateToUcs4(c, *in++);
            *out++ = char(0xF0 | (u >> 18));
            *out++ = char(0x80 | ((u >> 12) & 0x3F));
            *out++ = char(0x80 | ((u >> 6) & 0x3F));
            *out++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isSurrogate(c)) {
            *out++ = '?';
        } else {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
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

QByteArray joinedUtf8(std::initializer_list<QStringView> parts)
{
    qsizetype most = 0;
    for (const QStringView part : parts)
        most += part.size() * 3; // a UTF-16 unit never needs more than three bytes
    QByteArray bytes;
    bytes.resize(most); // left unset: only what is written is ever touched
    adviseHugePages(bytes.constData(), most);
    char* out = bytes.data();
    for (const QStringView part : parts)
        out = encodeUtf8(out, part);
    bytes.truncate(out - bytes.constData());
    return bytes;
}

} // namespace LargeText
