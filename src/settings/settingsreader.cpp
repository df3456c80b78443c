// Reader of "CacheLedger.ini": finds and checks the file, reads it over the defaults,
// hands each block to the list it belongs to and runs the migrations.

#include "model/appstate.h"
#include "model/homes.h"
#include "model/prompt.h"
#include "model/termination.h"
#include "model/text.h"
#include "settings/settings.h"
#include "settings/settingsformat.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr qint64 kMinimumFileSize = 25;

enum class Block { None, Skip, Section, Homes, SpecialCache, SpecialMap, SpecialCountry, SpecialColor };

// The lines of a text, one at a time, so that a long file is never held twice (as
// text and as a list of lines). A line ends at CR LF, LF or CR; a line end closing the
// text opens no further line.
class LineCursor {
public:
    explicit LineCursor(const QString& text)
        : m_text(text)
    {
    }
    // The next line into `line`; false after the last one.
    bool next(QString& line)
    {
        const qsizetype n = m_text.size();
        if (m_pos >= n)
            return false;
        qsizetype i = m_pos;
        while (i < n && m_text[i] != u'\r' && m_text[i] != u'\n')
            ++i;
        line = m_text.mid(m_pos, i - m_pos);
        if (i < n && m_text[i] == u'\r' && i + 1 < n && m_text[i + 1] == u'\n')
            ++i;
        m_pos = i + 1;
        return true;
    }

private:
    const QString& m_text;
    qsizetype m_pos = 0;
};

// True when the text (after blanks) starts with a decimal number.
bool startsWithNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    if (i < text.size() && text[i] == u'.')
        ++i;
    return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
}

// A number value of the file; one that overflows counts as no number.
double numberValue(QStringView text)
{
    const double v = leadingNumber(text);
    return std::isfinite(v) ? v : 0.0;
}

// The find number of a special-cache entry: decimal digits (blanks around them
// allowed) of a value a find index can have; -1 for anything else.
qint64 findNumber(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty() || text.size() > 10)
        return -1;
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value < qint64(std::numeric_limits<quint32>::max()) ? value : -1;
}

struct Reader {
    Settings& settings;
    AppState& app;
    Block block = Block::None;
    int section = 0;
    // The special-cache list that the lines of the current block fill, the finds it
    // holds already (one look-up per line, however long the list), and whether a
    // block has taken list 0 "FTF".
    qint64 cacheList = -1;
    QSet<qint64> cacheFinds = {};
    bool firstToFindTaken = false;

    void header(const QString& line)
    {
        const QStringList parts = line.mid(1, line.size() - 2).split(u':');
        const QString kind = parts.value(0);
        const QString argument = parts.value(1);
        if (textEquals(kind, u"HOMES")) {
            block = Block::Homes;
        } else if (textEquals(kind, u"SECTION")) {
            // A block for a section that does not exist is skipped rather than poured
            // into the general settings of section 0.
            const qint64 n = leadingInteger(argument);
            if (!startsWithNumber(argument) || n < 0 || n > settings.Section_Count) {
                block = Block::Skip;
            } else {
                block = Block::Section;
                section = int(n);
            }
        } else if (textEquals(kind, u"SPECIALCACHE")) {
            block = Block::SpecialCache;
            specialCacheHeader(Settings::restoreBlockName(argument));
        } else if (textEquals(kind, u"SPECIALMAP")) {
            block = Block::SpecialMap;
            app.SpecialMaps_AddEntry(Settings::restoreBlockName(argument), false, 0.0, 0.0,
                                     QStringLiteral("terrain"), 8, 1, 512, 512);
        } else if (textEquals(kind, u"SPECIALCOUNTRY")) {
            block = Block::SpecialCountry;
            app.SpecialCountries_AddEntry(Settings::restoreBlockName(argument), false, false);
        } else if (textEquals(kind, u"SPECIALCOLOR")) {
            block = Block::SpecialColor;
            const QString name = Settings::restoreBlockName(argument);
            if (textEquals(name, u"Default_01"))
                app.SpecialColorProfileImport = 0;
            else if (textEquals(name, u"Default_02"))
                app.SpecialColorProfileImport = 1;
            else
                app.SpecialColorProfile_AddProfile(name);
        } else {
            block = Block::Skip;
        }
    }

