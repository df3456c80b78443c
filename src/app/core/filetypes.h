#pragma once
// The file types that the open and save dialogs filter on.

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace myFileType {

struct FileType {
    QString name;        // as the dialog shows it
    QString extensions;  // ".pref; .ini; .conf"; empty for the catch-all type
    QString macType;
    QString macCreator;

    // Wildcard patterns of the type ("*.gpx"); "*" for the catch-all type.
    QStringList patterns() const;
    // Whether a file name is of this type (extension compared ignoring case).
    bool accepts(const QString& fileName) const;
};

const FileType& GPX();
const FileType& HTML();
const FileType& ZIP();
const FileType& PREFS();
const FileType& ANY();

// One dialog filter entry offering all the given types together, in the form
// QFileDialog takes: "gpx/xml;application/zip (*.gpx *.zip)".
QString DialogFilter(std::initializer_list<const FileType*> types);

} // namespace myFileType
