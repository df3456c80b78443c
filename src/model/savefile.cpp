#include "model/savefile.h"

#include <QSaveFile>

bool saveFileAtomically(const QString& path, const QByteArray& bytes, QString* error, bool replaceInPlace)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(replaceInPlace);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    // The reason is taken first: cancelling replaces it with its own.
    if (error)
        *error = file.errorString();
    if (file.isOpen())
        file.cancelWriting();
    return false;
}
