#pragma once
// The typed settings store: one dictionary per section 0..Section_Count, values kept
// as text and read and written only through the typed accessors below; and the
// settings file "CacheLedger.ini" with its reader, writer and the migrations of
// older settings that run after every complete read.

#include "settings/settingsdict.h"

#include <QString>
#include <QVector>

#include <functional>

struct AppState;
class Prompt;

class Settings {
public:
    Settings();

    // Creates a new, empty dictionary for every section 0..count.
    void createSections(int count);

    void Settings_Set_Boolean(int section, const QString& key, bool value);
    void Settings_Set_Integer(int section, const QString& key, qint64 value);
    void Settings_Set_String(int section, const QString& key, const QString& value);
    // Told of every value stored through the three setters above, once it is stored, so
    // that what shows a setting can follow a change made elsewhere in the program.
    std::function<void(int section, const QString& key)> valueStored;

    bool Settings_Get_Boolean(int section, const QString& key) const;
    qint64 Settings_Get_Integer(int section, const QString& key) const;
    QString Settings_Get_String(int section, const QString& key) const;

    bool hasKey(int section, const QString& key) const;
    bool removeKey(int section, const QString& key);
    // Removes the key when the section holds it; otherwise nothing happens.
    void Setting_Remove_Old(int section, const QString& key);

    // The dictionary of section n. A number outside the store gives an empty
    // dictionary whose changes are dropped, so a stray number can never corrupt memory.
    SettingsDict& section(int n);
    const SettingsDict& section(int n) const;

    // A settings-file line split at its first ": ": the key before it (the whole line
    // when there is none) and the value after it (empty when there is none).
    static QString Settings_File_Get_Tag(const QString& line);
    static QString Settings_File_Get_Value(const QString& line);

    // Line breaks escaped as "$$13$$" and "$$10$$", the form every text of the file takes.
    static QString escapeLineBreaks(const QString& text);
    static QString restoreLineBreaks(const QString& text);
    // The name of a list, map, country or profile in its block header. Beside the line
    // breaks, a ":" (which ends the name in a header) is written "$$58$$", and a "$"
    // that another "$" follows is written "$$36$$", so that a name holding one of
    // these escapes itself comes back unchanged. A header of an older file reads as
    // before: only its line breaks are escaped.
    static QString escapeBlockName(const QString& name);
    static QString restoreBlockName(const QString& text);

    // Reads Settings_File over the defaults and the start-up lists of `app`; asks,
    // when the file is missing, whether to copy an older one in its place; sets
    // Settings_Flag_OK and runs the migrations after a complete read. A termination
    // signal stops it with the flag off, so that a file read in part is never rewritten.
    void Settings_File_Import(AppState& app, Prompt& prompt);

    // Writes the whole configuration to Settings_File, atomically. Writes nothing
    // while Settings_Flag_OK is false. Returns false, with the reason in
    // *errorText, when the file could not be written; the previous file then stays whole.
    bool Settings_File_Export(const AppState& app, QString* errorText = nullptr) const;

    // Migrations of older settings, in the order they run after a read.
    void Settings_Transform_1_5(AppState& app);
    void Settings_Transform_1_6(AppState& app);
    void Settings_Transform_1_7(AppState& app);
    void Settings_Transform_1_8(AppState& app);
    void Settings_Transform_1_9(AppState& app, Prompt& prompt);

    // Messages of the store (English).
    static QString ErrorNoIniFound();
    static QString ErrorInvalidPref();
    static QString ErrorStreamFailed();
    static QString ErrorWriteFailed();
    static QString LocWarnOwnDomainNeeded();
    // Name filter of the open-file dialog for settings files.
    static QString PrefsFileFilter();

    int Section_Count = 39;
    QVector<SettingsDict> Section_Settings;
    QString Settings_File;         // path of "CacheLedger.ini"; empty: not set
    bool Settings_Flag_OK = false; // the file may be rewritten at exit

private:
    SettingsDict m_outside;
};
