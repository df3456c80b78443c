#pragma once
// What one page generation works with: the imported finds and their analysis, the
// user's settings and lists, the page texts, the prompt and the clock. Every part of
// the page, the section generators included, receives it and writes through it.

#include <QDate>
#include <QElapsedTimer>
#include <QString>
#include <QStringView>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class Settings;
struct AppState;
struct StatisticsData;
class clLanguage;
class Prompt;
class SectionRegistry;
namespace Analysis {
class CountryFinds;
class SpecialCountryEntries;
}

// Placeholder values by bare name: {"NICKNAME", value} fills "#NICKNAME#".
using PagePlaceholders = QList<std::pair<QString, QString>>;

class PageContext {
public:
    PageContext(Settings& settings, AppState& app, StatisticsData& data,
                const clLanguage& language, Prompt& prompt);

    Settings& settings;
    AppState& app;
    StatisticsData& data;
    const clLanguage& language;
    Prompt& prompt;

    // The generators by name; the standard set unless a caller brings its own.
    const SectionRegistry* registry;
    // Section numbers in the user's order: the data's section list, or the order of a
    // fresh settings file while that is empty.
    QVector<int> sectionOrder;
    // The current text of a free-text section's text area when a window holds one;
    // without one the section's stored "Text" setting is used.
    std::function<std::optional<QString>(int section)> textAreaText;
    // Serviced at the cooperative yield points, at most every few milliseconds; a window
    // passes an event-loop call that leaves user input out, so nothing starts inside.
    std::function<void()> processEvents;
    // Microseconds of a clock that only grows; only differences are used.
    std::function<double()> clock;

    // --- Output: the page buffer only grows, and only through these three.
    void Statistic_AddLine(QStringView text);
    void Statistic_AddText(QStringView text);
    // Room for n more bytes of UTF-8 at the end of the page, every one of which the
    // caller writes before the page grows again.
    char* Statistic_AddRoom(qsizetype n);
    // The coloured title bar that opens a section: three lines. Anchor and title are
    // written as given; callers escape what they take from outside.
    void Statistic_SectionHeader(const QString& anchor, const QString& title, quint16 width);

    // --- Page texts. LanguageQuery loads the text of a key into LanguageBuffer
    // ("ERROR: Language string not found" when there is none); LanguageReplace fills
    // placeholders in one pass, so an inserted value is never expanded again.
    void LanguageQuery(const QString& key);
    // The twin key with "PL" when the user wants the nickname treated as a plural.
    void LanguageQueryPlural(const QString& key);
    void LanguageReplace(const PagePlaceholders& values);
    const QString& LanguageBuffer() const;
    // {"NICKNAME", the user's nickname}: the one way the page writes the nickname, made
    // safe as element content ("<" and ">" as entities).
    std::pair<QString, QString> nicknameValue() const;

    // --- Colours of the active profile and gradients between two colours.
    QString Get_Color(QStringView role) const;
    static QString Calc_Gradient(const QString& start, const QString& end, quint16 steps,
                                 quint16 position);

    // --- Image server and image tags.
    QString DomainPrefix() const;
    QString Get_IMGCountryFlag(quint8 section, quint32 index) const;
    QString Get_IMGCountryNameFlag(quint8 section, const QString& country) const;
    QString Get_IMGCacheIcon(quint8 section, quint32 index) const;

    // --- Settings written into markup, checked first.
    // (0, "Align") as "left", "center" or "right"; anything else gives "center".
    QString alignment() const;
    // (0, "DateFormat") and a date written in it.
    QString dateFormat() const;
    QString dateText(const QDate& date) const;

    // --- Queries over the finds that stay valid for one generation.
    // The finds grouped by country, gathered on first use.
    const Analysis::CountryFinds& countryFinds();
    // The special countries' entries by name, gathered on first use: a page of many
    // countries looks each up once, not through the whole list.
    const Analysis::SpecialCountryEntries& specialCountryEntries();

    // The cooperative yield point of long loops.
    void yield();

private:
    QElapsedTimer m_sinceYield;
    std::shared_ptr<const Analysis::CountryFinds> m_countryFinds;
    std::shared_ptr<const Analysis::SpecialCountryEntries> m_specialCountryEntries;
};
