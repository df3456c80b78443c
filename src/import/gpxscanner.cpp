#include "import/gpxscanner.h"

#include "app/core/windowtexts.h"
#include "import/cachecodes.h"
#include "import/filetext.h"
#include "import/gpxlinereader.h"
#include "import/importreset.h"
#include "model/isodate.h"
#include "import/logtext.h"
#include "model/appstate.h"
#include "model/cacheledger.h"
#include "model/homes.h"
#include "model/prompt.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "model/tools.h"
#include "settings/settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Import {

namespace {

using Bytes = QByteArrayView;

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// A literal as a template argument, so that its case-blind form is made when compiling.
template <size_t N>
struct Literal {
    char text[N];
    consteval Literal(const char (&literal)[N]) { std::copy_n(literal, N, text); }
    static constexpr qsizetype size() { return qsizetype(N - 1); }
};

constexpr bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The literal eight bytes at a time, as loaded from memory: the bits that fold a capital
// letter onto its small one (0x20 in every letter's byte) and the folded bytes.
template <Literal L>
struct CaseBlind {
    struct Word {
        quint64 fold = 0;
        quint64 want = 0;
    };
    static constexpr qsizetype kWords = (L.size() + 7) / 8;
    static constexpr std::array<Word, kWords> words = [] {
        std::array<Word, kWords> result{};
        for (qsizetype i = 0; i < L.size(); ++i) {
            const char c = L.text[i];
            const int shift = std::endian::native == std::endian::little ? 8 * int(i % 8) : 8 * (7 - int(i % 8));
            const bool letter = isAsciiLetter(c);
            result[size_t(i / 8)].fold |= quint64(letter ? 0x20 : 0) << shift;
            result[size_t(i / 8)].want |= quint64(quint8(letter ? char(c | 0x20) : c)) << shift;
        }
        return result;
    }();

    // Whether the literal's bytes stand at p, ignoring the case of ASCII letters.
    static bool at(const char* p)
    {
        return [p]<size_t... W>(std::index_sequence<W...>) {
            return (matches<W>(p) && ...);
        }(std::make_index_sequence<size_t(kWords)>());
    }

    template <size_t W>
    static bool matches(const char* p)
    {
        constexpr qsizetype from = qsizetype(W) * 8;
        constexpr size_t count = size_t(std::min<qsizetype>(8, L.size() - from));
        quint64 bytes = 0;
        std::memcpy(&bytes, p + from, count);
        return (bytes | words[W].fold) == words[W].want;
    }
};

template <Literal L>
bool startsCI(Bytes line)
{
    return line.size() >= L.size() && CaseBlind<L>::at(line.data());
}

template <Literal L>
bool equalsCI(Bytes line)
{
    return line.size() == L.size() && CaseBlind<L>::at(line.data());
}

// Case-insensitive search for the literal.
template <Literal L>
bool containsCI(Bytes text)
{
    static_assert(L.size() >= 2);
    const char* p = text.data();
    const qsizetype last = text.size() - L.size(); // the last position it may start at
    qsizetype i = 0;
#if defined(__SSE2__)
    // Sixteen places at a time where the first two bytes fit, each then checked whole.
    const auto either = [](char c, __m128i v) {
        const __m128i same = _mm_cmpeq_epi8(v, _mm_set1_epi8(c));
        return isAsciiLetter(c) ? _mm_or_si128(same, _mm_cmpeq_epi8(v, _mm_set1_epi8(char(c ^ 0x20)))) : same;
    };
    for (; i + 16 <= last + 1 && i + 17 <= text.size(); i += 16) {
        const __m128i first = either(L.text[0], _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)));
        const __m128i second = either(L.text[1], _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1)));
        for (unsigned m = unsigned(_mm_movemask_epi8(_mm_and_si128(first, second))); m; m &= m - 1) {
            if (CaseBlind<L>::at(p + i + std::countr_zero(m)))
                return true;
        }
    }
#endif
    for (; i <= last; ++i) {
        if (lowerAscii(p[i]) == lowerAscii(L.text[0]) && CaseBlind<L>::at(p + i))
            return true;
    }
    return false;
}

// The leading tag of a piece, as far as the scanner tells tags apart.
enum class Tag {
    None, Gpx, GpxEnd, Name, Author, Time, WptStart, WptEnd, Desc,
    LogEnd, Cache, Finder, Owner, LogStart, Text, GsName, Type, Container, Difficulty, Terrain, Country,
    State, Date, Attribute,
};

