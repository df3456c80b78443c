#pragma once
// Window texts of the preview window, the "Please wait..." window, the
// preferences dialog and the two update windows, looked up like the main window's texts (windowtexts.h): key
// "Class.Name", English built in.

#include "app/core/windowtexts.h"

#include <span>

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

#define CACHELEDGER_WNDGENERATESTATUS_TEXTS(X) \
    X(LocTitle, "Please wait...") \
    X(LocPleaseWait, "Please wait a moment")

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
    X(LocError, "Connection failed") \
    X(LocNoUpdate, "No Update found")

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

#define CACHELEDGER_DECLARE_TEXT(name, english) QString name(const QString& languageCode = QString());
namespace WndPreviewTexts {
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
#undef CACHELEDGER_DECLARE_TEXT

namespace DialogTexts {
// Every text above as "Class.Name" and English, in a fixed order.
std::span<const WindowTexts::Entry> Table();
} // namespace DialogTexts
