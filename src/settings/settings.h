#pragma once
// The typed settings store: one dictionary per section 0..Section_Count, values kept
// as text and read and written only through the typed accessors below.

#include "settings/settingsdict.h"

#include <QString>
#include <QVector>

class Settings {
public:
    Settings();

    // Creates a new, empty dictionary for every section 0..count.
    void createSections(int count);

    void Settings_Set_Boolean(int section, const QString& key, bool value);
    void Settings_Set_Integer(int section, const QString& key, qint64 value);
    void Settings_Set_String(int section, const QString& key, const QString& value);

    bool Settings_Get_Boolean(int section, const QString& key) const;
    qint64 Settings_Get_Integer(int section, const QString& key) const;
    QString Settings_Get_String(int section, const QString& key) const;

    bool hasKey(int section, const QString& key) const;
    bool removeKey(int section, const QString& key);

    SettingsDict& section(int n);
    const SettingsDict& section(int n) const;

    int Section_Count = 39;
    QVector<SettingsDict> Section_Settings;
    QString Settings_File;       // path of "CacheLedger.ini"
    bool Settings_Flag_OK = false; // the file may be rewritten at exit
};
