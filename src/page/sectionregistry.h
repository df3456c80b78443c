#pragma once
// The section generators by name. The dispatcher looks every generator up here, so
// a section family adds its generators by registering them, without any change to
// the dispatcher; a section whose generator is not registered is skipped with a
// comment in the page.

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>

class PageContext;
class Settings;

class SectionRegistry {
public:
    using Generator = std::function<void(PageContext&)>;
    // Sections repeated per special-cache list or user map: the list or map number.
    using IndexedGenerator = std::function<void(PageContext&, int)>;
    // Section 22, repeated per country of the finds.
    using CountryGenerator = std::function<void(PageContext&, const QString&)>;

    void add(const QString& name, Generator generator);
    void addIndexed(const QString& name, IndexedGenerator generator);
    void addPerCountry(const QString& name, CountryGenerator generator);

    // The generator of that name, or nullptr when none is registered.
    const Generator* find(const QString& name) const;
    const IndexedGenerator* findIndexed(const QString& name) const;
    const CountryGenerator* findPerCountry(const QString& name) const;

    // Every generator the program has; the list of families lives with the sections.
    static const SectionRegistry& standard();
    // The rows of the section list as the stored (n,"Position") settings order them:
    // the statistics header, the headline and the personal header first, the personal
    // footer last, and between them the other sections (never 11 or 20) by their key:
    // position 1..199 gives position + 60, any other position 200, and no position
    // (0) gives 0, except 21 for section 32. Equal keys keep the order of numbers.
    static QVector<int> storedOrder(const Settings& settings);
    // The same for a settings file without positions.
    static QVector<int> defaultOrder();

private:
    QHash<QString, Generator> m_plain;
    QHash<QString, IndexedGenerator> m_indexed;
    QHash<QString, CountryGenerator> m_perCountry;
};
