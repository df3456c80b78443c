#include "model/largetext.h"

#include <gtest/gtest.h>

namespace {

// A text of several megabytes, so that it is encoded in chunks by several threads,
// with every kind of character at and around each megabyte boundary.
QString mixedText(qsizetype size)
{
    QString text(size, u'a');
    const QChar pair[] = {QChar(0xD83D), QChar(0xDE00)};
    for (qsizetype mark = 1 << 20; mark + 4 < size; mark += 1 << 20) {
        text[mark - 1] = pair[0]; // a pair cut by the boundary
        text[mark] = pair[1];
        text[mark + 1] = QChar(0x00FC);
        text[mark + 2] = QChar(0x20AC);
        text[mark + 3] = QChar(0xDE00); // a lone low surrogate
    }
    text[size - 1] = QChar(0xD83D); // a lone high surrogate at the very end
    return text;
}

} // namespace

TEST(LargeText, JoinedBytesAreThoseOfEachPartEncodedAlone)
{
    const QString big = mixedText((qsizetype(5) << 20) + 17);
    const QString head = QStringLiteral("<p>M\u00fcller</p>");
    const QString split = QString(QChar(0xD83D)); // a pair broken between two parts
    const QString rest = QString(QChar(0xDE00)) + QStringLiteral("end");
    const struct {
        const char* name;
        std::vector<QString> parts;
    } cases[] = {
        {"none", {}},
        {"empty parts", {QString(), QString()}},
        {"small", {head}},
        {"large between small", {head, big, head}},
        {"pair broken between parts", {split, rest}},
    };
    for (const auto& c : cases) {
        QByteArray expected;
        for (const QString& part : c.parts)
            expected += part.toUtf8();
        QByteArray joined;
        switch (c.parts.size()) {
        case 0: joined = LargeText::joinedUtf8({}); break;
        case 1: joined = LargeText::joinedUtf8({c.parts[0]}); break;
        case 2: joined = LargeText::joinedUtf8({c.parts[0], c.parts[1]}); break;
        default: joined = LargeText::joinedUtf8({c.parts[0], c.parts[1], c.parts[2]}); break;
        }
        EXPECT_EQ(joined.size(), expected.size()) << c.name;
        EXPECT_TRUE(joined == expected) << c.name;
    }
}

TEST(LargeText, ReservingKeepsTheTextAndGivesRoomAtLeastOnce)
{
    QString text = QStringLiteral("start");
    LargeText::reserveFor(text, 10);
    EXPECT_GE(text.capacity(), 15);
    qsizetype grown = 0;
    qsizetype capacity = text.capacity();
    // Room is made by doubling: a long run of appends grows the buffer a few times only.
    for (int i = 0; i < 200000; ++i) {
        LargeText::reserveFor(text, 12);
        EXPECT_GE(text.capacity() - text.size(), 12);
        text += QStringLiteral("0123456789\r\n");
        if (text.capacity() != capacity) {
            ++grown;
            capacity = text.capacity();
        }
    }
    EXPECT_LE(grown, 12);
    EXPECT_EQ(text.size(), 5 + 200000 * 12);
    EXPECT_TRUE(text.startsWith(u"start0123456789\r\n"));
    EXPECT_TRUE(text.endsWith(u"0123456789\r\n"));
}

TEST(LargeText, Utf8TextHoldsTheBytesOfEverythingAppendedTakenAsOneText)
{
    const QString high(QChar(0xD83D));
    const QString low(QChar(0xDE00));
    // Each step appends a text, or with `bytes` set, bytes that are UTF-8 already.
    struct Step {
        QString text;
        QByteArray bytes = {};
    };
    QString runs; // ASCII runs around the lengths the encoder takes at once
    for (int length = 0; length <= 40; ++length)
        runs += QString(length, u'x') + QChar(0x00FC);
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"nothing", {}},
        {"empty texts", {{QString()}, {QString()}}},
        {"runs of every length up to forty", {{runs}}},
        {"several megabytes", {{mixedText((qsizetype(3) << 20) + 5)}}},
        {"a pair split between two appends", {{QStringLiteral("a") + high}, {low + QStringLiteral("b")}}},
        {"the split pair across an empty append", {{high}, {QString()}, {low}}},
        {"a high surrogate before a letter", {{high}, {QStringLiteral("a")}}},
        {"a high surrogate last of all", {{QStringLiteral("a") + high}}},
        {"a lone low surrogate first", {{low + QStringLiteral("a")}}},
        {"two high surrogates, then the low", {{high}, {high}, {low}}},
        {"bytes between the halves keep them apart", {{high}, {QString(), "<br />"}, {low}}},
    };
    for (const auto& c : cases) {
        LargeText::Utf8Text text;
        QByteArray expected;
        QString run; // the texts since the last bytes, taken as one
        for (const Step& step : c.steps) {
            if (step.bytes.isEmpty()) {
                text.append(step.text);
                run += step.text;
            } else {
                text.appendUtf8(step.bytes);
                expected += run.toUtf8() + step.bytes;
                run.clear();
            }
        }
        expected += run.toUtf8();
        EXPECT_EQ(text.size(), expected.size()) << c.name;
        EXPECT_TRUE(text.bytes() == expected) << c.name;
        EXPECT_EQ(text.isEmpty(), expected.isEmpty()) << c.name;
    }

    // Lines end in CR LF; assigning starts afresh, a pending half included.
    LargeText::Utf8Text lines;
    lines.appendLine(u"<p>M\u00fcller</p>");
    lines.appendLine(u"");
    EXPECT_EQ(lines.bytes(), QByteArray("<p>M\xc3\xbcller</p>\r\n\r\n"));
    EXPECT_EQ(lines.toString(), QStringLiteral("<p>M\u00fcller</p>\r\n\r\n"));
    lines.append(high);
    lines.assign(low);
    EXPECT_EQ(lines.bytes(), low.toUtf8());
    lines.clear();
    EXPECT_TRUE(lines.isEmpty());
}
