#include "app/core/runstart.h"

#include "analysis/geotables.h"
#include "app/core/language.h"
#include "app/core/windowtexts.h"
#include "model/appstate.h"
#include "model/prompt.h"
#include "model/statisticsdata.h"
#include "page/colors.h"
#include "page/sectionregistry.h"
#include "sections/attributesection.h"
#include "settings/settings.h"

namespace App {

namespace {

void fixToday(StatisticsData& data, Prompt& prompt, const QDateTime& now)
{
    const QDate earliest(kEarliestTodayYear, kEarliestTodayMonth, kEarliestTodayDay);
    QDateTime moment = now;
    if (moment.date() < earliest) {
        moment.setDate(earliest);
        prompt.error(WndStatisticsTexts::LocErrorSystemDate());
    }
    data.MomentToday = moment;
    data.DateToday = moment.date();
}

void selectLanguage(Settings& settings, clLanguage& language)
{
    if (language.Get_LanguageCount() == 0)
        return; // the English defaults stay
    const QString key = QStringLiteral("Language");
    int id = language.Get_LanguageID(settings.Settings_Get_String(0, key));
    settings.Settings_Set_String(0, key, language.Get_LanguageName(id));
    // A file that cannot be read falls back to the first language, silently.
    if (!language.ImportLanguage(id) && id > 0) {
        id = 0;
        settings.Settings_Set_String(0, key, language.Get_LanguageName(id));
        language.ImportLanguage(id);
    }
}

} // namespace

void StartRun(AppState& app, Settings& settings, StatisticsData& data, clLanguage& language, Prompt& prompt,
              const QDateTime& now)
{
    fixToday(data, prompt, now);
    Analysis::Init_Countries(data);
    Analysis::Init_States(data);
    app.GCNickname.clear();
    selectLanguage(settings, language);
    Page::Refresh_ColorProfile(app, settings);
    data.SectionOrder = SectionRegistry::storedOrder(settings);
    Sections::AttributesOnFromSettings(settings, data);
}

} // namespace App
