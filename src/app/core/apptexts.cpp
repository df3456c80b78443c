/*
 * Keeps the built-in English menu texts in a table keyed by constant name. EnglishText scans that
 * table with strcmp. Text builds the key "App." plus the name and passes it, together with the
 * English text, to the caller's lookup or else to the window-text lookup.
 */
#include "app/core/apptexts.h"

#include "app/core/windowtexts.h"

#include <cstring>

namespace AppTexts {

namespace {

const Entry kEnglish[] = {
    {"MnuFile", "File"},
    {"ImportGPX", "Import GPX file..."},
    {"GenerateStats", "Generate statistic"},
    {"ExportCSV", "Export finds as CSV..."},
    {"FileQuit", "Quit"},
    {"FileQuitShortcut", ""},
    {"MnuEdit", "Edit"},
    {"EditUndo", "Undo"},
    {"EditCut", "Cut"},
    {"EditCopy", "Copy"},
    {"EditPaste", "Paste"},
    {"EditClear", "Delete"},
    {"EditSelectAll", "Select All"},
    {"MnuHelp", "Help"},
    {"Loc_MENU_Preferences", "Preferences..."},
    {"Loc_MENU_CheckUpdate", "Check for updates"},
    {"LocMnuAbout", "About CacheLedger..."},
};

} // namespace

std::span<const Entry> English()
{
    return kEnglish;
}

QString EnglishText(const char* name)
{
    for (const Entry& e : kEnglish) {
        if (std::strcmp(e.name, name) == 0)
            return QString::fromUtf8(e.english);
    }
    return QString();
}

QString Text(const Lookup& lookup, const char* name)
{
    const QString english = EnglishText(name);
    const QString key = QStringLiteral("App.") + QString::fromLatin1(name);
    // For example, "EditCut" gives the key "App.EditCut" with the fallback "Cut". An unknown name
    // still builds a key, with an empty fallback.
    return lookup ? lookup(key, english) : WindowTexts::Get_LocalizedString(key, english);
}

} // namespace AppTexts
