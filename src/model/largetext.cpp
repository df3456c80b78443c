#include "model/largetext.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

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

// Runs work(i) for every i below count, spread over up to four threads when there
// is enough of it.
template <typename Work>
void acrossThreads(size_t count, const Work& work)
{
    const size_t threads = std::min<size_t>(std::max<size_t>(count / 4, 1),
                                            std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    const auto share = [&](size_t first) {
        for (size_t i = first; i < count; i += threads)
            work(i);
    };
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(share, t);
        } catch (const std::system_error&) {
            share(t); // no thread to be had: done here instead
        }
    }
    share(0);
    for (std::thread& helper : helpers)
        helper.join();
}

// The bytes encodeUtf8 writes for the text.
qsizetype utf8Size(QStringView text)
{
    const char16_t* units = text.utf16();
    qsizetype size = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.size() - i >= 8) {
            quint64 a = 0;
            quint64 b = 0;
            std::memcpy(&a, units + i, 8);
            std::memcpy(&b, units + i + 4, 8);
            if (!((a | b) & 0xFF80FF80FF80FF80ull)) {
                size += 8;
                i += 7;
                continue;
            }
        }
        const char16_t c = units[i];
        if (c < 0x80) {
            size += 1;
        } else if (c < 0x800) {
            size += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(units[i + 1])) {
            size += 4;
            ++i;
        } else {
            size += QChar::isSurrogate(c) ? 1 : 3;
        }
    }
    return size;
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
    acrossThreads(chunks.size(), [&](size_t i) { offsets[i + 1] = utf8Size(chunks[i]); });
    for (size_t i = 0; i < chunks.size(); ++i)
        offsets[i + 1] += offsets[i];
    QByteArray bytes;
    bytes.resize(offsets.back()); // left unset: every byte is written below
    adviseHugePages(bytes.constData(), bytes.size());
    char* out = bytes.data();
    acrossThreads(chunks.size(), [&](size_t i) { encodeUtf8(out + offsets[i], chunks[i]); });
    return bytes;
}

} // namespace LargeText