Tag classify(Bytes line)
{
    if (line.size() < 4 || line[0] != '<')
        return Tag::None;
    switch (lowerAscii(line[1])) {
    case 'g':
        if (startsCI<"<groundspeak:">(line) && line.size() > 13) {
            switch (lowerAscii(line[13])) {
            case 'a':
                return startsCI<"<groundspeak:attribute id=">(line) ? Tag::Attribute : Tag::None;
            case 'c':
                if (startsCI<"<groundspeak:cache ">(line))
                    return Tag::Cache;
                if (startsCI<"<groundspeak:container>">(line))
                    return Tag::Container;
                return startsCI<"<groundspeak:country>">(line) ? Tag::Country : Tag::None;
            case 'd':
                if (startsCI<"<groundspeak:difficulty>">(line))
                    return Tag::Difficulty;
                return startsCI<"<groundspeak:date>">(line) ? Tag::Date : Tag::None;
            case 'f':
                return startsCI<"<groundspeak:finder id=">(line) ? Tag::Finder : Tag::None;
            case 'l':
                return startsCI<"<groundspeak:log id=">(line) ? Tag::LogStart : Tag::None;
            case 'n':
                return startsCI<"<groundspeak:name>">(line) ? Tag::GsName : Tag::None;
            case 'o':
                return startsCI<"<groundspeak:owner id=">(line) ? Tag::Owner : Tag::None;
            case 's':
                return startsCI<"<groundspeak:state>">(line) ? Tag::State : Tag::None;
            case 't':
                if (startsCI<"<groundspeak:text ">(line))
                    return Tag::Text;
                if (startsCI<"<groundspeak:type>">(line))
                    return Tag::Type;
                return startsCI<"<groundspeak:terrain>">(line) ? Tag::Terrain : Tag::None;
            default:
                return Tag::None;
            }
        }
        return startsCI<"<gpx">(line) ? Tag::Gpx : Tag::None;
    case '/':
        if (startsCI<"</groundspeak:log>">(line))
            return Tag::LogEnd;
        if (startsCI<"</gpx>">(line))
            return Tag::GpxEnd;
        return equalsCI<"</wpt>">(line) ? Tag::WptEnd : Tag::None;
    case 't':
        return startsCI<"<time>">(line) ? Tag::Time : Tag::None;
    case 'n':
        return startsCI<"<name>">(line) ? Tag::Name : Tag::None;
    case 'd':
        return startsCI<"<desc>">(line) ? Tag::Desc : Tag::None;
    case 'a':
        return startsCI<"<author>">(line) ? Tag::Author : Tag::None;
    case 'w':
        return startsCI<"<wpt ">(line) ? Tag::WptStart : Tag::None;
    default:
        return Tag::None;
    }
}

// The root element's start tag itself, not an extension such as "<gpxx:...>".
bool isRootStart(Bytes line)
{
    if (line.size() == 4)
        return true;
    const char next = line[4];
    return next == ' ' || next == '\t' || next == '>' || next == '/';
}

// Whether the last count bytes of the text (all of it when shorter) are ASCII.
bool isAsciiTail(Bytes text, qsizetype count)
{
    const qsizetype from = std::max<qsizetype>(0, text.size() - std::max<qsizetype>(count, 0));
    const char* p = text.data() + from;
    const char* const end = text.data() + text.size();
    quint64 high = 0; // the top bits of every byte looked at, eight bytes at a time
    for (; end - p >= 8; p += 8) {
        quint64 word;
        std::memcpy(&word, p, sizeof word);
        high |= word;
    }
    for (; p < end; ++p)
        high |= quint8(*p);
    return (high & 0x8080808080808080ull) == 0;
}

// The characters of a text after its first skip characters and before its last drop
// characters; empty when the text is too short. Counts characters, not bytes.
QString cutChars(Bytes text, qsizetype skip, qsizetype drop)
{
    if (isAsciiTail(text, drop) && isAsciiTail(text.first(std::min(skip, text.size())), skip)) {
        const qsizetype count = text.size() - skip - drop;
        return count > 0 ? QString::fromUtf8(text.sliced(skip, count)) : QString();
    }
    const QString decoded = QString::fromUtf8(text);
    const qsizetype count = charLength(decoded) - skip - drop;
    return count > 0 ? charMid(decoded, skip, count) : QString();
}

