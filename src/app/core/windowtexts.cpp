#include "app/core/windowtexts.h"

#include "model/text.h"

#include <QCoreApplication>
#include <QHash>

#include <iterator>

namespace {

const WindowTexts::Entry kTable[] = {
#define CACHELEDGER_TABLE_ROW(name, english) {"WndStatistics." #name, english},
    CACHELEDGER_WNDSTATISTICS_TEXTS(CACHELEDGER_TABLE_ROW)
#undef CACHELEDGER_TABLE_ROW
};

const WindowTexts::ListRow kTextSectionRows[] = {
    {&WndStatisticsTexts::Loc_Lbx15_00_TotalCount, "Enabled_TotalCount", "Sec70CountAllCachesL"},
    {&WndStatisticsTexts::Loc_Lbx15_01_AverageCount, "Enabled_AverageCount", "Sec70AverageL"},
    {&WndStatisticsTexts::Loc_Lbx15_02_SpanFinds, "Enabled_SpanFinds", "Sec70PhaseCachingL"},
    {&WndStatisticsTexts::Loc_Lbx15_03_SpanNoFinds, "Enabled_SpanNoFinds", "Sec70PhasePauseL"},
    {&WndStatisticsTexts::Loc_Lbx15_03a_SpanLast, "Enabled_SpanLast", "Sec70PhaseLastL"},
    {&WndStatisticsTexts::Loc_Lbx15_04_MostFindsADay, "Enabled_MostFindsADay", "Sec70MostDayL"},
    {&WndStatisticsTexts::Loc_Lbx15_05_BestWeekend, "Enabled_BestWeekend", "Sec70BestWeekendL"},
    {&WndStatisticsTexts::Loc_Lbx15_06_BestWeek, "Enabled_BestWeek", "Sec70BestWeekL"},
    {&WndStatisticsTexts::Loc_Lbx15_07_TotalDistance, "Enabled_TotalDistance", "Sec70TotalDistanceL"},
    {&WndStatisticsTexts::Loc_Lbx15_08_CacheNearest, "Enabled_CacheNearest", "Sec70FoundNearestL"},
    {&WndStatisticsTexts::Loc_Lbx15_09_CacheFarthest, "Enabled_CacheFarthest", "Sec70FoundFarthestL"},
    {&WndStatisticsTexts::Loc_Lbx15_10_CacheMostNorth, "Enabled_CacheMostNorth", "Sec70FoundMostNorthernL"},
    {&WndStatisticsTexts::Loc_Lbx15_11_CacheMostSouth, "Enabled_CacheMostSouth", "Sec70FoundMostSouthernL"},
    {&WndStatisticsTexts::Loc_Lbx15_12_CacheMostWest, "Enabled_CacheMostWest", "Sec70FoundMostWesternL"},
    {&WndStatisticsTexts::Loc_Lbx15_13_CacheMostEast, "Enabled_CacheMostEast", "Sec70FoundMostEasternL"},
    {&WndStatisticsTexts::Loc_Lbx15_14_CacheCentroid, "Enabled_CacheCentroid", "Sec70CentroidL"},
    {&WndStatisticsTexts::Loc_Lbx15_15_CacheOldest, "Enabled_CacheOldest", "Sec70CacheOldestL"},
    {&WndStatisticsTexts::Loc_Lbx15_16_CacheNewest, "Enabled_CacheNewest", "Sec70CacheNewestL"},
    {&WndStatisticsTexts::Loc_Lbx15_17_MostCacheTypes, "Enabled_MostCacheTypes", "Sec70MostCacheTypesL"},
    {&WndStatisticsTexts::Loc_Lbx15_18_MostCountries, "Enabled_MostCountries", "Sec70MostCountriesL"},
    {&WndStatisticsTexts::Loc_Lbx15_19_MostStates, "Enabled_MostStates", "Sec70MostStatesL"},
    {&WndStatisticsTexts::Loc_Lbx15_27_NotesWritten, "Enabled_NotesWritten", "Sec70NotesWrittenL"},
    {&WndStatisticsTexts::Loc_Lbx15_20_Logs01, "Enabled_Logs01", "Sec70LogsWrittenL"},
    {&WndStatisticsTexts::Loc_Lbx15_21_Logs02, "Enabled_Logs02", "Sec70LogShortestL"},
    {&WndStatisticsTexts::Loc_Lbx15_22_Logs03, "Enabled_Logs03", "Sec70LogLongestL"},
    {&WndStatisticsTexts::Loc_Lbx15_23_LogLeastWords, "Enabled_LogLeastWords", "Sec70LogShortestWordsL"},
    {&WndStatisticsTexts::Loc_Lbx15_24_LogMostWords, "Enabled_LogMostWords", "Sec70LogLongestWordsL"},
    {&WndStatisticsTexts::Loc_Lbx15_25_LogCountEdited, "Enabled_LogCountEdited", "Sec70LogCountEdited"},
    {&WndStatisticsTexts::Loc_Lbx15_26_Archived01, "Enabled_Archived01", "Sec70ArchivedL"},
};

const WindowTexts::MilestoneRow kMilestoneRows[] = {
    {-1, "Enabled_MSOverall"},
    {0, "Enabled_MSTraditional"},
    {1, "Enabled_MSMulti"},
    {2, "Enabled_MSLetterbox"},
    {3, "Enabled_MSEvent"},
    {4, "Enabled_MSEarth"},
    {5, "Enabled_MSMystery"},
    {6, "Enabled_MSWebcam"},
    {7, "Enabled_MSVirtual"},
    {8, "Enabled_MSLocationless"},
    {9, "Enabled_MSMegaEvent"},
    {10, "Enabled_MSCITO"},
    {11, "Enabled_MSWherigo"},
    {12, "Enabled_MSGPSAdventures"},
    {13, "Enabled_MSLostFound"},
    {14, "Enabled_MSProjectAPE"},
};

const QHash<QString, const WindowTexts::Entry*>& tableIndex()
{
    static const QHash<QString, const WindowTexts::Entry*> index = [] {
        QHash<QString, const WindowTexts::Entry*> built;
        for (const WindowTexts::Entry& entry : kTable)
            built.insert(textKey(QString::fromUtf8(entry.key)), &entry);
        return built;
    }();
    return index;
}

} // namespace

