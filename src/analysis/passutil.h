#pragma once
// Small pieces that the analysis passes share: the per-section virtual/locationless
// filter and the strict reading of a "YYYY-MM-DD" date text (model/isodate.h).

#include "model/isodate.h"
#include "model/statisticsdata.h"
#include "model/text.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringView>

class Settings;

namespace Analysis {

// Whether a find counts for one page section by its "IncludeVirtual" and
// "IncludeLocationless" switches. A switch the section does not hold counts as on.
// The switches are read once, so a pass tests its finds without settings lookups.
class SectionFilter {
public:
    SectionFilter(const Settings& settings, int section);
    bool accepts(const StatisticsData& data, quint32 index) const;

private:
    bool m_excludeVirtual = false;
    bool m_excludeLocationless = false;
};


// Entries keyed by texts that compare ignoring case. Each spelling is folded once;
// a spelling met again is found by hashing it as it stands. The texts are held as
// views: they must stay as they are while the index is in use.
class TextIndex {
public:
    // The entry of an equal text, or candidate after adding text under it.
    qsizetype findOrAdd(QStringView text, qsizetype candidate);
    void clear();

private:
    QHash<QStringView, qsizetype> m_spellings;
    QHash<QString, qsizetype> m_folded;
};

// Text equality ignoring case, with a quick answer for texts of other lengths or
// of the same spelling (case-insensitive equality never joins texts of two lengths).
inline bool sameText(QStringView a, QStringView b)
{
    return a.size() == b.size() && (a == b || textEquals(a, b));
}

// The key under which a text compares ignoring case; a text without capital or
// non-ASCII letters is its own key and is shared, not copied.
QString foldedKey(const QString& text);
QString foldedKey(QStringView text);

// The last day that the calendar tables cover.
inline QDate calendarEnd(const StatisticsData& data)
{
    return QDate(data.Years.lastYear, 12, 31);
}

} // namespace Analysis
