#pragma once
// Writing a whole file so that a failed or interrupted write leaves the previous
// file as it was.

#include <QByteArray>
#include <QString>

// Writes bytes to path through a temporary file that replaces it at the end; false
// with the system's reason in *error (when given) on any failure. With
// replaceInPlace, an existing file in a folder that takes no new files is written
// directly instead of failing.
bool saveFileAtomically(const QString& path, const QByteArray& bytes, QString* error,
                        bool replaceInPlace = false);
