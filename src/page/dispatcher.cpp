/*
 * Writes the body of the page from a fixed table that says how each section number 1..39 is
 * produced. Statistic_AddSections writes the personal header, then each enabled section in
 * page.sectionOrder through writeSection, then the personal footer. Every generator is looked up
 * by name in page.registry. A generator that is not found leaves an HTML comment from noteMissing
 * instead of output. page.yield() runs after each section and after each list, map or country
 * item.
 */
#include "page/dispatcher.h"

#include "analysis/findqueries.h"
#include "app/core/windowtexts.h"
#include "model/appstate.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "page/pagecontext.h"
#include "page/sectionregistry.h"
#include "settings/settings.h"

#include <array>

namespace Page {

namespace {

using K = SectionKind;

// Entry i holds section i + 1, and SectionTableEntry indexes the table on that basis, so the
// numbers must stay consecutive from 1. Sections 16 and 17 are None here because
// Statistic_AddSections writes them around the loop; listing them here would write them twice.
constexpr std::array<SectionEntry, 39> kSections{{
    {1, K::None, nullptr, nullptr},
    {2, K::Plain, u"Section02_FoundsYear", nullptr},
    {3, K::Plain, u"Section03_FoundsMonth", nullptr},
    {4, K::Plain, u"Section04_Milestones", nullptr},
    {5, K::Plain, u"Section05_WeekdayContainer", nullptr},
    {6, K::Plain, u"Section06_CacheType", nullptr},
    {7, K::Plain, u"Section07_DiffTerr", nullptr},
    {8, K::Plain, u"Section08_DiffTerrMatrix", nullptr},
    {9, K::Plain, u"Section09_OwnerList", nullptr},
    {10, K::Plain, u"Section10_CountryWorld", nullptr},
    {11, K::None, nullptr, nullptr},
    {12, K::Plain, u"Section12_CountryEurope", nullptr},
    {13, K::Plain, u"Section13_CountryList", nullptr},
    {14, K::Plain, u"Section14_Distance", nullptr},
    {15, K::Plain, u"Section15_TextStatistic", nullptr},
    {16, K::None, nullptr, nullptr},
    {17, K::None, nullptr, nullptr},
    {18, K::PerList, u"Section18_SpecialCaches", nullptr},
    {19, K::PerMap, u"Section19_SpecialMap", nullptr},
    {20, K::None, nullptr, nullptr},
    {21, K::Plain, u"Section21_CacheRatingDT", nullptr},
    {22, K::PerCountry, u"Section22_SpecialCountries", nullptr},
    {23, K::Totals, u"Section23_MatrixDaysCached", u"Section23_MatrixDaysCached_WT"},
    {24, K::Plain, u"Section24_3YearGraphics", nullptr},
    {25, K::Plain, u"Section25_FreeSection", nullptr},
    {26, K::Totals, u"Section26_MatrixDaysPlaced", u"Section26_MatrixDaysPlaced_WT"},
    {27, K::Attributes, u"Section27_CacheAttributes", nullptr},
    {28, K::None, nullptr, nullptr},
    {29, K::Plain, u"Section29_FreeSection", nullptr},
    {30, K::Plain, u"Section30_FreeSection", nullptr},
    {31, K::Totals, u"Section31_MatrixDaysPlacedDM", u"Section31_MatrixDaysPlacedDM_WT"},
    {32, K::Plain, u"Section32_Badges_MGT", nullptr},
    {33, K::Plain, u"Section33_FileInclude", nullptr},
    {34, K::Plain, u"Section34_FreeSection", nullptr},
    {35, K::Plain, u"Section35_CacheTypeList", nullptr},
    {36, K::Plain, u"Section36_ShortestInterval", nullptr},
    {37, K::Plain, u"Section37_OldestCaches", nullptr},
    {38, K::Plain, u"Section38_CacheCountryList", nullptr},
    {39, K::Plain, u"Section39_HardestCaches", nullptr},
}};

QString twoDigits(int n)
{
    // Keeps the last two characters: 7 gives "07", and 12 gives "12" from "012".
    return (QStringLiteral("0") + numberText(n, 0)).right(2);
}

// Leaves the trace of a section that this build cannot write.
void noteMissing(PageContext& page, int number, const QString& generator)
{
    QString title = SectionTitle(number);
    // "--" is not allowed inside an HTML comment, so runs of dashes are collapsed: "a---b" becomes
    // "a-b". The loop repeats because one replace pass can leave new pairs behind.
    while (title.contains(QLatin1String("--")))
        title.replace(QLatin1String("--"), QLatin1String("-"));
    page.Statistic_AddLine(QStringLiteral("<!-- Section ") + twoDigits(number) + QStringLiteral(" \"")
                           + title + QStringLiteral("\" skipped: its generator ") + generator
                           + QStringLiteral(" is not available -->"));
}

// Sections 18 and 19: once per list or map whose own switch is on.
void callPerItem(PageContext& page, int number, const QString& name, qint64 count,
                 const QVector<bool>& enabled)
{
    const SectionRegistry::IndexedGenerator* generator = page.registry->findIndexed(name);
    if (!generator) {
        noteMissing(page, number, name);
        return;
    }
    // The loop stops at the smaller of the configured count and the switch vector, so a short
    // vector never gets indexed past its end.
    for (qint64 i = 0; i < count && i < enabled.size(); ++i) {
        if (enabled[i]) {
            (*generator)(page, int(i));
            page.yield();
        }
    }
}

void callPerCountry(PageContext& page, int number, const QString& name)
{
    const SectionRegistry::CountryGenerator* generator = page.registry->findPerCountry(name);
    if (!generator) {
        noteMissing(page, number, name);
        return;
    }
    QVector<QString> countries;
    // The call fills countries and returns a count. Both bound the loop, in case the two disagree.
    const qint64 count = Analysis::Get_Countries_NameList(page.data, countries);
    for (qint64 i = 0; i < count && i < countries.size(); ++i) {
        (*generator)(page, countries[i]);
        page.yield();
    }
}

void writeSection(PageContext& page, const SectionEntry& entry)
{
    const int n = entry.number;
    switch (entry.kind) {
    case K::None:
        return;
    case K::Plain:
        RunGenerator(page, n, QString::fromUtf16(entry.generator));
        return;
    case K::PerList:
        callPerItem(page, n, QString::fromUtf16(entry.generator), page.app.SpecialCacheListCount,
                    page.app.SpecialCacheListEnabled);
        return;
    case K::PerMap:
        callPerItem(page, n, QString::fromUtf16(entry.generator), page.app.SpecialMapCount,
                    page.app.SpecialMapEnabled);
        return;
    case K::PerCountry:
        callPerCountry(page, n, QString::fromUtf16(entry.generator));
        return;
    case K::Totals:
        RunGenerator(page, n,
                  QString::fromUtf16(page.settings.Settings_Get_Boolean(n, QStringLiteral("ShowTotals"))
                                         ? entry.totalsGenerator
                                         : entry.generator));
        return;
    case K::Attributes:
        // For any other file version the section writes nothing, not even a comment.
        if (textEquals(page.data.GPX_FileVersion, u"1.0.1"))
            RunGenerator(page, n, QString::fromUtf16(entry.generator));
        return;
    }
}

} // namespace

void RunGenerator(PageContext& page, int number, const QString& name)
{
    if (const SectionRegistry::Generator* generator = page.registry->find(name))
        (*generator)(page);
    else
        noteMissing(page, number, name);
}

const SectionEntry* SectionTableEntry(int number)
{
    // The range check must come first; after it, number - 1 is a valid index.
    if (number < 1 || number > int(kSections.size()))
        return nullptr;
    return &kSections[size_t(number - 1)];
}

QString SectionTitle(int number)
{
    if (!SectionTableEntry(number))
        return QString();
    // Builds keys such as "WndStatistics.Loc_Title_Section_07".
    return WindowTexts::Text(QStringLiteral("WndStatistics.Loc_Title_Section_") + twoDigits(number));
}

void Statistic_AddSections(PageContext& page)
{
    // The header comes first and the footer last, whatever sectionOrder holds.
    if (page.settings.Settings_Get_Boolean(16, QStringLiteral("Enabled")))
        RunGenerator(page, 16, QStringLiteral("Section16_PersonalHeader"));
    for (qsizetype row = 0; row < page.sectionOrder.size(); ++row) {
        const SectionEntry* entry = SectionTableEntry(page.sectionOrder[row]);
        // An order entry outside 1..39 is skipped without a trace, as is a disabled section. yield
        // still runs for every row.
        if (entry && page.settings.Settings_Get_Boolean(entry->number, QStringLiteral("Enabled")))
            writeSection(page, *entry);
        page.yield();
    }
    if (page.settings.Settings_Get_Boolean(17, QStringLiteral("Enabled")))
        RunGenerator(page, 17, QStringLiteral("Section17_PersonalFooter"));
}

} // namespace Page
