#pragma once
// A dictionary of one settings section: keys looked up ignoring case, stored as
// first written, and kept in insertion order so the file writer's output is stable.

#include <QHash>
#include <QString>
#include <QVector>
#include <utility>

class SettingsDict {
public:
    bool contains(const QString& key) const;
    // The stored value, or a null text when the key is missing.
    QString value(const QString& key) const;
    // Replaces the value of an existing key (keeping its spelling and place) or appends it.
    void insert(const QString& key, const QString& value);
    bool remove(const QString& key);
    void clear();
    qsizetype size() const { return m_entries.size(); }
    // Entries in insertion order: (key as first stored, value).
    const QVector<std::pair<QString, QString>>& entries() const { return m_entries; }

private:
    void reindex();
    QVector<std::pair<QString, QString>> m_entries;
    QHash<QString, qsizetype> m_index; // folded key -> position in m_entries
};
