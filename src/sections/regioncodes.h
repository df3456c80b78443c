#pragma once
// Region codes of the state maps: the short lower-case code that names a state on a
// map and in the file name of its flag, looked up by the state name as the import
// stores it (HTML entities for letters outside ASCII, "Th&uuml;ringen"). Names
// compare as whole texts, letter case ignored; a name a table does not know, the
// empty one included, gives the empty code.

#include <QString>

struct StatisticsData;

namespace Sections {

// United States (postal abbreviation) from the state table of the window's tables.
QString Get_World66_USCode(const StatisticsData& data, const QString& name);
// Canada, with the codes of the visited-regions service ("qu" for Quebec).
QString Get_World66_CACode(const QString& name);
// The maps drawn on the image server.
QString Get_WorldCL_DECode(const QString& name);
QString Get_WorldCL_SECode(const QString& name);
QString Get_WorldCL_FRCode(const QString& name);
QString Get_WorldCL_ATCode(const QString& name);
QString Get_WorldCL_CZCode(const QString& name);
QString Get_WorldCL_NLCode(const QString& name);

} // namespace Sections