// The text after the first ">" (the whole text when there is none).
Bytes afterFirstGt(Bytes text)
{
    const qsizetype gt = text.indexOf('>');
    return gt < 0 ? text : text.sliced(gt + 1);
}

// The text before the first double quotation mark (the whole text when there is none).
Bytes beforeQuote(Bytes text)
{
    const qsizetype q = text.indexOf('"');
    return q < 0 ? text : text.first(q);
}

Bytes dropFirst(Bytes text, qsizetype count)
{
    return count >= text.size() ? Bytes() : text.sliced(count);
}

// A short cut text in a stack buffer, for tests and numbers that keep no string;
// long or non-ASCII texts take the general path.
class ShortText {
public:
    ShortText(Bytes text, qsizetype skip, qsizetype drop)
    {
        const qsizetype count = text.size() - skip - drop;
        if (count <= 0)
            return;
        if (count <= qsizetype(sizeof m_buffer / sizeof m_buffer[0])) {
            bool ascii = true;
            for (qsizetype i = 0; i < count && ascii; ++i) {
                const unsigned char c = static_cast<unsigned char>(text[skip + i]);
                ascii = c < 0x80;
                m_buffer[i] = char16_t(c);
            }
            if (ascii) {
                m_view = QStringView(m_buffer, count);
                return;
            }
        }
        m_heap = cutChars(text, skip, drop);
        m_view = m_heap;
    }
    ShortText(const ShortText&) = delete;
    ShortText& operator=(const ShortText&) = delete;
    QStringView view() const { return m_view; }

private:
    char16_t m_buffer[64];
    QString m_heap;
    QStringView m_view;
};

double numberOf(Bytes text)
{
    return leadingNumber(text.first(std::min<qsizetype>(text.size(), 64)));
}

// A coordinate of the file, or 0 (as for an empty one) when it is not finite or lies
// beyond the limit.
double coordinate(Bytes text, double limit)
{
    const double value = numberOf(text);
    return std::isfinite(value) && std::abs(value) <= limit ? value : 0.0;
}

Bytes trimBytes(Bytes text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && blank(text[from]))
        ++from;
    while (to > from && blank(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

// A rating of the file (1 to 5 in half steps) as twice its value; anything outside
// that range is stored as the unknown rating 0 so it never indexes past a table.
quint8 ratingTimesTwo(double value)
{
    const double doubled = std::trunc(value * 2.0);
    if (!(doubled >= 2.0 && doubled <= 10.0))
        return 0;
    return quint8(doubled);
}

// "HH:MM:SS" with hours 00..23 and minutes and seconds 00..59.
bool isClockTime(Bytes text)
{
    auto digit = [&](int i) { return text[i] >= '0' && text[i] <= '9'; };
    if (text.size() != 8 || text[2] != ':' || text[5] != ':')
        return false;
    for (int i : {0, 1, 3, 4, 6, 7}) {
        if (!digit(i))
            return false;
    }
    return (text[0] - '0') * 10 + (text[1] - '0') < 24 && text[3] < '6' && text[6] < '6';
}

// "YYYY-MM-DD" of a real day whose year lies in 2000..maxYear.
bool plausibleDate(const QString& date, int maxYear)
{
    const int year = int(leadingInteger(QStringView(date).first(std::min<qsizetype>(4, date.size()))));
    if (year < 2000 || year > maxYear)
        return false;
    return parseIsoDate(date).isValid();
}

// Owner, country and state in the stored form: letters and markup characters as
// entities. Texts without any of them are left as they are without a pass.
QString storedHtml(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 || c == u'<' || c == u'>' || c == u'"')
            return Tools::Conv_StringToHTML(text, true);
    }
    return text;
}

// Working values of a waypoint; every waypoint starts from these.
struct CacheValues {
    double latitude = 0.0;
    double longitude = 0.0;
    QString placedDate = QStringLiteral("2009-01-01");
    QString code;
    bool archived = false;
    QString name;
    quint8 type = 0;
    quint8 container = 0;
    quint8 difficulty = 0;
    quint8 terrain = 0;
    QString country;
    QString state;
    bool lostAndFound = false;
    QString ownerName;
    QString ownerId;
};

