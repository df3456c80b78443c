#include "settings/settings.h"

#include "model/text.h"
#include "settings/settingsformat.h"

#include <algorithm>

Settings::Settings()
{
    createSections(Section_Count);
}

void Settings::createSections(int count)
{
    Section_Count = count;
    Section_Settings = QVector<SettingsDict>(count + 1);
}

SettingsDict& Settings::section(int n)
{
    if (n < 0 || n >= Section_Settings.size()) {
        m_outside.clear(); // what is written there is dropped
        return m_outside;
    }
    return Section_Settings[n];
}

const SettingsDict& Settings::section(int n) const
{
    static const SettingsDict none;
    if (n < 0 || n >= Section_Settings.size())
        return none;
    return Section_Settings[n];
}

void Settings::Settings_Set_Boolean(int section, const QString& key, bool value)
{
    this->section(section).insert(key, value ? QStringLiteral("YES") : QStringLiteral("NO"));
    if (valueStored)
        valueStored(section, key);
}

void Settings::Settings_Set_Integer(int section, const QString& key, qint64 value)
{
    this->section(section).insert(key, integerText(value));
    if (valueStored)
        valueStored(section, key);
}

void Settings::Settings_Set_String(int section, const QString& key, const QString& value)
{
    this->section(section).insert(key, escapeLineBreaks(value).trimmed());
    if (valueStored)
        valueStored(section, key);
}

bool Settings::Settings_Get_Boolean(int section, const QString& key) const
{
    const QString v = this->section(section).value(key);
    return textEquals(v, u"YES") || v == QStringLiteral("1");
}

qint64 Settings::Settings_Get_Integer(int section, const QString& key) const
{
    return leadingInteger(this->section(section).value(key));
}

QString Settings::Settings_Get_String(int section, const QString& key) const
{
    QString v = this->section(section).value(key);
    if (v.isNull())
        return QStringLiteral("");
    v = restoreLineBreaks(v);
    v.replace(QStringLiteral("$$:_$$"), QStringLiteral(": "));
    return v.trimmed();
}

bool Settings::hasKey(int section, const QString& key) const
{
    return this->section(section).contains(key);
}

bool Settings::removeKey(int section, const QString& key)
{
    return this->section(section).remove(key);
}

void Settings::Setting_Remove_Old(int section, const QString& key)
{
    this->section(section).remove(key);
}

QString Settings::Settings_File_Get_Tag(const QString& line)
{
    const qsizetype at = line.indexOf(QStringLiteral(": "));
    return at < 0 ? line : line.left(at);
}

QString Settings::Settings_File_Get_Value(const QString& line)
{
    const qsizetype at = line.indexOf(QStringLiteral(": "));
    return at < 0 ? QString() : line.mid(at + 2);
}

QString Settings::escapeLineBreaks(const QString& text)
{
    QString s = text;
    s.replace(QChar(13), QStringLiteral("$$13$$"));
    s.replace(QChar(10), QStringLiteral("$$10$$"));
    return s;
}

QString Settings::restoreLineBreaks(const QString& text)
{
    QString s = text;
    s.replace(QStringLiteral("$$13$$"), QString(QChar(13)));
    s.replace(QStringLiteral("$$10$$"), QString(QChar(10)));
    return s;
}

namespace {

// The characters a block name escapes, each as "$$" + its two-digit code + "$$".
constexpr struct {
    char16_t character;
    char16_t code[2];
} kBlockNameEscapes[] = {{u'\r', {u'1', u'3'}}, {u'\n', {u'1', u'0'}}, {u':', {u'5', u'8'}}, {u'$', {u'3', u'6'}}};

} // namespace

QString Settings::escapeBlockName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        // A lone "$" stays as it is: it can never begin an escape.
        const bool escaped = c == u'$' ? i + 1 < name.size() && name[i + 1] == u'$'
                                       : c == u'\r' || c == u'\n' || c == u':';
        if (!escaped) {
            out += c;
            continue;
        }
        for (const auto& e : kBlockNameEscapes) {
            if (e.character == c.unicode()) {
                out += QStringLiteral("$$");
                out += QChar(e.code[0]);
                out += QChar(e.code[1]);
                out += QStringLiteral("$$");
                break;
            }
        }
    }
    return out;
}

QString Settings::restoreBlockName(const QString& text)
{
    // One pass from left to right: what an escape gave back is never read again.
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u'$' && i + 5 < text.size() && text[i + 1] == u'$' && text[i + 4] == u'$'
            && text[i + 5] == u'$') {
            bool matched = false;
            for (const auto& e : kBlockNameEscapes) {
                if (text[i + 2] == QChar(e.code[0]) && text[i + 3] == QChar(e.code[1])) {
                    out += QChar(e.character);
                    matched = true;
                    break;
                }
            }
            if (matched) {
                i += 6;
                continue;
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

QString Settings::ErrorNoIniFound()
{
    return QStringLiteral("No preference file found for this version! Import a preference file of a previous version?");
}

QString Settings::ErrorInvalidPref()
{
    return QStringLiteral("Error 01: Preference file exists but is not valid");
}

QString Settings::ErrorStreamFailed()
{
    return QStringLiteral("Error 02: Can't open preference file (stream failed)");
}

QString Settings::ErrorWriteFailed()
{
    return QStringLiteral("Error 03: Can't write preference file");
}

QString Settings::LocWarnOwnDomainNeeded()
{
    return QStringLiteral("Please add your own domain for graphics in the settings window to use 3d bars or country maps.");
}

QString Settings::PrefsFileFilter()
{
    return QStringLiteral("text/prefs (*.pref *.ini *.conf)");
}

qint64 limitMapGrid(double value)
{
    // Clamped first: a huge number must not overflow the whole-number conversion.
    return std::clamp<qint64>(roundHalfAway(std::clamp(value, -1e9, 1e9) / 4.0) * 4, 4, 32);
}

qint64 limitMapSize(double value)
{
    return std::clamp<qint64>(roundHalfAway(std::clamp(value, -1e9, 1e9) / 32.0) * 32, 128, 640);
}
