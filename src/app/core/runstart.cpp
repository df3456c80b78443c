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
    const QString key = QStringLiteral("Language");
    const QStringList rows = LanguageMenuRows(language);
    int row = LanguageMenuRow(language, settings.Settings_Get_String(0, key));
    // A file that cannot be read leaves the built-in English texts, silently.
    if (!LoadLanguageRow(language, row)) {
        row = 0;
        LoadLanguageRow(language, row);
    }
    settings.Settings_Set_String(0, key, rows.at(row));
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
