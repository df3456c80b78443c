#pragma once
// All data of the current import and of its analysis: the per-find arrays (one
// element per find, parallel), the import counters, owner and country tables,
// calendar and distribution counters and the analysis results. The main window
// holds a reference to one instance; core code receives it explicitly.

#include "model/calendar.h"
#include "model/textcolumn.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <array>
#include <vector>

constexpr int kCacheTypeCount = 17;   // type codes 0..16
constexpr int kContainerCount = 8;    // container codes 0..7
constexpr int kAttributeSlots = 67;   // attribute index 0..66 (id - 1)

struct StatisticsData {
    // A. The find record: parallel arrays, valid below CountFounds; the texts in columns
    // of their own (one buffer for all texts of a kind).
    TextColumn ArrayFoundLogID;
    TextColumn ArrayFoundCode;
    TextColumn ArrayFoundName;
    TextColumn ArrayFoundDate;      // YYYY-MM-DD, shifted by the home's time zone
    TextColumn ArrayFoundTime;      // HH:MM:SS
    TextColumn ArrayFoundCacheDate; // YYYY-MM-DD
    QVector<double> ArrayFoundLatitude;
    QVector<double> ArrayFoundLongitude;
    QVector<double> ArrayFoundDistance;   // display unit; -1 without a valid home
    bool DistanceInKilometres = true;     // the unit ArrayFoundDistance was computed in
    QVector<quint8> ArrayFoundType;       // 0..16
    QVector<quint8> ArrayFoundContainer;  // 0..7
    QVector<quint8> ArrayFoundDifficulty; // rating x 2, 2..10
    QVector<quint8> ArrayFoundTerrain;    // rating x 2, 2..10
    TextColumn ArrayFoundCountry;
    TextColumn ArrayFoundState;
    QVector<bool> ArrayFoundArchived;
    TextColumn ArrayFoundLogText;
    QVector<quint32> ArrayFoundLogWords;
    TextColumn ArrayFoundOwner;
    QVector<double> ArrayFoundPoints;
    TextColumn ArrayFoundSortID;
    // Attribute states per find in file order: [position][attribute index], 1, -1 or 0.
    QVector<std::array<qint8, kAttributeSlots>> ArrayFoundAttributes;

    // Import counters.
    quint32 CountFounds = 0;
    quint32 CountCaches = 0;
    quint32 CountArchived = 0;
    double CachingPoints = 0.0;

    // B. Owner and country tables.
    quint32 CountOwners = 0;
    QVector<QString> ArrayOwnersName;
    QVector<QString> ArrayOwnersID;
    QVector<qint64> ArrayOwnersCount;
    quint32 CountBestOwner = 0;
    quint32 CountCountries = 0;
    QVector<QString> ArrayCountryName;
    QVector<qint64> ArrayCountryCount;
    quint32 CountStates = 0;
    QVector<QString> ArrayStateName;
    QVector<qint64> ArrayStateCount;

    // C. Calendar, weekday, type, container and rating counters.
    YearRange Years;                       // the years the calendar tables cover
    DateCountTable ArrayDateCount;         // finds per found date
    DateCountTable ArrayDatePlaced;        // finds per placed date
    YearTable<quint32> CountFoundsYear{1};
    YearTable<quint32> CountDaysYear{1};
    YearTable<quint32> CountFoundsMonth{13};
    YearTable<quint32> CountDaysMonth{13};
    YearTable<quint32> MaxFoundsMonth{1};
    quint32 MaxFoundsYear = 0;
    quint32 MaxFoundsAllMonth = 0;
    std::array<quint32, 8> ArrayWeekdayCount{};  // 1 Monday .. 7 Sunday
    std::array<qint64, kCacheTypeCount> ArrayTypeIndex{};
    std::array<qint64, kCacheTypeCount> ArrayTypeCount{};
    std::array<qint64, kContainerCount> ArrayContainerCount{};
    // Finds with both ratings, [difficulty x 2][terrain x 2]; row 0 and column 0 hold the totals.
    std::array<std::array<quint32, 11>, 11> ArrayDiffTerrCount{};
    // Finds per difficulty and per terrain (rating x 2), each counting the finds that
    // have that one rating, whether or not the other one could be read.
    std::array<quint32, 11> ArrayDifficultyCount{};
    std::array<quint32, 11> ArrayTerrainCount{};
    quint32 CountBestDiffTerrMatrix = 0;
    quint32 CountBestWeekday = 0;
    quint32 CountBestContainer = 0;
    quint32 CountBestDifficulty = 0;
    quint32 CountBestTerrain = 0;
    quint32 CountBestDistance = 0;
    // The finds of every type in find order and the points of every type, rounded;
    // listed once per generation by the type pass.
    std::array<QVector<quint32>, kCacheTypeCount> ArrayTypeFinds;
    std::array<qint64, kCacheTypeCount> ArrayTypePoints{};

