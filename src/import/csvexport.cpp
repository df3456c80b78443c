#include "import/csvexport.h"

#include "import/cachecodes.h"
#include "model/tools.h"
#include "model/prompt.h"
#include "model/savefile.h"
#include "model/statisticsdata.h"
#include "model/text.h"

namespace Import {

namespace {

// Entities back to characters, and no ";" left that would split the field.
QString cleaned(QStringView text)
{
    QString plain = Tools::Conv_HTMLToString(text.toString());
    plain.replace(u';', u'#');
    return plain;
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
        text += data.ArrayFoundCode[i].toString() + u';' + cleaned(data.ArrayFoundName[i]) + u';'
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
