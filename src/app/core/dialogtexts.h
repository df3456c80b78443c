/*
 * Declares one X-macro list per window, each made of (name, English text) pairs, and expands every
 * list into a namespace of functions. A list is a macro that takes another macro X and applies it
 * to each pair. The same data can therefore produce declarations here, and definitions and table
 * rows elsewhere. The pair's name becomes both the function name and the part of the key after the
 * dot.
 */
#pragma once
// Window texts of the preview window, the "Please wait..." window, the
// preferences dialog, the two update windows, the colour editor and the list filter, looked up like the main window's texts (windowtexts.h): key
// "Class.Name", English built in.

#include "app/core/windowtexts.h"

#include <span>

// Each name must be a valid C++ identifier and unique within its list, because it becomes a
// function in that list's namespace. The same name may appear in two lists, as LocClose does in
// preview and update-show, because the namespaces and the key prefixes differ.
#define CACHELEDGER_WNDPREVIEW_TEXTS(X) \
    X(LocTitle, "Statistic preview") \
    X(LocPreview, "Preview") \
    X(LocSource, "Source code") \
    X(LocNoHTMLEngine, "No HTML engine found") \
    X(LocSaveAsHTML, "Save as HTML") \
    X(LocNext, "Next") \
    X(LocClose, "Close") \
    X(LocSavePromt, "Where to save the generated statistic file?") \
    X(LocSaveTitle, "Save statistic file") \
    X(LocErrorCreateHTML, "Error: Can't create the html file for output.")

// LocTitle also appears in the preview and update-check lists; only the "WndGenerateStatus."
// prefix keeps its key apart in the shared table.
#define CACHELEDGER_WNDGENERATESTATUS_TEXTS(X) \
    X(LocTitle, "Please wait...") \
    X(LocPleaseWait, "Please wait a moment")

// The English strings pass through QString::fromUtf8 in the definitions, so an English text may
// hold non-ASCII characters as long as the source is UTF-8.
#define CACHELEDGER_WNDSETTINGS_TEXTS(X) \
    X(Loc_Title_Preferences, "Preferences") \
    X(Loc_Updates, "Update check") \
    X(Loc_Advanced, "Advanced settings") \
    X(LocCheckUpdate, "Automatically check for updates") \
    X(LocUpdateEachDay, "Daily") \
    X(LocUpdateEachWeek, "Weekly") \
    X(LocUpdateEachMonth, "Monthly") \
    X(LocUpdateCheckNow, "Check now") \
    X(LocUseProxy, "Use a proxy for connections") \
    X(LocProxyNeedsAuth, "Proxy requires authentification") \
    X(LocUsername, "Username:") \
    X(LocPassword, "Password:") \
    X(LocUpdateFilePath, "Download update to following path:") \
    X(LocSetUpdatePath, "Set path") \
    X(Loc_GUI_DisableFileCheck, "Disable file check") \
    X(Loc_GUI_EnableFinderCheck, "Enable check of the findername in log") \
    X(Loc_GUI_DisableHTMLPreview, "Disable HTML preview") \
    X(LocOwnDomain, "Path (http) for external graphics:") \
    X(LocPasswordThisRunOnly, "No keyring available: the password is kept for this run only.") \
    X(LocErrorProxyPort, "The proxy port must be a number from 1 to 65535.")

#define CACHELEDGER_WNDUPDATECHECK_TEXTS(X) \
    X(LocTitle, "Updater") \
    X(LocRequestVersion, "Checking for updates...") \
    X(LocNoServer, "No update server is set for this build.") \
    X(LocError, "Connection failed") \
    X(LocNoUpdate, "No Update found")

// Trailing blanks, as in LocThisVersion "this version: ", are part of the English text and of
// every fallback built from it.
#define CACHELEDGER_WNDUPDATESHOW_TEXTS(X) \
    X(WindowTitle, "CacheLedger Update") \
    X(LocNewVersion, "A new update for CacheLedger is available:") \
    X(LocClose, "Close") \
    X(LocThisVersion, "this version: ") \
    X(LocAvailVersion, "Available version:") \
    X(LocDownload, "Download") \
    X(LocError, "Connection failed") \
    X(LocCancel, "Cancel") \
    X(Loc_Error_NoFolderitem, "Error: Can't create file inside temp folder.") \
    X(LocDownloaded, "The new version was downloaded to your desktop.") \
    X(LocReceived, "received") \
    X(LocDownloadedFolder, "The new version was downloaded to the folder you chose.") \
    X(LocCantSave, "Error: The download could not be saved in this folder, so it was not kept:") \
    X(LocNotVerified, "Download not verified") \
    X(LocOpenInBrowser, "This download is not offered over a secure connection. Open it in your browser:")