    void line(const QString& line)
    {
        const QString key = Settings::Settings_File_Get_Tag(line);
        const QString value = Settings::Settings_File_Get_Value(line);
        switch (block) {
        case Block::None:
        case Block::Skip:
            break;
        case Block::Section:
            settings.Settings_Set_String(section, key, value);
            break;
        case Block::Homes:
            homeLine(key, value);
            break;
        case Block::SpecialCache:
            specialCacheLine(line, key, value);
            break;
        case Block::SpecialMap:
            specialMapLine(key, value);
            break;
        case Block::SpecialCountry:
            specialCountryLine(key, value);
            break;
        case Block::SpecialColor:
            specialColorLine(key, value);
            break;
        }
    }

    void homeLine(const QString& key, const QString& value)
    {
        if (!textEquals(key, u"StatHomeLocation"))
            return;
        const QStringList fields = value.split(QStringLiteral(", "));
        // An offset no time zone has is read as none; the rest of the home stays.
        const qint64 tz = fields.size() > 3 ? validHomeTZ(leadingInteger(fields[3])) : 0;
        app.Home_Append(Settings::restoreLineBreaks(fields.value(0)), numberValue(fields.value(1)),
                        numberValue(fields.value(2)), tz);
    }

    // The first block named "FTF" (in any letter case) fills list 0, which the
    // defaults have made; every other block, a later "FTF" included, is a list of its
    // own under the name as written, so that no list of the user's vanishes into another.
    void specialCacheHeader(const QString& name)
    {
        cacheFinds.clear();
        if (!firstToFindTaken && textEquals(name, u"FTF") && app.SpecialCacheListCount > 0) {
            firstToFindTaken = true;
            cacheList = 0;
            app.SpecialCache_Resize(0);
            const qint64 held = std::min<qint64>(app.SpecialCacheCount[0], app.SpecialCacheIndex[0].size());
            for (qint64 k = 0; k < held; ++k)
                cacheFinds.insert(app.SpecialCacheIndex[0][k]);
            return;
        }
        firstToFindTaken = firstToFindTaken || textEquals(name, u"FTF");
        cacheList = app.SpecialCache_AppendList(name);
    }

    void specialCacheLine(const QString& line, const QString& key, const QString& value)
    {
        const qint64 list = cacheList;
        if (list < 0)
            return;
        if (textEquals(key, u"Enabled")) {
            app.SpecialCacheListEnabled[list] = textEquals(value, u"YES");
            return;
        }
        // An empty line is no entry (it would stand for the first find of every import).
        if (line.trimmed().isEmpty())
            return;
        const qsizetype comma = value.indexOf(QStringLiteral(", "));
        const QString first = comma < 0 ? value : value.left(comma);
        // A cache code (as older files held), a negative, fractional or oversized
        // number names no find: such an entry is dropped here, so that what is
        // written back reads the same.
        const qint64 findIndex = findNumber(first);
        if (findIndex < 0 || cacheFinds.contains(findIndex))
            return; // the same find once per list
        cacheFinds.insert(findIndex);
        const QString comment = comma < 0 ? QString() : value.mid(comma + 2);
        app.SpecialCache_AppendEntry(list, findIndex, Settings::restoreLineBreaks(comment));
    }

