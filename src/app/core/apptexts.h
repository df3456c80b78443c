#pragma once
// The application's own texts (menus), looked up like every window text under the
// key "App." and the constant's name, with the English text as the fallback.

#include <QString>

#include <functional>
#include <span>

namespace AppTexts {

struct Entry {
    const char* name;    // constant name; the key is "App." + name
    const char* english; // UTF-8
};

// Every application text, English.
std::span<const Entry> English();

// Fetches a text: (key, English text) -> text shown.
using Lookup = std::function<QString(const QString& key, const QString& english)>;

// The English text of a constant; the empty text for an unknown name.
QString EnglishText(const char* name);

// The text of a constant through the lookup; without one, through the window-text lookup.
QString Text(const Lookup& lookup, const char* name);

} // namespace AppTexts
