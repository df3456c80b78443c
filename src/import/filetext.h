#pragma once
// Text of the finds file as the importer keeps it. Control characters other than tab,
// LF and CR would make the saved XHTML page not well-formed, and bidi embeddings,
// overrides and isolates (U+202A to U+202E, U+2066 to U+2069) let one name reverse the
// text that follows it on the page; both are dropped, as characters and as numeric
// character references read as a browser reads them ("&#8238;", "&#x1;", and "&#x202E"
// without its ";"). A browser reads the references 128 to 159 as Windows-1252
// characters ("&#146;", "&#x80;"), which are kept, except the five it leaves as
// control characters (129, 141, 143, 144, 157); the characters U+0080 to U+009F
// themselves are dropped. What is left around a dropped piece is read again, so no
// reference that it joins into is left either.

#include <QString>

namespace Import {

// Drops those characters and references from the text. Ordinary text is left as it
// is, without a copy.
void dropUnsafeCharacters(QString& text);

} // namespace Import