// Working values of a log; every log starts from these.
struct LogValues {
    QString finder;
    QString logId;
    QString logText;
    bool inText = false;
    bool isFind = false;
    QString date;
    QString time;
    bool hasDate = false;
};

class Scanner {
public:
    Scanner(StatisticsData& data, AppState& app, const Settings& settings, Prompt& prompt,
            const ServiceEvents& serviceEvents, GpxContent* content)
        : d(data), m_app(app), m_settings(settings), m_prompt(prompt), m_serviceEvents(serviceEvents),
          m_reader(data, content)
    {
    }

    ScanProblem run();

private:
    void malformed(const char* fault);
    void outsideWaypoint(Bytes line);
    void insideWaypoint(Bytes line);
    void readLogDate(Bytes line);
    void readAttribute(Bytes line);
    void endOfLog();
    void addFindRecord(quint32 words);
    void clearFindArrays();
    void shrinkEmptyFindArrays();

    StatisticsData& d;
    AppState& m_app;
    const Settings& m_settings;
    Prompt& m_prompt;
    const ServiceEvents& m_serviceEvents;
    GpxPiecesAhead m_reader;

    bool m_stop = false;
    bool m_inWaypoint = false;
    bool m_inGpxTag = false;
    bool m_version101 = false;
    bool m_inLog = false;
    bool m_rootOpen = false;
    ScanProblem m_problem;
    int m_maxYear = 2014;
    bool m_finderCheck = false;
    bool m_gpxCheckOff = false;
    bool m_kilometres = false;
    CacheValues m_cache;
    LogValues m_log;
    std::array<qint8, kAttributeSlots> m_attributes{};
    bool m_attributeWarning = false;
    QHash<QString, quint32> m_ownerIndex; // folded owner name -> owner table index
    QHash<QString, quint32> m_ownerExact; // owner name as met -> owner table index
    QVector<std::pair<QString, QString>> m_implausible;
};

ScanProblem Scanner::run()
{
    const QDate today = importToday(d);
    m_maxYear = std::max(2014, today.year());
    m_attributes.fill(0);
    d.GPX_FileVersion = QStringLiteral("1.0");
    d.GPX_ImportOK = false;
    d.GPX_FileType = QStringLiteral("UNKNOWN");
    // Everything that describes the file is decided anew by this file alone.
    d.GPXDate.clear();
    d.DateGPXFile = QDate();
    d.GPXNickname.clear();
    d.GPX_FileSource = QStringLiteral("GC");
    d.GPX_FileSourceSet = false;
    m_finderCheck = m_settings.Settings_Get_Boolean(0, QStringLiteral("Enable_FinderCheck"));
    m_gpxCheckOff = m_settings.Settings_Get_Boolean(0, QStringLiteral("Disable_GPXCheck"));
    m_kilometres = Tools::DistanceInKilometres(m_settings);
    // The distances below are in this unit until the next calculation; what shows
    // them labels them by it, not by a setting changed since.
    d.DistanceInKilometres = m_kilometres;
    clearFindArrays();

    QElapsedTimer sinceService;
    sinceService.start();
    quint32 lines = 0;
    while (!m_stop && !m_reader.atEnd()) {
        const Bytes line = m_reader.nextPiece();
        if (m_inWaypoint)
            insideWaypoint(line);
        else
            outsideWaypoint(line);
        if (m_serviceEvents && (++lines & 0x3FFF) == 0 && sinceService.elapsed() >= 50) {
            m_serviceEvents();
            sinceService.restart();
        }
    }
    m_reader.finish();
    if (!m_stop && !m_reader.failed() && (m_rootOpen || m_inWaypoint))
        m_problem.kind = ScanProblem::Kind::Incomplete;
    if (m_reader.failed() || m_problem) {
        // Half a file is no import: drop what was read.
        if (m_reader.failed())
            d.GPX_MemoryOK = false;
        clearFindArrays();
        ClearArraysAndVariables(d, m_app);
        d.GPX_FileType = QStringLiteral("UNKNOWN");
        d.GPXDate.clear();
        d.DateGPXFile = QDate();
        d.GPXNickname.clear();
    }
    shrinkEmptyFindArrays();
    if (m_stop || m_reader.failed() || m_problem)
        return m_problem;

    // Like every other import message, a command-line run has it on standard error.
    if (!m_implausible.isEmpty())
        m_prompt.error(implausibleDatesSummary(m_implausible));
    if (m_attributeWarning)
        m_prompt.error(WndStatisticsTexts::Loc_Warning_AttributeError());
    d.GPX_ImportOK = true;
    return m_problem;
}

