#include "app/core/language.h"

#include "model/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

const QString kLangMenuMarker = QStringLiteral("[LangMenu]");

// Reads a language file line by line. Translators save these files with whatever
// editor they have, so the reader takes UTF-8 with or without a byte-order mark,
// UTF-16 with a mark, and a line that is not valid UTF-8 as Windows-1252; a line
// ends at CR LF, LF or a lone CR.
class LanguageFileReader {
public:
    explicit LanguageFileReader(const QString& path) : m_file(path) {}

    bool open()
    {
        if (!m_file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray head = m_file.peek(3);
        if (head.startsWith("\xEF\xBB\xBF")) {
            m_file.read(3);
        } else if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF")) {
            // UTF-16 cannot be split on single bytes: decode it whole.
            const QByteArray all = m_file.readAll();
            QStringDecoder decoder(head.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                               : QStringConverter::Utf16BE);
            m_wide = decoder.decode(all.mid(2));
            m_isWide = true;
        }
        return true;
    }

    bool readLine(QString& line)
    {
        if (m_isWide)
            return readWideLine(line);
        QByteArray bytes;
        if (!readByteLine(bytes))
            return false;
        line = decodeLine(bytes);
        return true;
    }

private:
    bool readByteLine(QByteArray& bytes)
    {
        // The search resumes after a refill where it stopped, so that a long line costs
        // time in proportion to its length.
        qsizetype scanned = 0; // bytes after m_pos known to hold no line end
        for (;;) {
            qsizetype i = m_pos + scanned;
            while (i < m_buffer.size() && m_buffer[i] != '\n' && m_buffer[i] != '\r')
                ++i;
            scanned = i - m_pos;
            if (i < m_buffer.size()) {
                // A CR at the end of the buffer may be the first half of CR LF.
                if (m_buffer[i] == '\r' && i + 1 == m_buffer.size() && refill())
                    continue;
                bytes = m_buffer.mid(m_pos, i - m_pos);
                m_pos = i + 1;
                if (m_buffer[i] == '\r' && m_pos < m_buffer.size() && m_buffer[m_pos] == '\n')
                    ++m_pos;
                return true;
            }
            if (!refill()) {
                if (m_pos >= m_buffer.size())
                    return false;
                bytes = m_buffer.mid(m_pos);
                m_pos = m_buffer.size();
                return true;
            }
        }
    }

    // Appends the next block of the file; false at its end.
    bool refill()
    {
        const QByteArray more = m_file.read(16 * 1024);
        if (more.isEmpty())
            return false;
        m_buffer.remove(0, m_pos);
        m_pos = 0;
        m_buffer.append(more);
        return true;
    }

    static QString decodeLine(const QByteArray& bytes)
    {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return text;
        QStringDecoder ansi("windows-1252");
        if (ansi.isValid()) {
            text = ansi.decode(bytes);
            if (!ansi.hasError())
                return text;
        }
        return QString::fromLatin1(bytes);
    }

    bool readWideLine(QString& line)
    {
        if (m_pos >= m_wide.size())
            return false;
        qsizetype i = m_pos;
        while (i < m_wide.size() && m_wide[i] != u'\n' && m_wide[i] != u'\r')
            ++i;
        line = m_wide.mid(m_pos, i - m_pos);
        m_pos = i + 1;
        if (i < m_wide.size() && m_wide[i] == u'\r' && m_pos < m_wide.size() && m_wide[m_pos] == u'\n')
            ++m_pos;
        return true;
    }

    QFile m_file;
    QByteArray m_buffer;
    QString m_wide;
    bool m_isWide = false;
    qsizetype m_pos = 0;
};

bool isLanguageFileName(const QString& name)
{
    return name.size() >= 4 && textEquals(QStringView(name).right(4), u".cll")
        && !name.startsWith(u'.');
}

// The menu name of a language file: the rest of its first "[LangMenu]" line that has
// any; empty when there is none or the file cannot be read.
QString readMenuName(const QString& path)
{
    LanguageFileReader reader(path);
    if (!reader.open())
        return {};
    QString line;
    while (reader.readLine(line)) {
        if (textStartsWith(line, kLangMenuMarker)) {
            const QString name = line.mid(kLangMenuMarker.size());
            if (!name.isEmpty())
                return name;
        }
    }
    return {};
}

} // namespace

void clLanguage::Init_WithPath(const QString& folder)
{
    clLanguageName.clear();
    clLanguagePath.clear();
    clLanguageDefault.clear();
    clLanguageImport.clear();
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    if (!dir.exists())
        return;
    // Listed by name, ignoring letter case, so the menu has the same order everywhere.
    const QFileInfoList items =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& item : items) {
        if (!item.exists() || item.isDir() || !isLanguageFileName(item.fileName()))
            continue;
        const QString path = item.absoluteFilePath();
        clLanguageName.append(readMenuName(path));
        clLanguagePath.append(path);
    }
}

