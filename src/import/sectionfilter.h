#pragma once
// Whether a find counts for a page section, by the section's switches for virtual
// and locationless caches. A section without such a switch counts every find.

#include <QtGlobal>

class Settings;
struct StatisticsData;

namespace Import {

bool Check_VirtualLocationless(const StatisticsData& data, const Settings& settings, quint32 findIndex,
                               int section);

} // namespace Import
