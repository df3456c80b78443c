#pragma once
// Export of the finds as ";"-separated values, one line per find in the current
// order of the find arrays, for use in a spreadsheet. Texts from the finds file are
// quoted where they must be and never start like a formula.

#include <QByteArray>
#include <QString>

class Prompt;
struct StatisticsData;

namespace Import {

inline const QString LocExportCSVName = QStringLiteral("FindsExport.csv");

// The whole file: header and one line per find, UTF-8, lines ending in CR LF. A field
// holding ";", a quote or a line break is quoted with its quotes doubled; a text of the
// finds file (code, name, owner, country, state) that starts with =, +, -, @, a tab or
// a CR gets an apostrophe before it. The program's own fields are written as they are.
QByteArray FindsCSV(const StatisticsData& data);

// Writes the file atomically; on failure returns false and describes why in error.
bool ExportFindsCSV(const StatisticsData& data, const QString& path, QString* error = nullptr);

// The File menu's export: asks for the file (suggesting "FindsExport.csv"), writes it
// and reports a failure. Cancelling writes nothing and says nothing. Always true.
bool _AppMnuFileAppExportCSV_Action(const StatisticsData& data, Prompt& prompt);

} // namespace Import
