#include "import/gpxlinereader.h"
#include "import_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>

using namespace Import;

namespace {

struct Step {
    QString piece;
    qint64 offsetAfter;
};

std::vector<Step> readAll(const QByteArray& content)
{
    StatisticsData data;
    setContent(data, content);
    std::vector<Step> steps;
    while (data.GPX_MemoryOffset < data.GPX_MemoryLen && steps.size() < 1000) {
        const QString piece = GPX_NextLine(data);
        steps.push_back({piece, data.GPX_MemoryOffset});
    }
    return steps;
}

QStringList pieces(const QByteArray& content)
{
    QStringList list;
    for (const Step& s : readAll(content))
        list.append(s.piece);
    return list;
}

} // namespace

TEST(ImportLineReader, EachLineEndConventionIsRecognised)
{
    const QStringList expected = {QStringLiteral("<a>1</a>"), QStringLiteral("<b>2</b>"), QStringLiteral("<c>3</c>")};
    EXPECT_EQ(pieces("<a>1</a>\r\n<b>2</b>\r\n<c>3</c>\r\n"), expected);
    EXPECT_EQ(pieces("<a>1</a>\n<b>2</b>\n<c>3</c>\n"), expected);
    EXPECT_EQ(pieces("<a>1</a>\r<b>2</b>\r<c>3</c>\r"), expected);
    EXPECT_EQ(pieces("  <a>1</a>  \r\n\t<b>2</b>\r\n<c>3</c>"), expected);

    const auto steps = readAll("<a>1</a>\r\n<b>2</b>\r\n");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].offsetAfter, 10); // both characters of the line end are consumed
    EXPECT_EQ(steps[1].offsetAfter, 20);
}

TEST(ImportLineReader, TagBoundaryBeforeLineEndSplitsThePiece)
{
    const auto steps = readAll("<name>GC1</name><sym>Found</sym>\r\n<next/>\r\n");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].piece, QStringLiteral("<name>GC1</name>"));
    EXPECT_EQ(steps[0].offsetAfter, 16); // the next piece starts with its "<"
    EXPECT_EQ(steps[1].piece, QStringLiteral("<sym>Found</sym>"));
    EXPECT_EQ(steps[1].offsetAfter, 34);
    EXPECT_EQ(steps[2].piece, QStringLiteral("<next/>"));

    // A blank between ">" and "<" is no boundary.
    EXPECT_EQ(pieces("<a>1</a> <b>2</b>\n"), QStringList{QStringLiteral("<a>1</a> <b>2</b>")});
}

TEST(ImportLineReader, LongLinesGrowTheWindow)
{
    const QByteArray longLine(200, 'x');
    const auto steps = readAll(longLine + "\r\n<b/>\r\n");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].piece, QString::fromLatin1(longLine));
    EXPECT_EQ(steps[0].offsetAfter, 202);

    const QByteArray huge(100000, 'y');
    EXPECT_EQ(pieces(huge + "\n" + huge), (QStringList{QString::fromLatin1(huge), QString::fromLatin1(huge)}));
}

TEST(ImportLineReader, CarriageReturnAtWindowEdgeIsTakenAsTheLineEnd)
{
    // The first window (66 bytes) ends with the CR of a CR LF pair: CR is chosen, the
    // LF then comes as an empty piece of its own.
    const QByteArray first(65, 'a');
    const QByteArray second(10, 'b');
    const QByteArray third(60, 'c');
    const auto steps = readAll(first + "\r\n" + second + "\r\n" + third);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].piece, QString::fromLatin1(first));
    EXPECT_EQ(steps[0].offsetAfter, 66);
    EXPECT_EQ(steps[1].piece, QString());
    EXPECT_EQ(steps[1].offsetAfter, 67);
    EXPECT_EQ(steps[2].piece, QString::fromLatin1(second));
    EXPECT_EQ(steps[2].offsetAfter, 79);
    EXPECT_EQ(steps[3].piece, QString::fromLatin1(third));
}

TEST(ImportLineReader, EndOfContentEndsTheLastLine)
{
    // The last line has no line end: it is read whole, and the end of the content
    // counts as a line end, so that tag boundaries in it still split it.
    EXPECT_EQ(pieces("<a/>\n<b>1</b>"), (QStringList{QStringLiteral("<a/>"), QStringLiteral("<b>1</b>")}));
    EXPECT_EQ(pieces("<a/>\n</wpt></gpx>"),
              (QStringList{QStringLiteral("<a/>"), QStringLiteral("</wpt>"), QStringLiteral("</gpx>")}));
    EXPECT_EQ(pieces("<x><y>t</y></x>"),
              (QStringList{QStringLiteral("<x>"), QStringLiteral("<y>t</y>"), QStringLiteral("</x>")}));

    const auto steps = readAll("<a/>\n<b>1</b>");
    EXPECT_EQ(steps.back().offsetAfter, 13);
}

