// The one place that knows every family of section generators: the page asks the
// registry by name and includes none of them.

#include "page/fileinclude.h"
#include "page/freetext.h"
#include "page/sectionregistry.h"
#include "sections/attributesection.h"
#include "sections/badgesection.h"
#include "sections/calendarsections.h"
#include "sections/countrymaps.h"
#include "sections/distributionsections.h"
#include "sections/findgrids.h"
#include "sections/intervalsection.h"
#include "sections/listsections.h"
#include "sections/milestones.h"
#include "sections/monthcharts.h"
#include "sections/oldesthardest.h"
#include "sections/placeddays.h"
#include "sections/ratingsection.h"
#include "sections/specialcaches.h"
#include "sections/specialcountries.h"
#include "sections/textstatistics.h"
#include "sections/timesections.h"
#include "sections/usermaps.h"

// Every call returns the same registry, built the first time it is asked for; a function-local
// static is initialised once even when several threads make that first call together (C++11 and
// later).
const SectionRegistry& SectionRegistry::standard()
{
    // The registry is filled inside an immediately invoked lambda so that it can be const once
    // built: after the first call no section can be added or removed.
    static const SectionRegistry registry = [] {
        SectionRegistry r;
        // Adding a family of sections means including its header above and calling its register
        // function in this list; the page reaches section generators only by the names these calls
        // add.
        Page::registerFreeTextSections(r);
        Page::registerFileIncludeSection(r);
        Sections::registerTimeSections(r);
        Sections::registerMilestoneSection(r);
        Sections::registerDistributionSections(r);
        Sections::registerCountryMapSections(r);
        Sections::registerSpecialCacheSection(r);
        Sections::registerUserMapSection(r);
        Sections::registerRatingSection(r);
        Sections::registerSpecialCountrySection(r);
        Sections::registerOldestHardestSections(r);
        Sections::registerListSections(r);
        Sections::registerTextStatisticsSection(r);
        Sections::registerCalendarSections(r);
        Sections::registerMonthCharts(r);
        Sections::registerAttributeSection(r);
        Sections::registerPlacedDaysSection(r);
        Sections::registerBadgeSection(r);
        Sections::registerFindGrids(r);
        Sections::registerIntervalSection(r);
        return r;
    }();
    return registry;
}
