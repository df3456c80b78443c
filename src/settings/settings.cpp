#include "settings/settings.h"

#include "model/text.h"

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
    Q_ASSERT(n >= 0 && n < Section_Settings.size());
    return Section_Settings[n];
}

const SettingsDict& Settings::section(int n) const
{
    Q_ASSERT(n >= 0 && n < Section_Settings.size());
    return Section_Settings[n];
}

void Settings::Settings_Set_Boolean(int section, const QString& key, bool value)
{
    this->section(section).insert(key, value ? QStringLiteral("YES") : QStringLiteral("NO"));
}

void Settings::Settings_Set_Integer(int section, const QString& key, qint64 value)
{
    this->section(section).insert(key, QString::number(value));
}

void Settings::Settings_Set_String(int section, const QString& key, const QString& value)
{
    QString stored = value;
    stored.replace(QChar(13), QStringLiteral("$$13$$"));
    stored.replace(QChar(10), QStringLiteral("$$10$$"));
    this->section(section).insert(key, stored.trimmed());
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
    v.replace(QStringLiteral("$$13$$"), QString(QChar(13)));
    v.replace(QStringLiteral("$$10$$"), QString(QChar(10)));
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