TEST(ImportLineReader, BlankLinesAndTheEndGiveEmptyPieces)
{
    EXPECT_EQ(pieces("   \n\n<a/>\n"), (QStringList{QString(), QString(), QStringLiteral("<a/>")}));

    StatisticsData data;
    setContent(data, "<a/>");
    data.GPX_MemoryOffset = 4;
    EXPECT_EQ(GPX_NextLine(data), QString());
    EXPECT_EQ(data.GPX_MemoryOffset, 4);
}

TEST(ImportLineReader, MultiByteCharactersStayWhole)
{
    const QByteArray line = QStringLiteral("<groundspeak:country>Österreich</groundspeak:country>").toUtf8();
    EXPECT_EQ(pieces(line + "\r\n" + line),
              (QStringList{QString::fromUtf8(line), QString::fromUtf8(line)}));
}

TEST(ImportLineReader, MinifiedContentIsCutAtEveryBoundaryInLinearTime)
{
    QByteArray content;
    for (int i = 0; i < 20000; ++i)
        content += "<wpt lat=\"1\" lon=\"2\"><name>GC" + QByteArray::number(i) + "</name></wpt>";
    StatisticsData data;
    setContent(data, content);
    GpxLineReader reader(data);
    int pieceCount = 0;
    while (!reader.atEnd()) {
        reader.nextPiece();
        ++pieceCount;
    }
    EXPECT_EQ(pieceCount, 60000);
}

namespace {

// The reader's rules applied literally: a window of 2^J + 64 bytes grows until it
// holds a line end, the line end is chosen by counting fields, and the end of the
// content counts as a line end.
QByteArray literalNextLine(const QByteArray& memory, qint64& offset)
{
    const qint64 len = memory.size();
    for (int j = 1;; ++j) {
        const qint64 w = (qint64(1) << j) + 64;
        const qint64 rest = len - offset;
        const qint64 windowLen = std::min(w, rest);
        const QByteArray window = memory.mid(offset, windowLen);
        const qint64 a = window.count('\n') + 1;
        const qint64 b = window.count('\r') + 1;
        const qint64 c = window.count("\r\n") + 1;
        QByteArray ending;
        if (b == c && a == c)
            ending = "\r\n";
        else if (b >= a)
            ending = "\r";
        else
            ending = "\n";
        const qint64 t = window.indexOf("><") + 1;
        qint64 e = window.indexOf(ending) + 1;
        const bool reachesEnd = w > rest;
        if (e == 0 && reachesEnd)
            e = windowLen + 1;
        QByteArray piece;
        if (t >= 1 && t < e) {
            piece = window.left(t);
        } else if (e == 0) {
            continue;
        } else if (e == windowLen + 1 && reachesEnd && window.indexOf(ending) < 0) {
            piece = window;
        } else {
            piece = window.left(e - 1);
            offset += ending.size();
        }
        offset += piece.size();
        return piece.trimmed();
    }
}

} // namespace

TEST(ImportLineReader, MatchesTheWindowRulesOnRandomContent)
{
    const char alphabet[] = {'a', 'b', '<', '>', '\r', '\n', ' ', '\t'};
    quint32 seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    for (int round = 0; round < 400; ++round) {
        QByteArray content;
        const int length = int(next() % 600);
        // Long stretches without line ends now and then, to grow the window.
        const bool sparse = round % 3 == 0;
        for (int i = 0; i < length; ++i) {
            char ch = alphabet[next() % 8];
            if (sparse && (ch == '\r' || ch == '\n' || ch == '>') && next() % 20 != 0)
                ch = 'a';
            content += ch;
        }
        StatisticsData data;
        setContent(data, content);
        GpxLineReader reader(data);
        qint64 literalOffset = 0;
        int steps = 0;
        while (!reader.atEnd() && steps++ < 2000) {
            const QByteArray expected = literalNextLine(content, literalOffset);
            const QByteArrayView piece = reader.nextPiece();
            ASSERT_EQ(QByteArray(piece.data(), piece.size()), expected) << "round " << round;
            ASSERT_EQ(data.GPX_MemoryOffset, literalOffset) << "round " << round;
        }
        EXPECT_EQ(literalOffset, content.size());
    }
}

