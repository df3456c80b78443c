#include "model/html.h"

#include <gtest/gtest.h>

TEST(Html, AttributeEscape)
{
    struct Case { const char* text; const char* escaped; };
    const Case cases[] = {
        {"GC12345", "GC12345"},
        {"O'Brien", "O&#39;Brien"},
        {"a\"b", "a&quot;b"},
        {"<b>x</b>", "&lt;b&gt;x&lt;/b&gt;"},
        {"Tom & Jerry", "Tom &amp; Jerry"},
        // Entities the file already holds are not escaped twice.
        {"Tom &amp; Jerry", "Tom &amp; Jerry"},
        {"J&uuml;rgen &#233; &#xE9;", "J&uuml;rgen &#233; &#xE9;"},
        // Something that only looks like the start of an entity is escaped.
        {"a &b c", "a &amp;b c"},
        {"&#;", "&amp;#;"},
        {"&", "&amp;"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(htmlAttributeEscape(QString::fromUtf8(c.text)).toStdString(), c.escaped) << c.text;
}

TEST(Html, EscapedTextCannotLeaveEitherQuote)
{
    const QString hostile = QStringLiteral("x' onclick='a()\" onload=\"b()");
    const QString escaped = htmlAttributeEscape(hostile);
    EXPECT_FALSE(escaped.contains(u'\''));
    EXPECT_FALSE(escaped.contains(u'"'));
    EXPECT_EQ(htmlDecodeEntities(escaped), hostile);
}

TEST(Html, DecodeEntities)
{
    struct Case { const char* text; const char* decoded; };
    const Case cases[] = {
        {"Tom &amp; Jerry", "Tom & Jerry"},
        {"J&uuml;rgen &Auml; &szlig;", "Jürgen Ä ß"},
        {"&#39;&apos;&quot;&lt;&gt;", "'\'\"<>"},
        {"&#233;&#xE9;&#XE9;", "ééé"},
        {"&#128512;", "\xF0\x9F\x98\x80"},
        // A single pass: the decoded "&" does not start another reference.
        {"&amp;lt;", "&lt;"},
        // Unknown names, bare ampersands and impossible code points stay as written.
        {"&bogus; & &#0; &#xD800; &#1114112;", "&bogus; & &#0; &#xD800; &#1114112;"},
        {"plain", "plain"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(htmlDecodeEntities(QString::fromUtf8(c.text)).toStdString(), c.decoded) << c.text;
}
