/*
 * Keeps three name-to-generator tables, one per generator shape. The section files fill them
 * through their register functions, and the dispatcher reads them back through the find calls. The
 * file also turns the stored section positions into the row order of the section list, using one
 * key rule for both the stored order and the default order.
 */
#include "page/sectionregistry.h"

#include "settings/settings.h"

#include <algorithm>
#include <vector>

// QHash::insert replaces a generator already registered under the same name, so the last
// registration of a name wins.
void SectionRegistry::add(const QString& name, Generator generator)
{
    m_plain.insert(name, std::move(generator));
}

void SectionRegistry::addIndexed(const QString& name, IndexedGenerator generator)
{
    m_indexed.insert(name, std::move(generator));
}

void SectionRegistry::addPerCountry(const QString& name, CountryGenerator generator)
{
    m_perCountry.insert(name, std::move(generator));
}

// The pointer points into the registry's own table, so it stays usable only while no generator is
// added.
const SectionRegistry::Generator* SectionRegistry::find(const QString& name) const
{
    const auto it = m_plain.constFind(name);
    return it == m_plain.constEnd() ? nullptr : &it.value();
}

const SectionRegistry::IndexedGenerator* SectionRegistry::findIndexed(const QString& name) const
{
    const auto it = m_indexed.constFind(name);
    return it == m_indexed.constEnd() ? nullptr : &it.value();
}

const SectionRegistry::CountryGenerator* SectionRegistry::findPerCountry(const QString& name) const
{
    const auto it = m_perCountry.constFind(name);
    return it == m_perCountry.constEnd() ? nullptr : &it.value();
}

namespace {

// Sections 2 to 39 are keyed, except 11, 16, 17, 20 and 28; 28, 1 and 16 are placed first and 17
// last. For example, a section stored at position 3 gets key 63. Section 32 with no position gets
// key 21, which puts it after every other unpositioned section (key 0) and before every positioned
// one (key 61 or more).
QVector<int> orderByPosition(const std::function<qint64(int)>& position)
{
    constexpr int kSectionCount = 39;
    std::vector<std::pair<qint64, int>> keyed;
    for (int n = 2; n <= kSectionCount; ++n) {
        if (n == 11 || n == 16 || n == 17 || n == 20 || n == 28)
            continue;
        const qint64 p = position(n);
        const qint64 key = p == 0 ? (n == 32 ? 21 : 0) : (p >= 1 && p <= 199 ? p + 60 : 200);
        keyed.emplace_back(key, n);
    }
    // Entries are pushed in ascending section number, so the stable sort breaks equal keys by
    // number.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QVector<int> order{28, 1, 16};
    for (const auto& entry : keyed)
        order.append(entry.second);
    order.append(17);
    return order;
}

} // namespace

QVector<int> SectionRegistry::storedOrder(const Settings& settings)
{
    return orderByPosition(
        [&settings](int n) { return settings.Settings_Get_Integer(n, QStringLiteral("Position")); });
}

QVector<int> SectionRegistry::defaultOrder()
{
    // With every position 0 the order is 28, 1, 16, then 2 to 39 without the fixed and skipped
    // numbers, then 32, then 17.
    return orderByPosition([](int) { return qint64(0); });
}
