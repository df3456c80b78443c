#include "settings/settingsdict.h"

#include "model/text.h"

bool SettingsDict::contains(const QString& key) const
{
    return m_index.contains(textKey(key));
}

QString SettingsDict::value(const QString& key) const
{
    const auto it = m_index.constFind(textKey(key));
    if (it == m_index.constEnd())
        return QString();
    return m_entries[*it].second;
}

void SettingsDict::insert(const QString& key, const QString& value)
{
    const QString folded = textKey(key);
    const auto it = m_index.constFind(folded);
    if (it != m_index.constEnd()) {
        m_entries[*it].second = value;
        return;
    }
    m_index.insert(folded, m_entries.size());
    m_entries.append({key, value});
}

bool SettingsDict::remove(const QString& key)
{
    const auto it = m_index.constFind(textKey(key));
    if (it == m_index.constEnd())
        return false;
    m_entries.removeAt(*it);
    reindex();
    return true;
}

void SettingsDict::clear()
{
    m_entries.clear();
    m_index.clear();
}

void SettingsDict::reindex()
{
    m_index.clear();
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        m_index.insert(textKey(m_entries[i].first), i);
}
