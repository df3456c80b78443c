#pragma once
// Section 4, the milestones: the overall table over every find and one table per
// cache type switched on, each with its predictions of the next milestones.

#include <QDate>
#include <QDateTime>
#include <QtGlobal>

#include <optional>

class PageContext;
class SectionRegistry;

namespace Sections {

// The overall milestone table, then one table per cache type switched on.
void Section04_Milestones(PageContext& page);
// The milestone table of one cache type, over the finds the analysis lists for it. A
// type without finds shows its title bar, its heading row and the prediction cell.
void Section04_MilestonesType(PageContext& page, quint8 typeCode);

// --- Targets and predictions.

// The smallest multiple of the spacing above count; 0 when the spacing is 0.
qint64 spacingTarget(qint64 count, qint64 spacing);
// The next multiple of 500 above count, or the one after when the spacing target
// already names it.
qint64 fiveHundredTarget(qint64 count, qint64 spacingTarget);

struct Prediction {
    qint64 milestone = 0;
    QDate date;              // the predicted day
    qint64 days = 0;         // days from now, rounded
    qint64 cachingDays = 0;  // caching days still to come, rounded
};
// When `count` finds grow to `target` at the average pace since the first find: the
// time from the first find (midnight) to `now`, in seconds, per find, times the finds
// still missing, counted from now. No prediction without a find to take a pace from,
// nor without a caching day (`cachingDays` 0), before which no first find is known.
std::optional<Prediction> predict(qint64 target, qint64 count, const QDate& firstFind, const QDateTime& now,
                                  quint32 cachingDays);

void registerMilestoneSection(SectionRegistry& registry);

} // namespace Sections