    void specialMapLine(const QString& key, const QString& value)
    {
        const qint64 m = app.SpecialMapCount - 1;
        if (textEquals(key, u"Enabled"))
            app.SpecialMapEnabled[m] = textEquals(value, u"YES");
        else if (textEquals(key, u"Lat"))
            app.SpecialMapLat[m] = numberValue(value);
        else if (textEquals(key, u"Lon"))
            app.SpecialMapLon[m] = numberValue(value);
        else if (textEquals(key, u"Type"))
            app.SpecialMapType[m] = Settings::restoreLineBreaks(value);
        else if (textEquals(key, u"Zoom"))
            app.SpecialMapZoom[m] = static_cast<quint8>(leadingInteger(value));
        else if (textEquals(key, u"Grid"))
            app.SpecialMapGrid[m] = static_cast<quint8>(limitMapGrid(numberValue(value)));
        else if (textEquals(key, u"Height"))
            app.SpecialMapHeight[m] = limitMapSize(numberValue(value));
        else if (textEquals(key, u"Width"))
            app.SpecialMapWidth[m] = limitMapSize(numberValue(value));
    }

    void specialCountryLine(const QString& key, const QString& value)
    {
        const qint64 c = app.SpecialCountryCount - 1;
        if (textEquals(key, u"ShowList"))
            app.SpecialCountryList[c] = textEquals(value, u"YES");
        else if (textEquals(key, u"ShowMap"))
            app.SpecialCountryMap[c] = textEquals(value, u"YES");
    }

    void specialColorLine(const QString& key, const QString& value)
    {
        for (const ColorKey& k : kColorKeys) {
            if (textEquals(key, k.key)) {
                app.SpecialColorProfile_AddEntry(k.element, k.kind == 1, Settings::restoreLineBreaks(value));
                return;
            }
        }
    }
};

} // namespace

void Settings::Settings_File_Import(AppState& app, Prompt& prompt)
{
    if (Settings_File.isEmpty())
        return;

    if (!QFileInfo::exists(Settings_File)) {
        if (prompt.askYesNo(ErrorNoIniFound())) {
            const QString chosen = prompt.chooseOpenFile(PrefsFileFilter());
            if (!chosen.isEmpty())
                QFile::copy(chosen, Settings_File); // the chosen file itself is never written
        }
        // Ended while the question or the dialog was open: the next start asks again.
        if (Termination::requested())
            return;
        if (!QFileInfo::exists(Settings_File)) {
            Settings_Flag_OK = true; // run on the defaults and write a new file at exit
            return;
        }
    }

    if (QFileInfo(Settings_File).size() < kMinimumFileSize) {
        prompt.message(ErrorInvalidPref());
        return;
    }
    QFile file(Settings_File);
    if (!file.open(QIODevice::ReadOnly)) {
        prompt.message(ErrorStreamFailed());
        return;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        prompt.message(ErrorStreamFailed());
        return;
    }
    file.close();
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(bytes);
    bytes = QByteArray();
    LineCursor lines(text);
    QString line;

    const QString version = lines.next(line) ? line : QString();
    if (!textEquals(version, u"Version: Cacheledger01") && !textEquals(version, u"Version: Cacheledger02")) {
        prompt.message(ErrorInvalidPref());
        return;
    }

    app.HomeCount = 0;
    app.SpecialMapCount = 0;
    app.SpecialCacheMaxCount = 0;

    Reader reader{*this, app};
    while (lines.next(line)) {
        // A termination signal stops the reading; a file read in part is never
        // written back, so the flag stays off.
        if (Termination::requested())
            return;
        if (line.startsWith(u'[') && line.endsWith(u']') && line.size() >= 2)
            reader.header(line);
        else
            reader.line(line);
    }

    // Secrets never stay in the store, so they can never reach the file again: a
    // scrambled proxy password of an older file is handed to the start-up, which
    // moves it to the keyring; the unused login password is dropped.
    app.ProxyPasswordScrambled = Settings_Get_String(0, QStringLiteral("ProxyPassword"));
    for (const char16_t* key : kSecretKeys) {
        if (hasKey(0, QString::fromUtf16(key)))
            Settings_Set_String(0, QString::fromUtf16(key), QString());
    }

    Settings_Flag_OK = true;
    Settings_Transform_1_5(app);
    Settings_Transform_1_6(app);
    Settings_Transform_1_7(app);
    Settings_Transform_1_8(app);
    Settings_Transform_1_9(app, prompt);
}
