/*
 * Implements the section filter and the case-insensitive text index that the analysis passes
 * share. TextIndex keeps two hashes: exact spellings to entries, and folded keys to entries. Each
 * spelling is therefore folded once and is later found by a plain hash.
 */
#include "analysis/passutil.h"

#include "model/cacheledger.h"
#include "model/text.h"
#include "settings/settings.h"

namespace Analysis {

SectionFilter::SectionFilter(const Settings& settings, int section)
{
    const QString virtualKey = QStringLiteral("IncludeVirtual");
    const QString locationlessKey = QStringLiteral("IncludeLocationless");
    // A missing key leaves finds included; only a key that is present and false excludes them.
    m_excludeVirtual = settings.hasKey(section, virtualKey) && !settings.Settings_Get_Boolean(section, virtualKey);
    m_excludeLocationless = settings.hasKey(section, locationlessKey)
        && !settings.Settings_Get_Boolean(section, locationlessKey);
}

bool SectionFilter::accepts(const StatisticsData& data, quint32 index) const
{
    if (m_excludeVirtual && CacheLedger::Get_Cache_IsVirtual(data, index))
        return false;
    if (m_excludeLocationless && CacheLedger::Get_Cache_IsLocationless(data, index))
        return false;
    return true;
}

QString foldedKey(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Any non-ASCII character or ASCII capital needs textKey; any other text is returned as it
        // is.
        if (u >= 128 || (u >= u'A' && u <= u'Z'))
            return textKey(text);
    }
    return text;
}

QString foldedKey(QStringView text)
{
    // A view has no string to share, so it is always folded.
    return textKey(text);
}

qsizetype TextIndex::findOrAdd(QStringView text, qsizetype candidate)
{
    const auto spelling = m_spellings.constFind(text);
    if (spelling != m_spellings.constEnd())
        return *spelling;
    const QString key = foldedKey(text);
    const auto folded = m_folded.constFind(key);
    // Example: "Germany" is added as 0. Then "GERMANY" with candidate 1 finds folded entry 0, and
    // its spelling is stored under 0.
    const qsizetype entry = folded != m_folded.constEnd() ? *folded : candidate;
    if (entry == candidate)
        m_folded.insert(key, entry);
    m_spellings.insert(text, entry);
    return entry;
}

void TextIndex::clear()
{
    m_spellings.clear();
    m_folded.clear();
}

} // namespace Analysis
