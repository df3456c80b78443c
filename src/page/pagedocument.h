#pragma once
// The statistics page as a whole document: the XHTML wrapper around the page
// fragment for the preview and for saved files, the saving itself and the unattended
// save of a command-line run. Nothing here needs a window.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class Settings;
struct AppState;

namespace PageDocument {

// The static-map key that the user-map section writes into every map address.
inline constexpr char BuiltInMapKey[] =
    "Zq7mWnE3rTy5uPo1LkJh9GfDs2Vb4QwXcVb6NmZl8KjHg0FdSa3PoIu7YtRe5WqXzCv2Bn4Mm6Lk8Jh1Gf3Dd5";

// The name the save dialog suggests, and the name the viewer's location carries.
inline constexpr char PreviewFileName[] = "statistic.html";
// The file of the unattended save, resolved against the working directory.
inline constexpr char CommandLineFileName[] = "CacheLedger.html";

// The preview document: eight head lines and the body line holding the fragment,
// joined by CR LF, no line end after the last.
QString PreviewDocument(const QString& fragment, const QString& shortVersion);

// The ten head lines of a saved file, each ended by CR LF.
QString HTMLFileHeader(const QString& shortVersion);
// "</body>" and "</html>", each ended by CR LF.
QString HTMLFileFooter();

// Whether a text may stand as a map key in an address: letters, digits, "-" and "_".
bool IsMapKey(const QString& key);

// The fragment as a saved file carries it: with (19, "UseOwnGoogleAPIKey") on and a
// valid key in (19, "GoogleAPIKey"), every built-in map key is replaced by that key;
// otherwise unchanged.
QString SavedFragment(const QString& fragment, const Settings& settings);

// The whole saved file as UTF-8: head lines, fragment, foot lines.
QByteArray SavedDocument(const QString& fragment, const Settings& settings, const QString& shortVersion);

// The same for a page held as its UTF-8 bytes, in the three parts that are written one
// after the other; the page's bytes are shared, and copied only where the own map key
// goes in.
struct SavedParts {
    QByteArray head;
    QByteArray fragment;
    QByteArray foot;
};
SavedParts SavedDocumentParts(const QByteArray& page, const Settings& settings, const QString& shortVersion);

struct SaveResult {
    bool ok = false;
    QString errorText; // the system's reason when not ok
};

// Writes the saved document to the file at `path` (an existing file is replaced,
// atomically where the folder allows it). The folder's absolute path is stored as
// (0, "InitialDirHTML") before anything is written, so a failed save stores it too.
SaveResult HTML_SaveFile(const QString& path, const QString& fragment, Settings& settings,
                         const QString& shortVersion);
// The same for a page held as its UTF-8 bytes. A given `stillWanted` is asked once the
// whole file is written, before it takes its name: false gives the save up, an
// existing file at `path` left as it was.
SaveResult HTML_SaveFile(const QString& path, const QByteArray& page, Settings& settings,
                         const QString& shortVersion, const std::function<bool()>& stillWanted = {});

// What the opening of the preview window does for a command-line run.
struct CommandLineOutcome {
    bool saved = false;              // "CacheLedger.html" was written
    std::optional<int> exitCode;     // the program ends with this code; none: it runs on
    QString errorText;               // the message when the save failed
};

// With "--html" saves the page as "CacheLedger.html" in `workingDir`; a failed save
// gives an error text, and with "--quit" ends the run with exit code 3 (the text then
// for standard error, never a dialog; without "--quit" for a message box, and the run
// goes on). With "--quit" and no failure the run ends with exit code 0. Without a
// switch nothing happens. A program asked to end (a termination signal) saves nothing,
// and with "--quit" ends with the code that says so; that holds for a signal during the
// save too, up to the moment the new file takes its name.
CommandLineOutcome CommandLineRoad(const AppState& app, Settings& settings, const QByteArray& page,
                                   const QString& workingDir, const QString& shortVersion);

} // namespace PageDocument