// Reading on would lose or merge finds without a word: the file is refused.
void Scanner::malformed(const char* fault)
{
    m_problem.kind = ScanProblem::Kind::Malformed;
    m_problem.line = m_reader.lineNumber();
    m_problem.fault = QString::fromLatin1(fault);
    m_stop = true;
}

void Scanner::outsideWaypoint(Bytes line)
{
    const Tag tag = classify(line);
    if (tag == Tag::Gpx && isRootStart(line)) {
        m_inGpxTag = true;
        m_rootOpen = true;
    } else if (tag == Tag::GpxEnd) {
        m_rootOpen = false;
    }
    if (m_inGpxTag) {
        // The gpx start tag may run over several lines, up to its ">".
        if (containsCI<"cache/1/0/1/cache.xsd">(line)) {
            d.GPX_FileVersion = QStringLiteral("1.0.1");
            m_version101 = true;
        }
        if (line.contains('>'))
            m_inGpxTag = false;
    }

    const bool unknownWriter = d.GPX_FileType == QLatin1String("UNKNOWN");
    switch (tag) {
    case Tag::Name: {
        const Bytes rest = line.sliced(6);
        if (startsCI<"My Finds Pocket Query">(rest) || startsCI<"MyFindsPocketQuery">(rest))
            d.GPX_FileType = QStringLiteral("MYFINDS");
        else if (startsCI<"GSAK">(rest))
            d.GPX_FileType = QStringLiteral("GSAK");
        else if (unknownWriter && line.size() > 6 && !m_gpxCheckOff)
            m_stop = true;
        break;
    }
    case Tag::Author:
        if (startsCI<"<author>GSAK">(line))
            d.GPX_FileType = QStringLiteral("GSAK");
        else if (startsCI<"<author>BuildGPX">(line))
            d.GPX_FileType = QStringLiteral("BUILDGPX");
        else if (unknownWriter && line.size() > 8 && !m_gpxCheckOff)
            m_stop = true;
        break;
    case Tag::Time:
        d.GPXDate = cutChars(line, 6, 0).left(10);
        d.DateGPXFile = parseIsoDate(d.GPXDate);
        break;
    case Tag::WptStart: {
        // A new waypoint starts from clean values, so nothing leaks from the previous one.
        m_cache = CacheValues();
        m_log = LogValues();
        m_inLog = false;
        if (m_version101)
            m_attributes.fill(0);
        Bytes rest = dropFirst(line, 10);
        const Bytes lat = beforeQuote(rest);
        m_cache.latitude = coordinate(lat, 90.0);
        rest = dropFirst(rest, lat.size() + 1 + 6);
        m_cache.longitude = coordinate(beforeQuote(rest), 180.0);
        m_inWaypoint = true;
        ++d.CountCaches;
        break;
    }
    default:
        break;
    }
}

