#pragma once
// Builds a small find record the way the import fills it: every per-find array
// grows to CountFounds elements, the first find taking the element that a fresh
// record already holds.

#include "model/statisticsdata.h"

#include <QString>

struct FindEntry {
    QString code = QStringLiteral("GC1");
    QString date = QStringLiteral("2015-03-01");
    quint8 type = 0;
    quint8 container = 2;
    quint8 difficulty = 2;
    quint8 terrain = 2;
    bool archived = false;
    QString logId = QStringLiteral("000000000001");
    QString logText;
    quint32 logWords = 0;
    double latitude = 0.0;
    double longitude = 0.0;
};

inline void addFind(StatisticsData& data, const FindEntry& f)
{
    const qsizetype n = qsizetype(data.CountFounds) + 1;
    auto grow = [n](auto& array) { array.resize(n); };
    grow(data.ArrayFoundCode);
    grow(data.ArrayFoundDate);
    grow(data.ArrayFoundType);
    grow(data.ArrayFoundContainer);
    grow(data.ArrayFoundDifficulty);
    grow(data.ArrayFoundTerrain);
    grow(data.ArrayFoundArchived);
    grow(data.ArrayFoundLogID);
    grow(data.ArrayFoundLogText);
    grow(data.ArrayFoundLogWords);
    grow(data.ArrayFoundLatitude);
    grow(data.ArrayFoundLongitude);
    const qsizetype i = n - 1;
    data.ArrayFoundCode.set(i, f.code);
    data.ArrayFoundDate.set(i, f.date);
    data.ArrayFoundType[i] = f.type;
    data.ArrayFoundContainer[i] = f.container;
    data.ArrayFoundDifficulty[i] = f.difficulty;
    data.ArrayFoundTerrain[i] = f.terrain;
    data.ArrayFoundArchived[i] = f.archived;
    data.ArrayFoundLogID.set(i, f.logId);
    data.ArrayFoundLogText.set(i, f.logText);
    data.ArrayFoundLogWords[i] = f.logWords;
    data.ArrayFoundLatitude[i] = f.latitude;
    data.ArrayFoundLongitude[i] = f.longitude;
    data.CountFounds = quint32(n);
}

inline void addOwner(StatisticsData& data, const QString& name, const QString& id)
{
    const qsizetype n = qsizetype(data.CountOwners) + 1;
    data.ArrayOwnersName.resize(n);
    data.ArrayOwnersID.resize(n);
    data.ArrayOwnersCount.resize(n);
    data.ArrayOwnersName[n - 1] = name;
    data.ArrayOwnersID[n - 1] = id;
    data.ArrayOwnersCount[n - 1] = 1;
    data.CountOwners = quint32(n);
}
