#pragma once
// Cache type and container codes: the words of the GPX file to the small codes
// kept per find, and back to the names shown on the page and in the CSV file.

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace Import {

// Type text of the file to its code 0..16; an unlisted text gives 0. "Event Cache"
// gives 13 when the waypoint's description names a Lost and Found event.
quint8 Get_CacheType(QStringView typeText, bool lostAndFound);
// Container text to its code 1..7; 0 for an empty or unlisted text.
quint8 Get_CacheContainer(QStringView containerText);
// Short display name of a type code; empty above 16.
QString Get_CacheTypeDisplay(quint8 typeCode);
// Container text of a code; empty for 0 and above 7.
QString Get_CacheContainerStr(quint8 containerCode);

} // namespace Import
