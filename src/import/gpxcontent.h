#pragma once
// Where the scanner's bytes come from: the loaded memory block (a ZIP entry, or
// content a test puts there), or a plain file read in pieces as the scan advances,
// so that a large file is never copied whole into fresh memory.

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace Import {

class GpxContent {
public:
    virtual ~GpxContent() = default;
    virtual qint64 size() const = 0;
    // The bytes from position pos on, at least min(count, size() - pos) of them unless
    // reading failed. Valid until the next call; positions never go backwards by more
    // than what the last view held.
    virtual QByteArrayView fetch(qint64 pos, qint64 count) = 0;
    // Reading stopped before the end (the file shrank or could not be read).
    virtual bool failed() const { return false; }
};

class MemoryContent : public GpxContent {
public:
    MemoryContent(const QByteArray& memory, qint64 length);
    qint64 size() const override { return m_length; }
    QByteArrayView fetch(qint64 pos, qint64 count) override;

private:
    const QByteArray& m_memory;
    qint64 m_length;
};

class FileContent : public GpxContent {
public:
    // Opens the file for reading; isOpen() tells whether that worked.
    explicit FileContent(const QString& path);
    bool isOpen() const { return m_open; }
    qint64 size() const override { return m_size; }
    QByteArrayView fetch(qint64 pos, qint64 count) override;
    bool failed() const override { return m_failed; }
    // Time spent waiting for reads, for the benchmark.
    qint64 readNanoseconds() const { return m_readNs; }

private:
    QFile m_file;
    QByteArray m_buffer;
    qint64 m_bufferStart = 0; // file position of m_buffer[0]
    qint64 m_bufferFill = 0;  // valid bytes in m_buffer
    qint64 m_size = 0;
    qint64 m_readNs = 0;
    bool m_open = false;
    bool m_failed = false;
};

} // namespace Import
