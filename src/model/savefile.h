#pragma once
// Writing a whole file so that a failed or interrupted write leaves the previous
// file as it was.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <initializer_list>

// Writes bytes to path through a temporary file in the same folder that replaces it
// only once every byte is known to be on the disk; false with the system's reason in
// *error (when given) on any failure, the previous file then untouched and no
// temporary file left behind. A folder that takes no new file fails the save.
bool saveFileAtomically(const QString& path, const QByteArray& bytes, QString* error);
// The same for a file made of parts written one after the other. A given `stillWanted`
// is asked once every byte is on the disk, just before the new file takes the name:
// false throws the new file away and fails the save, the previous file left as it was.
bool saveFileAtomically(const QString& path, std::initializer_list<QByteArrayView> parts, QString* error,
                        const std::function<bool()>& stillWanted = {});

namespace SaveFileTesting {
// Lets every following save write only this many bytes of its file and then fail
// the way a full disk does; a negative value lifts the limit.
void setSpaceLeft(qint64 bytes);
// Calls this with the file's path once every following save has written its bytes,
// its temporary file still open; an empty function lifts it.
void setAfterWriting(std::function<void(const QString& path)> hook);
} // namespace SaveFileTesting