void Scanner::insideWaypoint(Bytes line)
{
    const Tag tag = classify(line);
    switch (tag) {
    case Tag::WptStart:
        malformed("a waypoint starts while the previous one is still open");
        return;
    case Tag::GpxEnd:
        malformed("the file is closed while a waypoint is still open");
        return;
    case Tag::Time: {
        const bool pattern = line.size() >= 17 && line[10] == '-' && line[13] == '-' && lowerAscii(line[16]) == 't';
        QString placed = pattern ? QString::fromUtf8(line.sliced(6, 10)) : QString();
        if (!pattern || !plausibleDate(placed, m_maxYear))
            placed = QStringLiteral("2011-01-01");
        m_cache.placedDate = placed;
        break;
    }
    case Tag::Name:
        m_cache.code = cutChars(line, 6, 7);
        if (!d.GPX_FileSourceSet) {
            if (textStartsWith(m_cache.code, u"GC")) {
                d.GPX_FileSource = QStringLiteral("GC");
                d.GPX_FileSourceSet = true;
            } else if (textStartsWith(m_cache.code, u"TC")) {
                d.GPX_FileSource = QStringLiteral("TC");
                d.GPX_FileSourceSet = true;
            }
        }
        // Kept without what would break the page; the messages quote it so too.
        dropUnsafeCharacters(m_cache.code);
        break;
    case Tag::LogEnd:
        endOfLog();
        break;
    case Tag::Cache:
        if (containsCI<"archived=\"True\"">(line)) {
            m_cache.archived = true;
            ++d.CountArchived;
        }
        break;
    case Tag::Finder: {
        QString finder = cutChars(afterFirstGt(dropFirst(line, 23)), 0, 21);
        finder.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        dropUnsafeCharacters(finder);
        m_log.finder = finder;
        d.GPXNickname = finder;
        if (m_app.GCNickname.isEmpty())
            m_app.GCNickname = finder;
        break;
    }
    case Tag::Owner: {
        const Bytes rest = dropFirst(line, 23);
        const qsizetype quote = rest.indexOf('"');
        m_cache.ownerId = quote < 0 ? QString() : QString::fromUtf8(rest.first(quote));
        m_cache.ownerName = storedHtml(cutChars(afterFirstGt(rest), 0, 20));
        break;
    }
    case Tag::LogStart: {
        if (m_inLog) {
            malformed("a log starts while the previous one is still open");
            return;
        }
        // Every log starts from clean values, so a log never inherits another's.
        m_log = LogValues();
        // Zero-padded on the left to 12 digits; a longer id keeps its last 12.
        const ShortText id(line, 21, 2);
        const QStringView digits = id.view().size() > 12 ? id.view().last(12) : id.view();
        QString logId(12 - digits.size(), u'0');
        logId += digits;
        m_log.logId = logId;
        m_inLog = true;
        break;
    }
    default:
        if (m_log.inText) {
            // Further lines of a log text, joined by single blanks.
            m_log.logText += u' ';
            if (containsCI<"</groundspeak:text>">(line)) {
                m_log.logText += cutChars(line, 0, 19).trimmed();
                m_log.inText = false;
            } else {
                m_log.logText += QString::fromUtf8(line);
            }
            break;
        }
        switch (tag) {
        case Tag::Text: {
            const Bytes text = afterFirstGt(line);
            m_log.inText = true;
            if (containsCI<"</groundspeak:text>">(line)) {
                m_log.logText = cutChars(text, 0, 19).trimmed();
                m_log.inText = false;
            } else {
                m_log.logText = QString::fromUtf8(trimBytes(text));
            }
            break;
        }
        case Tag::GsName:
            m_cache.name = cutChars(line, 18, 19);
            break;
        case Tag::Type: {
            const ShortText type(line, 18, 19);
            if (!m_inLog) {
                m_cache.type = Get_CacheType(type.view(), m_cache.lostAndFound);
            } else {
                m_log.isFind = textEquals(type.view(), u"Found it") || textEquals(type.view(), u"Attended")
                    || textEquals(type.view(), u"Webcam Photo Taken");
            }
            break;
        }
        case Tag::Container:
            m_cache.container = Get_CacheContainer(ShortText(line, 23, 24).view());
            break;
        case Tag::Difficulty:
            m_cache.difficulty = ratingTimesTwo(leadingNumber(ShortText(line, 24, 25).view()));
            break;
        case Tag::Terrain:
            m_cache.terrain = ratingTimesTwo(leadingNumber(ShortText(line, 21, 22).view()));
            break;
        case Tag::Country:
            m_cache.country = storedHtml(cutChars(line, 21, 22)).trimmed();
            break;
        case Tag::State:
            m_cache.state = storedHtml(cutChars(line, 19, 20)).trimmed();
            break;
        case Tag::Desc:
            if (containsCI<"Lost and Found Event Cache">(line))
                m_cache.lostAndFound = true;
            break;
        case Tag::Date:
            readLogDate(line);
            break;
        case Tag::Attribute:
            if (m_version101)
                readAttribute(line);
            break;
        default:
            break;
        }
        break;
    }

    if (tag == Tag::WptEnd) {
        if (m_inLog) {
            malformed("a waypoint ends while one of its logs is still open");
            return;
        }
        m_inWaypoint = false;
        m_inLog = false;
        m_log.inText = false;
    }
}

