#include "import/csvexport.h"

#include "import/cachecodes.h"
#include "model/tools.h"
#include "model/prompt.h"
#include "model/savefile.h"
#include "model/statisticsdata.h"
#include "model/text.h"

#include <algorithm>

namespace Import {

namespace {

// A text from the finds file as a spreadsheet must not take it: one that starts like
// a formula gets an apostrophe before it, which spreadsheets read as "this is text".
QString neutralised(QString text)
{
    if (!text.isEmpty() && QStringView(u"=+-@\t\r").contains(text.front()))
        text.prepend(u'\'');
    return text;
}

// A field quoted where it must be: one holding the separator, a quote or a line break
// is enclosed in quotes, its quotes doubled. Other fields are written as they are.
QString quoted(const QString& field)
{
    const bool needed = std::any_of(field.begin(), field.end(), [](QChar c) {
        return c == u';' || c == u'"' || c == u'\r' || c == u'\n';
    });
    if (!needed)
        return field;
    QString text = field;
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

// A text of the finds file as a field: neutralised, then quoted where needed.
QString fileField(const QString& code)
{
    return quoted(neutralised(code));
}

// Entities back to characters, no ";" left that would split the field, then made
// safe for a spreadsheet.
QString cleaned(QStringView text)
{
    QString plain = Tools::Conv_HTMLToString(text.toString());
    plain.replace(u';', u'#');
    return fileField(plain);
}

QString rating(quint8 timesTwo)
{
    return numberTextExact(timesTwo / 2.0);
}

} // namespace

QByteArray FindsCSV(const StatisticsData& data)
{
    static const QString kLineEnd = QStringLiteral("\r\n");
    QString text = QStringLiteral("Code;Name;Type;Placed;Owner;Container;Diff.;Terr.;Country;State;Found date")
        + kLineEnd;
    for (quint32 i = 0; i < data.CountFounds; ++i) {
        text += fileField(data.ArrayFoundCode[i].toString()) + u';' + cleaned(data.ArrayFoundName[i]) + u';'
            + Get_CacheTypeDisplay(data.ArrayFoundType[i]) + u';' + data.ArrayFoundCacheDate[i].toString() + u';'
            + cleaned(data.ArrayFoundOwner[i]) + u';' + Get_CacheContainerStr(data.ArrayFoundContainer[i]) + u';'
            + rating(data.ArrayFoundDifficulty[i]) + u';' + rating(data.ArrayFoundTerrain[i]) + u';'
            + cleaned(data.ArrayFoundCountry[i]) + u';' + cleaned(data.ArrayFoundState[i]) + u';'
            + data.ArrayFoundDate[i].toString() + kLineEnd;
    }
    return text.toUtf8();
}

bool ExportFindsCSV(const StatisticsData& data, const QString& path, QString* error)
{
    return saveFileAtomically(path, FindsCSV(data), error);
}

bool _AppMnuFileAppExportCSV_Action(const StatisticsData& data, Prompt& prompt)
{
    const QString path = prompt.chooseSaveFile(LocExportCSVName);
    if (path.isEmpty())
        return true;
    QString error;
    if (!ExportFindsCSV(data, path, &error))
        prompt.error(QStringLiteral("Error: can't write the file ") + path + QStringLiteral(" (") + error
                     + QStringLiteral(")."));
    return true;
}

} // namespace Import
