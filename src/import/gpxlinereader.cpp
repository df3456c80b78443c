#include "import/gpxlinereader.h"

#include "model/statisticsdata.h"

#include <algorithm>
#include <array>
#include <bit>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Import {

namespace {

// 1 for CR and LF, 2 for ">": the bytes where a piece may end.
constexpr std::array<quint8, 256> kStops = [] {
    std::array<quint8, 256> table{};
    table[quint8('\r')] = 1;
    table[quint8('\n')] = 1;
    table[quint8('>')] = 2;
    return table;
}();

// Searches the first "><" in [begin, end); returns its offset from begin or -1.
qint64 findBoundary(const char* begin, const char* end)
{
    const char* p = begin;
    while (p < end) {
        const void* hit = std::memchr(p, '>', size_t(end - p));
        if (!hit)
            return -1;
        const char* gt = static_cast<const char*>(hit);
        if (gt + 1 < end && gt[1] == '<')
            return gt - begin;
        p = gt + 1;
    }
    return -1;
}

// First occurrence of the line end kind (0 CR LF, 1 CR, 2 LF) in the window at or
// after from, 1-based; 0 when absent.
qint64 findLineEnd(const char* w, qint64 from, qint64 len, int kind)
{
    if (kind == 0) {
        for (qint64 i = from; i + 1 < len; ++i) {
            if (w[i] == '\r' && w[i + 1] == '\n')
                return i + 1;
        }
        return 0;
    }
    const char c = kind == 1 ? '\r' : '\n';
    const void* hit = std::memchr(w + from, c, size_t(len - from));
    return hit ? static_cast<const char*>(hit) - w + 1 : 0;
}

// Eight bytes at a time: a word with a flag (0x80) in every byte equal to c.
constexpr quint64 kOnes = 0x0101010101010101ULL;
constexpr quint64 kLow7 = 0x7F7F7F7F7F7F7F7FULL;
constexpr bool kWordScan = std::endian::native == std::endian::little;

inline quint64 loadWord(const char* p)
{
    quint64 w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

inline quint64 flagBytes(quint64 word, char c)
{
    const quint64 x = word ^ (kOnes * quint8(c));
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// Flags of flagBytes counted without a population-count instruction.
inline qint64 countFlags(quint64 flags)
{
    return qint64(((flags >> 7) * kOnes) >> 56);
}

#if defined(__SSE2__)
// Sixteen bytes at a time: bit i set where byte i equals c.
inline unsigned maskOf(__m128i bytes, char c)
{
    return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
}

inline __m128i load16(const char* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
#endif

// The first CR, LF or ">" at or after i, or the position from which fewer bytes than
// one step remain before avail (the caller looks at those one by one).
qint64 skipToStop(const char* s, qint64 i, qint64 avail)
{
#if defined(__SSE2__)
    for (; i + 16 <= avail; i += 16) {
        const __m128i v = load16(s + i);
        if (const unsigned stops = maskOf(v, '\r') | maskOf(v, '\n') | maskOf(v, '>'))
            return i + std::countr_zero(stops);
    }
#else
    if constexpr (kWordScan) {
        for (; i + 8 <= avail; i += 8) {
            const quint64 w = loadWord(s + i);
            if (const quint64 stops = flagBytes(w, '\r') | flagBytes(w, '\n') | flagBytes(w, '>'))
                return i + (std::countr_zero(stops) >> 3);
        }
    }
#endif
    return i;
}

struct FieldCounts {
    qint64 lf = 1;
    qint64 cr = 1;
    qint64 crlf = 1;
};

#if defined(__SSE2__)
// Bits set in a 16-bit mask, without a population-count instruction.
inline qint64 count16(unsigned m)
{
    m = m - ((m >> 1) & 0x5555u);
    m = (m & 0x3333u) + ((m >> 2) & 0x3333u);
    m = (m + (m >> 4)) & 0x0F0Fu;
    return qint64((m + (m >> 8)) & 0x1Fu);
}
#endif

#if defined(__SSE2__)
// Whether every CR of [begin, end) is followed by an LF and every LF preceded by a CR
// within it, which makes the three field counts equal; the common case, told apart
// without counting. The bytes up to readable may be loaded but do not count.
bool onlyPairs(const char* begin, const char* end, const char* readable)
{
    const qint64 len = end - begin;
    unsigned carry = 0; // bit 0 when the block before ended with CR
    qint64 i = 0;
    for (; i < len; i += 16) {
        unsigned keep = 0xFFFFu;
        if (len - i < 16) {
            if (readable - (begin + i) < 16)
                break;
            keep = (1u << (len - i)) - 1;
        }
        const __m128i v = load16(begin + i);
        const unsigned crs = maskOf(v, '\r') & keep;
        if ((maskOf(v, '\n') & keep) != (((crs << 1) | carry) & keep))
            return false;
        carry = (crs >> 15) & 1;
        if (keep != 0xFFFFu) {
            carry = (crs >> (len - i - 1)) & 1;
            i = len;
            break;
        }
    }
    for (; i < len; ++i) {
        const char c = begin[i];
        if ((c == '\n') != (carry != 0))
            return false;
        carry = c == '\r';
    }
    return carry == 0;
}
#endif

// Fields of [begin, end) split by LF, by CR and by CR LF. The bytes up to readable
// may be loaded but do not count.
FieldCounts countFields(const char* begin, const char* end, const char* readable)
{
    const qint64 len = end - begin;
    qint64 lf = 0;
    qint64 cr = 0;
    qint64 pairs = 0;
    qint64 i = 0;
    bool afterCR = false;
#if defined(__SSE2__)
    unsigned carry = 0; // bit 0 when the block before ended with CR
    auto countBlock = [&](const char* at, unsigned keep) {
        const __m128i v = load16(at);
        const unsigned crs = maskOf(v, '\r') & keep;
        const unsigned lfs = maskOf(v, '\n') & keep;
        lf += count16(lfs);
        cr += count16(crs);
        pairs += count16(((crs << 1) | carry) & lfs);
        carry = (crs >> 15) & 1;
    };
    for (; i + 16 <= len; i += 16)
        countBlock(begin + i, 0xFFFFu);
    if (i < len && readable - (begin + i) >= 16) {
        // The last bytes in one block, the ones after end left out.
        countBlock(begin + i, (1u << (len - i)) - 1);
        i = len;
    }
    afterCR = carry != 0;
#else
    if constexpr (kWordScan) {
        quint64 carry = 0; // flag of byte 0 when the word before ended with CR
        for (; i + 8 <= len; i += 8) {
            const quint64 w = loadWord(begin + i);
            const quint64 crs = flagBytes(w, '\r');
            const quint64 lfs = flagBytes(w, '\n');
            lf += countFlags(lfs);
            cr += countFlags(crs);
            pairs += countFlags(((crs << 8) | carry) & lfs);
            carry = (crs >> 56) & 0x80;
        }
        afterCR = carry != 0;
    }
#endif
    for (; i < len; ++i) {
        const char c = begin[i];
        if (c == '\n') {
            ++lf;
            pairs += afterCR;
        }
        cr += c == '\r';
        afterCR = c == '\r';
    }
    FieldCounts counts;
    counts.lf += lf;
    counts.cr += cr;
    counts.crlf += pairs;
    return counts;
}

bool isTrimmed(char c)
{
    constexpr quint64 kBlanks = (1ull << ' ') | (1ull << '\t') | (1ull << '\r') | (1ull << '\n');
    return quint8(c) <= ' ' && ((kBlanks >> quint8(c)) & 1);
}

} // namespace

GpxLineReader::GpxLineReader(StatisticsData& data)
    : m_offset(data.GPX_MemoryOffset), m_owned(std::make_unique<MemoryContent>(data.GPX_Memory, data.GPX_MemoryLen)),
      m_content(m_owned.get())
{
}

GpxLineReader::GpxLineReader(StatisticsData& data, GpxContent& content)
    : m_offset(data.GPX_MemoryOffset), m_content(&content)
{
}

GpxLineReader::GpxLineReader(qint64& offset, GpxContent& content)
    : m_offset(offset), m_content(&content)
{
}

bool GpxLineReader::atEnd() const
{
    return m_failed || m_offset >= m_content->size();
}

bool GpxLineReader::failed() const
{
    return m_failed;
}

QByteArrayView GpxLineReader::nextPiece()
{
    qint64& offset = m_offset;
    const qint64 len = m_content->size();
    if (offset < 0)
        offset = 0;
    if (m_failed || offset >= len)
        return {};
    const qint64 rest = len - offset;

    // Find the first CR or LF, or a "><" before it, fetching more as the search goes.
    qint64 breakAt = -1;    // first CR or LF
    qint64 boundary = -1;   // a "><" before it (position of the ">")
    qint64 scanned = 0;
    qint64 want = std::min<qint64>(rest, 4096);
    QByteArrayView view;
    for (;;) {
        view = fetch(offset, want);
        const qint64 avail = std::min<qint64>(view.size(), rest);
        if (avail < want) {
            m_failed = true;
            return {};
        }
        const char* s = view.data();
        qint64 i = scanned;
        for (; i < avail; ++i) {
            // Past the bytes that hold no CR, LF or ">", many at a time.
            i = skipToStop(s, i, avail);
            if (i >= avail)
                break;
            const quint8 kind = kStops[quint8(s[i])];
            if (kind == 0)
                continue;
            if (kind == 1) {
                breakAt = i;
                break;
            }
            if (i + 1 >= avail && avail < rest)
                break; // the byte after ">" is not fetched yet
            if (i + 1 < avail && s[i + 1] == '<') {
                boundary = i;
                break;
            }
        }
        if (breakAt >= 0 || boundary >= 0 || avail >= rest)
            break;
        scanned = i;
        want = std::min(rest, want * 2);
    }

    qint64 pieceLen = 0;
    qint64 consumed = 0;
    if (boundary >= 0) {
        // A boundary before the first CR or LF ends the piece whatever line end the
        // window would choose: that line end cannot come earlier.
        pieceLen = boundary + 1;
        consumed = pieceLen;
    } else if (breakAt < 0) {
        // No line end up to the end of the content: the end counts as one.
        pieceLen = rest;
        consumed = rest;
    } else {
        // The window of 2^J + 64 bytes grows until it holds the first CR or LF.
        qint64 window = 66;
        while (window <= breakAt)
            window = (window - 64) * 2 + 64;
        window = std::min(window, rest);
        if (view.size() < window) {
            view = fetch(offset, window);
            if (view.size() < window) {
                m_failed = true;
                return {};
            }
        }
        const char* s = view.data();
        // Field counts decide the line end; nothing before breakAt is CR or LF.
#if defined(__SSE2__)
        const FieldCounts fields = onlyPairs(s + breakAt, s + window, s + view.size())
            ? FieldCounts()
            : countFields(s + breakAt, s + window, s + view.size());
#else
        const FieldCounts fields = countFields(s + breakAt, s + window, s + view.size());
#endif
        int kind;
        qint64 endLen;
        if (fields.cr == fields.crlf && fields.lf == fields.crlf) {
            kind = 0;
            endLen = 2;
        } else if (fields.cr >= fields.lf) {
            kind = 1;
            endLen = 1;
        } else {
            kind = 2;
            endLen = 1;
        }
        const qint64 e = findLineEnd(s, breakAt, window, kind);
        // A boundary only matters before that line end; none lies before breakAt.
        const qint64 searchEnd = e > 0 ? e - 1 : window;
        const qint64 late = searchEnd > breakAt ? findBoundary(s + breakAt, s + searchEnd) : -1;
        if (late >= 0) {
            pieceLen = breakAt + late + 1;
            consumed = pieceLen;
        } else if (e == 0) {
            pieceLen = window;
            consumed = window;
        } else {
            pieceLen = e - 1;
            consumed = pieceLen + endLen;
        }
    }
    offset += consumed;

    const char* s = view.data();
    // Lines as an editor counts them: a CR LF split over two pieces ends one line.
    m_pieceLine = m_line;
    if (consumed > pieceLen) {
        if (!(m_afterCR && pieceLen == 0 && s[0] == '\n'))
            ++m_line;
        m_afterCR = s[consumed - 1] == '\r';
    } else {
        m_afterCR = false;
    }
    qint64 from = 0;
    qint64 to = pieceLen;
    if constexpr (kWordScan) {
        // Indentation is blanks: eight of them at a time.
        while (to - from >= 8) {
            const quint64 other = loadWord(s + from) ^ (kOnes * quint8(' '));
            if (other) {
                from += std::countr_zero(other) >> 3;
                break;
            }
            from += 8;
        }
    }
    while (from < to && isTrimmed(s[from]))
        ++from;
    while (to > from && isTrimmed(s[to - 1]))
        --to;
    return QByteArrayView(s + from, to - from);
}

QByteArrayView GpxLineReader::fetch(qint64 pos, qint64 count)
{
    // The last view holds what most pieces need: the content is asked only past its end.
    if (pos >= m_viewStart && pos - m_viewStart + count <= m_view.size())
        return m_view.sliced(pos - m_viewStart);
    m_view = m_content->fetch(pos, count);
    m_viewStart = pos;
    return m_view;
}

// Pieces are handed over in batches: their bytes one after another, and where each
// stands, on which line and where in the content it ends.
struct GpxPiecesAhead::Batch {
    struct Piece {
        qsizetype from;
        qsizetype size;
        qint64 line;
        qint64 end;
    };
    QByteArray bytes;
    std::vector<Piece> pieces;
    bool last = false;   // nothing follows
    bool failed = false; // the content could not be read to its end
};

struct GpxPiecesAhead::Shared {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::unique_ptr<Batch>> full;
    std::vector<std::unique_ptr<Batch>> empty; // taken batches, to be filled again
    bool stop = false;
    std::exception_ptr error;
    std::thread cutter;
};

namespace {

// Enough pieces in a batch that handing it over costs little, few enough batches on
// the way that they stay in the cache. Empty lines add pieces but no bytes, so the
// count of pieces closes a batch too; ordinary content closes it by its bytes long
// before (about a thousand pieces in 128 KiB).
constexpr qsizetype kBatchBytes = qsizetype(1) << 17;
constexpr size_t kBatchPieces = 8192;
constexpr size_t kBatchesAhead = 4;

} // namespace

// As the scan asks: a piece while the content is not at its end.
void GpxPiecesAhead::fill(Batch& batch)
{
    batch.bytes.resize(0);
    batch.pieces.clear();
    while (batch.bytes.size() < kBatchBytes && batch.pieces.size() < kBatchPieces && !m_reader->atEnd()) {
        const QByteArrayView piece = m_reader->nextPiece();
        batch.pieces.push_back({batch.bytes.size(), piece.size(), m_reader->lineNumber(), m_offset});
        batch.bytes.append(piece);
    }
    batch.last = m_reader->atEnd();
    batch.failed = m_reader->failed();
}

GpxPiecesAhead::GpxPiecesAhead(StatisticsData& data, GpxContent* content)
    : m_data(data), m_content(content), m_offset(data.GPX_MemoryOffset), m_shared(std::make_unique<Shared>())
{
    if (!m_content) {
        m_owned = std::make_unique<MemoryContent>(data.GPX_Memory, data.GPX_MemoryLen);
        m_content = m_owned.get();
    }
    m_end = m_offset;
    m_reader = std::make_unique<GpxLineReader>(m_offset, *m_content);
    try {
        m_shared->cutter = std::thread([this] { cut(); });
    } catch (const std::system_error&) {
        // No thread to be had: the pieces are cut here, one batch at a time.
    }
}

GpxPiecesAhead::~GpxPiecesAhead()
{
    finish();
}

void GpxPiecesAhead::cut()
{
    Shared& shared = *m_shared;
    try {
        for (;;) {
            std::unique_ptr<Batch> batch;
            {
                std::unique_lock<std::mutex> hold(shared.lock);
                shared.changed.wait(hold, [&] { return shared.stop || shared.full.size() < kBatchesAhead; });
                if (shared.stop)
                    return;
                if (!shared.empty.empty()) {
                    batch = std::move(shared.empty.back());
                    shared.empty.pop_back();
                }
            }
            if (!batch)
                batch = std::make_unique<Batch>();
            fill(*batch);
            const bool last = batch->last;
            {
                const std::lock_guard<std::mutex> hold(shared.lock);
                shared.full.push_back(std::move(batch));
            }
            shared.changed.notify_all();
            if (last)
                return;
        }
    } catch (...) {
        {
            const std::lock_guard<std::mutex> hold(shared.lock);
            shared.error = std::current_exception();
        }
        shared.changed.notify_all();
    }
}

bool GpxPiecesAhead::takeBatch()
{
    Shared& shared = *m_shared;
    if (m_finished || (m_batch && m_batch->last))
        return false;
    if (!shared.cutter.joinable()) {
        // Cut here: the same batches, one at a time.
        if (!m_batch)
            m_batch = std::make_unique<Batch>();
        fill(*m_batch);
        m_next = 0;
        return true;
    }
    std::unique_ptr<Batch> next;
    {
        std::unique_lock<std::mutex> hold(shared.lock);
        shared.changed.wait(hold, [&] { return !shared.full.empty() || shared.error; });
        if (shared.full.empty())
            std::rethrow_exception(shared.error);
        next = std::move(shared.full.front());
        shared.full.pop_front();
        if (m_batch)
            shared.empty.push_back(std::move(m_batch));
    }
    shared.changed.notify_all();
    m_batch = std::move(next);
    m_next = 0;
    return true;
}

bool GpxPiecesAhead::atEnd()
{
    while (!m_batch || m_next >= m_batch->pieces.size()) {
        if (!takeBatch())
            return true;
    }
    return false;
}

QByteArrayView GpxPiecesAhead::nextPiece()
{
    if (atEnd())
        return {};
    const Batch::Piece& piece = m_batch->pieces[m_next++];
    m_line = piece.line;
    m_end = piece.end;
    return QByteArrayView(m_batch->bytes.constData() + piece.from, piece.size);
}

bool GpxPiecesAhead::failed() const
{
    // The piece at which reading failed is the last one: failed once it has been taken.
    return m_batch && m_batch->last && m_batch->failed && m_next >= m_batch->pieces.size();
}

qint64 GpxPiecesAhead::batchFootprint() const
{
    if (!m_batch)
        return 0;
    return qint64(m_batch->bytes.capacity()) + qint64(m_batch->pieces.capacity() * sizeof(Batch::Piece));
}

void GpxPiecesAhead::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    Shared& shared = *m_shared;
    {
        const std::lock_guard<std::mutex> hold(shared.lock);
        shared.stop = true;
    }
    shared.changed.notify_all();
    if (shared.cutter.joinable())
        shared.cutter.join();
    m_data.GPX_MemoryOffset = m_end;
}

QString GPX_NextLine(StatisticsData& data)
{
    GpxLineReader reader(data);
    return QString::fromUtf8(reader.nextPiece());
}

} // namespace Import
