#include "import/sectionfilter.h"

#include "model/cacheledger.h"
#include "model/statisticsdata.h"
#include "settings/settings.h"

namespace Import {

bool Check_VirtualLocationless(const StatisticsData& data, const Settings& settings, quint32 findIndex,
                               int section)
{
    static const QString kVirtual = QStringLiteral("IncludeVirtual");
    static const QString kLocationless = QStringLiteral("IncludeLocationless");
    bool counts = true;
    // A missing switch means "included"; a present one only when it reads true.
    if (settings.hasKey(section, kVirtual) && CacheLedger::Get_Cache_IsVirtual(data, findIndex)
        && !settings.Settings_Get_Boolean(section, kVirtual))
        counts = false;
    if (settings.hasKey(section, kLocationless) && CacheLedger::Get_Cache_IsLocationless(data, findIndex)
        && !settings.Settings_Get_Boolean(section, kLocationless))
        counts = false;
    return counts;
}

} // namespace Import
