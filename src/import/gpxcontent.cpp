#include "import/gpxcontent.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace Import {

MemoryContent::MemoryContent(const QByteArray& memory, qint64 length)
    : m_memory(memory), m_length(std::clamp<qint64>(length, 0, memory.size()))
{
}

QByteArrayView MemoryContent::fetch(qint64 pos, qint64)
{
    if (pos < 0 || pos >= m_length)
        return {};
    return QByteArrayView(m_memory.constData() + pos, m_length - pos);
}

namespace {
constexpr qint64 kMinimumRead = qint64(1) << 20;
} // namespace

FileContent::FileContent(const QString& path)
    : m_file(path)
{
    if (!QFileInfo(path).isFile() || !m_file.open(QIODevice::ReadOnly))
        return;
    m_size = m_file.size();
    m_open = m_size >= 0;
}

QByteArrayView FileContent::fetch(qint64 pos, qint64 count)
{
    if (!m_open || pos < 0 || pos >= m_size)
        return {};
    const qint64 wanted = std::min(count, m_size - pos);
    const qint64 bufferEnd = m_bufferStart + m_bufferFill;
    if (pos >= m_bufferStart && pos + wanted <= bufferEnd)
        return QByteArrayView(m_buffer.constData() + (pos - m_bufferStart), bufferEnd - pos);

    if (pos < m_bufferStart || pos > bufferEnd) {
        // Not contiguous with what is held: start afresh at pos.
        if (!m_file.seek(pos)) {
            m_failed = true;
            return {};
        }
        m_bufferStart = pos;
        m_bufferFill = 0;
    } else {
        // Keep the bytes from pos on, drop what lies before.
        const qint64 keep = bufferEnd - pos;
        if (keep > 0 && pos > m_bufferStart)
            std::memmove(m_buffer.data(), m_buffer.constData() + (pos - m_bufferStart), size_t(keep));
        m_bufferStart = pos;
        m_bufferFill = keep;
    }
    const qint64 capacity = std::max({wanted, kMinimumRead * 4, qint64(m_buffer.size())});
    if (m_buffer.size() < capacity)
        m_buffer.resize(capacity);
    // Fill the buffer as far as the file goes, so that reads are few and large.
    const qint64 target = std::min(qint64(m_buffer.size()), m_size - m_bufferStart);
    QElapsedTimer timer;
    timer.start();
    while (m_bufferFill < target) {
        const qint64 got = m_file.read(m_buffer.data() + m_bufferFill, target - m_bufferFill);
        if (got <= 0) {
            m_failed = true;
            break;
        }
        m_bufferFill += got;
    }
    m_readNs += timer.nsecsElapsed();
    return QByteArrayView(m_buffer.constData(), m_bufferFill);
}

} // namespace Import
