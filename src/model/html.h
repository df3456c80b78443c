#pragma once
// Escaping for the page's markup. Texts from the GPX file are kept in the entity
// form the importer stores ("Tom &amp; Jerry", "J&uuml;rgen"); these helpers make
// such texts safe for an attribute and turn them back into plain text.

#include <QString>

// Escapes a text for an HTML attribute value, whether quoted with ' or ":
// < > " ' become entities, and an ampersand that does not already begin a
// well-formed entity reference becomes "&amp;". Entity references already in
// the text are kept, so a stored name is not escaped twice.
// A text with nothing to escape comes back as it is, shared rather than copied.
QString htmlAttributeEscape(const QString& text);
QString htmlAttributeEscape(QStringView text);

// Turns entity references back into characters in a single pass: the entity names
// of HTML 4 and "apos", and decimal or hexadecimal character references (128 to 159
// as a browser reads them), each with its ";". Anything else is left as it stands,
// references to no character included; a decoded "&" is never read again as the
// start of another reference.
QString htmlDecodeEntities(const QString& text);

// The characters a browser shows for a stored text ("Catch &amp; Release" gives
// "Catch & Release"), for the program's own windows, which show it as plain text.
// Character references are read once, as an HTML parser reads them in text: the
// HTML 4 entity names and "&apos;" (with their ";"), and numeric references with or
// without their ";", those of 128 to 159 as the Windows-1252 characters and those
// that name no character as U+FFFD. Anything else stays as written. A text without
// "&" comes back as it is, shared rather than copied.
QString htmlTextAsShown(const QString& text);
QString htmlTextAsShown(QStringView text);

// The character a browser shows for a numeric reference to `value`: 128 to 159 read
// as Windows-1252 (146 gives U+2019), except the five bytes that code page leaves
// unassigned; 0, surrogates and what lies beyond U+10FFFF give U+FFFD.
char32_t htmlReferenceCharacter(char32_t value);