int clLanguage::Get_LanguageCount() const
{
    return int(clLanguageName.size());
}

QString clLanguage::Get_LanguageName(int index) const
{
    return index >= 0 && index < clLanguageName.size() ? clLanguageName[index] : QString();
}

QString clLanguage::Get_LanguagePath(int index) const
{
    return index >= 0 && index < clLanguagePath.size() ? clLanguagePath[index] : QString();
}

int clLanguage::Get_LanguageID(const QString& name) const
{
    for (int i = 0; i < clLanguageName.size(); ++i) {
        if (textEquals(clLanguageName[i], name))
            return i;
    }
    return 0;
}

bool clLanguage::ImportLanguage(int index)
{
    clLanguageImport.clear();
    if (index < 0 || index >= clLanguagePath.size())
        return false;
    const QFileInfo info(clLanguagePath[index]);
    if (!info.exists() || info.isDir())
        return false;
    LanguageFileReader reader(info.absoluteFilePath());
    if (!reader.open())
        return false;
    QString line;
    while (reader.readLine(line)) {
        if (!line.startsWith(u'['))
            continue;
        const qsizetype close = line.indexOf(u']');
        const QString key = close < 0 ? line.mid(1) : line.mid(1, close - 1);
        const QString text = close < 0 ? QString() : line.mid(close + 1);
        const QString hashKey = textKey(key);
        if (clLanguageDefault.contains(hashKey))
            clLanguageImport.insert(hashKey, text);
    }
    return true;
}

void clLanguage::UnloadLanguage()
{
    clLanguageImport.clear();
}

void clLanguage::Add_DefaultString(const QString& key, const QString& text)
{
    clLanguageDefault.insert(textKey(key), text);
}

QString clLanguage::Get_StringForKey(const QString& key) const
{
    const QString hashKey = textKey(key);
    // A translation left empty falls back to English rather than leaving a hole in the page.
    const auto imported = clLanguageImport.constFind(hashKey);
    if (imported != clLanguageImport.constEnd() && !imported->isEmpty())
        return *imported;
    return clLanguageDefault.value(hashKey);
}

bool clLanguage::HasDefault(const QString& key) const
{
    return clLanguageDefault.contains(textKey(key));
}

int clLanguage::DefaultCount() const
{
    return int(clLanguageDefault.size());
}

QStringList LanguageMenuRows(const clLanguage& language)
{
    QStringList rows{QString::fromUtf16(BuiltInLanguageName)};
    for (int i = 0; i < language.Get_LanguageCount(); ++i)
        rows.append(language.Get_LanguageName(i));
    return rows;
}

int LanguageMenuRow(const clLanguage& language, const QString& name)
{
    // The built-in texts come first also when a file carries the same name.
    if (textEquals(name, QStringView(BuiltInLanguageName)))
        return 0;
    for (int i = 0; i < language.Get_LanguageCount(); ++i)
        if (textEquals(language.Get_LanguageName(i), name))
            return i + 1;
    return 0;
}

bool LoadLanguageRow(clLanguage& language, int row)
{
    if (row <= 0) {
        language.UnloadLanguage();
        return row == 0;
    }
    return language.ImportLanguage(row - 1);
}

QString LanguagesFolder(const QString& programFolder)
{
    if (programFolder.isEmpty())
        return {};
    return QDir(programFolder).filePath(QStringLiteral("CacheLedger Resources/Languages"));
}

void Languages_Init(clLanguage& language, const QString& programFolder)
{
    language.Init_WithPath(LanguagesFolder(programFolder));
    for (const PageTextDefault& entry : EnglishPageTexts())
        language.Add_DefaultString(QString::fromUtf8(entry.key), QString::fromUtf8(entry.english));
}

QString LanguageQuery(const clLanguage& language, const QString& key)
{
    const QString text = language.Get_StringForKey(key);
    return text.isEmpty() ? QString::fromUtf16(MissingPageText) : text;
}

QString LanguageQuery(const clLanguage& language, const QString& key, bool plural)
{
    return LanguageQuery(language, plural ? key + QStringLiteral("PL") : key);
}

QString LanguageReplace(QStringView text, const PlaceholderValues& values)
{
    QString result;
    result.reserve(text.size());
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(u'#', pos);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(u'#', open + 1);
        if (close < 0)
            break;
        const QStringView name = text.mid(open + 1, close - open - 1);
        const QString* value = nullptr;
        if (!name.isEmpty()) {
            for (const auto& [placeholder, filling] : values) {
                if (textEquals(placeholder, name)) {
                    value = &filling;
                    break;
                }
            }
        }
        if (value) {
            result += text.mid(pos, open - pos);
            result += *value;
            pos = close + 1;
        } else {
            // The closing "#" may open the next placeholder.
            result += text.mid(pos, close - pos);
            pos = close;
        }
    }
    result += text.mid(pos);
    return result;
}
