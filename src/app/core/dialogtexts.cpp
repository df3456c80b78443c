/*
 * Expands the X-macro lists from dialogtexts.h twice for five windows. The first pass uses row
 * macros that make "Class.Name" keys for one shared table. The second pass makes one function per
 * text, which calls WindowTexts::Get_LocalizedString with that same key, the English fallback and
 * a language code. Because both passes come from one list, a pair added to one of these lists
 * shows up in the table and gets its function with no further edit.
 */
#include "app/core/dialogtexts.h"

#include <iterator>

namespace {

// The literals join at compile time, so the preview list's X(LocTitle, "Statistic preview")
// becomes {"WndPreview.LocTitle", "Statistic preview"}. Rows follow list order, with preview first
// and update-show last.
const WindowTexts::Entry kTable[] = {
#define CACHELEDGER_ROW_PREVIEW(name, english) {"WndPreview." #name, english},
    CACHELEDGER_WNDPREVIEW_TEXTS(CACHELEDGER_ROW_PREVIEW)
#undef CACHELEDGER_ROW_PREVIEW
#define CACHELEDGER_ROW_STATUS(name, english) {"WndGenerateStatus." #name, english},
    CACHELEDGER_WNDGENERATESTATUS_TEXTS(CACHELEDGER_ROW_STATUS)
#undef CACHELEDGER_ROW_STATUS
#define CACHELEDGER_ROW_SETTINGS(name, english) {"WndSettings." #name, english},
    CACHELEDGER_WNDSETTINGS_TEXTS(CACHELEDGER_ROW_SETTINGS)
#undef CACHELEDGER_ROW_SETTINGS
#define CACHELEDGER_ROW_CHECK(name, english) {"WndUpdateCheck." #name, english},
    CACHELEDGER_WNDUPDATECHECK_TEXTS(CACHELEDGER_ROW_CHECK)
#undef CACHELEDGER_ROW_CHECK
#define CACHELEDGER_ROW_SHOW(name, english) {"WndUpdateShow." #name, english},
    CACHELEDGER_WNDUPDATESHOW_TEXTS(CACHELEDGER_ROW_SHOW)
#undef CACHELEDGER_ROW_SHOW
};

} // namespace

namespace DialogTexts {

std::span<const WindowTexts::Entry> Table()
{
    // The span views the static array, which lives for the whole program, so callers may keep it.
    return {std::begin(kTable), std::end(kTable)};
}

} // namespace DialogTexts

// cls must be a string literal so that cls "." #name joins into a single key literal. The English
// text goes through fromUtf8, and the language code is passed on unchanged.
#define CACHELEDGER_DEFINE_TEXT(cls, name, english)                                                 \
    QString name(const QString& languageCode)                                                       \
    {                                                                                               \
        return WindowTexts::Get_LocalizedString(QStringLiteral(cls "." #name), QString::fromUtf8(english), \
                                                languageCode);                                      \
    }

namespace WndPreviewTexts {
// Each namespace defines CACHELEDGER_DEFINE with its own class name and undefines it afterwards,
// so the next namespace can reuse the macro name.
#define CACHELEDGER_DEFINE(name, english) CACHELEDGER_DEFINE_TEXT("WndPreview", name, english)
CACHELEDGER_WNDPREVIEW_TEXTS(CACHELEDGER_DEFINE)
#undef CACHELEDGER_DEFINE
} // namespace WndPreviewTexts

namespace WndGenerateStatusTexts {
#define CACHELEDGER_DEFINE(name, english) CACHELEDGER_DEFINE_TEXT("WndGenerateStatus", name, english)
CACHELEDGER_WNDGENERATESTATUS_TEXTS(CACHELEDGER_DEFINE)
#undef CACHELEDGER_DEFINE
} // namespace WndGenerateStatusTexts

namespace WndSettingsTexts {
#define CACHELEDGER_DEFINE(name, english) CACHELEDGER_DEFINE_TEXT("WndSettings", name, english)
CACHELEDGER_WNDSETTINGS_TEXTS(CACHELEDGER_DEFINE)
#undef CACHELEDGER_DEFINE
} // namespace WndSettingsTexts

namespace WndUpdateCheckTexts {
#define CACHELEDGER_DEFINE(name, english) CACHELEDGER_DEFINE_TEXT("WndUpdateCheck", name, english)
CACHELEDGER_WNDUPDATECHECK_TEXTS(CACHELEDGER_DEFINE)
#undef CACHELEDGER_DEFINE
} // namespace WndUpdateCheckTexts

namespace WndUpdateShowTexts {
#define CACHELEDGER_DEFINE(name, english) CACHELEDGER_DEFINE_TEXT("WndUpdateShow", name, english)
CACHELEDGER_WNDUPDATESHOW_TEXTS(CACHELEDGER_DEFINE)
#undef CACHELEDGER_DEFINE
} // namespace WndUpdateShowTexts