// Every piece knows the line it stands on, as an editor numbers lines, also where
// tags share a line.
TEST(ImportLineReader, PiecesKnowTheirLine)
{
    struct Case {
        QByteArray content;
        std::vector<std::pair<QString, qint64>> expected;
    };
    const Case cases[] = {
        {"<a>\r\n<b><c>\r\n\r\n<d>", {{"<a>", 1}, {"<b>", 2}, {"<c>", 2}, {"", 3}, {"<d>", 4}}},
        {"<a>\n<b>\n\n<c>", {{"<a>", 1}, {"<b>", 2}, {"", 3}, {"<c>", 4}}},
        {"<a>\r<b>", {{"<a>", 1}, {"<b>", 2}}},
        {"<x>1</x>\r\n<y>2</y>\r\n", {{"<x>1</x>", 1}, {"<y>2</y>", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        StatisticsData data;
        setContent(data, c.content);
        GpxLineReader reader(data);
        std::vector<std::pair<QString, qint64>> got;
        while (!reader.atEnd() && got.size() < 100) {
            const QString piece = QString::fromUtf8(reader.nextPiece());
            if (!piece.isEmpty() || got.empty() || got.back().second != reader.lineNumber())
                got.emplace_back(piece, reader.lineNumber());
        }
        EXPECT_EQ(got, c.expected);
    }
    // The fixture's CR LF lines, where the reader takes some line ends apart.
    StatisticsData data;
    setContent(data, readFixture("myfinds_101.gpx"));
    GpxLineReader reader(data);
    const QList<QByteArray> lines = readFixture("myfinds_101.gpx").split('\n');
    while (!reader.atEnd()) {
        const QByteArrayView piece = reader.nextPiece();
        if (!piece.isEmpty()) {
            EXPECT_TRUE(lines[reader.lineNumber() - 1].contains(piece.toByteArray())) << reader.lineNumber();
        }
    }
}

namespace {

// Content whose bytes after `readable` cannot be read, as a file that shrinks while it
// is read.
class ShrinkingContent : public GpxContent {
public:
    ShrinkingContent(QByteArray bytes, qint64 readable) : m_bytes(std::move(bytes)), m_readable(readable) {}
    qint64 size() const override { return m_bytes.size(); }
    QByteArrayView fetch(qint64 pos, qint64) override
    {
        if (pos >= m_readable)
            return {};
        return QByteArrayView(m_bytes.constData() + pos, m_readable - pos);
    }

private:
    QByteArray m_bytes;
    qint64 m_readable;
};

struct Cut {
    std::vector<QByteArray> pieces;
    std::vector<qint64> lines;
    std::vector<qint64> offsets; // after each piece
    bool failed = false;
};

} // namespace

// Cut ahead on a thread of its own, the pieces are those of the line reader: the same
// bytes, lines and end, also where reading fails, and where the taker stops early.
TEST(ImportLineReader, PiecesCutAheadAreThoseOfTheLineReader)
{
    QByteArray minified;
    for (int i = 0; i < 30000; ++i)
        minified += "<wpt lat=\"1\" lon=\"2\"><name>GC" + QByteArray::number(i) + "</name></wpt>";
    QByteArray mixed; // every line end, long and short lines, over several batches
    quint32 seed = 99;
    while (mixed.size() < (1 << 20)) {
        seed = seed * 1103515245u + 12345u;
        const char* ends[] = {"\r\n", "\n", "\r", "\r\n", "><"};
        mixed += QByteArray(int((seed >> 16) % 300), 'a') + ends[(seed >> 8) % 5];
    }
    const QByteArray fixture = readFixture("myfinds_101.gpx");
    const struct {
        const char* name;
        QByteArray content;
        qint64 readable;   // bytes that can be read
        size_t stopAfter;  // pieces taken before the taker stops
    } cases[] = {
        {"fixture", fixture, fixture.size(), SIZE_MAX},
        {"minified", minified, minified.size(), SIZE_MAX},
        {"mixed line ends", mixed, mixed.size(), SIZE_MAX},
        {"reading fails part-way", mixed, mixed.size() / 2 + 7, SIZE_MAX},
        {"the taker stops early", mixed, mixed.size(), 5000},
        {"empty", QByteArray(), 0, SIZE_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Cut expected;
        {
            ShrinkingContent content(c.content, c.readable);
            qint64 offset = 0;
            GpxLineReader reader(offset, content);
            while (!reader.atEnd() && expected.pieces.size() < c.stopAfter) {
                expected.pieces.push_back(reader.nextPiece().toByteArray());
                expected.lines.push_back(reader.lineNumber());
                expected.offsets.push_back(offset);
            }
            expected.failed = reader.failed();
        }
        EXPECT_EQ(expected.failed, c.readable < c.content.size()) << "the case reads as it should";
        ShrinkingContent content(c.content, c.readable);
        StatisticsData data;
        data.GPX_MemoryOffset = 0;
        GpxPiecesAhead ahead(data, &content);
        Cut got;
        while (!ahead.atEnd() && got.pieces.size() < c.stopAfter) {
            got.pieces.push_back(ahead.nextPiece().toByteArray());
            got.lines.push_back(ahead.lineNumber());
        }
        got.failed = ahead.failed();
        ahead.finish();
        EXPECT_EQ(got.pieces, expected.pieces);
        EXPECT_EQ(got.lines, expected.lines);
        EXPECT_EQ(got.failed, expected.failed);
        EXPECT_EQ(data.GPX_MemoryOffset, expected.offsets.empty() ? 0 : expected.offsets.back());
    }
}

// Empty lines add pieces but no bytes: a batch is closed by its count of pieces too,
// so a file of millions of them is cut in batches of a bounded size, into the pieces
// the line reader cuts.
TEST(ImportLineReader, BlankLinesKeepEveryBatchSmall)
{
    QByteArray content = "<gpx>\n";
    for (const char* blank : {"\n", "  \t\r\n", "\r"}) {
        content += QByteArray(blank).repeated(1'000'000);
        content += "<wpt>";
    }
    content += "\n</gpx>\n";
    // The tags with their lines, and the count of all pieces.
    using Tags = std::vector<std::pair<QByteArray, qint64>>;
    Tags expected;
    qint64 expectedCount = 0;
    {
        MemoryContent memory(content, content.size());
        qint64 offset = 0;
        GpxLineReader reader(offset, memory);
        while (!reader.atEnd()) {
            const QByteArrayView piece = reader.nextPiece();
            ++expectedCount;
            if (!piece.isEmpty())
                expected.emplace_back(piece.toByteArray(), reader.lineNumber());
        }
    }
    ASSERT_GT(expectedCount, 3'000'000);

    StatisticsData data;
    data.GPX_MemoryOffset = 0;
    MemoryContent memory(content, content.size());
    GpxPiecesAhead ahead(data, &memory);
    Tags got;
    qint64 count = 0;
    qint64 largest = 0;
    while (!ahead.atEnd()) {
        const QByteArrayView piece = ahead.nextPiece();
        ++count;
        if (!piece.isEmpty())
            got.emplace_back(piece.toByteArray(), ahead.lineNumber());
        largest = std::max(largest, ahead.batchFootprint());
    }
    ahead.finish();
    EXPECT_EQ(count, expectedCount);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(got.size(), 5u);
    EXPECT_EQ(data.GPX_MemoryOffset, content.size());
    EXPECT_LE(largest, 1 << 20) << "bytes held by one batch";
}

namespace {

// Content whose reading runs out of memory past `readable`, as a buffer that cannot
// grow any more.
class ExhaustingContent : public GpxContent {
public:
    ExhaustingContent(QByteArray bytes, qint64 readable) : m_bytes(std::move(bytes)), m_readable(readable) {}
    qint64 size() const override { return m_bytes.size(); }
    QByteArrayView fetch(qint64 pos, qint64 count) override
    {
        if (pos + std::min(count, size() - pos) > m_readable)
            throw std::bad_alloc();
        return QByteArrayView(m_bytes.constData() + pos, m_readable - pos);
    }

private:
    QByteArray m_bytes;
    qint64 m_readable;
};

} // namespace

// Memory that runs out on the cutting thread reaches the taker as the same exception,
// after the pieces of the batches cut before it; the process goes on.
TEST(ImportLineReader, AllocationFailureWhileCuttingAheadReachesTheTaker)
{
    QByteArray content;
    for (int i = 0; content.size() < (2 << 20); ++i)
        content += "<name>GC" + QByteArray::number(i) + "</name>\n";
    const qint64 readable = content.size() / 2 + 3;
    std::vector<QByteArray> expected;
    {
        ExhaustingContent exhausting(content, readable);
        qint64 offset = 0;
        GpxLineReader reader(offset, exhausting);
        EXPECT_THROW(
            {
                while (!reader.atEnd())
                    expected.push_back(reader.nextPiece().toByteArray());
            },
            std::bad_alloc);
    }
    ASSERT_GT(expected.size(), 10000u) << "several batches come before the failure";

    ExhaustingContent exhausting(content, readable);
    StatisticsData data;
    data.GPX_MemoryOffset = 0;
    GpxPiecesAhead ahead(data, &exhausting);
    std::vector<QByteArray> got;
    EXPECT_THROW(
        {
            while (!ahead.atEnd())
                got.push_back(ahead.nextPiece().toByteArray());
        },
        std::bad_alloc);
    ahead.finish();
    // The batches handed over before the failure, the one being cut is dropped.
    ASSERT_GT(got.size(), 0u);
    ASSERT_LE(got.size(), expected.size());
    EXPECT_TRUE(std::equal(got.begin(), got.end(), expected.begin()));
    EXPECT_GT(data.GPX_MemoryOffset, 0);
    EXPECT_LE(data.GPX_MemoryOffset, readable);
}
