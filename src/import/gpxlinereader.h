#pragma once
// Cuts the GPX content into pieces: up to the next line end, or up to the ">" of a
// "><" tag boundary that comes before it. Any of CR LF, LF or CR ends a line,
// decided afresh for every piece from the bytes around it; the end of the content
// ends the last line. No XML parsing.

#include "import/gpxcontent.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <memory>

struct StatisticsData;

namespace Import {

// Reads from the content at data.GPX_MemoryOffset and advances that offset. Every
// piece costs time in proportion to its length, so a file with long lines or without
// line ends is read in linear time.
class GpxLineReader {
public:
    // Reads data.GPX_Memory.
    explicit GpxLineReader(StatisticsData& data);
    // Reads the given content (which must outlive the reader).
    GpxLineReader(StatisticsData& data, GpxContent& content);
    // The same, from offset on, which it advances (instead of data.GPX_MemoryOffset).
    GpxLineReader(qint64& offset, GpxContent& content);

    bool atEnd() const;
    // Reading the content failed before its end; atEnd() is then true.
    bool failed() const;
    // The next piece with blanks, tabs, CR and LF trimmed from both ends; valid until
    // the next call. Empty at the end.
    QByteArrayView nextPiece();
    // The line (from 1) on which the last piece stands, counted by the line ends the
    // reader has passed.
    qint64 lineNumber() const { return m_pieceLine; }

private:
    // The content's bytes from pos on, as GpxContent::fetch gives them.
    QByteArrayView fetch(qint64 pos, qint64 count);

    qint64& m_offset;
    std::unique_ptr<GpxContent> m_owned;
    GpxContent* m_content;
    bool m_failed = false;
    qint64 m_line = 1;
    bool m_afterCR = false; // the last piece ended with a CR
    qint64 m_pieceLine = 1;
    QByteArrayView m_view; // the last view the content gave, from m_viewStart on
    qint64 m_viewStart = 0;
};

// The pieces of the line reader, cut on a thread of its own a little ahead of the one
// that takes them: the same pieces with the same line numbers, in the same order. The
// content (data.GPX_Memory when none is given) is read from data.GPX_MemoryOffset on;
// finish() leaves that offset after the last piece taken, as the line reader would.
// An exception on the cutting thread (memory that runs out) is thrown again to the
// taker by atEnd() or nextPiece(), after the pieces of the batches handed over before.
class GpxPiecesAhead {
public:
    GpxPiecesAhead(StatisticsData& data, GpxContent* content);
    ~GpxPiecesAhead();
    GpxPiecesAhead(const GpxPiecesAhead&) = delete;
    GpxPiecesAhead& operator=(const GpxPiecesAhead&) = delete;

    // As GpxLineReader's; a piece is valid until the next call of nextPiece().
    bool atEnd();
    QByteArrayView nextPiece();
    qint64 lineNumber() const { return m_line; }
    bool failed() const;
    // Bytes the batch now being taken from holds for its pieces and their records.
    qint64 batchFootprint() const;
    // Stops the cutting and sets data.GPX_MemoryOffset.
    void finish();

private:
    struct Batch;
    void cut();
    void fill(Batch& batch);
    bool takeBatch();

    StatisticsData& m_data;
    std::unique_ptr<GpxContent> m_owned;
    GpxContent* m_content;
    qint64 m_offset = 0; // the cutting thread's
    std::unique_ptr<GpxLineReader> m_reader;
    struct Shared;
    std::unique_ptr<Shared> m_shared;
    std::unique_ptr<Batch> m_batch; // the one the pieces are taken from
    size_t m_next = 0;
    qint64 m_line = 1;
    qint64 m_end = 0; // where the last piece taken ends
    bool m_finished = false;
};

// One piece of data.GPX_Memory as text; "" at the end of the content.
QString GPX_NextLine(StatisticsData& data);

} // namespace Import
