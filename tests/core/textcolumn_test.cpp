#include "model/textcolumn.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QStringList texts(const TextColumn& column)
{
    return column.toList();
}

} // namespace

// Bytes reach a column as QString::fromUtf8 decodes them, whatever they hold.
TEST(TextColumn, BytesAreDecodedAsFromUtf8Decodes)
{
    const QByteArray cases[] = {
        "",
        "GC12AB",
        "Cache number 17 by Owner 4, Traditional Cache (1.5/2)",
        QByteArray(40, 'x') + "\xc3\xbc",          // ASCII first, then an umlaut
        "Gr\xc3\xbc\xc3\x9f" "e \xf0\x9f\x98\x80", // two- and four-byte characters
        "cut \xc3",                                 // a sequence cut off at the end
        "bad \xff\xfe bytes \x80",                  // bytes no sequence starts with
        "\xef\xbb\xbf" "after a byte order mark",
        QByteArray("nul\0inside", 10),
    };
    TextColumn column;
    QStringList expected;
    for (const QByteArray& bytes : cases) {
        column.appendUtf8(bytes);
        expected.append(QString::fromUtf8(bytes));
    }
    EXPECT_EQ(texts(column), expected);
    for (qsizetype i = 0; i < column.size(); ++i)
        EXPECT_EQ(column[i].size(), expected[i].size()) << i;
}

// Elements are written, rewritten, reordered, grown and cut the way the arrays of the
// find record are; a copy keeps what it held.
TEST(TextColumn, ElementsBehaveAsTextsOfTheirOwn)
{
    TextColumn column{u"2015-01-01", u"", u"M\u00fcnchen"};
    ASSERT_EQ(column.size(), 3);
    const TextColumn before = column;

    column.append(column[2]); // a text of the column itself, while the buffer grows
    for (int i = 0; i < 2000; ++i)
        column.append(QString(i % 50, QChar(u'a' + i % 26)));
    EXPECT_EQ(column[3], QStringLiteral("M\u00fcnchen"));
    EXPECT_EQ(column[1999 + 4], QString(49, u'x'));

    column.set(0, u"2015-01-02");
    column.set(1, column[0]);
    column.set(2, column[2]); // the same text: nothing to write
    EXPECT_EQ(column[0], QStringLiteral("2015-01-02"));
    EXPECT_EQ(column[1], QStringLiteral("2015-01-02"));
    EXPECT_EQ(column[2], QStringLiteral("M\u00fcnchen"));
    EXPECT_EQ(texts(before), QStringList({u"2015-01-01"_qs, QString(), u"M\u00fcnchen"_qs}));
    EXPECT_FALSE(before == column);

    // Reordering moves places, not texts.
    TextColumn::Span* spans = column.spans();
    std::swap(spans[0], spans[2]);
    EXPECT_EQ(column[0], QStringLiteral("M\u00fcnchen"));
    EXPECT_EQ(column[2], QStringLiteral("2015-01-02"));

    column.resize(5);
    EXPECT_EQ(column.size(), 5);
    column.resize(7);
    EXPECT_TRUE(column[5].isEmpty() && column[6].isEmpty());
    EXPECT_EQ(column.value(7), QStringView());
    EXPECT_EQ(column.value(-1), QStringView());
    EXPECT_EQ(column.text(0), QStringLiteral("M\u00fcnchen"));

    TextColumn same;
    for (const QString& text : texts(column))
        same.append(text);
    EXPECT_TRUE(same == column);
    column.clear();
    EXPECT_TRUE(column.isEmpty());
    EXPECT_EQ(before.size(), 3);
}
