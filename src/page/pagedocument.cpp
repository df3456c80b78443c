#include "page/pagedocument.h"

#include "app/core/dialogtexts.h"
#include "app/core/exitcodes.h"
#include "model/appstate.h"
#include "model/largetext.h"
#include "model/savefile.h"
#include "model/termination.h"
#include "settings/settings.h"

#include <QDir>
#include <QFileInfo>

#include <optional>


namespace PageDocument {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Lines 1 to 8 of both documents.
QString headLines(const QString& shortVersion)
{
    return QStringLiteral("<!DOCTYPE html PUBLIC '-//W3C//DTD XHTML 1.0 Transitional//EN'") + kCrLf
        + QStringLiteral("'http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd'>") + kCrLf
        + QStringLiteral("<html xmlns='http://www.w3.org/1999/xhtml' xml:lang='en' lang='en'>") + kCrLf
        + QStringLiteral("<head>") + kCrLf
        + QStringLiteral("<meta http-equiv='content-type' content='text/html; charset=UTF-8' />") + kCrLf
        + QStringLiteral("<meta http-equiv='content-language' content='en' />") + kCrLf
        + QStringLiteral("<meta name='generator' content='CacheLedger ") + shortVersion
        + QStringLiteral(" by Brisklane' />") + kCrLf
        + QStringLiteral("<title>Statistics</title>");
}

} // namespace

QString PreviewDocument(const QString& fragment, const QString& shortVersion)
{
    QString document = headLines(shortVersion);
    document.reserve(document.size() + fragment.size() + 64);
    document += kCrLf;
    document += QStringLiteral("</head><body>");
    document += fragment;
    document += QStringLiteral("</body></html>");
    return document;
}

QString HTMLFileHeader(const QString& shortVersion)
{
    return headLines(shortVersion) + kCrLf + QStringLiteral("</head>") + kCrLf + QStringLiteral("<body>") + kCrLf;
}

QString HTMLFileFooter()
{
    return QStringLiteral("</body>") + kCrLf + QStringLiteral("</html>") + kCrLf;
}

namespace {

// The own map key when the settings put it in place of the built-in one (it may be
// empty); none otherwise.
std::optional<QString> ownMapKey(const Settings& settings)
{
    if (!settings.Settings_Get_Boolean(19, QStringLiteral("UseOwnGoogleAPIKey")))
        return std::nullopt;
    // The key goes into every map address of the page: anything but a key keeps the
    // built-in one, so no setting can end the address or the attribute around it.
    const QString own = settings.Settings_Get_String(19, QStringLiteral("GoogleAPIKey"));
    if (!IsMapKey(own))
        return std::nullopt;
    return own;
}

} // namespace

bool IsMapKey(const QString& key)
{
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-' || u == u'_'))
            return false;
    }
    return true;
}

QString SavedFragment(const QString& fragment, const Settings& settings)
{
    const std::optional<QString> own = ownMapKey(settings);
    if (!own)
        return fragment;
    QString replaced = fragment;
    // The key is an exact token: compared with its letter case.
    replaced.replace(QLatin1String(BuiltInMapKey), *own, Qt::CaseSensitive);
    return replaced;
}

QByteArray SavedDocument(const QString& fragment, const Settings& settings, const QString& shortVersion)
{
    return LargeText::joinedUtf8({HTMLFileHeader(shortVersion), SavedFragment(fragment, settings), HTMLFileFooter()});
}

SavedParts SavedDocumentParts(const QByteArray& page, const Settings& settings, const QString& shortVersion)
{
    SavedParts parts;
    parts.head = HTMLFileHeader(shortVersion).toUtf8();
    parts.foot = HTMLFileFooter().toUtf8();
    parts.fragment = page;
    // Both keys are plain ASCII, which no other character's bytes contain.
    if (const std::optional<QString> own = ownMapKey(settings))
        parts.fragment.replace(QByteArrayView(BuiltInMapKey), own->toLatin1());
    return parts;
}

namespace {

// Writes the document's bytes to the file at path, storing its folder first.
template <typename Write>
SaveResult saveDocument(const QString& path, Settings& settings, const Write& write)
{
    const QFileInfo info(path);
    settings.Settings_Set_String(0, QStringLiteral("InitialDirHTML"), info.absolutePath());

    if (info.isDir())
        // The caller names the path; the reason only says what is wrong with it.
        return {false, QStringLiteral("a folder of this name is in the way")};

    QString reason;
    // Never written in place: a failed write would leave neither the old page nor the new one.
    if (!write(info.absoluteFilePath(), &reason))
        return {false, reason};
    return {true, QString()};
}

} // namespace

SaveResult HTML_SaveFile(const QString& path, const QString& fragment, Settings& settings,
                         const QString& shortVersion)
{
    return saveDocument(path, settings, [&](const QString& file, QString* reason) {
        return saveFileAtomically(file, SavedDocument(fragment, settings, shortVersion), reason);
    });
}

SaveResult HTML_SaveFile(const QString& path, const QByteArray& page, Settings& settings,
                         const QString& shortVersion, const std::function<bool()>& stillWanted)
{
    return saveDocument(path, settings, [&](const QString& file, QString* reason) {
        const SavedParts parts = SavedDocumentParts(page, settings, shortVersion);
        return saveFileAtomically(file, {parts.head, parts.fragment, parts.foot}, reason, stillWanted);
    });
}

CommandLineOutcome CommandLineRoad(const AppState& app, Settings& settings, const QByteArray& page,
                                   const QString& workingDir, const QString& shortVersion)
{
    CommandLineOutcome outcome;
    const auto terminated = [&] {
        if (app.Flag_CmdQuit)
            outcome.exitCode = ExitCode::Terminated;
        return outcome;
    };
    if (Termination::requested())
        return terminated();
    if (app.Flag_CmdHTML) {
        const QString path = QDir(workingDir).absoluteFilePath(QLatin1String(CommandLineFileName));
        // A signal during the save would otherwise leave a page behind a run whose code
        // says that none was saved; given up for it, the save is no failure to report.
        bool calledOff = false;
        const SaveResult result = HTML_SaveFile(path, page, settings, shortVersion, [&calledOff] {
            calledOff = Termination::requested();
            return !calledOff;
        });
        if (calledOff)
            return terminated();
        if (!result.ok) {
            outcome.errorText = WndPreviewTexts::LocErrorCreateHTML() + QStringLiteral(" (")
                + QDir::toNativeSeparators(path) + QStringLiteral(": ") + result.errorText + u')';
            // A run that shows its windows keeps the page, to be saved elsewhere.
            if (app.Flag_CmdQuit)
                outcome.exitCode = ExitCode::NoSaveFile;
            return outcome;
        }
        outcome.saved = true;
    }
    if (app.Flag_CmdQuit)
        outcome.exitCode = 0;
    return outcome;
}

} // namespace PageDocument
