#include "app/core/filetypes.h"

#include <QDir>

namespace myFileType {

namespace {

FileType make(const char* name, const char* extensions, const char* macType, const char* macCreator)
{
    return FileType{QString::fromLatin1(name), QString::fromLatin1(extensions),
                    QString::fromLatin1(macType), QString::fromLatin1(macCreator)};
}

} // namespace

QStringList FileType::patterns() const
{
    QStringList result;
    const QStringList parts = extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString ext = part.trimmed();
        if (!ext.isEmpty())
            result << QLatin1Char('*') + ext;
    }
    if (result.isEmpty())
        result << QStringLiteral("*");
    return result;
}

bool FileType::accepts(const QString& fileName) const
{
    return QDir::match(patterns(), fileName);
}

const FileType& GPX()
{
    static const FileType type = make("gpx/xml", ".gpx", "????", "????");
    return type;
}

const FileType& HTML()
{
    static const FileType type = make("text/html", ".html", "HTML", "????");
    return type;
}

const FileType& ZIP()
{
    static const FileType type = make("application/zip", ".zip", "ZIP ", "SITx");
    return type;
}

const FileType& PREFS()
{
    static const FileType type = make("text/prefs", ".pref; .ini; .conf", "TEXT", "????");
    return type;
}

const FileType& ANY()
{
    static const FileType type = make("special/any", "", "????", "????");
    return type;
}

QString DialogFilter(std::initializer_list<const FileType*> types)
{
    QStringList names;
    QStringList patterns;
    for (const FileType* type : types) {
        names << type->name;
        patterns << type->patterns();
    }
    return names.join(QLatin1Char(';')) + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
        + QLatin1Char(')');
}

} // namespace myFileType
