/*
 * Builds the rows of the special-cache page's find list and the texts of its cells.
 * FirstEntryOfFinds turns the chosen list's entries into a find-to-position hash.
 * Fill_SpecialCacheList looks each find up in that hash and passes the result to FilterAccepts as
 * the inList flag. CodeFindCounts groups finds by codeKey, which leaves plain upper-case ASCII
 * codes as they are and folds any other. The remaining functions format a find number, a rating
 * and a distance.
 */
#include "analysis/findlist.h"

#include "analysis/findqueries.h"
#include "model/text.h"

#include <algorithm>

namespace Analysis {

namespace {

bool listExists(const AppState& app, qint64 list)
{
    // A list counts only below SpecialCacheListCount and below the sizes of both per-list vectors,
    // so the at() calls that follow stay in range.
    return list >= 0 && list < app.SpecialCacheListCount && list < app.SpecialCacheCount.size()
           && list < app.SpecialCacheIndex.size();
}

} // namespace

QHash<qint64, qint64> FirstEntryOfFinds(const AppState& app, qint64 list)
{
    QHash<qint64, qint64> entryOf;
    if (!listExists(app, list))
        return entryOf;
    const QVector<qint64>& entries = app.SpecialCacheIndex.at(list);
    // Only the first SpecialCacheCount entries are in use, capped by the vector's real length in
    // case the count runs ahead of it.
    const qint64 used = std::min<qint64>(app.SpecialCacheCount.at(list), entries.size());
    entryOf.reserve(qsizetype(used));
    // Backwards, so that the first entry of a find listed twice wins.
    for (qint64 k = used - 1; k >= 0; --k)
        entryOf.insert(entries.at(k), k);
    return entryOf;
}

QVector<FindListRow> Fill_SpecialCacheList(const StatisticsData& data, const AppState& app, qint64 list)
{
    return Fill_SpecialCacheList(data, app, list, FirstEntryOfFinds(app, list));
}

QVector<FindListRow> Fill_SpecialCacheList(const StatisticsData& data, const AppState& app, qint64 list,
                                           const QHash<qint64, qint64>& entryOf)
{
    QVector<FindListRow> rows;
    if (!listExists(app, list))
        return rows;
    rows.reserve(qsizetype(data.CountFounds));
    for (quint32 i = 0; i < data.CountFounds; ++i) {
        // A find missing from the hash gets -1, which makes it count as not in the list for the
        // filter and gives the row no entry.
        const qint64 entry = entryOf.value(qint64(i), -1);
        if (FilterAccepts(data, i, entry >= 0))
            rows.append({i, entry});
    }
    return rows;
}

QHash<QString, quint32> CodeFindCounts(const StatisticsData& data)
{
    QHash<QString, quint32> counts;
    // Bounded by both the find count and the code array, so a shorter array ends the count early
    // instead of reading past it.
    const quint32 n = std::min<quint32>(data.CountFounds, quint32(data.ArrayFoundCode.size()));
    counts.reserve(qsizetype(n));
    for (quint32 i = 0; i < n; ++i)
        ++counts[codeKey(data.ArrayFoundCode.at(i))];
    return counts;
}

namespace {

bool plainCode(QStringView code)
{
    return std::all_of(code.begin(), code.end(), [](QChar c) {
        const char16_t u = c.unicode();
        // Lower-case ASCII letters and any non-ASCII character send a code through folding;
        // digits, capitals and punctuation keep it as it is.
        return u < 0x80 && !(u >= u'a' && u <= u'z');
    });
}

} // namespace

QString codeKey(const QString& code)
{
    return plainCode(code) ? code : codeKey(QStringView(code));
}

QString codeKey(QStringView code)
{
    if (plainCode(code))
        return code.toString();
    // Anything else through the case folding every text comparison uses, upper-cased
    // so that ASCII letters land on the plain form above.
    return textKey(code).toUpper();
}

QString FindNumberText(quint32 findIndex, quint32 countFounds)
{
    // The width comes from the digits of countFounds + 1: with 99 finds, 100 has three digits, so
    // index 4 gives "005".
    const int width = int(QString::number(quint64(countFounds) + 1).size());
    return QString::number(quint64(findIndex) + 1).rightJustified(width, u'0');
}

QString RatingText(quint8 stored)
{
    return numberText(stored / 2.0, stored % 2 ? 1 : 0);
}

QString DistanceText(double distance, bool kilometres)
{
    // The negated test also sends NaN to "n/a", and it cuts at -1, not at 0: a value between -1
    // and 0 is still printed.
    if (!(distance > -1.0))
        return QStringLiteral("n/a");
    return numberText(distance, 0).rightJustified(5, u' ') + (kilometres ? u" km"_qs : u" mi"_qs);
}

} // namespace Analysis
