// Writer of "CacheLedger.ini". The file is replaced atomically, so a failed or
// interrupted write leaves the previous configuration whole; numbers are written in
// the C locale and read back exactly; line breaks in texts are escaped so that a
// typed line break can never split an entry.

#include "model/appstate.h"
#include "model/savefile.h"
#include "model/text.h"
#include "settings/settings.h"
#include "settings/settingsformat.h"

#include <algorithm>

namespace {

class Lines {
public:
    void add(const QString& line)
    {
        m_text += line;
        m_text += QLatin1String("\r\n");
    }
    void add(const QString& key, const QString& value) { add(key + QStringLiteral(": ") + value); }
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

QString esc(const QString& text)
{
    return Settings::escapeLineBreaks(text);
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("YES") : QStringLiteral("NO");
}

bool isSecret(const QString& key)
{
    for (const char16_t* secret : kSecretKeys) {
        if (textEquals(key, secret))
            return true;
    }
    return false;
}

QString doubleText(double value)
{
    const QString s = numberTextExact(value);
    return s.isEmpty() ? QStringLiteral("0") : s; // nothing but a number may stand here
}

} // namespace

bool Settings::Settings_File_Export(const AppState& app, QString* errorText) const
{
    if (!Settings_Flag_OK || Settings_File.isEmpty())
        return true;

    Lines out;
    out.add(QStringLiteral("Version: Cacheledger02"));

    for (int n = 0; n <= Section_Count && n < Section_Settings.size(); ++n) {
        bool headerWritten = false;
        for (const auto& [key, value] : Section_Settings[n].entries()) {
            if (n == 0 && isSecret(key))
                continue; // kept in the system keyring, never in this file
            if (!headerWritten) {
                out.add(QStringLiteral("[SECTION:") + integerText(n).rightJustified(2, u'0') + u']');
                headerWritten = true;
            }
            out.add(esc(key), esc(value));
        }
    }

    out.add(QStringLiteral("[HOMES]"));
    for (int i = 0; i < app.HomeCount; ++i) {
        out.add(QStringLiteral("StatHomeLocation"),
                esc(app.HomeSince[i]) + QStringLiteral(", ") + doubleText(app.HomeLatitude[i])
                    + QStringLiteral(", ") + doubleText(app.HomeLongitude[i]) + QStringLiteral(", ")
                    + integerText(app.HomeTZ[i]));
    }

    for (qint64 l = 0; l < app.SpecialCacheListCount; ++l) {
        out.add(QStringLiteral("[SPECIALCACHE:") + Settings::escapeBlockName(app.SpecialCacheListName[l]) + u']');
        out.add(QStringLiteral("Enabled"), yesNo(app.SpecialCacheListEnabled[l]));
        const qint64 held = std::min<qint64>({app.SpecialCacheCount[l], app.SpecialCacheIndex[l].size(),
                                              app.SpecialCacheText[l].size()});
        for (qint64 k = 0; k < held; ++k) {
            const qint64 index = app.SpecialCacheIndex[l][k];
            if (index < 0)
                continue; // an empty slot
            out.add(QStringLiteral("Entry"),
                    integerText(index) + QStringLiteral(", ") + esc(app.SpecialCacheText[l][k]));
        }
    }

    for (qint64 m = 0; m < app.SpecialMapCount; ++m) {
        out.add(QStringLiteral("[SPECIALMAP:") + Settings::escapeBlockName(app.SpecialMapName[m]) + u']');
        out.add(QStringLiteral("Enabled"), yesNo(app.SpecialMapEnabled[m]));
        out.add(QStringLiteral("Lat"), doubleText(app.SpecialMapLat[m]));
        out.add(QStringLiteral("Lon"), doubleText(app.SpecialMapLon[m]));
        out.add(QStringLiteral("Type"), esc(app.SpecialMapType[m]));
        out.add(QStringLiteral("Zoom"), integerText(app.SpecialMapZoom[m]));
        out.add(QStringLiteral("Grid"), integerText(app.SpecialMapGrid[m]));
        out.add(QStringLiteral("Width"), integerText(app.SpecialMapWidth[m]));
        out.add(QStringLiteral("Height"), integerText(app.SpecialMapHeight[m]));
    }

    for (qint64 c = 0; c < app.SpecialCountryCount; ++c) {
        // A country with both switches off is as good as none: no block for it, so
        // that a file that once held every country of the finds shrinks again.
        if (!app.SpecialCountryList[c] && !app.SpecialCountryMap[c])
            continue;
        out.add(QStringLiteral("[SPECIALCOUNTRY:") + Settings::escapeBlockName(app.SpecialCountryName[c]) + u']');
        out.add(QStringLiteral("ShowList"), yesNo(app.SpecialCountryList[c]));
        out.add(QStringLiteral("ShowMap"), yesNo(app.SpecialCountryMap[c]));
    }

    for (int p = 0; p < app.SpecialColorProfileCount; ++p) {
        out.add(QStringLiteral("[SPECIALCOLOR:") + Settings::escapeBlockName(app.SpecialColorProfileName[p]) + u']');
        for (const ColorKey& k : kColorKeys)
            out.add(QString::fromUtf16(k.key), esc(app.SpecialColorProfile[p][k.element][k.kind]));
    }

    QString reason;
    if (!saveFileAtomically(Settings_File, out.text().toUtf8(), &reason)) {
        if (errorText)
            *errorText = ErrorWriteFailed() + QStringLiteral(": ") + Settings_File + QStringLiteral(" (") + reason + u')';
        return false;
    }
    return true;
}
