#include "app/gui/urlopener.h"

#include <QDesktopServices>

void DesktopUrlOpener::openUrl(const QUrl& url)
{
    // A missing browser or mail program is the desktop's concern; nothing to report.
    QDesktopServices::openUrl(url);
}
