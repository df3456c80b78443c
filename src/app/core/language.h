#pragma once
// Page texts: the localisable templates of the generated page, addressed by key.
// English defaults are built in; a language file (".cll") found beside the program
// can replace any of them. Only the page is translated, never the program's windows.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>
#include <utility>

// The language files of the languages folder and the page texts in force.
class clLanguage {
public:
    // Starts afresh (no languages, no defaults, nothing imported) and registers every
    // ".cll" file of the folder. An empty folder path means there is no folder.
    // Each file is read only up to its menu-name line.
    void Init_WithPath(const QString& folder);

    int Get_LanguageCount() const;
    // Menu name of the language at the index; empty for an index out of range.
    QString Get_LanguageName(int index) const;
    // Absolute path of the language file at the index; empty for an index out of range.
    QString Get_LanguagePath(int index) const;
    // Index of the first language with that menu name (letter case ignored), else 0.
    int Get_LanguageID(const QString& name) const;

    // Loads the texts of the language at the index. The texts of the language loaded
    // before are dropped first, also when loading fails. True when the file was read.
    bool ImportLanguage(int index);
    // Drops the texts of the language loaded last: the English defaults are in force.
    void UnloadLanguage();

    // Sets the English default of a key; a second call replaces the text.
    void Add_DefaultString(const QString& key, const QString& text);

    // The imported text of the key when it is not empty, else the English default,
    // else the empty text. Keys match regardless of letter case.
    QString Get_StringForKey(const QString& key) const;

    bool HasDefault(const QString& key) const;
    int DefaultCount() const;

private:
    QList<QString> clLanguageName;
    QList<QString> clLanguagePath;
    QHash<QString, QString> clLanguageDefault; // textKey(key) -> English text
    QHash<QString, QString> clLanguageImport;  // textKey(key) -> text of the loaded file
};

struct PageTextDefault {
    const char* key;
    const char* english; // UTF-8
};

// The built-in English page texts.
std::span<const PageTextDefault> EnglishPageTexts();

// The name under which the language pop-up offers the built-in English texts; it is
// also what the "Language" setting holds on a fresh start.
inline constexpr char16_t BuiltInLanguageName[] = u"EN - English";

// The rows of the language pop-up: the built-in English texts first, then the menu
// name of every language file in scan order (row n + 1 is language n).
QStringList LanguageMenuRows(const clLanguage& language);
// The row a stored language name chooses: the first language file of that name
// (letter case ignored); the built-in row for its own name and for a name that no
// file has.
int LanguageMenuRow(const clLanguage& language, const QString& name);
// Puts the texts of a row in force: the built-in row drops any loaded language file,
// a file's row loads that file. False when the file could not be read; the English
// texts are in force then.
bool LoadLanguageRow(clLanguage& language, int row);

// The languages folder beside the program: <programFolder>/CacheLedger Resources/Languages;
// empty when the program folder is unknown.
QString LanguagesFolder(const QString& programFolder);

// Start-up of the page texts: lists the language files beside the program, then
// registers every English default.
void Languages_Init(clLanguage& language, const QString& programFolder);

// What the page shows where a page text is missing.
inline constexpr char16_t MissingPageText[] = u"ERROR: Language string not found";

// The page text of the key, or MissingPageText when there is none.
QString LanguageQuery(const clLanguage& language, const QString& key);
// The same for a text that names the user: with plural on, its twin key (the key
// followed by "PL") is looked up instead.
QString LanguageQuery(const clLanguage& language, const QString& key, bool plural);

// Placeholder values by bare name ("NICKNAME" fills "#NICKNAME#").
using PlaceholderValues = QList<std::pair<QString, QString>>;

// Fills every placeholder of the text in one pass from left to right: names match
// regardless of letter case, every occurrence is filled, and an inserted value is
// never searched again, so a value that holds "#NAME#" stays as it is. Names
// that are not given are left untouched.
QString LanguageReplace(QStringView text, const PlaceholderValues& values);
