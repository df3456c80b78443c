#include "model/editorrules.h"

#include "model/text.h"
#include "model/tools.h"

#include <algorithm>
#include <cmath>

namespace Editors {

namespace {

// The value of a part made only of digits; -1 for anything else.
int digitsValue(QStringView part)
{
    int value = 0;
    for (const QChar c : part) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return part.isEmpty() ? -1 : value;
}

struct DateParts {
    int year = -1, month = -1, day = -1;
    bool recognised = false;
};

DateParts dateParts(QStringView t)
{
    DateParts p;
    if (t.size() != 10)
        return p;
    if (t[4] == u'-' && t[7] == u'-') {
        p = {digitsValue(t.mid(0, 4)), digitsValue(t.mid(5, 2)), digitsValue(t.mid(8, 2)), true};
    } else if (t[2] == u'.' && t[5] == u'.') {
        p = {digitsValue(t.mid(6, 4)), digitsValue(t.mid(3, 2)), digitsValue(t.mid(0, 2)), true};
    }
    return p;
}

} // namespace

bool HomeDate_Valid(QStringView text)
{
    const DateParts p = dateParts(text);
    return p.recognised && p.year >= 1900 && p.year <= 2050 && p.month >= 1 && p.month <= 12 && p.day >= 1
        && p.day <= 31;
}

bool HomeEntry_Valid(const QString& date, const QString& latitude, const QString& longitude, int homeCount)
{
    const bool dateOk = HomeDate_Valid(date) || (homeCount == 0 && date.isEmpty());
    double ignored = 0.0;
    return dateOk && Tools::Check_Position(latitude, true, ignored) && Tools::Check_Position(longitude, false, ignored);
}

QString HomeDate_Stored(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("1900-01-01");
    if (text.size() >= 8 && text[4] == u'-' && text[7] == u'-')
        return text;
    return text.mid(6, 4) + u'-' + text.mid(3, 2) + u'-' + text.mid(0, 2);
}

bool HomeDate_IsRecent(const QString& text, const QDateTime& today)
{
    if (!HomeDate_Valid(text))
        return false;
    const DateParts p = dateParts(text);
    const QDate first(p.year, p.month, 1);
    const QDate day(p.year, p.month, std::min(p.day, first.daysInMonth()));
    return QDateTime(day.addDays(14), QTime(0, 0)) > today;
}

QString HomeTZ_Text(qint64 hours)
{
    return hours > 0 ? u'+' + QString::number(hours) : QString::number(hours);
}

int HomeTZ_Row(qint64 hours)
{
    return int(std::clamp<qint64>(hours, -12, 14) + 12);
}

void Home_Remove(AppState& app, int r)
{
    if (r < 0 || r >= app.HomeCount)
        return;
    app.HomeSince.removeAt(r);
    app.HomeLatitude.removeAt(r);
    app.HomeLongitude.removeAt(r);
    app.HomeTZ.removeAt(r);
    --app.HomeCount;
    // Every array keeps at least its element 0.
    if (app.HomeSince.isEmpty()) {
        app.HomeSince.append(QString());
        app.HomeLatitude.append(0.0);
        app.HomeLongitude.append(0.0);
        app.HomeTZ.append(0);
    }
}

bool Coordinate_Read(const FilledCoordinate& filled, const QString& text, bool latitude, double& value)
{
    double parsed = 0.0;
    if (!Tools::Check_Position(text, latitude, parsed)) {
        value = 0.0;
        return false;
    }
    value = filled.filled && text == filled.text ? filled.value : parsed;
    return true;
}

QString Coordinate_PlainText(double value)
{
    const QString text = numberTextExact(value);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString MapType_Code(int row)
{
    switch (row) {
    case 1:
        return QStringLiteral("roadmap");
    case 2:
        return QStringLiteral("satellite");
    case 3:
        return QStringLiteral("hybrid");
    default:
        return QStringLiteral("terrain");
    }
}

int MapType_Row(const QString& type)
{
    for (int row = 1; row <= 3; ++row)
        if (textEquals(type, MapType_Code(row)))
            return row;
    return 0;
}

int MapZoom_Row(int zoom)
{
    return std::clamp(zoom - 1, 0, 20);
}

int MapGrid_Row(int grid)
{
    switch (grid) {
    case 4:
        return 0;
    case 8:
        return 1;
    case 16:
        return 2;
    default:
        return 3;
    }
}

int MapGrid_Value(int row)
{
    return 1 << (std::clamp(row + 1, 1, 4) + 1);
}

QString MapGrid_Text(int grid)
{
    return QString::number(grid) + QStringLiteral(" x ") + QString::number(grid);
}

int MapSize_Row(qint64 pixels)
{
    return int(std::clamp<qint64>(roundHalfAway(double(pixels - 128) / 32.0), 0, MapSizeRows - 1));
}

qint64 MapSize_FromText(const QString& rowText)
{
    const double v = leadingNumber(rowText, NumberExponent::Ignored);
    const double steps = std::isfinite(v) ? std::clamp(v / 32.0, 0.0, 1000.0) : 0.0;
    // Smaller maps come only from a settings file or a preset; the editor stores none.
    return std::clamp<qint64>(roundHalfAway(steps) * 32, 256, 640);
}

void SpecialMaps_Remove(AppState& app, qint64 index)
{
    if (index < 0 || index >= app.SpecialMapCount)
        return;
    for (qint64 i = index; i + 1 < app.SpecialMapCount; ++i) {
        app.SpecialMapName[i] = app.SpecialMapName[i + 1];
        app.SpecialMapEnabled[i] = app.SpecialMapEnabled[i + 1];
        app.SpecialMapLat[i] = app.SpecialMapLat[i + 1];
        app.SpecialMapLon[i] = app.SpecialMapLon[i + 1];
        app.SpecialMapType[i] = app.SpecialMapType[i + 1];
        app.SpecialMapZoom[i] = app.SpecialMapZoom[i + 1];
        app.SpecialMapGrid[i] = app.SpecialMapGrid[i + 1];
        app.SpecialMapWidth[i] = app.SpecialMapWidth[i + 1];
        app.SpecialMapHeight[i] = app.SpecialMapHeight[i + 1];
    }
    --app.SpecialMapCount;
}

MapPreset MapPreset_Parse(const QString& preset)
{
    const QStringList f = preset.split(u'@');
    MapPreset p;
    p.label = f.value(0);
    p.name = f.value(1);
    p.latitude = f.value(2);
    p.longitude = f.value(3);
    p.zoom = int(leadingInteger(f.value(4)));
    p.width = leadingInteger(f.value(5));
    p.height = leadingInteger(f.value(6));
    return p;
}

qint64 SpecialCache_AddList(AppState& app)
{
    return app.SpecialCache_AppendList(QStringLiteral("New special cache list"));
}

void SpecialCache_RemoveList(AppState& app, qint64 s)
{
    const qint64 n = app.SpecialCacheListCount;
    if (s < 1 || s >= n)
        return;
    app.SpecialCache_Resize(n - 1);
    while (app.SpecialCacheListName.size() < n)
        app.SpecialCacheListName.append(QString());
    while (app.SpecialCacheListEnabled.size() < n)
        app.SpecialCacheListEnabled.append(false);
    // The later lists move up with their rows; the place that fell free at the end
    // holds no list any more.
    app.SpecialCacheCount.removeAt(s);
    app.SpecialCacheCount.append(0);
    app.SpecialCacheIndex.removeAt(s);
    app.SpecialCacheIndex.append(QVector<qint64>());
    app.SpecialCacheText.removeAt(s);
    app.SpecialCacheText.append(QVector<QString>());
    app.SpecialCacheListName.removeAt(s);
    app.SpecialCacheListName.append(QString());
    app.SpecialCacheListEnabled.removeAt(s);
    app.SpecialCacheListEnabled.append(false);
    app.SpecialCacheListCount = n - 1;
}

namespace {

qint64 entryOf(const AppState& app, qint64 list, qint64 findIndex)
{
    if (list < 0 || list >= app.SpecialCacheListCount || list >= app.SpecialCacheCount.size())
        return -1;
    for (qint64 k = 0; k < app.SpecialCacheCount[list]; ++k)
        if (app.SpecialCacheIndex[list][k] == findIndex)
            return k;
    return -1;
}

} // namespace

bool SpecialCache_RemoveFind(AppState& app, qint64 list, qint64 findIndex)
{
    const qint64 i = entryOf(app, list, findIndex);
    if (i < 0)
        return false;
    const qint64 count = app.SpecialCacheCount[list];
    for (qint64 k = i; k + 1 < count; ++k) {
        app.SpecialCacheIndex[list][k] = app.SpecialCacheIndex[list][k + 1];
        app.SpecialCacheText[list][k] = app.SpecialCacheText[list][k + 1];
    }
    app.SpecialCacheCount[list] = count - 1;
    return true;
}

bool SpecialCache_SetComment(AppState& app, qint64 list, qint64 findIndex, const QString& comment)
{
    const qint64 k = entryOf(app, list, findIndex);
    if (k < 0)
        return false;
    app.SpecialCacheText[list][k] = comment;
    return true;
}

bool BlockName_Acceptable(const QString& name)
{
    return !name.contains(u':');
}

} // namespace Editors