    // D. Analysis results.
    QDate DateFirstFound;
    QDate DateLastFound;
    quint32 CountDays = 0;
    quint32 CountDaysTotal = 0;
    quint32 CountBestDay = 0;
    QDate DateBestCacheDay;
    quint32 CountBestCacheRun = 0;
    QDate DateCacheRunStart;
    quint32 CountBestCachePause = 0;
    QDate DateCachePauseStart;
    quint32 LastActivityDays = 0;
    QDate DateLastActivityStart;
    bool LastActivityWasRun = false;
    quint32 CountBestWeek = 0;
    QDate DateBestWeekStart;
    quint32 CountBestWeekend = 0;
    QDate DateBestWeekendStart;
    quint32 CountVirtuals = 0;
    QDate DateOldestCache;
    quint32 CacheOldest = 0;
    QDate DateNewestCache;
    quint32 CacheNewest = 0;
    double DistanceCacheToCache = 0.0;
    double PositionNorth = 0.0;
    double PositionSouth = 0.0;
    double PositionEast = 0.0;
    double PositionWest = 0.0;
    quint32 CacheMostNorth = 0;
    quint32 CacheMostSouth = 0;
    quint32 CacheMostEast = 0;
    quint32 CacheMostWest = 0;
    double DistanceNearest = 0.0;
    quint32 CacheNearest = 0;
    double DistanceFarest = 0.0;
    quint32 CacheFarest = 0;
    quint32 CountDistanceInvalid = 0;
    quint32 CountMostCacheTypes = 0;
    QDate DateMostCacheTypes;
    quint32 CountMostCountries = 0;
    QDate DateMostCountries;
    quint32 CountMostStates = 0;
    QDate DateMostStates;
    quint32 LogsCount = 0;
    quint64 LogsTotalLength = 0;
    quint64 LogsTotalWords = 0;
    quint32 NotesCount = 0;
    quint64 NotesTotalLength = 0;
    quint64 NotesTotalWords = 0;
    quint32 CountLogsEdited = 0;

    // The finds of every calendar day, grouped once per analysis: the finds of day d
    // (days from 2000-01-01) are DayFinds[DayFindsStart[d] .. DayFindsStart[d + 1]),
    // in find order. DayFindsOf is the CountFounds they were grouped for.
    std::vector<quint32> DayFindsStart;
    std::vector<quint32> DayFinds;
    qint64 DayFindsOf = -1;

    // E. Tables built when the window opens.
    QVector<QString> CountryWorldShort;
    QVector<QString> CountryWorldLong;
    QVector<QString> CountryEuropeShort;
    QVector<QString> CountryEuropeLong;
    std::array<QString, 53> StateUSShort;
    std::array<QString, 53> StateUSLong;
    quint32 Map_PresetCount = 0;
    QVector<QString> Map_Preset;
    std::array<bool, kAttributeSlots> ArrayFoundAttributesOn{};

    // F. GPX import state.
    QByteArray GPX_Memory;
    qint64 GPX_MemoryLen = 0;
    bool GPX_MemoryOK = false;
    qint64 GPX_MemoryOffset = 0;
    bool GPX_ImportOK = false;
    bool GPX_ImportCalculated = false;
    // The log dates of this import have been shifted by the time zones; a retried
    // generation after a failed analysis must not shift them twice.
    bool LogDatesCorrected = false;
    QString GPX_FileType;    // "UNKNOWN", "MYFINDS", "GSAK" or "BUILDGPX"
    QString GPX_FileVersion; // "1.0" or "1.0.1"
    QString GPX_FileSource = QStringLiteral("GC");
    bool GPX_FileSourceSet = false;
    QString GPXDate;
    QDate DateGPXFile;
    QString GPXNickname;
    double GenerationStart = 0.0;
    double GenerationFinish = 0.0;
    double GenerationReadIn = 0.0;

    // G. Find filter of the special-cache list page.
    std::array<quint8, 4> FilterSettings{};
    quint8 FilterTerrainFrom = 2;
    quint8 FilterTerrainTo = 10;
    quint8 FilterDifficultyFrom = 2;
    quint8 FilterDifficultyTo = 10;
    QString FilterCacheName;
    QString FilterLogText;
    bool FlagWndFilterOpen = false;

    // H. Other state.
    QDate DateToday;
    // The moment the run started, date and time; DateToday is its date. Invalid
    // when no run start has set it: DateToday at midnight stands in.
    QDateTime MomentToday;
    // The rows of the section list: section numbers in page order. Empty before the
    // run start has read it; the page then uses the order of a fresh settings file.
    QVector<int> SectionOrder;
    QString LanguageBuffer;

    StatisticsData();

    // Sizes the calendar tables to the years 2000..lastYear and clears them.
    void resetCalendar(int lastYear);
    // Widens the calendar tables to reach lastYear, keeping every count they hold.
    void extendCalendar(int lastYear);

    // Calls visit(array) on every array of the find record, so that code sizing or
    // clearing the record cannot miss one.
    template <typename Visit>
    void forEachFindArray(Visit&& visit)
    {
        visit(ArrayFoundLogID);
        visit(ArrayFoundCode);
        visit(ArrayFoundName);
        visit(ArrayFoundDate);
        visit(ArrayFoundTime);
        visit(ArrayFoundCacheDate);
        visit(ArrayFoundLatitude);
        visit(ArrayFoundLongitude);
        visit(ArrayFoundDistance);
        visit(ArrayFoundType);
        visit(ArrayFoundContainer);
        visit(ArrayFoundDifficulty);
        visit(ArrayFoundTerrain);
        visit(ArrayFoundCountry);
        visit(ArrayFoundState);
        visit(ArrayFoundArchived);
        visit(ArrayFoundLogText);
        visit(ArrayFoundLogWords);
        visit(ArrayFoundOwner);
        visit(ArrayFoundPoints);
        visit(ArrayFoundSortID);
        visit(ArrayFoundAttributes);
    }
};