namespace WindowTexts {

std::span<const Entry> Table()
{
    return {std::begin(kTable), std::end(kTable)};
}

QString Get_LocalizedString(const QString& key, const QString& defaultText, const QString& languageCode)
{
    if (!languageCode.isEmpty())
        return defaultText;
    // "Class.Name": the class is the translation context, the name tells apart
    // two texts of one class that share an English wording.
    const qsizetype dot = key.indexOf(u'.');
    const QByteArray context = key.left(dot < 0 ? 0 : dot).toUtf8();
    const QByteArray name = key.mid(dot + 1).toUtf8();
    const QByteArray source = defaultText.toUtf8();
    return QCoreApplication::translate(context.constData(), source.constData(), name.constData());
}

QString Text(const QString& key, const QString& languageCode)
{
    const Entry* entry = tableIndex().value(textKey(key));
    if (!entry)
        return {};
    return Get_LocalizedString(QString::fromUtf8(entry->key), QString::fromUtf8(entry->english),
                               languageCode);
}

std::span<const ListRow> TextSectionRows()
{
    return {std::begin(kTextSectionRows), std::end(kTextSectionRows)};
}

std::span<const MilestoneRow> MilestoneRows()
{
    return {std::begin(kMilestoneRows), std::end(kMilestoneRows)};
}

QString MilestoneTypeCaption(const QString& typeDisplayName)
{
    return WndStatisticsTexts::Loc_Lbx04_00_MS() + u' ' + typeDisplayName;
}

} // namespace WindowTexts

namespace WndStatisticsTexts {
#define CACHELEDGER_DEFINE_TEXT(name, english)                                                      \
    QString name(const QString& languageCode)                                                       \
    {                                                                                               \
        return WindowTexts::Get_LocalizedString(QStringLiteral("WndStatistics." #name),            \
                                                QString::fromUtf8(english), languageCode);          \
    }
CACHELEDGER_WNDSTATISTICS_TEXTS(CACHELEDGER_DEFINE_TEXT)
#undef CACHELEDGER_DEFINE_TEXT
} // namespace WndStatisticsTexts
