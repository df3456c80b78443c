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
    // A missing switch means "included"; a present one only when it reads true. The
    // settings are looked up only for the finds they concern.
    if (CacheLedger::Get_Cache_IsVirtual(data, findIndex) && settings.hasKey(section, kVirtual)
        && !settings.Settings_Get_Boolean(section, kVirtual))
        counts = false;
    if (CacheLedger::Get_Cache_IsLocationless(data, findIndex) && settings.hasKey(section, kLocationless)
        && !settings.Settings_Get_Boolean(section, kLocationless))
        counts = false;
    return counts;
}

} // namespace Import