void Scanner::readLogDate(Bytes line)
{
    const bool pattern = line.size() >= 29 && line[22] == '-' && line[25] == '-' && lowerAscii(line[28]) == 't';
    const QString read = line.size() > 18 ? QString::fromUtf8(line.sliced(18, std::min<qsizetype>(10, line.size() - 18)))
                                          : QString();
    // A time that is not "HH:MM:SS" (a malformed stamp cut at the wrong place) would
    // turn into nonsense when shifted by the time zone: midnight stands in for it.
    const Bytes time = line.size() > 29 ? line.sliced(29, std::min<qsizetype>(8, line.size() - 29)) : Bytes();
    m_log.time = isClockTime(time) ? QString::fromLatin1(time) : QStringLiteral("00:00:00");
    m_log.hasDate = true;
    if (!pattern) {
        m_log.date = QStringLiteral("2015-01-01");
    } else if (!plausibleDate(read, m_maxYear)) {
        m_implausible.append({m_cache.code, read});
        m_log.date = QStringLiteral("2015-01-01");
    } else {
        m_log.date = read;
    }
}

void Scanner::readAttribute(Bytes line)
{
    const double id = numberOf(beforeQuote(dropFirst(line, 27)));
    const double index = id - 1.0;
    if (!(index >= 0.0)) {
        m_attributeWarning = true;
        return;
    }
    const double whole = std::trunc(index);
    if (whole >= 66.0 || whole == 15.0)
        return;
    qint8& entry = m_attributes[size_t(whole)];
    if (containsCI<"inc=\"1\"">(line))
        entry = 1;
    else if (containsCI<"inc=\"0\"">(line))
        entry = -1;
}

void Scanner::endOfLog()
{
    m_inLog = false;
    m_log.inText = false;
    if (m_finderCheck && !textEquals(m_log.finder, m_app.GCNickname))
        return;
    const quint32 words = ProcessLogText(d, m_log.logText, m_log.isFind);
    if (!m_log.isFind)
        return;
    addFindRecord(words);
}

void Scanner::addFindRecord(quint32 words)
{
    // The texts of a find that reach the page are kept without what would break it (the
    // code is so already). The log text only counts there and stays as written.
    for (QString* text : {&m_cache.name, &m_cache.ownerName, &m_cache.country, &m_cache.state})
        dropUnsafeCharacters(*text);

    // A log without a date element is dated like a malformed one.
    if (!m_log.hasDate) {
        m_log.date = QStringLiteral("2015-01-01");
        m_log.time = QStringLiteral("00:00:00");
    }

    // Owners are told apart ignoring letter case; the spelling met first is looked up
    // as it stands before its folded form is made.
    auto known = m_ownerExact.constFind(m_cache.ownerName);
    if (known == m_ownerExact.constEnd()) {
        const auto folded = m_ownerIndex.constFind(textKey(m_cache.ownerName));
        if (folded != m_ownerIndex.constEnd())
            known = m_ownerExact.insert(m_cache.ownerName, *folded);
    }
    if (known != m_ownerExact.constEnd()) {
        ++d.ArrayOwnersCount[*known];
        m_cache.ownerName = known.key(); // the same text: shared rather than kept once more per find
    } else {
        const quint32 index = d.CountOwners;
        if (index == 0) {
            d.ArrayOwnersName.clear();
            d.ArrayOwnersID.clear();
            d.ArrayOwnersCount.clear();
        }
        d.ArrayOwnersName.append(m_cache.ownerName);
        d.ArrayOwnersID.append(m_cache.ownerId);
        d.ArrayOwnersCount.append(1);
        m_ownerIndex.insert(textKey(m_cache.ownerName), index);
        m_ownerExact.insert(m_cache.ownerName, index);
        ++d.CountOwners;
    }

    ++d.ArrayTypeCount[m_cache.type];
    ++d.ArrayContainerCount[m_cache.container];

    d.ArrayFoundArchived.append(m_cache.archived);
    d.ArrayFoundLogID.append(m_log.logId);
    d.ArrayFoundLogText.append(m_log.logText);
    d.ArrayFoundLogWords.append(words);
    d.ArrayFoundCode.append(m_cache.code);
    d.ArrayFoundName.append(m_cache.name);
    d.ArrayFoundDate.append(m_log.date);
    d.ArrayFoundTime.append(m_log.time);
    d.ArrayFoundType.append(m_cache.type);
    d.ArrayFoundCacheDate.append(m_cache.placedDate);
    d.ArrayFoundLatitude.append(m_cache.latitude);
    d.ArrayFoundLongitude.append(m_cache.longitude);
    d.ArrayFoundOwner.append(m_cache.ownerName);

    // The attributes belong to the first find of the waypoint only.
    d.ArrayFoundAttributes.append(m_version101 ? m_attributes : std::array<qint8, kAttributeSlots>{});
    m_attributes.fill(0);

    const int home = Get_HomeForDate(m_app, m_log.date);
    d.ArrayFoundDistance.append(home >= 0 ? Tools::CalcDistanceIn(m_kilometres, m_app.HomeLatitude[home],
                                                                     m_app.HomeLongitude[home], m_cache.latitude,
                                                                     m_cache.longitude)
                                          : -1.0);
    QString sortId;
    sortId.reserve(m_log.date.size() + 1 + m_log.logId.size());
    sortId += m_log.date;
    sortId += u':';
    sortId += m_log.logId;
    d.ArrayFoundSortID.append(sortId);
    d.ArrayFoundDifficulty.append(m_cache.difficulty);
    d.ArrayFoundTerrain.append(m_cache.terrain);
    d.ArrayFoundCountry.append(m_cache.country);
    d.ArrayFoundState.append(m_cache.state);
    d.ArrayFoundContainer.append(m_cache.container);

    const double points =
        CacheLedger::Get_clPoints_TypeDT(m_cache.type, m_cache.difficulty / 2.0, m_cache.terrain / 2.0);
    d.ArrayFoundPoints.append(points);
    d.CachingPoints += points;

    d.ArrayDatePlaced.count(d.Years, parseIsoDate(m_cache.placedDate));

    ++d.CountFounds;
}

