#pragma once
// Loads a finds file whole into memory: a plain file as it is, or from a ZIP archive
// the entry named after the archive. Nothing is kept unless the load is complete.

#include "import/gpxcontent.h"

#include <QString>
#include <QtGlobal>
#include <memory>

struct StatisticsData;

namespace Import {

// ZIP entries larger than this are refused instead of allocated.
constexpr quint64 kMaxGpxContentSize = quint64(2) * 1024 * 1024 * 1024;

// Opens the content by the extension: ".zip" (any letter case) through the archive,
// which is unpacked whole into GPX_Memory, anything else as a plain file that the
// scan reads in pieces. On success GPX_MemoryLen and GPX_MemoryOK are set; on failure
// nothing is returned and the import state is left as it was. `problem`, when given,
// receives the message for a failure that can be told more precisely than "can't
// open" (an archive without an entry of the expected name); it stays empty otherwise.
std::unique_ptr<GpxContent> GPX_OpenContent(StatisticsData& data, const QString& path, QString* problem = nullptr);
// Tries the entries "<name>.gpx" and "<name>_MyFindsPocketQuery.gpx" (letter case
// ignored), where <name> is the archive's file name without ".zip". A short read, a
// checksum error or an entry above the size limit fails the whole load.
bool GPX_LoadZip(StatisticsData& data, const QString& path, QString* problem = nullptr);

} // namespace Import
