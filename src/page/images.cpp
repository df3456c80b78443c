/*
 * Builds the image tags that sections put before names: country flags and cache-type icons, all
 * served from one base address. DomainPrefix picks the user's own web space or the default image
 * folder and percent-encodes the characters that would end a single-quoted attribute. The Get_IMG
 * functions first check the section's ShowFlags or ShowIcons setting and return an empty string
 * when it is off, then build the tag from the find's country or type. Settings are read on every
 * call; nothing is kept between tags.
 */
#include "page/images.h"

#include "analysis/geotables.h"
#include "model/hosts.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "settings/settings.h"

namespace Page {

namespace {

// Only what may stand in a single-quoted attribute unchanged; the rest of a
// typed address (slashes, colons, tildes, existing %-escapes) passes as it is.
QString attributeSafeAddress(const QString& address)
{
    QString result;
    result.reserve(address.size());
    for (const QChar c : address) {
        const char16_t u = c.unicode();
        // Every listed character is ASCII, so its UTF-8 is one byte and becomes one %XX: a space
        // gives "%20", a single quote "%27". Letters outside ASCII are not listed and pass
        // unchanged.
        if (u <= 0x20 || u == 0x7f || u == u'\'' || u == u'"' || u == u'<' || u == u'>' || u == u'`') {
            const QByteArray bytes = QString(c).toUtf8();
            for (const char b : bytes) {
                static constexpr char kHex[] = "0123456789ABCDEF";
                // Cast to unsigned so the shift and the mask index kHex within 0 to 15 for any
                // byte.
                const auto v = static_cast<unsigned char>(b);
                result += u'%';
                result += QLatin1Char(kHex[v >> 4]);
                result += QLatin1Char(kHex[v & 15]);
            }
        } else {
            result += c;
        }
    }
    return result;
}

QString flagTag(const Settings& settings, const StatisticsData& data, quint8 section,
                const QString& country)
{
    // Checked here as well because Get_IMGCountryNameFlag calls straight in.
    if (!settings.Settings_Get_Boolean(section, QStringLiteral("ShowFlags")))
        return QString();
    const QString code = CountryFlagName(data, country);
    // The code is written both into the file name and as the alternative text.
    return QStringLiteral("<img src='") + DomainPrefix(settings) + QStringLiteral("countryflags/16x16/")
        + code + QStringLiteral(".png' vspace='1' width='16' height='16' align='top' alt='") + code
        + QStringLiteral("'/>&nbsp;");
}

} // namespace

QString CountryFlagName(const StatisticsData& data, const QString& country)
{
    const QString code = Analysis::GetCountryWorldCode(data, country);
    // A code such as "-AB" keeps its last two characters, "AB"; any other code, the empty one
    // included, is returned as it is.
    return code.startsWith(u'-') ? code.right(2) : code;
}

QString CacheTypeIconNumber(int typeCode)
{
    // Zero-padding through a two-character tail: code 0 gives "001", tail "01"; code 16 gives
    // "0017", tail "17".
    return (QStringLiteral("00") + numberText(typeCode + 1, 0)).right(2);
}

QString DefaultImagePrefix()
{
    return QStringLiteral("http://") + QLatin1String(Hosts::MakerImageHost) + QStringLiteral("/images/");
}

bool OwnDomainUsable(const Settings& settings)
{
    // Both must hold: an enabled own domain with an empty prefix falls back to the default folder.
    return settings.Settings_Get_Boolean(0, QStringLiteral("OwnDomainEnabled"))
        && !settings.Settings_Get_String(0, QStringLiteral("OwnDomainPrefix")).isEmpty();
}

QString DomainPrefix(const Settings& settings)
{
    if (!OwnDomainUsable(settings))
        return DefaultImagePrefix();
    QString prefix = settings.Settings_Get_String(0, QStringLiteral("OwnDomainPrefix"));
    // The slash is added before encoding, so a prefix "my pics" becomes "my%20pics/".
    if (!prefix.endsWith(u'/'))
        prefix += u'/';
    return attributeSafeAddress(prefix);
}

QString Get_IMGCountryFlag(const Settings& settings, const StatisticsData& data, quint8 section,
                           quint32 index)
{
    // The early check skips the country lookup when flags are off.
    if (!settings.Settings_Get_Boolean(section, QStringLiteral("ShowFlags")))
        return QString();
    const QString country = data.ArrayFoundCountry.text(qsizetype(index));
    return flagTag(settings, data, section, country);
}

QString Get_IMGCountryNameFlag(const Settings& settings, const StatisticsData& data,
                               quint8 section, const QString& country)
{
    return flagTag(settings, data, section, country);
}

QString Get_IMGCacheIcon(const Settings& settings, const StatisticsData& data, quint8 section,
                         quint32 index)
{
    if (!settings.Settings_Get_Boolean(section, QStringLiteral("ShowIcons")))
        return QString();
    const bool large = settings.Settings_Get_Integer(section, QStringLiteral("IconSize")) != 0;
    // An index past the found types falls back to type 0, icon "01", instead of indexing past the
    // array.
    const int type = index < quint32(data.ArrayFoundType.size()) ? data.ArrayFoundType[index] : 0;
    return CacheTypeIconTag(settings, type, large, QString());
}

QString CacheTypeIconTag(const Settings& settings, int typeCode, bool large, const QString& alt)
{
    const QString number = CacheTypeIconNumber(typeCode);
    // The large set comes from the 24x24 folder but the tag sizes it 20, so the browser scales it
    // down.
    const QLatin1String set = large ? QLatin1String("24x24") : QLatin1String("16x16");
    const QLatin1String size = large ? QLatin1String("20") : QLatin1String("16");
    return QStringLiteral("<img src='") + DomainPrefix(settings) + QStringLiteral("geocaching/cachetypes/") + set
        + QStringLiteral("/icon") + number + QStringLiteral(".png' vspace='1' width='") + size
        + QStringLiteral("' height='") + size + QStringLiteral("' align='top' alt='") + alt
        + QStringLiteral("'/>&nbsp;");
}

} // namespace Page