void Scanner::clearFindArrays()
{
    d.forEachFindArray([](auto& values) { values.clear(); });
    d.CountFounds = 0;
    d.CountOwners = 0;
    m_ownerIndex.clear();
    m_ownerExact.clear();
}

// The arrays keep at least one (zero) element, as before any import.
void Scanner::shrinkEmptyFindArrays()
{
    if (d.CountFounds == 0) {
        d.forEachFindArray([](auto& values) { values.resize(1); });
    }
    if (d.CountOwners == 0) {
        d.ArrayOwnersName.resize(1);
        d.ArrayOwnersID.resize(1);
        d.ArrayOwnersCount.resize(1);
    }
}

} // namespace

QString implausibleDatesSummary(const QVector<std::pair<QString, QString>>& entries)
{
    if (entries.isEmpty())
        return QString();
    if (entries.size() == 1) {
        return QStringLiteral("Please check your log for cache ") + quotedFileText(entries[0].first)
            + QStringLiteral(" as the supposed log date is ") + quotedFileText(entries[0].second)
            + QStringLiteral(". Fallback to 2015-01-01 as this log date is not possible.");
    }
    constexpr qsizetype kListed = 20;
    QString text = QStringLiteral("Please check your logs for these caches as the supposed log dates are not "
                                  "possible. Fallback to 2015-01-01 for each of them:");
    for (qsizetype i = 0; i < std::min(kListed, entries.size()); ++i)
        text += u'\n' + quotedFileText(entries[i].first) + QStringLiteral(": ") + quotedFileText(entries[i].second);
    if (entries.size() > kListed)
        text += QStringLiteral("\n... and ") + numberText(double(entries.size() - kListed), 0)
            + QStringLiteral(" more.");
    return text;
}

ScanProblem GPX_ScanContent(StatisticsData& data, AppState& app, const Settings& settings, Prompt& prompt,
                            const ServiceEvents& serviceEvents, GpxContent* content)
{
    Scanner scanner(data, app, settings, prompt, serviceEvents, content);
    return scanner.run();
}

QString scanProblemMessage(const ScanProblem& problem, const QString& path)
{
    const QString file = QDir::toNativeSeparators(path);
    if (problem.kind == ScanProblem::Kind::Incomplete) {
        return QStringLiteral("Error: The file %1 is incomplete: it ends before the gpx file is closed, "
                              "as a download that was cut off does. Please download it again.")
            .arg(file);
    }
    return QStringLiteral("Error: The file %1 is malformed: in line %2 %3.")
        .arg(file, QString::number(problem.line), problem.fault);
}

} // namespace Import
