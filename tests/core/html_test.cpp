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
        {"Bob&#146;s &#x80;", "Bob’s €"},
        {"Ren&eacute; &hellip;", "René …"},
        // A single pass: the decoded "&" does not start another reference.
        {"&amp;lt;", "&lt;"},
        // Unknown names, bare ampersands and impossible code points stay as written.
        {"&bogus; & &#0; &#xD800; &#1114112;", "&bogus; & &#0; &#xD800; &#1114112;"},
        {"plain", "plain"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(htmlDecodeEntities(QString::fromUtf8(c.text)).toStdString(), c.decoded) << c.text;
}

// What a browser shows for a stored text, worked out from the HTML parser's rules.
TEST(Html, TextAsShownReadsReferencesAsABrowserDoes)
{
    struct Case { const char* text; const char* shown; };
    const Case cases[] = {
        {"Catch &amp; Release", "Catch & Release"},
        {"caf&#233; &#xE9;&#XE9; &eacute;", "café éé é"},
        {"&lt;b&gt;bold&lt;/b&gt; &quot;x&quot; &apos;y&#39;", "<b>bold</b> \"x\" 'y'"},
        {"&nbsp;&hellip;&euro;&Omega;&AElig;", "\xC2\xA0…€ΩÆ"},
        {"&#128512; &#x1F600;", "\xF0\x9F\x98\x80 \xF0\x9F\x98\x80"},
        // 128 to 159 are read as Windows-1252; five of them stay as they are.
        {"Bob&#146;s &#150; caf&#233; &#128;5", "Bob’s – café €5"},
        {"&#x80;&#x9F;&#156;", "€Ÿœ"},
        {"&#129;&#x8D;", "\xC2\x81\xC2\x8D"},
        // Numeric references end at the first non-digit; the ";" is optional.
        {"&#233x &#xE9g &#65", "éx ég A"},
        // What names no character shows as U+FFFD.
        {"&#0;&#xD800;&#1114112;&#99999999999999999999;", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        // A single pass: a decoded "&" starts nothing.
        {"&amp;lt; &amp;#233; &amp;amp;", "&lt; &#233; &amp;"},
        // Unknown names, names without their ";", bare ampersands and empty references stay.
        {"&bogus; &amp &eacute & &# &#x; &;", "&bogus; &amp &eacute & &# &#x; &;"},
        {"&Eacute;&eacute;&EACUTE;", "Éé&EACUTE;"},
        {"plain", "plain"},
        {"", ""},
        {"&", "&"},
        {"&#", "&#"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(htmlTextAsShown(QString::fromUtf8(c.text)).toStdString(), c.shown) << c.text;
}