// Names are used exactly as written in the keys, Loc_ prefixes and mixed case included. Renaming a
// pair therefore changes both its function and the key that is looked up.
#define CACHELEDGER_WNDCOLORS_TEXTS(X) \
    X(Loc_ColorProfile, "Color profile settings") \
    X(Loc_Profile, "Color profile:") \
    X(Loc_Delete, "Delete") \
    X(Loc_New, "Add new") \
    X(Loc_Background, "Background") \
    X(Loc_Example, "Preview") \
    X(Loc_Default, "Default:") \
    X(Loc_Mark, "Emphasis:") \
    X(Loc_Titles, "Titles:") \
    X(Loc_SubTitle, "SubTitle:") \
    X(Loc_Entry, "Entries:") \
    X(Loc_GradientStart, "Gradient from:") \
    X(Loc_GradientEnd, "Gradient to:") \
    X(Loc_MapGradientStart, "Map grad. from:") \
    X(Loc_MapGradientEnd, "Map grad. to:") \
    X(Loc_ColorBars, "Graphic bars:") \
    X(Loc_BarFirst, "Bar (1.):") \
    X(Loc_BarSecond, "Bar (2.):") \
    X(Loc_UseColorBars, "Use single color bars") \
    X(Loc_UseGraphicBars, "Use graphical bars") \
    X(LocResetDefault, "Reset colors to default") \
    X(Loc_DeleteColorQuestion, "Delete this color profile from the list?") \
    X(Loc_ResetColorQuestion, "Reset all colors in this profile to default?") \
    X(LocWarnOwnDomainNeeded, "Please add your own domain for graphics in the settings window to use 3d bars or country maps.") \
    X(LocNameTaken, "A color profile of this name exists already. Please choose another name.") \
    X(LocNameColon, "A color profile name cannot contain a colon (:). Please choose another name.")

// Loc_Titel becomes the key WndListFilter.Loc_Titel as spelled. Any translation has to use that
// exact key.
#define CACHELEDGER_WNDLISTFILTER_TEXTS(X) \
    X(Loc_Titel, "Adjust filters for selection lists") \
    X(Loc_Close, "Close") \
    X(Loc_Selection, "According selection:") \
    X(Loc_NoFilter, "No filter") \
    X(Loc_SelShowUnselected, "Only unselected") \
    X(Loc_SelShowSelected, "Only selected") \
    X(Loc_Archived, "According archived flag:") \
    X(Loc_ShowArchived, "Only archived caches") \
    X(Loc_ShowUnArchived, "Only active caches") \
    X(Loc_AllOff, "Reset all filters") \
    X(Loc_Terrain, "According terrain:") \
    X(Loc_ShowTerrain, "Only values from-to:") \
    X(Loc_Difficulty, "According difficulty:") \
    X(Loc_LogTextIncludes, "Only logs including:") \
    X(Loc_CacheNameIncludes, "Only cache names including:")

// Produces one declaration per pair. For example, X(LocTitle, ...) gives QString LocTitle(const
// QString& languageCode = QString()); and the English argument is dropped here. The default
// argument lets callers write WndPreviewTexts::LocTitle() with no arguments.
#define CACHELEDGER_DECLARE_TEXT(name, english) QString name(const QString& languageCode = QString());
namespace WndPreviewTexts {
// Each namespace is named after its window class plus "Texts" and holds one function per pair of
// the matching list.
CACHELEDGER_WNDPREVIEW_TEXTS(CACHELEDGER_DECLARE_TEXT)
}
namespace WndGenerateStatusTexts {
CACHELEDGER_WNDGENERATESTATUS_TEXTS(CACHELEDGER_DECLARE_TEXT)
}
namespace WndSettingsTexts {
CACHELEDGER_WNDSETTINGS_TEXTS(CACHELEDGER_DECLARE_TEXT)
}
namespace WndUpdateCheckTexts {
CACHELEDGER_WNDUPDATECHECK_TEXTS(CACHELEDGER_DECLARE_TEXT)
}
namespace WndUpdateShowTexts {
CACHELEDGER_WNDUPDATESHOW_TEXTS(CACHELEDGER_DECLARE_TEXT)
}
namespace WndColorsTexts {
CACHELEDGER_WNDCOLORS_TEXTS(CACHELEDGER_DECLARE_TEXT)
}
namespace WndListFilterTexts {
CACHELEDGER_WNDLISTFILTER_TEXTS(CACHELEDGER_DECLARE_TEXT)
}
#undef CACHELEDGER_DECLARE_TEXT

namespace DialogTexts {
// Every text above as "Class.Name" and English, in a fixed order.
std::span<const WindowTexts::Entry> Table();
} // namespace DialogTexts
